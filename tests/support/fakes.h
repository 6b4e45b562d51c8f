// Fakes of the window's ways to the outside world: they record and answer, never block.
#pragma once

#include "actions/launcher.h"
#include "shell/dialogs.h"

#include <QStringList>
#include <functional>
#include <vector>

class FakeDialogs : public Dialogs {
public:
    void error(const QString &text) override { errors << text; }
    bool askYesNo(const QString &caption, const QString &text) override
    {
        questions << caption + u'|' + text;
        return answerYes;
    }
    void message(const QString &text) override { messages << text; }

    QStringList errors;
    QStringList questions;
    QStringList messages;
    bool answerYes = true;
};

class RecordingLauncher : public Launcher {
public:
    bool openPath(const QString &path, const QString &workingFolder) override
    {
        calls << QStringLiteral("open ") + path;
        workingFolders << workingFolder;
        return answer();
    }
    bool openUrl(const QString &address) override
    {
        calls << QStringLiteral("url ") + address;
        return answer();
    }
    bool startProgram(const ProgramStart &start) override
    {
        calls << QStringLiteral("start ") + start.program + u' ' + start.parameterText;
        starts.push_back(start);
        workingFolders << start.workingFolder;
        return answer();
    }
    void minimise(QWidget &) override { calls << QStringLiteral("minimise"); }

    // Every request in order: "open PATH", "url ADDRESS", "start PROGRAM PARAMETER-TEXT", "minimise".
    QStringList calls;
    std::vector<ProgramStart> starts;
    QStringList workingFolders;
    // The answer to every request; false plays a system that refuses it.
    bool accept = true;
    // Runs as each request arrives, e.g. to see what the window shows at that moment.
    std::function<void()> onRequest;

private:
    bool answer()
    {
        if (onRequest)
            onRequest();
        return accept;
    }
};
