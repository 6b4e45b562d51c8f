/*
 * Implements the text rules of text.h with plain loops over UTF-16 units: trimming by character
 * code, cutting by code points, upper-casing ASCII letters, decoding a header line and rounding.
 * leftCharacters and shorten both count code points through endOfCharacters.
 */
#include "text.h"

#include <QStringDecoder>
#include <cmath>

namespace text {

QString trimLow(const QString &s)
{
    int begin = 0;
    int end = s.size();
    // The test is on the code alone, so space, tab, CR and LF are all trimmed; an all-blank text
    // ends with begin == end and gives "".
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    return s.mid(begin, end - begin);
}

namespace {

// UTF-16 index just after the first `count` code points; -1 when the text has fewer.
qsizetype endOfCharacters(const QString &s, qsizetype count)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    for (qsizetype seen = 0; seen < count; ++seen) {
        if (i >= n)
            return -1;
        // A high surrogate with no low surrogate after it counts as one character by itself.
        i += (s.at(i).isHighSurrogate() && i + 1 < n && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
    }
    return i;
}

} // namespace

QString leftCharacters(const QString &s, qsizetype count)
{
    const qsizetype end = endOfCharacters(s, count);
    return end < 0 ? s : s.left(end);
}

QString shorten(const QString &s, int limit, int keep, const QString &marker)
{
    // size() counts UTF-16 units, which is never fewer than the code points, so a short text
    // returns at once. Otherwise the text is cut only when it has at least limit + 1 code points.
    // With limit 50, 30 emoji (60 units) stay as they are, while 60 emoji become their first keep
    // emoji plus marker.
    if (s.size() <= limit || endOfCharacters(s, limit + 1) < 0)
        return s;
    return leftCharacters(s, keep) + marker;
}

QString asciiUpper(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - (u'a' - u'A')));
    }
    return out;
}

QString firstLine(const QByteArray &bytes)
{
    QString all;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8); // keeps a cut-off sequence back
        all = decoder.decode(QByteArrayView(bytes.constData() + 3, bytes.size() - 3));
    } else {
        QStringDecoder decoder("windows-1250");
        // When no windows-1250 codec is available, Latin-1 decoding is used, which maps each byte
        // to the character of the same code.
        all = decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
    }
    int end = 0;
    while (end < all.size() && all.at(end) != u'\r' && all.at(end) != u'\n')
        ++end;
    return all.left(end);
}

QString errorBoxText(const QString &message)
{
    // QChar compares by code. "Brak pliku" ends in 'u', which is after '.', so it gains a full
    // stop. A text ending in '!' (0x21) or '.' itself stays as it is.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

long long roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    long long result = static_cast<long long>(lower);
    // floor keeps negatives correct. For -2.5, lower is -3 and diff is 0.5; -3 is odd, so the
    // result becomes -2.
    if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0)))
        ++result;
    return result;
}

} // namespace text
