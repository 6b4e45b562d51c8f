// The window at 125 % (run with QT_SCALE_FACTOR=1.25): the design's 943 x 631 device-independent
// pixels become 1179 x 789 device pixels, controls and fonts grow with it.
#include "menu_fixture.h"
#include "shell/controls.h"

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndControlsScale();
};

void ScaleTest::windowAndControlsScale()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(xml::group("A", xml::item("a1") + xml::item("a2"))));
    QVERIFY(menu.start());
    const qreal ratio = menu.form->devicePixelRatioF();
    QCOMPARE(ratio, 1.25);
    QCOMPARE(QSize(qRound(menu.form->width() * ratio), qRound(menu.form->height() * ratio)), QSize(1179, 789));

    const QImage shot = menu.form->grab().toImage();
    QCOMPARE(shot.size(), QSize(1179, 789));
    const QRect tree = menu.form->mainmenu->geometry();
    QCOMPARE(QRect(tree.topLeft() * ratio, tree.size() * ratio), QRect(QPoint(8, 139), QSize(354, 616)).adjusted(0, 0, 0, 0));
    // Fonts keep their design height in device-independent pixels and are drawn 5/4 larger.
    QCOMPARE(menu.form->tytul->font().pixelSize(), 19);
    QFontMetricsF metrics(menu.form->tytul->font(), menu.form->tytul);
    QVERIFY(metrics.height() > 19);
}

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
