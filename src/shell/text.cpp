#include "text.h"

#include <QStringDecoder>
#include <cmath>

namespace text {

QString trimLow(const QString &s)
{
    int begin = 0;
    int end = s.size();
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    return s.mid(begin, end - begin);
}

QString shorten(const QString &s, int limit, int keep, const QString &marker)
{
    if (s.size() <= limit)
        return s;
    return s.left(keep) + marker;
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
        all = QString::fromUtf8(bytes.mid(3));
    } else {
        QStringDecoder decoder("windows-1250");
        all = decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
    }
    int end = 0;
    while (end < all.size() && all.at(end) != u'\r' && all.at(end) != u'\n')
        ++end;
    return all.left(end);
}

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

long long roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    long long result = static_cast<long long>(lower);
    if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0)))
        ++result;
    return result;
}

} // namespace text
