// A started menu on a fixture disc: the window with fake launcher and dialogs, shown and
// through its start-up sequence.
#pragma once

#include "disc_builder.h"
#include "fakes.h"
#include "shell/Unit1.h"

#include <QTest>
#include <QTreeWidgetItem>
#include <memory>

struct MenuFixture {
    DiscBuilder disc;
    FakeDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<TForm1> form;

    // Creates and shows the window and runs its start-up sequence; false when the window
    // could not be shown.
    bool start()
    {
        form = std::make_unique<TForm1>(disc.executable(), launcher, dialogs);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return false;
        form->FormActivate();
        return true;
    }

    // Tree captions in tree order, each indented by two blanks per level.
    QStringList treeLines() const;
    // The node whose caption is `caption` (first in tree order), or nullptr.
    QTreeWidgetItem *node(const QString &caption) const;
    // Clicks a node at the centre of its row, as a reader would.
    void click(QTreeWidgetItem *item) const;
};
