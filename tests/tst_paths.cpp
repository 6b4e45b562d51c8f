// How the case-insensitive path lookup looks at the disc: one step per component of a path,
// and each folder listed at most once while it does not change.
#include "disc_builder.h"
#include "shell/paths.h"

#include <QDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

#ifndef Q_OS_WIN
// Dates a folder an hour back, as the folders of a disc burnt long ago are.
bool ageFolder(const QString &path, int hoursBack = 1)
{
    const timespec then{time(nullptr) - 3600 * hoursBack, 0};
    const timespec times[2] = {then, then};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}
#endif

} // namespace

class PathsTest : public QObject {
    Q_OBJECT
private slots:
    void longPathIsJoinedWithoutListingEveryFolder();
    void eachFolderIsListedOnceWhileUnchanged();
};

// A thumbnail path of 24,000 components used to be rebuilt and looked up for every component;
// it must cost one look per component and no listing below the first missing folder.
void PathsTest::longPathIsJoinedWithoutListingEveryFolder()
{
    DiscBuilder disc;
    QString relative;
    QString expected = disc.base();
    for (int i = 0; i < 24000; ++i) {
        relative += QStringLiteral("\\a");
        expected += QStringLiteral("/a");
    }
    const int before = paths::folderListings();
    QCOMPARE(paths::join(disc.base(), relative), QDir::toNativeSeparators(expected));
    QVERIFY2(paths::folderListings() - before <= 1, qPrintable(QString::number(paths::folderListings() - before)));
}

void PathsTest::eachFolderIsListedOnceWhileUnchanged()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds names in any letter case by itself");
#else
    DiscBuilder disc;
    for (int i = 1; i <= 3; ++i)
        disc.writeJpeg(QStringLiteral("cdmenu/small/zrzut-%1.jpg").arg(i), 4, 3);
    for (const QString &folder : {QString(), QStringLiteral("/cdmenu"), QStringLiteral("/cdmenu/small")})
        QVERIFY(ageFolder(disc.base() + folder));

    const int before = paths::folderListings();
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(paths::join(disc.base(), QStringLiteral("\\CDMENU\\Small\\ZRZUT-%1.JPG").arg(i)),
                     disc.base() + QStringLiteral("/cdmenu/small/zrzut-%1.jpg").arg(i));
        }
    }
    // The base folder, cdmenu and small, each once for six lookups.
    QCOMPARE(paths::folderListings() - before, 3);

    // A folder that changes is listed again, so a new file is found.
    disc.writeJpeg(QStringLiteral("cdmenu/small/nowy.jpg"), 4, 3);
    QVERIFY(ageFolder(disc.base() + QStringLiteral("/cdmenu/small"), 2));
    QCOMPARE(paths::join(disc.base(), QStringLiteral("\\cdmenu\\small\\NOWY.JPG")),
             disc.base() + QStringLiteral("/cdmenu/small/nowy.jpg"));
    QCOMPARE(paths::folderListings() - before, 4);
#endif
}

QTEST_MAIN(PathsTest)
#include "tst_paths.moc"
