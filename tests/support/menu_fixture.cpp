/*
 * Reads and drives the window's menu tree. treeLines and node walk every item in pre-order with
 * QTreeWidgetItemIterator, and click turns an item into a real left click on the tree's viewport.
 */
#include "menu_fixture.h"

#include "shell/controls.h"

#include <QTreeWidgetItemIterator>

QStringList MenuFixture::treeLines() const
{
    QStringList lines;
    for (QTreeWidgetItemIterator it(form->mainmenu); *it; ++it) {
        int depth = 0;
        // Depth counts the item's ancestors: a top-level item has 0, and a grandchild gets 2,
        // which is four leading blanks.
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        lines << QString(depth * 2, u' ') + (*it)->text(0);
    }
    return lines;
}

QTreeWidgetItem *MenuFixture::node(const QString &caption) const
{
    for (QTreeWidgetItemIterator it(form->mainmenu); *it; ++it) {
        if ((*it)->text(0) == caption)
            return *it;
    }
    return nullptr;
}

void MenuFixture::click(QTreeWidgetItem *item) const
{
    // The tree is scrolled first so the row has an on-screen rectangle where the click can land.
    form->mainmenu->scrollToItem(item);
    const QRect rect = form->mainmenu->visualItemRect(item);
    QTest::mouseClick(form->mainmenu->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}
