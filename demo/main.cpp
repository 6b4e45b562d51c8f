// bitrama-demo-disc: writes a complete demo cover disc (catalogue, pictures,
// dummy installers and the archive of earlier discs) for trying out the
// Bitrama DVD menu without a real disc.
//
//   bitrama-demo-disc --out DIR [--programs N] [--archive M] [--seed S]
//                     [--thumbnails-in-other-case]
//
// --thumbnails-in-other-case gives every program a thumbnail of its own and names it in the
// catalogue in capitals while the file on the disc is in small letters, as discs burnt on
// Windows often are; the menu must find it all the same (benchmarks use it).

#include "archive_db.h"
#include "catalogue.h"
#include "catalogue_writer.h"
#include "disc_files.h"
#include "fileio.h"
#include "pictures.h"
#include "random.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSize>

#include <cstdio>
#include <iterator>

namespace {

using namespace demo;

// Defaults match the defaults given to the command-line parser in main().
struct Options
{
    QString out;
    int programs = 60;
    int archive = 3000;
    quint64 seed = 2026;
    bool thumbnailsInOtherCase = false;
};

// Thumbnail sizes: mostly the usual 400x300, with a few odd ones the menu
// has to cope with (640x480 is larger than the space it has).
const QSize thumbnailSizes[] = {{400, 300}, {400, 300}, {200, 150}, {400, 300}, {320, 240}, {400, 300},
                                {397, 297}, {400, 300}, {640, 480}, {400, 300}, {300, 200}};
// Both size tables are indexed by position modulo their length, so job 7 gets screenshot size 7 %
// 5 = 2 (640x480) and thumbnail size 7 % 11 = 7.
const QSize screenshotSizes[] = {{800, 600}, {1024, 768}, {640, 480}, {943, 631}, {1280, 800}};

// 64-bit FNV-1a over the UTF-16 code units, with the standard offset basis and prime. run() XORs
// it with the seed, so each picture file gets its own repeatable drawing that does not depend on
// the job's position in the list.
quint64 nameHash(const QString &text)
{
    quint64 h = 1469598103934665603ULL;  // FNV-1a
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    return h;
}

struct PictureJob
{
    QString file;
    QString title;
    ScreenKind kind;
};

// Builds one job per distinct picture file. Programs without a picture, or whose picture is marked
// as not on the disc, are skipped. When several programs share a file, the first one visited
// supplies the title and screen kind.
QVector<PictureJob> pictureJobs(const DemoCatalogue &catalogue)
{
    QVector<PictureJob> jobs;
    QHash<QString, bool> seen;
    forEachProgram(catalogue, [&](const DemoProgram &p) {
        if (p.picture.isEmpty() || !p.pictureOnDisc || seen.contains(p.picture))
            return;
        seen.insert(p.picture, true);
        jobs.append({p.picture, p.name, p.kind});
    });
    return jobs;
}

// Refuses to touch a non-empty cdmenu that holds no list.xml. Otherwise, when cdmenu exists, it
// deletes cdmenu and Programy entirely, so files from an earlier, larger disc cannot survive. The
// output folder itself is created or kept either way.
void prepareOutput(const QString &out)
{
    QDir root(out);
    const QString cdmenu = root.filePath(QStringLiteral("cdmenu"));
    if (QFileInfo::exists(cdmenu)) {
        // An empty cdmenu folder (the build makes it before the disc is written) is fine.
        const bool empty = QDir(cdmenu).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (!empty && !QFileInfo::exists(root.filePath(QStringLiteral("cdmenu/list.xml"))))
            throw DiscError(QStringLiteral("%1 exists but holds no disc catalogue; not overwriting it").arg(cdmenu));
        // An earlier demo disc: start afresh so no stale picture survives.
        for (const QString &sub : {QStringLiteral("cdmenu"), QStringLiteral("Programy")}) {
            QDir old(root.filePath(sub));
            if (old.exists() && !old.removeRecursively())
                throw DiscError(QStringLiteral("cannot remove %1").arg(old.path()));
        }
    }
    makeFolder(out);
}

void copyResource(const QString &resource, const QString &target)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw DiscError(QStringLiteral("missing built-in file %1").arg(resource));
    writeFile(target, file.readAll());
}

// Every program gets a thumbnail file of its own, "zrzut-00042.jpg" on the disc and
// "\\ZRZUT-00042.JPG" in the catalogue.
QString ownThumbnail(int index)
{
    // Zero-pads to five digits, e.g. 42 gives "zrzut-00042.jpg"; larger indices simply get more
    // digits.
    return QStringLiteral("zrzut-%1.jpg").arg(index, 5, 10, QLatin1Char('0'));
}

// Numbers programs in catalogue order: a group's direct programs, then its subgroups.
// writeOwnThumbnails writes files 0 to programCount() - 1, so the two agree as long as
// programCount() counts the same programs. Clearing pictureOnDisc keeps pictureJobs from drawing
// these names.
void renameThumbnails(DemoCatalogue &catalogue)
{
    int index = 0;
    const auto rename = [&index](DemoProgram &p) {
        p.picture = ownThumbnail(index++).toUpper();
        p.pictureOnDisc = false; // written by writeOwnThumbnails under its small-letter name
    };
    for (DemoGroup &group : catalogue.groups) {
        for (DemoProgram &p : group.programs)
            rename(p);
        for (DemoSubgroup &sub : group.subgroups)
            for (DemoProgram &p : sub.programs)
                rename(p);
    }
}

// A few pictures drawn once, copied under every program's name: a large disc is written quickly.
void writeOwnThumbnails(const DemoCatalogue &catalogue, const QString &cdmenu)
{
    // Encodes in memory at quality 85, so each drawn picture is encoded once and its bytes reused
    // for many files.
    const auto jpeg = [](const QImage &image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPG", 85))
            throw DiscError(QStringLiteral("cannot encode a JPEG picture"));
        return bytes;
    };
    QVector<QByteArray> small;
    QVector<QByteArray> big;
    // Six pictures in total. Picture i uses screen kind value i and seed 7 + i, so they are fixed
    // regardless of --seed.
    for (int i = 0; i < 6; ++i) {
        const QImage shot = drawScreenshot(screenshotSizes[i % std::size(screenshotSizes)],
                                           QStringLiteral("Program %1").arg(i + 1), static_cast<ScreenKind>(i), 7 + i);
        small.append(jpeg(thumbnailOf(shot, thumbnailSizes[i % std::size(thumbnailSizes)])));
        big.append(jpeg(shot));
    }
    const int count = catalogue.programCount();
    for (int i = 0; i < count; ++i) {
        // Program i reuses picture i % 6, e.g. program 13 gets the second thumbnail and
        // screenshot.
        writeFile(cdmenu + QStringLiteral("/small/") + ownThumbnail(i), small[i % small.size()]);
        writeFile(cdmenu + QStringLiteral("/big/") + ownThumbnail(i), big[i % big.size()]);
    }
}

int run(const Options &options)
{
    QElapsedTimer timer;
    timer.start();

    // Runs before anything is written, so a folder that is refused is left untouched.
    prepareOutput(options.out);
    const QString root = QDir(options.out).absolutePath();
    const QString cdmenu = root + QStringLiteral("/cdmenu");

    DemoCatalogue catalogue = buildCatalogue(options.programs, options.seed);
    // The renaming must come before catalogueXml so list.xml names the capitalised thumbnails.
    if (options.thumbnailsInOtherCase)
        renameThumbnails(catalogue);
    writeFile(cdmenu + QStringLiteral("/list.xml"), catalogueXml(catalogue));
    writeFile(cdmenu + QStringLiteral("/tytul.txt"), titleText(catalogue));

    DiscFiles files(root, catalogue.caseMismatches);
    forEachProgram(catalogue, [&files](const DemoProgram &p) { files.addProgram(p); });
    files.addArchiver();

    const QVector<PictureJob> jobs = pictureJobs(catalogue);
    // Sizes cycle by job index while the drawing seed depends on the file name. Reordering the
    // catalogue can therefore change a picture's size, but not its random content for a given
    // size.
    for (int i = 0; i < jobs.size(); ++i) {
        const PictureJob &job = jobs[i];
        const QSize bigSize = screenshotSizes[i % std::size(screenshotSizes)];
        const QSize smallSize = thumbnailSizes[i % std::size(thumbnailSizes)];
        const QImage big = drawScreenshot(bigSize, job.title, job.kind, options.seed ^ nameHash(job.file));
        saveJpeg(big, cdmenu + QStringLiteral("/big/") + job.file);
        saveJpeg(thumbnailOf(big, smallSize), cdmenu + QStringLiteral("/small/") + job.file);
    }
    // Written after the regular jobs; in this mode pictureJobs has already skipped every renamed
    // program.
    if (options.thumbnailsInOtherCase)
        writeOwnThumbnails(catalogue, cdmenu);
    saveJpeg(drawPlaceholder(), cdmenu + QStringLiteral("/small/default.jpg"));
    saveJpeg(drawArchivePicture(), cdmenu + QStringLiteral("/small/arch.jpg"));
    saveJpeg(drawBackground(), cdmenu + QStringLiteral("/bgr.jpg"));
    copyResource(QStringLiteral(":/demo/ajax-loader.gif"), cdmenu + QStringLiteral("/ajax-loader.gif"));

    writeFile(cdmenu + QStringLiteral("/db/prg.xml"), archiveXml(options.archive, options.seed, catalogue));

    const DiscFileCounts &c = files.counts();
    std::printf("Demo disc written to %s: programs %d (groups %d, subgroups %d), screenshots %d, "
                "installers %d, ZIP %d, RAR %d, run files %d, folders %d, archive records %d; %.1f s\n",
                qPrintable(QDir::toNativeSeparators(root)), catalogue.programCount(),
                static_cast<int>(catalogue.groups.size()), catalogue.subgroupCount(), static_cast<int>(jobs.size()),
                c.installers, c.zips, c.rars, c.programs, c.folders, options.archive,
                static_cast<double>(timer.elapsed()) / 1000.0);
    return 0;
}

// Accepts only a base-10 integer of at least minimum. On failure, value keeps its default and
// false is returned.
bool parseCount(const QString &text, int minimum, int &value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < minimum)
        return false;
    value = v;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown on screen; text in pictures only needs fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed after the platform choice above, because QPainter text drawing needs a GUI
    // application for fonts.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bitrama-demo-disc"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a demo cover disc for the Bitrama DVD menu."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder to write the disc to."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption programsOption(QStringLiteral("programs"),
                                            QStringLiteral("Number of programs in the catalogue (default 60)."),
                                            QStringLiteral("N"), QStringLiteral("60"));
    const QCommandLineOption archiveOption(QStringLiteral("archive"),
                                           QStringLiteral("Number of records in the archive of earlier discs (default 3000)."),
                                           QStringLiteral("M"), QStringLiteral("3000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed for colours and generated entries (default 2026)."),
                                        QStringLiteral("S"), QStringLiteral("2026"));
    const QCommandLineOption otherCaseOption(
        QStringLiteral("thumbnails-in-other-case"),
        QStringLiteral("Give every program its own thumbnail, named in capitals in the catalogue and in small "
                       "letters on the disc."));
    parser.addOptions({outOption, programsOption, archiveOption, seedOption, otherCaseOption});
    // Handles --help and rejects unknown options itself, exiting before the checks below.
    parser.process(app);

    Options options;
    options.out = parser.value(outOption);
    options.thumbnailsInOtherCase = parser.isSet(otherCaseOption);
    // Usage errors exit with 2; failures while writing the disc exit with 1 through the catch
    // below.
    if (options.out.isEmpty()) {
        std::fprintf(stderr, "bitrama-demo-disc: --out DIR is required\n");
        return 2;
    }
    if (!parseCount(parser.value(programsOption), 1, options.programs)) {
        std::fprintf(stderr, "bitrama-demo-disc: --programs needs a whole number of at least 1\n");
        return 2;
    }
    if (!parseCount(parser.value(archiveOption), 0, options.archive)) {
        std::fprintf(stderr, "bitrama-demo-disc: --archive needs a whole number of at least 0\n");
        return 2;
    }
    bool seedOk = false;
    options.seed = parser.value(seedOption).toULongLong(&seedOk);
    if (!seedOk) {
        std::fprintf(stderr, "bitrama-demo-disc: --seed needs a non-negative whole number\n");
        return 2;
    }

    // Only DiscError is turned into a message; any other exception still ends the program
    // uncaught.
    try {
        return run(options);
    } catch (const DiscError &error) {
        std::fprintf(stderr, "bitrama-demo-disc: %s\n", error.what());
        return 1;
    }
}
