/*
 * Converts an XML file's bytes to UTF-8 by one of three routes, chosen once in the Transcoder
 * constructor. A UTF-8 byte order mark, or no declaration of another encoding, keeps the bytes as
 * they are after a validity check. A UTF-16 mark, or a declared multi-byte encoding, decodes the
 * whole file into `source` at once. A declared single-byte code page keeps the file's own bytes
 * and a shared 256-entry table, which write, piece and text run through on demand. Encoding faults
 * are thrown as MenuError messages that name the file and a line found by lineAt.
 */
#include "xml_encoding.h"

#include "shell/errors.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace xmlEncoding {

// Only a declaration at byte 0 counts. The attribute is searched for in the text before the first
// "?>", read as Latin-1 so that every byte maps to one character; for example, `<?xml
// version="1.0" encoding='ISO-8859-2'?>` gives "ISO-8859-2".
QString declaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    // A name holding a character outside letters, digits and "._:-" makes the match fail, and the
    // result is then empty as if no encoding were named.
    static const QRegularExpression encodingAttribute(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:\\-]+)[\"']"));
    const QRegularExpressionMatch match = encodingAttribute.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1) : QString();
}

namespace {

// The comparison ignores case, so "UTF-8" and "utf8" match, but "UTF_8" does not.
bool isUtf8Name(const QString &name)
{
    const QString n = name.toLower();
    return n == QLatin1String("utf-8") || n == QLatin1String("utf8");
}

// Returns the offset of the first byte that breaks UTF-8, or -1 when all is valid.
qsizetype invalidUtf8At(const QByteArray &bytes)
{
    // Walks sequence by sequence: ASCII bytes step by one, and a lead byte fixes how many
    // continuation bytes must follow.
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int follow = 0;
        unsigned int cp = 0;
        // C0, C1 and F5–FF never start a valid sequence (C0 and C1 could only encode overlong
        // two-byte forms), so they reach the else branch and are reported at their own offset.
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            cp = c & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the buffer, such as a lone 0xC3 as the last byte, or a
        // continuation byte without the 10xxxxxx pattern, is reported at its lead byte.
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Two-byte forms need no check here, because a C2–DF lead already gives at least U+0080.
        // Three-byte forms below U+0800 are overlong, and D800–DFFF are surrogates; four-byte
        // forms must lie in U+10000–U+10FFFF. For example, E0 80 80 decodes to 0 and is rejected.
        if ((follow == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (follow == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return i;
        i += follow + 1;
    }
    return -1;
}

} // namespace

// A single-byte code page as a table of 256 UTF-8 sequences (at most three bytes each, as
// every single-byte code page maps into the Basic Multilingual Plane), built once per encoding.
struct ByteTable {
    struct Sequence {
        char bytes[4];
        // How many of `bytes` hold the character's UTF-8, from 1 to 3.
        unsigned char size;
    };
    // Indexed by the source byte; writeThroughTable copies from it.
    std::array<Sequence, 256> utf8;
    // Kept for highBytes, which hands out the entries for 0x80–0xFF.
    std::array<char16_t, 256> character; // what each byte stands for
    bool asciiKept = true; // bytes below 0x80 stand for themselves
};

namespace {

// Gives nullptr both for a name the decoder does not know, which is not cached, and for an
// encoding that proves not to be single-byte, whose null result is cached. In either case the
// constructor falls back to decoding the whole file.
std::shared_ptr<const ByteTable> singleByteTable(const QString &name)
{
    // Catalogues are read on more than one thread (the menu's own at start-up, the window's
    // later on).
    static std::mutex lock;
    // The lock is held through the whole build, so a second thread asking for the same encoding
    // waits and then finds it in the cache instead of building it again.
    const std::lock_guard<std::mutex> guard(lock);
    static QHash<QString, std::shared_ptr<const ByteTable>> cache;
    // The key is lower-cased so that "ISO-8859-2" and "iso-8859-2" share one entry, while the
    // decoder is still given the name as written.
    const QString key = name.toLower();
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    QStringDecoder decoder(name.toLatin1().constData());
    if (!decoder.isValid())
        return nullptr;
    std::shared_ptr<ByteTable> table;
    for (int b = 0; b < 256; ++b) {
        decoder.resetState(); // each byte on its own: a lead byte must not colour the next
        const char byte = static_cast<char>(b);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        const QByteArray sequence = decoded.toUtf8();
        // A byte that decodes to no character, to two UTF-16 units, to a surrogate, or to more
        // than three UTF-8 bytes shows that this is not a single-byte code page, and the table is
        // dropped.
        if (decoded.size() != 1 || decoded.at(0).isSurrogate() || sequence.size() > 3) {
            table.reset(); // a multi-byte encoding
            break;
        }
        // The table is allocated at the first byte that passes, so a failure at byte 0 leaves it
        // null without ever allocating it.
        if (!table)
            table = std::make_shared<ByteTable>();
        table->character[static_cast<size_t>(b)] = decoded.at(0).unicode();
        ByteTable::Sequence &entry = table->utf8[static_cast<size_t>(b)];
        entry.size = static_cast<unsigned char>(sequence.size());
        std::copy(sequence.begin(), sequence.end(), entry.bytes);
        // Any byte below 0x80 that does not map to itself turns off the eight-byte ASCII shortcut
        // in sizeThroughTable and writeThroughTable.
        if (b < 0x80 && (entry.size != 1 || entry.bytes[0] != byte))
            table->asciiKept = false;
    }
    // The null result is stored as well, so a later call for the same multi-byte encoding does not
    // probe all 256 bytes again.
    cache.insert(key, table);
    return table;
}

// True when none of the eight bytes at `p` has its high bit set.
bool allAscii(const char *p)
{
    // memcpy reads the eight bytes without needing alignment; the callers make sure that eight
    // bytes remain.
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    // The mask keeps the top bit of each of the eight bytes.
    return (word & 0x8080808080808080ULL) == 0;
}

// Every single-byte code page keeps ASCII as it is, and a catalogue is mostly ASCII: runs of
// eight such bytes are taken whole, the other bytes looked up.
qsizetype sizeThroughTable(const char *from, qsizetype n, const ByteTable &table)
{
    // The result must equal the number of bytes that writeThroughTable writes for the same input,
    // because callers size their buffers with it.
    qsizetype size = 0;
    qsizetype i = 0;
    while (i < n) {
        // The `i + 8 <= n` test keeps allAscii inside the range. For example, with n = 10, bytes
        // 0–7 may go as one word, and bytes 8 and 9 are looked up singly.
        if (table.asciiKept && i + 8 <= n && allAscii(from + i)) {
            size += 8;
            i += 8;
        } else {
            size += table.utf8[static_cast<unsigned char>(from[i++])].size;
        }
    }
    return size;
}

// `to` must have room for sizeThroughTable(from, n, table) bytes, and exactly that many are
// written.
void writeThroughTable(const char *from, qsizetype n, const ByteTable &table, char *to)
{
    qsizetype i = 0;
    while (i < n) {
        if (table.asciiKept && i + 8 <= n && allAscii(from + i)) {
            std::memcpy(to, from + i, 8);
            to += 8;
            i += 8;
            continue;
        }
        const ByteTable::Sequence &sequence = table.utf8[static_cast<unsigned char>(from[i++])];
        // The first byte is always written; the second and third only when the sequence has them,
        // and `to` then advances by the sequence's size.
        to[0] = sequence.bytes[0];
        if (sequence.size > 1) {
            to[1] = sequence.bytes[1];
            if (sequence.size > 2)
                to[2] = sequence.bytes[2];
        }
        to += sequence.size;
    }
}

} // namespace

int lineAt(const QByteArray &bytes, qsizetype offset)
{
    // An offset past the end is clamped, so the count stops at the last line; offset 0 gives 1,
    // and in "a\nb" offset 2 gives 2.
    if (offset > bytes.size())
        offset = bytes.size();
    int line = 1;
    const char *p = bytes.constData();
    for (qsizetype i = 0; i < offset; ++i) {
        if (p[i] == '\n')
            ++line;
    }
    return line;
}

namespace {

// The bytes themselves when they are valid UTF-8; otherwise an error naming the file and line.
QByteArray checkedUtf8(const QByteArray &bytes, const QString &fileName, const QString &why)
{
    // The line is counted in the raw bytes up to the offending byte; `why` finishes the message
    // with the reason UTF-8 was expected.
    const qsizetype bad = invalidUtf8At(bytes);
    if (bad >= 0) {
        throw MenuError(QStringLiteral("Plik %1 nie jest zapisany w UTF-8 (wiersz %2), %3")
                            .arg(fileName)
                            .arg(lineAt(bytes, bad))
                            .arg(why));
    }
    return bytes;
}

} // namespace

namespace {

// The four XML whitespace characters.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A byte order mark decides the encoding; a declaration may only name the same one.
void checkDeclarationAgreesWithMark(const QByteArray &utf8, bool utf16, const QString &fileName)
{
    // The declaration is read from the text after the mark (UTF-8 bytes, or UTF-16 already
    // converted). With a UTF-16 mark, any name starting with "utf-16", such as "UTF-16LE", is
    // accepted.
    const QString declared = declaredEncoding(utf8).toLower();
    // An absent declaration, or one naming no encoding, always agrees with the mark.
    if (declared.isEmpty() || (!utf16 && isUtf8Name(declared)) || (utf16 && declared.startsWith(QLatin1String("utf-16"))))
        return;
    throw MenuError(QStringLiteral("Plik %1 zaczyna się znacznikiem kolejności bajtów %2, a jego deklaracja XML "
                                   "(wiersz 1) podaje kodowanie \u201E%3\u201D")
                        .arg(fileName, utf16 ? QStringLiteral("UTF-16") : QStringLiteral("UTF-8"), declared));
}

// The XML declaration must open the file and end in "?>"; a misplaced or unclosed one
// would otherwise only show up as a wrong encoding.
void checkDeclarationPlace(const QByteArray &bytes, const QString &fileName)
{
    // Leading whitespace is skipped so that a declaration preceded by blank lines is still
    // recognised, and then reported as misplaced.
    qsizetype start = 0;
    while (start < bytes.size() && isSpace(bytes.at(start)))
        ++start;
    // "<?xml" must be followed by whitespace, so that a processing instruction such as
    // "<?xml-stylesheet" is not taken for the declaration.
    const bool opens = bytes.mid(start, 5) == "<?xml" && start + 5 < bytes.size() && isSpace(bytes.at(start + 5));
    if (!opens)
        return;
    if (start > 0) {
        throw MenuError(QStringLiteral("Deklaracja XML w pliku %1 nie stoi na samym początku pliku (wiersz %2)")
                            .arg(fileName)
                            .arg(lineAt(bytes, start)));
    }
    // The first '>' in the file must belong to the declaration and be preceded by '?'. Since the
    // declaration starts at byte 0, the line reported is 1.
    const qsizetype end = bytes.indexOf('>');
    if (end < 0 || bytes.at(end - 1) != '?') {
        throw MenuError(QStringLiteral("Deklaracja XML w pliku %1 nie jest zamknięta znakami \u201E?>\u201D (wiersz %2)")
                            .arg(fileName)
                            .arg(1));
    }
}

} // namespace

// All checks that can throw run here, so a constructed transcoder's write, piece and text do not
// throw MenuError.
Transcoder::Transcoder(const QByteArray &bytes, const QString &fileName) : source(bytes)
{
    // The view over the bytes after the mark avoids a copy. `source` keeps the mark, and `skip` =
    // 3 hides it from every offset.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray utf8 = QByteArray::fromRawData(bytes.constData() + 3, bytes.size() - 3);
        checkDeclarationAgreesWithMark(utf8, false, fileName);
        checkedUtf8(utf8, fileName, QStringLiteral("choć zaczyna się znacznikiem kolejności bajtów UTF-8"));
        skip = 3;
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // Decoding starts after the two-byte mark, so `source` becomes pure UTF-8 and `skip` stays
        // 0.
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        source = QString(decoder.decode(QByteArrayView(bytes).sliced(2))).toUtf8();
        checkDeclarationAgreesWithMark(source, true, fileName);
    } else {
        checkDeclarationPlace(bytes, fileName);
        const QString declared = declaredEncoding(bytes);
        // An absent or UTF-8 declaration keeps the bytes as they are once they are shown to be
        // valid UTF-8.
        if (declared.isEmpty() || isUtf8Name(declared)) {
            checkedUtf8(bytes, fileName, QStringLiteral("a jego deklaracja XML nie podaje innego kodowania znaków"));
        } else if ((table = singleByteTable(declared))) {
            utf8Size = sizeThroughTable(bytes.constData(), bytes.size(), *table);
            return;
        } else {
            QStringDecoder decoder(declared.toLatin1().constData());
            if (!decoder.isValid())
                throw MenuError(
                    QStringLiteral("Plik %1 deklaruje nieznane kodowanie znaków \u201E%2\u201D").arg(fileName, declared));
            // Any other known encoding is converted in one pass, and from then on the transcoder
            // treats `source` as UTF-8.
            source = QString(decoder.decode(bytes)).toUtf8();
        }
    }
    // In every route without a table, the text is `source` minus the mark.
    utf8Size = source.size() - skip;
}

void Transcoder::write(char *out) const
{
    // `out` must hold size() bytes; an empty text writes nothing.
    if (table)
        writeThroughTable(source.constData(), source.size(), *table, out);
    else if (utf8Size > 0)
        std::memcpy(out, source.constData() + skip, static_cast<size_t>(utf8Size));
}

QByteArrayView Transcoder::piece(qsizetype from, qsizetype count, QByteArray &scratch) const
{
    // `from` and `count` are offsets into the source bytes after the mark, not into the UTF-8.
    // With a table, the piece's UTF-8 may be longer than `count`.
    const char *start = source.constData() + skip + from;
    if (!table)
        return QByteArrayView(start, count);
    // `scratch` is resized on each call, so the view returned is valid only until `scratch` is
    // changed or reused for the next piece.
    scratch.resize(sizeThroughTable(start, count, *table));
    writeThroughTable(start, count, *table, scratch.data());
    return QByteArrayView(scratch);
}

std::optional<std::array<char32_t, 128>> Transcoder::highBytes() const
{
    // Without a table, or when the table does not keep ASCII, a reader could not take the source
    // bytes as they are.
    if (!table || !table->asciiKept)
        return std::nullopt;
    std::array<char32_t, 128> characters{};
    // The characters for bytes 0x80–0xFF land at indices 0–127, so the character for byte b is at
    // index b − 0x80.
    std::copy(table->character.begin() + 0x80, table->character.end(), characters.begin());
    return characters;
}

QByteArray Transcoder::text() const
{
    // Without a table or a mark, `source` is already exactly the text.
    if (!table && skip == 0)
        return source;
    QByteArray out(utf8Size, Qt::Uninitialized);
    write(out.data());
    return out;
}

// Construction performs every check, so the MenuError that toUtf8 throws comes from the
// constructor.
QByteArray toUtf8(const QByteArray &bytes, const QString &fileName)
{
    return Transcoder(bytes, fileName).text();
}

} // namespace xmlEncoding
