// Start-up on a large disc: loading the catalogue, building the tree with its start
// selection, and rebuilding it with buildMenu. Prints the best of several runs.
#include "bench_support.h"
#include "catalogue/catalogue.h"
#include "shell/Unit1.h"
#include "shell/dialogs.h"
#include "shell/paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DISC_FOLDER\n", argv[0]);
        return 2;
    }
    const QString disc = QString::fromLocal8Bit(argv[1]);

    const double load = bestOf(5, [&] {
        Catalogue catalogue;
        catalogue.load(paths::dataFile(disc, QStringLiteral("list.xml")), QStringLiteral("list.xml"));
    });

    QuietDialogs dialogs;
    NoLauncher launcher;
    double startUp = 0;
    double rebuild = 0;
    {
        TForm1 form(disc + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
        // Measured before the window is shown, so that the first activation does not run it first.
        QElapsedTimer timer;
        timer.start();
        form.FormActivate();
        startUp = timer.nsecsElapsed() / 1e6;
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        rebuild = bestOf(5, [&] { form.buildMenu(); });
        std::printf("programs in the tree: %d\n", form.itemTable().count());
    }
    std::printf("catalogue load (best of 5):   %8.1f ms\n", load);
    std::printf("start-up sequence:            %8.1f ms\n", startUp);
    std::printf("buildMenu (best of 5):        %8.1f ms\n", rebuild);
    return 0;
}
