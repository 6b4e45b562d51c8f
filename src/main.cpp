// The menu's entry. One command-line switch, for benchmarks and the disc-image test:
//   --exit-when-ready   start as usual, paint the first frame (tree and the first program's
//                       details shown), then exit at once with code 0 (the window is not
//                       torn down, so the time to exit is the time to the first frame).
// Nothing else changes what the menu does.
#include "actions/launcher.h"
#include "shell/Unit1.h"
#include "shell/dialogs.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    const bool exitWhenReady = QCoreApplication::arguments().contains(QStringLiteral("--exit-when-ready"));

    SystemLauncher launcher;
    MessageBoxDialogs dialogs;
    TForm1 form(QCoreApplication::applicationFilePath(), launcher, dialogs);
    dialogs.setOwner(&form);
    form.show();
    if (exitWhenReady) {
        // Showing the window queues its start-up; this runs after it, so the tree and the
        // first program's details are in place when the frame is painted.
        QTimer::singleShot(0, &form, [&form] {
            form.FormActivate();
            form.repaint();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
    return app.exec();
}
