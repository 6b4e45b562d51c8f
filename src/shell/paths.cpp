#include "paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <mutex>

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

// A folder's names by their case-folded form, the first in listing order winning. A disc does
// not change while the menu runs, so a listing is kept and used again while the folder's
// modification time stays the same. A folder changed in the last two seconds may still change
// within the same clock tick, so its listing is not trusted a second time.
struct Listing {
    QDateTime modified;
    bool settled = false;
    QHash<QString, QString> byFolded;
};

std::mutex listingsMutex;
QHash<QString, Listing> listings;
int listingCount = 0;

QString matchInListing(const QString &folder, const QString &name)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    const QDateTime modified = info.lastModified();
    const QString folded = name.toCaseFolded();

    std::lock_guard<std::mutex> lock(listingsMutex);
    auto found = listings.find(folder);
    if (found == listings.end() || !found->settled || found->modified != modified) {
        Listing listing;
        listing.modified = modified;
        listing.settled = modified.isValid() && modified.msecsTo(QDateTime::currentDateTimeUtc()) > 2000;
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        ++listingCount;
        for (const QString &entry : entries) {
            const QString key = entry.toCaseFolded();
            if (!listing.byFolded.contains(key))
                listing.byFolded.insert(key, entry);
        }
        found = listings.insert(folder, std::move(listing));
    }
    return found->byFolded.value(folded);
}

} // namespace

QString join(const QString &baseFolder, const QString &relative)
{
    QString tail = relative;
    tail.replace(u'\\', u'/');
    QString path = baseFolder;
    path.replace(u'\\', u'/');

    // One step per component: a component that exists as written costs one look, one in
    // another letter case a look into its folder's listing. Once a component is missing,
    // nothing below it can exist, and the rest is appended as written.
    const QStringList parts = tail.split(u'/', Qt::SkipEmptyParts);
    bool mayExist = caseSensitiveFileSystem;
    for (const QString &part : parts) {
        const qsizetype folderEnd = path.size();
        path += u'/';
        path += part;
        if (!mayExist || part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        if (QFileInfo::exists(path))
            continue;
        const QString folder = folderEnd == 0 ? QStringLiteral("/") : path.left(folderEnd);
        const QString onDisc = matchInListing(folder, part);
        if (onDisc.isEmpty()) {
            mayExist = false;
        } else {
            path.truncate(folderEnd + 1);
            path += onDisc;
        }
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

int folderListings()
{
    std::lock_guard<std::mutex> lock(listingsMutex);
    return listingCount;
}

} // namespace paths
