/*
 * Helpers that turn file-system and encoding failures into DiscError, so the generator either
 * writes each file completely or stops with a message. writeFile relies on makeFolder for the
 * parent folder, and toWindows1250 refuses any lossy encoding. The text helpers give CR LF line
 * ends, XML-escaped character data and ASCII file-name slugs.
 */
#include "fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QStringList>

namespace demo {

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw DiscError(QStringLiteral("cannot create folder %1").arg(path));
}

void writeFile(const QString &path, const QByteArray &data)
{
    // The parent folder is created first, so callers can write at any depth without making the
    // folders themselves.
    makeFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DiscError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(data) != data.size())
        throw DiscError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    file.close();
}

QByteArray toWindows1250(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid())
        throw DiscError(QStringLiteral("this Qt build has no Windows-1250 codec"));
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        // Each character is encoded with a fresh encoder so the message can name the first one
        // Windows-1250 lacks; the code is printed as four hex digits, so 0x3A9 appears as U+03a9.
        for (const QChar c : text) {
            QStringEncoder probe("windows-1250");
            probe.encode(QString(c));
            if (probe.hasError())
                throw DiscError(QStringLiteral("character U+%1 cannot be written in Windows-1250")
                                    .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        }
        // Reached only if every character encodes on its own but the whole text still failed.
        throw DiscError(QStringLiteral("text cannot be written in Windows-1250"));
    }
    return bytes;
}

QString joinCrlf(const QStringList &lines)
{
    QString text = lines.join(QStringLiteral("\r\n"));
    // The last line also gets a CR LF, so {"a", "b"} becomes "a\r\nb\r\n"; an empty list gives
    // just "\r\n".
    text += QStringLiteral("\r\n");
    return text;
}

QString xmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        // Only &, < and > are replaced; quotes stay as they are, so the result suits element text
        // but not attribute values.
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        default: out += c; break;
        }
    }
    return out;
}

QString asciiSlug(const QString &text)
{
    static const QString from = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    static const QString to = QStringLiteral("acelnoszzACELNOSZZ");
    QString out;
    out.reserve(text.size());
    bool dash = false;
    for (QChar c : text) {
        // Polish letters are mapped by their position in from/to. For example, "Gra Łódź!" becomes
        // "gra-lodz": each run of other characters collapses to one dash, and no dash appears at
        // the start or end because one is added only before a later letter or digit, and only once
        // out is non-empty.
        const int at = from.indexOf(c);
        if (at >= 0)
            c = to.at(at);
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            if (dash && !out.isEmpty())
                out += QLatin1Char('-');
            out += c.toLower();
            dash = false;
        } else {
            dash = true;
        }
    }
    return out;
}

} // namespace demo
