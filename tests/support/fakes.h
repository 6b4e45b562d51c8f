// Fakes of the window's ways to the outside world: they record and answer, never block.
#pragma once

#include "actions/launcher.h"
#include "shell/dialogs.h"

#include <QStringList>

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
    void openPath(const QString &path) override { calls << QStringLiteral("open ") + path; }
    void openUrl(const QString &address) override { calls << QStringLiteral("url ") + address; }
    void startProgram(const QString &program, const QStringList &arguments) override
    {
        calls << QStringLiteral("start ") + program + u' ' + arguments.join(u' ');
    }

    QStringList calls;
};
