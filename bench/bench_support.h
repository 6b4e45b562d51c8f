// What every benchmark that opens the window needs: dialogs that never block, a launcher that
// starts nothing, and the best time of several runs.
#pragma once

#include "actions/launcher.h"
#include "shell/dialogs.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

class QuietDialogs : public Dialogs {
public:
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    bool askYesNo(const QString &, const QString &) override { return false; }
    void message(const QString &) override {}
};

// The best of `runs` timings of `work`, in milliseconds.
inline double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}
