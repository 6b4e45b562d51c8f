#include "launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

void SystemLauncher::openPath(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SystemLauncher::openUrl(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void SystemLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    // A file that is not executable here (a Windows program on a POSIX system) is handed
    // to its default handler instead of failing silently.
    if (!QFileInfo(program).isExecutable() && arguments.isEmpty()) {
        openPath(program);
        return;
    }
    QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}
