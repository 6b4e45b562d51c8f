#include "launcher.h"

#include "action_rules.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

bool SystemLauncher::openPath(const QString &path, const QString &workingFolder)
{
    // A program of this system is started. A file that only looks like one (a Windows program
    // on a disc that marks every file executable) fails to start and goes to the default
    // handler, which starts in the menu's current folder: the window keeps that at the base
    // folder, so both ways run in the same place.
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable() && QProcess::startDetached(info.absoluteFilePath(), {}, workingFolder))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool SystemLauncher::openUrl(const QString &address)
{
    const QUrl url = actions::checkedWebAddress(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool SystemLauncher::startProgram(const ProgramStart &start)
{
    return QProcess::startDetached(start.program, start.arguments, start.workingFolder);
}

void SystemLauncher::minimise(QWidget &window)
{
    window.showMinimized();
}
