// The full search with the archive option on a generated archive of earlier discs: the first search (loading and
// parsing the database, then searching it) and a second search (searching only), beside the
// floor measured in the same run: pugixml parsing the same bytes and a bare scan of the same
// names and descriptions. Prints the best of several runs, the ratios and the peak memory.
#include "bench_support.h"
#include "shell/Unit1.h"
#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace {

// Peak and current resident memory of the process in kB (Linux), or -1.
long memoryKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool bareContains(const char *text, const std::string &upperQuery, std::string &scratch)
{
    scratch.assign(text);
    for (char &c : scratch) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    }
    return std::string_view(scratch).find(upperQuery) != std::string_view::npos;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DISC_FOLDER [QUERY]\n", argv[0]);
        return 2;
    }
    const QString disc = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString query = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("foto");
    const QString file = paths::dataFile(disc, QStringLiteral("db\\prg.xml"));

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 1;
    }
    const QByteArray bytes = in.readAll();
    in.close();

    // The floor: the parser alone on the same bytes, then the same texts tested bare.
    const std::string upper = query.toUpper().toStdString();
    int floorMatches = 0;
    int records = 0;
    const double parseOnly = bestOf(5, [&] {
        pugi::xml_document doc;
        doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default | pugi::parse_comments,
                        pugi::encoding_utf8);
    });
    const double floor = bestOf(5, [&] {
        pugi::xml_document doc;
        doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default | pugi::parse_comments,
                        pugi::encoding_utf8);
        std::string scratch;
        floorMatches = 0;
        records = 0;
        for (pugi::xml_node r = doc.first_child().last_child(); r; r = r.previous_sibling()) {
            ++records;
            if (bareContains(r.child("Opis").child_value(), upper, scratch) ||
                bareContains(r.child("Nazwa").child_value(), upper, scratch))
                ++floorMatches;
        }
    });

    QuietDialogs dialogs;
    NoLauncher launcher;
    const long rssBefore = memoryKb("VmRSS:");
    TForm1 form(disc + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.FormActivate();
    const long rssWindow = memoryKb("VmRSS:");

    form.cbArchiwum->setChecked(true);
    form.eSearch->setText(query);
    // The whole full search with the archive option on; the disc of the benchmark is small, so
    // nearly all of it is the archive step.
    const auto archiveSearch = [&](bool reload) {
        if (reload)
            form.archiveLoaded = false;
        form.SearchImgClick();
    };
    const double first = bestOf(5, [&] { archiveSearch(true); });
    const double second = bestOf(5, [&] { archiveSearch(false); });
    const long rssLoaded = memoryKb("VmRSS:");
    const long peak = memoryKb("VmHWM:");
    const int found = form.mainmenu->topLevelItem(1) ? form.mainmenu->topLevelItem(1)->childCount() : -1;

    std::printf("archive: %d records, %.1f MB, query \"%s\": %d found (floor scan %d)\n", records,
                static_cast<double>(bytes.size()) / 1e6, qPrintable(query), found, floorMatches);
    std::printf("floor: pugixml parse + bare scan (best of 5):  %8.1f ms   (parse alone %.1f ms)\n", floor, parseOnly);
    std::printf("first search, load + search (best of 5):      %8.1f ms   ratio %.2f\n", first, first / floor);
    std::printf("second search, search only (best of 5):       %8.1f ms   ratio %.2f\n", second, second / floor);
    std::printf("memory: window %ld kB, with the archive loaded %ld kB (+%ld kB), peak %ld kB (before the window %ld kB)\n",
                rssWindow, rssLoaded, rssLoaded - rssWindow, peak, rssBefore);
    return found == floorMatches ? 0 : 1;
}
