#include "launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

void SystemLauncher::openPath(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(path)));
}

void SystemLauncher::openUrl(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void SystemLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    QProcess::startDetached(program, arguments);
}
