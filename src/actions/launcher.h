// Opens files, folders and web addresses with their default handler and starts programs.
// Never through a shell command line: the target and each argument are passed as they are.
#pragma once

#include <QString>
#include <QStringList>

class Launcher {
public:
    virtual ~Launcher() = default;
    // A file or folder of the disc, opened with its default action.
    virtual void openPath(const QString &path) = 0;
    // A web address, opened in the default browser.
    virtual void openUrl(const QString &address) = 0;
    // A program started with its arguments; does not wait for it.
    virtual void startProgram(const QString &program, const QStringList &arguments) = 0;
};

// The launcher of this platform (Windows or POSIX, chosen when the menu is built).
class SystemLauncher : public Launcher {
public:
    void openPath(const QString &path) override;
    void openUrl(const QString &address) override;
    void startProgram(const QString &program, const QStringList &arguments) override;
};
