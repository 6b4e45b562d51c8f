// The full search and the quick search on generated discs of 1,000 and 10,000 programs, for a
// rare query and for a common one (about a third of the programs), each beside its floor
// measured in the same run: the bare scan of the same texts for the same query plus creating
// the same number of items in a bare QTreeWidget. Prints the best of several runs and the
// ratio of each search to its floor.
#include "bench_support.h"
#include "search/matching.h"
#include "shell/Unit1.h"
#include "shell/controls.h"
#include "shell/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const char *const kinds[] = {"Edytor", "Odtwarzacz", "Kompresor"};

// Every third program is an "Edytor" (the common query); one program in a thousand carries
// the rare word "Unikat" in its name.
std::string programName(int i)
{
    std::string name = std::string(kinds[i % 3]) + " plików " + std::to_string(i);
    if (i % 1000 == 500)
        name += " Unikat";
    return name;
}

std::string description(int i)
{
    return "Program " + std::to_string(i) +
           " pozwala szybko porządkować zbiory na dysku, ma polski interfejs, obsługuje wiele formatów "
           "i działa w tle, nie obciążając komputera. Wersja bezpłatna do użytku domowego; w pakiecie "
           "znajdziesz także poradnik i przykładowe ustawienia dla początkujących.";
}

QByteArray catalogue(int programs)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- katalog -->\n<cdmenu>\n";
    const int perGroup = 50;
    for (int g = 0; g * perGroup < programs; ++g) {
        xml += "<cdgroup><name>Grupa " + std::to_string(g) + "</name>\n";
        for (int i = g * perGroup; i < std::min(programs, (g + 1) * perGroup); ++i) {
            xml += "<cditem><name>" + programName(i) + "</name><desc>" + description(i) +
                   "</desc><img><small>\\p.jpg</small></img><www>www.example.pl</www><license>Freeware"
                   "</license><category>Narzędzia</category><lang>polski</lang><require>Windows 10</require>"
                   "<size>2 MB</size><install></install><run></run><folder></folder></cditem>\n";
        }
        xml += "</cdgroup>\n";
    }
    xml += "</cdmenu>\n";
    return QByteArray::fromStdString(xml);
}

struct Texts {
    std::vector<std::string> names;
    std::vector<std::string> descs;
};

Texts texts(int programs)
{
    Texts t;
    for (int i = 0; i < programs; ++i) {
        t.names.push_back(programName(i));
        t.descs.push_back(description(i));
    }
    return t;
}

// The least any search must do: test every compared text and make one tree item per result.
double floorOf(const Texts &t, const QString &query, search::Mode mode, int results, QTreeWidget &tree)
{
    const search::Query q(query, mode);
    volatile int sink = 0;
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        int hits = 0;
        for (size_t i = 0; i < t.names.size(); ++i) {
            if (q.matches(t.names[i]) || (mode == search::Mode::Full && q.matches(t.descs[i])))
                ++hits;
        }
        auto *heading = new QTreeWidgetItem(QStringList(QStringLiteral("Wyniki wyszukiwania")));
        tree.addTopLevelItem(heading);
        for (int i = 0; i < results; ++i)
            heading->addChild(new QTreeWidgetItem(QStringList(QString::fromStdString(t.names[size_t(i)]))));
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        sink = sink + hits;
        tree.clear();
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QuietDialogs dialogs;
    NoLauncher launcher;
    QTreeWidget bareTree;

    std::printf("%-8s %-6s %-6s %8s %10s %10s %7s\n", "programs", "search", "query", "results", "search ms",
                "floor ms", "ratio");
    for (const int programs : {1000, 10000}) {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("cdmenu"));
        QFile file(dir.path() + QStringLiteral("/cdmenu/list.xml"));
        if (!file.open(QIODevice::WriteOnly) || file.write(catalogue(programs)) < 0)
            return 1;
        file.close();
        const Texts t = texts(programs);

        TForm1 form(dir.path() + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        form.FormActivate();

        for (const char *query : {"unikat", "edytor"}) {
            for (const bool quick : {false, true}) {
                form.eSearch->setText(QString::fromLatin1(query));
                const double searchMs = bestOf(5, [&] {
                    if (quick)
                        form.Timer2Timer();
                    else
                        form.SearchImgClick();
                });
                const int results = form.itemTable().count();
                const double floorMs = floorOf(t, QString::fromLatin1(query),
                                               quick ? search::Mode::Quick : search::Mode::Full, results, bareTree);
                std::printf("%-8d %-6s %-6s %8d %10.2f %10.2f %7.2f\n", programs, quick ? "quick" : "full", query,
                            results, searchMs, floorMs, searchMs / floorMs);
            }
        }
    }
    return 0;
}
