// Opens files, folders and web addresses with their default handler, starts programs and
// minimises the window. Never through a shell command line: the target and the parameters
// are handed to the system as they are. Each request says whether it was accepted.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A program to start, without waiting for it.
struct ProgramStart {
    QString program;
    // The parameters one by one, as a POSIX program receives them.
    QStringList arguments;
    // The same parameters as one text, exactly as a Windows program receives it after its
    // name on its command line; Windows passes it on unchanged, quoting nothing itself.
    QString parameterText;
    // The folder the program runs in.
    QString workingFolder;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // A file or folder opened with its default action (a program is started); whatever is
    // started runs in `workingFolder`. False when the request was refused.
    virtual bool openPath(const QString &path, const QString &workingFolder) = 0;
    // An absolute http or https address opened in the default browser. Any other text is
    // refused (false) and opens nothing: never a local file, a program or another scheme.
    virtual bool openUrl(const QString &address) = 0;
    // Starts a program. False when it could not be started.
    virtual bool startProgram(const ProgramStart &start) = 0;
    // Minimises the application's window.
    virtual void minimise(QWidget &window) = 0;
};

// A launcher that accepts every request and does nothing: for rendering the window and for
// benchmarks, where nothing may be opened.
class NoLauncher : public Launcher {
public:
    bool openPath(const QString &, const QString &) override { return true; }
    bool openUrl(const QString &) override { return true; }
    bool startProgram(const ProgramStart &) override { return true; }
    void minimise(QWidget &) override {}
};

// The launcher of this platform (Windows or POSIX, chosen when the menu is built).
class SystemLauncher : public Launcher {
public:
    bool openPath(const QString &path, const QString &workingFolder) override;
    bool openUrl(const QString &address) override;
    bool startProgram(const ProgramStart &start) override;
    void minimise(QWidget &window) override;
};
