// The panel refresh after a click: the reader clicks programs in the tree, one after another,
// and each click is timed from the mouse press until the panel shows the program (its
// similar programs included) and the work it posted is done.
//   bench_panel DISC_FOLDER [CLICKS]
// Prints "median_ms worst_ms clicks"; with BENCH_PANEL_ALL set, also every click's time on
// standard error, to see which clicks are slow.
#include "bench_support.h"
#include "catalogue/item_table.h"
#include "shell/Unit1.h"
#include "shell/controls.h"
#include "shell/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstdio>
#include <vector>

// One timed click, in a function of its own, so that a profiler can count only the clicks:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='timedClick*' bench_panel ...
Q_NEVER_INLINE void timedClick(QWidget *viewport, QPoint at)
{
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QCoreApplication::sendPostedEvents();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DISC_FOLDER [CLICKS]\n", argv[0]);
        return 2;
    }
    const QString disc = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int clicks = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 200;

    QuietDialogs dialogs;
    NoLauncher launcher;
    TForm1 form(disc + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.FormActivate();
    QCoreApplication::processEvents();

    const int programs = form.itemTable().count();
    if (programs < 2)
        return 1;
    std::vector<double> times;
    quint32 random = 12345;
    int previous = -1;
    for (int i = 0; i < clicks; ++i) {
        int slot = previous;
        while (slot == previous) {
            random = random * 1664525u + 1013904223u;
            slot = static_cast<int>((random >> 8) % static_cast<quint32>(programs));
        }
        previous = slot;
        QTreeWidgetItem *node = form.itemTable().node(slot);
        // Alternate the place on screen, so that two clicks never make a double click.
        form.mainmenu->scrollToItem(node, i % 2 ? QAbstractItemView::PositionAtTop
                                                : QAbstractItemView::PositionAtBottom);
        QCoreApplication::processEvents();
        const QRect row = form.mainmenu->visualItemRect(node);
        const QPoint at(std::clamp(row.left() + 8, 1, form.mainmenu->viewport()->width() - 2), row.center().y());

        QElapsedTimer timer;
        timer.start();
        timedClick(form.mainmenu->viewport(), at);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (form.mainmenu->currentItem() != node) {
            std::fprintf(stderr, "the click did not select the program\n");
            return 1;
        }
        QCoreApplication::processEvents();
    }
    if (qEnvironmentVariableIsSet("BENCH_PANEL_ALL"))
        for (size_t i = 0; i < times.size(); ++i)
            std::fprintf(stderr, "%zu %.3f\n", i, times[i]);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%.3f %.3f %d\n", sorted[sorted.size() / 2], sorted.back(), clicks);
    return 0;
}
