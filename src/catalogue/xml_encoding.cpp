#include "xml_encoding.h"

#include "shell/errors.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace xmlEncoding {

QString declaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression encodingAttribute(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:\\-]+)[\"']"));
    const QRegularExpressionMatch match = encodingAttribute.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1) : QString();
}

namespace {

bool isUtf8Name(const QString &name)
{
    const QString n = name.toLower();
    return n == QLatin1String("utf-8") || n == QLatin1String("utf8");
}

// Returns the offset of the first byte that breaks UTF-8, or -1 when all is valid.
qsizetype invalidUtf8At(const QByteArray &bytes)
{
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
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if ((follow == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (follow == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return i;
        i += follow + 1;
    }
    return -1;
}

// A single-byte code page as a table of 256 UTF-8 sequences (at most three bytes each, as
// every single-byte code page maps into the Basic Multilingual Plane), built once per encoding.
struct ByteTable {
    struct Sequence {
        char bytes[4];
        unsigned char size;
    };
    std::array<Sequence, 256> utf8;
};

std::shared_ptr<const ByteTable> singleByteTable(const QString &name)
{
    static QHash<QString, std::shared_ptr<const ByteTable>> cache;
    const QString key = name.toLower();
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    std::shared_ptr<ByteTable> table;
    for (int b = 0; b < 256; ++b) {
        QStringDecoder decoder(name.toLatin1().constData());
        if (!decoder.isValid())
            return nullptr;
        const char byte = static_cast<char>(b);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        const QByteArray sequence = decoded.toUtf8();
        if (decoded.size() != 1 || decoded.at(0).isSurrogate() || sequence.size() > 3) {
            table.reset(); // a multi-byte encoding
            break;
        }
        if (!table)
            table = std::make_shared<ByteTable>();
        ByteTable::Sequence &entry = table->utf8[static_cast<size_t>(b)];
        entry.size = static_cast<unsigned char>(sequence.size());
        std::copy(sequence.begin(), sequence.end(), entry.bytes);
    }
    cache.insert(key, table);
    return table;
}

// True when none of the eight bytes at `p` has its high bit set.
bool allAscii(const char *p)
{
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

QByteArray throughTable(const QByteArray &bytes, const ByteTable &table)
{
    // Every single-byte code page keeps ASCII as it is, and a catalogue is mostly ASCII: runs
    // of eight such bytes are copied whole, the other bytes looked up. Two passes, the size of
    // the result and then the bytes, so the result is allocated once.
    bool asciiKept = true;
    for (int b = 0; b < 0x80 && asciiKept; ++b)
        asciiKept = table.utf8[static_cast<size_t>(b)].size == 1 && table.utf8[static_cast<size_t>(b)].bytes[0] == b;

    const char *from = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype size = 0;
    qsizetype i = 0;
    while (i < n) {
        if (asciiKept && i + 8 <= n && allAscii(from + i)) {
            size += 8;
            i += 8;
        } else {
            size += table.utf8[static_cast<unsigned char>(from[i++])].size;
        }
    }
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    i = 0;
    while (i < n) {
        if (asciiKept && i + 8 <= n && allAscii(from + i)) {
            std::memcpy(to, from + i, 8);
            to += 8;
            i += 8;
            continue;
        }
        const ByteTable::Sequence &sequence = table.utf8[static_cast<unsigned char>(from[i++])];
        to[0] = sequence.bytes[0];
        if (sequence.size > 1) {
            to[1] = sequence.bytes[1];
            if (sequence.size > 2)
                to[2] = sequence.bytes[2];
        }
        to += sequence.size;
    }
    return out;
}

} // namespace

int lineAt(const QByteArray &bytes, qsizetype offset)
{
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

QByteArray toUtf8(const QByteArray &bytes, const QString &fileName)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return checkedUtf8(bytes.mid(3), fileName, QStringLiteral("choć zaczyna się znacznikiem kolejności bajtów UTF-8"));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes.mid(2));
        return text.toUtf8();
    }

    const QString declared = declaredEncoding(bytes);
    if (declared.isEmpty() || isUtf8Name(declared))
        return checkedUtf8(bytes, fileName, QStringLiteral("a jego deklaracja XML nie podaje innego kodowania znaków"));

    if (const auto table = singleByteTable(declared))
        return throughTable(bytes, *table);

    QStringDecoder decoder(declared.toLatin1().constData());
    if (!decoder.isValid())
        throw MenuError(QStringLiteral("Plik %1 deklaruje nieznane kodowanie znaków \u201E%2\u201D").arg(fileName, declared));
    const QString text = decoder.decode(bytes);
    return text.toUtf8();
}

} // namespace xmlEncoding
