#include "paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace paths {

QString baseFolderFromExecutable(const QString &executablePath)
{
    const int cut = std::max(executablePath.lastIndexOf(u'\\'), executablePath.lastIndexOf(u'/'));
    QString folder = executablePath.left(cut + 1);
    if (folder.endsWith(u'\\'))
        folder.chop(1);
    if (folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

namespace {

#ifdef Q_OS_WIN
constexpr bool caseSensitiveFileSystem = false;
#else
constexpr bool caseSensitiveFileSystem = true;
#endif

// Finds `name` in `folder` ignoring letter case; returns the name as it is on disk, or `name`.
QString matchComponent(const QString &folder, const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    const QString dir = folder.isEmpty() ? QStringLiteral("/") : folder;
    if (QFileInfo::exists(dir + u'/' + name))
        return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString join(const QString &baseFolder, const QString &relative)
{
    QString tail = relative;
    tail.replace(u'\\', u'/');
    QString base = baseFolder;
    base.replace(u'\\', u'/');

    const QStringList parts = tail.split(u'/', Qt::SkipEmptyParts);
    QString path = base;
    for (const QString &part : parts) {
        const QString name = caseSensitiveFileSystem ? matchComponent(path, part) : part;
        path += u'/' + name;
    }
    if (parts.isEmpty())
        path += u'/';
    return QDir::toNativeSeparators(path);
}

QString dataFile(const QString &baseFolder, const QString &name)
{
    return join(baseFolder, QStringLiteral("\\cdmenu\\") + name);
}

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

} // namespace paths
