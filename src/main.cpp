#include "actions/launcher.h"
#include "shell/Unit1.h"
#include "shell/dialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);

    SystemLauncher launcher;
    MessageBoxDialogs dialogs;
    TForm1 form(QCoreApplication::applicationFilePath(), launcher, dialogs);
    dialogs.setOwner(&form);
    form.show();
    return app.exec();
}
