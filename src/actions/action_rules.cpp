#include "action_rules.h"

#include "shell/text.h"

namespace actions {

bool isArchive(const QString &target)
{
    const QString tail = text::asciiUpper(target.right(4));
    return tail == QLatin1String(".ZIP") || tail == QLatin1String(".RAR");
}

QString unpackerFile()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\\cdmenu\\PeaZip\\peazip.exe");
#else
    return QStringLiteral("\\cdmenu\\PeaZip\\peazip");
#endif
}

QString unpackerParameterText(const QString &archivePath)
{
    return QLatin1String(unpackerSwitch) + QStringLiteral(" \"") + archivePath + u'"';
}

namespace {

bool startsWithWebScheme(const QString &text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "name:" at the start, where the name could be a scheme and the colon is not followed by a
// port number ("www.example.pl:8080" is a host and a port).
bool namesOtherScheme(const QString &text)
{
    if (text.isEmpty() || !isAsciiLetter(text.front()))
        return false;
    for (int i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u':')
            return i + 1 >= text.size() || !text.at(i + 1).isDigit();
        if (!isAsciiLetter(c) && !c.isDigit() && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return false;
}

} // namespace

QUrl webAddress(const QString &hint)
{
    const QString address = text::trimLow(hint);
    if (address.isEmpty())
        return {};
    if (startsWithWebScheme(address))
        return checkedWebAddress(address);
    if (namesOtherScheme(address))
        return {};
    return checkedWebAddress(QStringLiteral("http://") + address);
}

QUrl checkedWebAddress(const QString &address)
{
    // These characters are refused before parsing, whatever QUrl would make of them.
    for (const QChar c : address) {
        if (c.unicode() <= 32 || c.unicode() == 127 || c == u'\\')
            return {};
    }
    const QUrl url(address, QUrl::StrictMode);
    // Refuses hostless addresses such as "http:foo".
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return {};
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return {};
    return url;
}

QPoint centredOffset(const QSize &area, const QSize &picture)
{
    // Example: area 101 and picture 50 give 25.5, rounded to 26; area 103 gives 26.5, also rounded
    // to 26.
    return {static_cast<int>(text::roundHalfEven((area.width() - picture.width()) / 2.0)),
            static_cast<int>(text::roundHalfEven((area.height() - picture.height()) / 2.0))};
}

} // namespace actions
