// Turns the bytes of an XML file into UTF-8 for the parser, following the byte order mark
// or the encoding that the XML declaration names.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace xmlEncoding {

// The encoding named by the XML declaration at the start of `bytes` (ASCII-compatible
// files only), or an empty text when there is no declaration or it names none.
QString declaredEncoding(const QByteArray &bytes);

// UTF-8 bytes of the document. `fileName` is used in error messages only.
// Throws MenuError for an encoding the decoder does not know, and for bytes that are
// not valid UTF-8 when the file declares no other encoding.
QByteArray toUtf8(const QByteArray &bytes, const QString &fileName);

struct ByteTable;

// How the bytes of one file become UTF-8. Made once, which checks the encoding and throws what
// toUtf8 throws; then the text can be written whole, or piece by piece (from any thread, on
// copies of the transcoder) without the whole of it in memory at once.
class Transcoder {
public:
    Transcoder(const QByteArray &bytes, const QString &fileName);

    qsizetype size() const { return utf8Size; }      // of the UTF-8 text
    qsizetype sourceSize() const { return source.size() - skip; }
    void write(char *out) const;                      // the whole text, size() bytes
    QByteArray text() const;                          // the same as a byte array
    // The UTF-8 of the source bytes [from, from + count): a view of the source or `scratch`,
    // filled. Pieces in a row give the whole text (a UTF-8 source may be split inside a
    // character; the pieces then split it too).
    QByteArrayView piece(qsizetype from, qsizetype count, QByteArray &scratch) const;
    // For a file in a single-byte code page that keeps ASCII as it is: the characters that the
    // bytes 0x80 to 0xFF stand for, so that a reader may take the file's own bytes
    // (sourcePiece) instead of their conversion. Nothing for any other file.
    std::optional<std::array<char32_t, 128>> highBytes() const;
    QByteArrayView sourcePiece(qsizetype from, qsizetype count) const
    {
        return QByteArrayView(source.constData() + skip + from, count);
    }

private:
    QByteArray source; // the file's bytes, or the text already converted to UTF-8
    qsizetype skip = 0; // a byte order mark at the start of `source`
    std::shared_ptr<const ByteTable> table; // a single-byte code page; none when `source` is UTF-8
    qsizetype utf8Size = 0;
};

// 1-based line of a byte offset.
int lineAt(const QByteArray &bytes, qsizetype offset);

} // namespace xmlEncoding
