// Start-up and clicks on each hostile disc: the slowest start-up (window shown, first frame
// painted) and the slowest click on a node (selection, panel refresh and repaint), against
// the floor that none may take 2 s or more. On the huge disc every 97th node is clicked.
#include "fakes.h"
#include "hostile_discs.h"
#include "shell/Unit1.h"
#include "shell/controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdio>

namespace {

// The limit in milliseconds that neither the start-up nor any single click may reach; a time of
// exactly 2000 ms already counts as over it, since both tests below use a strict less-than.
constexpr double floorMs = 2000.0;

double since(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Names given on the command line restrict the run to those discs; with none, every hostile
    // disc is measured.
    const QStringList only = QApplication::arguments().mid(1);
    std::printf("%-32s %12s %12s %8s\n", "hostile disc", "start-up ms", "worst click", "clicks");
    bool allUnder = true;
    double worst = 0;
    for (const HostileDisc &disc : hostileDiscs()) {
        if (!only.isEmpty() && !only.contains(disc.name))
            continue;
        // Each disc is written into its own temporary folder, which is removed together with the
        // form when this iteration ends.
        QTemporaryDir root;
        const QString base = root.path() + QStringLiteral("/plyta");
        disc.write(base);

        FakeDialogs dialogs; // records, never blocks
        RecordingLauncher launcher;
        // The start-up timer begins before the form is built, so it covers construction, showing,
        // activation and a forced repaint of the first frame.
        QElapsedTimer timer;
        timer.start();
        TForm1 form(base + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        form.FormActivate();
        form.repaint();
        const double startUp = since(timer);

        std::vector<QTreeWidgetItem *> nodes;
        for (QTreeWidgetItemIterator it(form.mainmenu); *it; ++it)
            nodes.push_back(*it);
        // On the huge disc only nodes 0, 97, 194 and so on are clicked, so a tree of 10,000 nodes
        // gets 104 clicks.
        const size_t step = disc.huge ? 97 : 1;
        double worstClick = 0;
        int clicks = 0;
        for (size_t i = 0; i < nodes.size(); i += step) {
            QTreeWidgetItem *node = nodes[i];
            // Scrolling the node into view first puts its rectangle inside the viewport so the
            // click lands on it; the timer restarts only after this, so scrolling is not counted.
            form.mainmenu->scrollToItem(node);
            const QPoint centre = form.mainmenu->visualItemRect(node).center();
            timer.restart();
            QTest::mouseClick(form.mainmenu->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            form.repaint();
            worstClick = std::max(worstClick, since(timer));
            ++clicks;
        }
        const bool under = startUp < floorMs && worstClick < floorMs;
        allUnder = allUnder && under;
        // Keeps the largest start-up or click over every disc measured so far, which the summary
        // line divides by the floor.
        worst = std::max({worst, startUp, worstClick});
        std::printf("%-32s %12.1f %12.1f %8d%s\n", qPrintable(disc.name), startUp, worstClick, clicks,
                    under ? "" : "  OVER 2 s");
        std::fflush(stdout);
    }
    std::printf("hostile discs, slowest start-up or click: %.1f ms (floor %.0f ms, ratio %.2f) %s\n", worst, floorMs,
                worst / floorMs, allUnder ? "ok" : "TOO SLOW");
    return 0;
}
