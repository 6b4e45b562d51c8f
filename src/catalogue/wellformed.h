// Strict well-formedness check of an XML 1.0 document. The catalogue's document model is
// lenient (it keeps a bare "&", an undefined entity or text after the root element), so every
// catalogue is checked by this stricter reader as well before it is shown.
#pragma once

#include "xml_encoding.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

struct XmlFault {
    int line = 0;   // 1-based
    int column = 0; // 1-based, in characters
    QString message;
    // The text could not be judged: its bytes were let go and the file cannot be read again.
    bool unreadable = false;
};

// nullopt: the UTF-8 text is well-formed XML 1.0.
// The text is read as UTF-8 whatever its XML declaration names (the caller has already
// turned the file into UTF-8). No external entity or DTD is fetched.
std::optional<XmlFault> checkWellFormed(const QByteArray &utf8Xml);
// The same for the text of a file as the transcoder gives it, read a piece at a time.
// `doneWith`, when given, is told after each piece how far into the file's bytes the check has
// read, and they may then be let go; a text that the quick first reading cannot vouch for is
// then read again for the full reader through `readAgain` (when that gives nothing, the fault
// is an unreadable file).
std::optional<XmlFault> checkWellFormed(const xmlEncoding::Transcoder &text,
                                        const std::function<void(qsizetype)> &doneWith = {},
                                        const std::function<std::optional<QByteArray>()> &readAgain = {});
