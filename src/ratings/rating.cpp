/*
 * Builds the text and the address of a rating request and judges the server's answer.
 * requestAddress joins fixed keys with values passed through encoded, which turns each character
 * into bytes of the chosen encoding and then percent-encodes them. answerSaysSent takes the status
 * and body from the transport; findTag and trimmed pick out the HTML body and strip the blanks
 * around it before comparing it with "OK".
 */
#include "rating.h"

#include "shell/errors.h"
#include "shell/text.h"

#include <QStringEncoder>

namespace ratings {

QString consentText(int stars, const QString &title)
{
    // The number and the title go in unchanged, so the reader sees the title as it is shown.
    return QStringLiteral("Twoja ocena: ") + QString::number(stars) + QStringLiteral(" dla programu ") + title +
           QStringLiteral(" zostanie wysłana do redakcji.\n"
                          "Wszystkie wysłane dane są anonimowe, ale pozwolą nam"
                          " przygotować jeszcze ciekawsze materiały na DVD.\n"
                          "Można wysłać kilka ocen dla tego samego programu, weźmiemy pod uwagę tylko ostatnią "
                          "wysłaną ocenę.\n"
                          "Jeśli pojawi się ostrzeżenie zapory ogniowej, zezwól temu programowi połączyć się z "
                          "serwerem przez Internet."
                          "\nCzy chcesz wysłać ocenę?");
}

QString timeText(const QDateTime &moment)
{
    const QDate day = moment.date();
    const QTime time = moment.time();
    // The year is reduced modulo 100 and kept non-negative, then padded to two digits: 2005 gives
    // "05" and 2010 gives "10". Each arg() call fills the lowest placeholder still left.
    return QStringLiteral("%1.%2.%3.%4.%5.%6")
        .arg((day.year() % 100 + 100) % 100, 2, 10, QLatin1Char('0'))
        .arg(day.month())
        .arg(day.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

namespace {

QByteArray encoded(const QString &value, const QByteArray &encoding)
{
    // An unknown encoding fails here, before any character is converted.
    if (!QStringEncoder(encoding.constData()).isValid())
        throw MenuError(QStringLiteral("Nieznane kodowanie ocen: %1").arg(QString::fromLatin1(encoding)));
    QByteArray bytes;
    bytes.reserve(value.size());
    // One character at a time with a fresh encoder: the converter marks a character it cannot
    // hold only by an error flag that stays set, and substitutes a control character for it.
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A high surrogate followed by another unit is encoded as a pair. A high surrogate at the
        // very end is encoded on its own.
        const qsizetype length = value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        QStringEncoder encoder(encoding.constData());
        const QByteArray one = encoder.encode(QStringView(value).mid(i, length));
        // A character the encoding cannot hold, or one that yields no bytes, becomes a single "?".
        bytes += encoder.hasError() || one.isEmpty() ? QByteArray("?") : one;
        i += length - 1;
    }
    // Percent-encoding leaves only unreserved bytes as they are: "&" becomes "%26", a space "%20"
    // and a substituted "?" "%3F". This is why a title cannot start a new key.
    return bytes.toPercentEncoding();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Position of an opening or closing tag `name` (lower case, with its "<" or "</"), found in
// any letter case and followed by the end of its name; -1 when there is none.
qsizetype findTag(QByteArrayView text, QByteArrayView name, qsizetype from = 0)
{
    // Every start position is tried, so a match inside a longer text is found too.
    for (qsizetype at = from; at + name.size() <= text.size(); ++at) {
        if (text.sliced(at, name.size()).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype after = at + name.size();
        // "<bodyx>" is skipped, while "<BODY class=a>", "<body/>" and a tag at the very end are
        // found.
        if (after == text.size() || isBlank(text.at(after)) || text.at(after) == '>' || text.at(after) == '/')
            return at;
    }
    return -1;
}

} // namespace

QByteArray requestAddress(const QByteArray &server, int stars, const QString &title, const QDateTime &moment,
                          const QByteArray &encoding)
{
    // The stars and the edition are added without encoding. The title is trimmed by text::trimLow
    // before it is encoded.
    return server + "log.php?ocena=" + QByteArray::number(stars) + "&nazwa=" + encoded(text::trimLow(title), encoding) +
           "&czas=" + encoded(timeText(moment), encoding) + "&wydanie=" + edition;
}

bool answerSaysSent(int httpStatus, const QByteArray &body)
{
    if (httpStatus < 200 || httpStatus > 299)
        return false;
    QByteArrayView content(body);
    const qsizetype open = findTag(content, "<body");
    if (open >= 0) {
        // An opening tag with no ">" after it counts as not sent.
        const qsizetype start = content.indexOf('>', open);
        if (start < 0)
            return false;
        const qsizetype close = findTag(content, "</body", start);
        // Without a closing tag, everything after the opening tag's ">" is taken. "<html><BODY>\n
        // OK \n</body>" leaves " OK ", which trims to "OK".
        content = close < 0 ? content.sliced(start + 1) : content.sliced(start + 1, close - start - 1);
    }
    return trimmed(content) == "OK";
}

} // namespace ratings
