// Strict well-formedness check of an XML 1.0 document. The catalogue's document model is
// lenient (it keeps a bare "&", an undefined entity or text after the root element), so every
// catalogue is checked by this stricter reader as well before it is shown.
#pragma once

#include "xml_encoding.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct XmlFault {
    int line = 0;   // 1-based
    int column = 0; // 1-based, in characters
    QString message;
};

// nullopt: the UTF-8 text is well-formed XML 1.0.
// The text is read as UTF-8 whatever its XML declaration names (the caller has already
// turned the file into UTF-8). No external entity or DTD is fetched.
std::optional<XmlFault> checkWellFormed(const QByteArray &utf8Xml);
// The same for the text of a file as the transcoder gives it, read a piece at a time.
std::optional<XmlFault> checkWellFormed(const xmlEncoding::Transcoder &text);
