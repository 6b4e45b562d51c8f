// Renders the menu on a disc to a PNG:
//   bitrama-dvd-snapshot DISC_FOLDER OUT.png [CAPTION_TO_SELECT]
// DISC_FOLDER is the folder that holds cdmenu/. Message boxes are printed instead of shown.
#include "actions/launcher.h"
#include "shell/Unit1.h"
#include "shell/controls.h"
#include "shell/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <cstdio>

namespace {

class PrintingDialogs : public Dialogs {
public:
    void error(const QString &text) override { std::fprintf(stderr, "error box: %s\n", qPrintable(text)); }
    bool askYesNo(const QString &, const QString &text) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        return false;
    }
    void message(const QString &text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DISC_FOLDER OUT.png [CAPTION_TO_SELECT]\n", argv[0]);
        return 2;
    }
    const QString disc = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The window makes the disc its current folder, so the output path is fixed first.
    const QString out = QDir().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
    PrintingDialogs dialogs;
    NoLauncher launcher;
    TForm1 form(disc + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "the window was not exposed\n");
    form.FormActivate();
    if (argc > 3) {
        const QString caption = QString::fromLocal8Bit(argv[3]);
        for (QTreeWidgetItemIterator it(form.mainmenu); *it; ++it) {
            if ((*it)->text(0).trimmed() == caption) {
                form.mainmenu->setCurrentItem(*it);
                form.mainmenu->scrollToItem(*it);
                break;
            }
        }
    }
    QTest::qWait(50);
    if (!form.grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
