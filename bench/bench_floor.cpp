// The floor of the start-up figures: what any window of the menu's size costs on this machine.
// An empty 943 x 631 window with a status bar; with --exit-when-ready it paints its first
// frame and exits exactly as the menu does.
#include <QApplication>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bitrama DVD"));
    const bool exitWhenReady = QCoreApplication::arguments().contains(QStringLiteral("--exit-when-ready"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bitrama DVD"));
    window.setFixedSize(943, 631);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto *status = new QStatusBar(&window);
    status->setGeometry(0, 612, 943, 19);
    status->setSizeGripEnabled(false);
    status->showMessage(QStringLiteral("OK"));
    window.show();
    if (exitWhenReady) {
        QTimer::singleShot(0, &window, [&window] {
            window.repaint();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
    return app.exec();
}
