// The window, its start-up sequence, the catalogue tree and the keys, on fixture discs.
#include "menu_fixture.h"
#include "shell/controls.h"

#include <QApplication>
#include <QStatusBar>

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void abcTreeAndItemTable();
};

void WindowTest::abcTreeAndItemTable()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(
        xml::group(QStringLiteral("A"), xml::item(QStringLiteral("a1")) + xml::item(QStringLiteral("a2"))) +
        xml::group(QStringLiteral("B"), xml::item(QStringLiteral("b1")) +
                                            xml::group(QStringLiteral("S"), xml::item(QStringLiteral("s1"))))));
    QVERIFY(menu.start());
    QCOMPARE(menu.treeLines(), QStringList({"A", "  a1", "  a2", "B", "  b1", "  S", "    s1"}));
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("a1"));
    QCOMPARE(menu.form->statusText(), QStringLiteral("OK"));
    QVERIFY(menu.dialogs.errors.isEmpty());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
