// The install, run and browse buttons. Each button's target is a path below the base folder,
// written as the catalogue writes it; the detail panel keeps it in the hint of the button's
// caption label. An empty target means the entry has no such action: the click does nothing.
#include "shell/Unit1.h"

#include "action_rules.h"
#include "launcher.h"
#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/paths.h"
#include "shell/text.h"

#include <QFileInfo>

namespace {

// What is started runs in the base folder (its root when the base folder is a drive's or the
// file system's root).
QString runFolder(const QString &base)
{
    return paths::join(base, QString());
}

} // namespace

void TForm1::instalujClick(QObject *)
{
    guard([this] { install(); });
}

void TForm1::uruchomClick(QObject *)
{
    guard([this] { runProgram(); });
}

void TForm1::folderClick(QObject *)
{
    guard([this] { browse(); });
}

void TForm1::install()
{
    const QString target = lInstaluj->hint();
    if (target.isEmpty())
        return;
    const QString path = paths::join(base, target);
    if (!targetOnDisc(target, path, false))
        return;

    const QString statusBefore = statusText();
    if (actions::isArchive(target)) {
        log(QStringLiteral("PeaZip - rozpakowywanie..."));
        if (!unpack(path))
            return reportRefused(QStringLiteral("Nie udało się rozpakować archiwum %1").arg(target), statusBefore);
    } else {
        log(QStringLiteral("Rozpoczynanie instalacji..."));
        if (!launcher.openPath(path, runFolder(base)))
            return reportRefused(QStringLiteral("Nie udało się rozpocząć instalacji %1").arg(target), statusBefore);
    }
    launcher.minimise(*this);
    log(QStringLiteral("OK"));
}

bool TForm1::unpack(const QString &archivePath)
{
    const QString unpacker = paths::join(base, actions::unpackerFile());
#ifndef Q_OS_WIN
    // The disc's PeaZip is a Windows program; without a native one beside it the archive goes
    // to the desktop's own handler.
    if (!paths::fileExists(unpacker))
        return launcher.openPath(archivePath, runFolder(base));
#endif
    ProgramStart start;
    start.program = unpacker;
    start.arguments = QStringList{QLatin1String(actions::unpackerSwitch), archivePath};
    start.parameterText = actions::unpackerParameterText(archivePath);
    start.workingFolder = runFolder(base);
    return launcher.startProgram(start);
}

void TForm1::runProgram()
{
    const QString target = lUruchom->hint();
    if (target.isEmpty())
        return;
    const QString path = paths::join(base, target);
    if (!targetOnDisc(target, path, false))
        return;

    const QString statusBefore = statusText();
    log(QStringLiteral("Rozpoczynanie uruchamiania..."));
    if (!launcher.openPath(path, runFolder(base)))
        return reportRefused(QStringLiteral("Nie udało się uruchomić %1").arg(target), statusBefore);
    launcher.minimise(*this);
    log(QStringLiteral("OK"));
}

void TForm1::browse()
{
    const QString target = lFolder->hint();
    if (target.isEmpty())
        return;
    const QString path = paths::join(base, target);
    if (!targetOnDisc(target, path, true))
        return;
    // The status line keeps what the pointer over the button wrote there.
    if (!launcher.openPath(path, runFolder(base)))
        return reportRefused(QStringLiteral("Nie udało się otworzyć folderu %1").arg(target), statusText());
    launcher.minimise(*this);
}

bool TForm1::targetOnDisc(const QString &target, const QString &path, bool isFolder)
{
    if (QFileInfo::exists(path))
        return true;
    const QString message = isFolder ? QStringLiteral("Nie znaleziono na płycie folderu %1")
                                     : QStringLiteral("Nie znaleziono na płycie pliku %1");
    dialogs.error(text::errorBoxText(message.arg(target)));
    return false;
}

void TForm1::reportRefused(const QString &message, const QString &statusBefore)
{
    // Nothing was started: the window stays as it is and the status line says nothing new.
    log(statusBefore);
    dialogs.error(text::errorBoxText(message));
}
