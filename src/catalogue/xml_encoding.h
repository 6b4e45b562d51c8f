// Turns the bytes of an XML file into UTF-8 for the parser, following the byte order mark
// or the encoding that the XML declaration names.
#pragma once

#include <QByteArray>
#include <QString>

namespace xmlEncoding {

// The encoding named by the XML declaration at the start of `bytes` (ASCII-compatible
// files only), or an empty text when there is no declaration or it names none.
QString declaredEncoding(const QByteArray &bytes);

// UTF-8 bytes of the document. `fileName` is used in error messages only.
// Throws MenuError for an encoding the decoder does not know, and for bytes that are
// not valid UTF-8 when the file declares no other encoding.
QByteArray toUtf8(const QByteArray &bytes, const QString &fileName);

// 1-based line of a byte offset.
int lineAt(const QByteArray &bytes, qsizetype offset);

} // namespace xmlEncoding
