// The detail panel on fixture discs: the empty and entry views, the thumbnail, faults in one
// part of an entry, the similar programs and the star ratings.
#include "menu_fixture.h"
#include "pictures/jpeg_top_left.h"
#include "shell/controls.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <functional>

namespace {

// "0123456789" repeated to n characters, so that a cut shows where it was made.
QString run(int n)
{
    // Example: run(12) is "012345678901". Where the text ends after a cut shows the cut position.
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + i % 10);
    return s;
}

// Entries made without a category all share this default. Any two of them count as similar to each
// other, which several tests rely on.
Entry program(const QString &name, const QString &category = QStringLiteral("Narzędzia"))
{
    Entry e;
    e.name = name;
    e.category = category;
    return e;
}

// JPEG keeps solid colours only approximately.
bool near(QRgb pixel, const QColor &colour, int tolerance = 12)
{
    // Each channel may differ by up to `tolerance`. White backing is checked with 2, JPEG-coded
    // colours with the default 12.
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Pixels of the full stars' gold: warm, with far more red than blue. The empty stars are
// light grey, so counting every non-white pixel would not tell the pictures apart.
int goldPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Red must exceed blue by more than 80. White and light grey have red about equal to
            // blue, so empty stars add nothing.
            if (qRed(p) - qBlue(p) > 80)
                ++n;
        }
    }
    return n;
}

// Captions in the order `similarLabels` gives them, which is the order the tests expect the links
// listed in.
QStringList linkCaptions(const std::vector<Label *> &labels)
{
    QStringList out;
    for (const Label *l : labels)
        out << l->caption();
    return out;
}

// Lets labels released with deleteLater go.
void releaseDiscarded()
{
    // Only deferred deletes are processed, for every receiver. Labels released by earlier
    // selections are then really gone from the form's children, which `findChildren` would
    // otherwise still return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The captions of the entry view that follow one catalogue element each.
struct Field {
    // The catalogue element's name as the test data names it; `field` looks rows up by it.
    const char *key;
    // Pointer to the `Entry` string that `captions` writes the row's value into.
    QString Entry::*member;
    // Pointer to the form's label that shows the value, read through `->*` on the form.
    Label *TForm1::*control;
};
// Only the captions that follow one element each. The description and the targets are tested
// elsewhere.
const Field fields[] = {
    {"name", &Entry::name, &TForm1::tytul},       {"www", &Entry::www, &TForm1::FTP},
    {"license", &Entry::license, &TForm1::licencja}, {"category", &Entry::category, &TForm1::rodzaj},
    {"lang", &Entry::lang, &TForm1::jezyk},        {"require", &Entry::require, &TForm1::require},
    {"size", &Entry::size, &TForm1::size},
};

// Linear search by key. An unknown key stops the run with `qFatal`, so a misspelt data row cannot
// pass unnoticed.
const Field &field(const QString &key)
{
    for (const Field &f : fields) {
        if (key == QLatin1String(f.key))
            return f;
    }
    qFatal("unknown field");
}

// Error boxes that run a check at the moment they open.
class WatchingDialogs : public FakeDialogs {
public:
    // Records the text through the base class first. `onError` then runs while the box counts as
    // open, so it sees the panel as the error left it.
    void error(const QString &text) override
    {
        FakeDialogs::error(text);
        if (onError)
            onError();
    }
    // Empty by default, in which case an error box only records its text.
    std::function<void()> onError;
};

} // namespace

// Each test function writes its own catalogue on a fresh fixture disc and starts the window from
// it.
class PanelTest : public QObject {
    Q_OBJECT
private slots:
    void entryView();
    void emptyView_data();
    void emptyView();
    void captions_data();
    void captions();
    void polishFlag_data();
    void polishFlag();
    void portalLink_data();
    void portalLink();
    void actionTargets_data();
    void actionTargets();
    void thumbnail_data();
    void thumbnail();
    void largeThumbnailShowsItsTopLeftExactly();
    void quickJpegDecodingGivesQtsPixels_data();
    void quickJpegDecodingGivesQtsPixels();
    void thumbnailTooLargeToReadIsRefusedNotCut();
    void faultyPartReportedOnce_data();
    void faultyPartReportedOnce();

    void similarSelection();
    void similarLimitAndOrder();
    void similarCaptionAndHint_data();
    void similarCaptionAndHint();
    void similarHover();
    void similarClickShowsProgram();
    void similarRepeatedClicks();
    void similarAloneInCategory();
    void hugeCaptionIsKeptWholeButLaidOutInPart();
    void labelsSizeThemselvesAsQLabelDoes_data();
    void labelsSizeThemselvesAsQLabelDoes();
    void similarSkippedForSearchResults();

    void starPictures();
    void editorsRating_data();
    void editorsRating();
    void readerStars_data();
    void readerStars();
    void readerStarsByPointer();
};

// ---------------------------------------------------------------------------------------------
// Views

void PanelTest::entryView()
{
    MenuFixture menu;
    // The category contains a slash, so the category caption must show only "Grafika".
    Entry e = program(QStringLiteral("Edytor"), QStringLiteral("Grafika/Edycja zdjęć"));
    // A line break, an ampersand and tag-like text. The description must show all of it as plain
    // text, character for character.
    e.desc = QStringLiteral("Pierwszy wiersz opisu.\nDrugi wiersz & trzeci <b>nie</b> znacznik.");
    e.www = QStringLiteral("http://www.example.com/programy/edytor/pobierz.html");
    e.license = QStringLiteral("Shareware");
    e.lang = QStringLiteral("angielski, polski");
    e.require = QStringLiteral("Windows XP");
    e.size = QStringLiteral("12,5 MB");
    e.install = QStringLiteral("\\programy\\edytor\\setup.exe");
    e.ocenared = QStringLiteral("6");
    // Category "Grafika" equals the part of Edytor's category before the slash, so the two list
    // each other as similar.
    Entry second = program(QStringLiteral("Przeglądarka"), QStringLiteral("Grafika"));
    second.www = QStringLiteral("www.drugi.pl");
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grafika"), xml::item(e) + xml::item(second))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;

    // At start the first program of the catalogue is selected and shown.
    QCOMPARE(f.mainmenu->currentItem(), menu.node("Edytor"));
    // The shown entry's index is the item-table slot of the selected node.
    QCOMPARE(f.selectedEntryIndex(), f.itemTable().slotOfNode(menu.node("Edytor")));
    QCOMPARE(f.opis->toPlainText(), e.desc);
    QCOMPARE(f.tytul->caption(), QStringLiteral("Edytor"));
    QCOMPARE(f.FTP->caption(), QStringLiteral("http://www.example.com/program..."));
    QCOMPARE(f.FTP->hint(), e.www);
    QCOMPARE(f.licencja->caption(), QStringLiteral("Shareware"));
    QCOMPARE(f.rodzaj->caption(), QStringLiteral("Grafika"));
    QCOMPARE(f.jezyk->caption(), QStringLiteral("angielski, polski"));
    QCOMPARE(f.require->caption(), QStringLiteral("Windows XP"));
    QCOMPARE(f.size->caption(), QStringLiteral("12,5 MB"));
    // The heading over the category caption stays whatever the entry.
    QCOMPARE(f.Label4->caption(), QStringLiteral("Rodzaj"));
    // The entry view hides the background that the empty view shows.
    QVERIFY(!f.background->isVisible());
    // With a rating and Polish among the languages every detail control shows but the portal
    // link, which this entry lacks.
    QVERIFY(!f.Label3->isVisible());
    for (QWidget *control : f.detailControls()) {
        if (control != f.Label3)
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    }
    QCOMPARE(linkCaptions(f.similarLabels()), QStringList{QStringLiteral("Przeglądarka")});
    QVERIFY(menu.dialogs.errors.isEmpty());

    // A selection change by key refreshes the panel as well.
    f.mainmenu->setFocus();
    QTest::keyClick(f.mainmenu, Qt::Key_Down);
    QCOMPARE(f.mainmenu->currentItem(), menu.node("Przeglądarka"));
    QCOMPARE(f.tytul->caption(), QStringLiteral("Przeglądarka"));
    QCOMPARE(f.FTP->hint(), QStringLiteral("www.drugi.pl"));
    // The selected-entry index follows a keyboard selection too.
    QCOMPARE(f.selectedEntryIndex(), f.itemTable().slotOfNode(menu.node("Przeglądarka")));
    QCOMPARE(linkCaptions(f.similarLabels()), QStringList{QStringLiteral("Edytor")});
}

void PanelTest::emptyView_data()
{
    QTest::addColumn<QString>("node");
    QTest::newRow("top-level group") << QStringLiteral("Grupa");
    QTest::newRow("group nested in a group") << QStringLiteral("Podgrupa");
}

// Clicks a group node after a program has been shown, then selects a program again. The empty view
// must hide every detail control and drop the similar links; the entry view must come back whole.
void PanelTest::emptyView()
{
    QFETCH(QString, node);
    MenuFixture menu;
    Entry first = program(QStringLiteral("Pierwszy"));
    // A rating, a portal link and an install target, so many detail controls are visible before
    // the group is clicked.
    first.ocenared = QStringLiteral("5");
    first.bitramawww = QStringLiteral("http://www.bitrama.pl/p/1");
    first.install = QStringLiteral("setup.exe");
    menu.disc.writeCatalogue(xml::catalogue(
        xml::group(QStringLiteral("Grupa"), xml::item(first) + xml::item(QStringLiteral("Drugi")) +
                                                xml::group(QStringLiteral("Podgrupa"), xml::item(QStringLiteral("Trzeci"))))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QCOMPARE(f.tytul->caption(), QStringLiteral("Pierwszy"));
    // Kept to check that choosing a group leaves the selected-entry index unchanged.
    const int shown = f.selectedEntryIndex();
    QVERIFY(!f.similarLabels().empty());
    // `QPointer` becomes null if the label is deleted. Checking it non-null and hidden shows the
    // link leaves the window before its deferred delete.
    const QPointer<Label> oldLink = f.similarLabels().front();

    menu.click(menu.node(node));
    QCOMPARE(f.mainmenu->currentItem(), menu.node(node));
    QVERIFY(f.background->isVisible());
    for (QWidget *control : f.detailControls())
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    QVERIFY(f.similarLabels().empty());
    QVERIFY(oldLink && !oldLink->isVisible()); // gone from the window at once
    // A group is not an entry, so the index still names the last program shown.
    QCOMPARE(f.selectedEntryIndex(), shown);
    QCOMPARE(f.Label4->caption(), QStringLiteral("Rodzaj"));

    // Back to a program: the entry view replaces the background again.
    f.mainmenu->setCurrentItem(menu.node("Trzeci"));
    QVERIFY(!f.background->isVisible());
    QCOMPARE(f.tytul->caption(), QStringLiteral("Trzeci"));
    QVERIFY(f.tytul->isVisible() && f.opis->isVisible() && f.zrzut->isVisible() && f.lUruchom->isVisible());
    QCOMPARE(f.selectedEntryIndex(), f.itemTable().slotOfNode(menu.node("Trzeci")));
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void PanelTest::captions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");

    // Names up to 51 characters stay whole. Longer ones keep 51 and get "[..]", unlike the other
    // fields' "...".
    QTest::newRow("name of 51 stays") << "name" << run(51) << run(51);
    QTest::newRow("name of 52 cut to 51") << "name" << run(52) << run(51) + "[..]";
    // 52 copies of "ł" become 51 plus "[..]": the limit counts characters, not bytes.
    QTest::newRow("name counts characters") << "name" << QString(52, u'ł') << QString(51, u'ł') + "[..]";
    QTest::newRow("www of 33 stays") << "www" << run(33) << run(33);
    // Fields with a 33 limit show up to 33 whole. From 34 on they keep 30 and add "...", so the
    // caption never exceeds 33.
    QTest::newRow("www of 34 cut to 30") << "www" << run(34) << run(30) + "...";
    QTest::newRow("license of 33 stays") << "license" << run(33) << run(33);
    QTest::newRow("license of 34 cut to 30") << "license" << run(34) << run(30) + "...";
    QTest::newRow("lang of 33 stays") << "lang" << run(33) << run(33);
    QTest::newRow("lang of 34 cut to 30") << "lang" << run(34) << run(30) + "...";
    QTest::newRow("require of 25 stays") << "require" << run(25) << run(25);
    // The requirements caption uses a 25 limit: up to 25 whole, otherwise 22 plus "...".
    QTest::newRow("require of 26 cut to 22") << "require" << run(26) << run(22) + "...";
    // 70 characters stay whole, so the size caption has no limit in this range.
    QTest::newRow("size never cut") << "size" << run(70) << run(70);
    QTest::newRow("category before the slash") << "category" << "Grafika/Edycja zdjęć" << "Grafika";
    QTest::newRow("category without a slash") << "category" << "Gry" << "Gry";
    QTest::newRow("category up to the first slash") << "category" << "Internet/WWW/Przeglądarki" << "Internet";
    // A slash first leaves nothing before it, so the category caption is empty.
    QTest::newRow("category starting with a slash") << "category" << "/x" << "";
}

void PanelTest::captions()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    // The global qualifier is needed because the local `field` string hides the function of that
    // name.
    const Field &which = ::field(field);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    // Writes the row's value into whichever `Entry` member the field table names.
    e.*which.member = value;
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(e))));
    QVERIFY(menu.start());
    QCOMPARE((menu.form.get()->*which.control)->caption(), caption);
    // Only the address keeps its full value in the hint; the other fields are checked by caption
    // alone.
    if (field == QLatin1String("www"))
        QCOMPARE(menu.form->FTP->hint(), value);
}

void PanelTest::polishFlag_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("shown");

    // The flag shows when the shortened language caption contains "polski" or "PL".
    QTest::newRow("polski") << "polski" << true;
    QTest::newRow("among others") << "angielski, polski" << true;
    QTest::newRow("PL") << "ANG/PL" << true;
    // The match is case-sensitive: "Polski" and "POLSKI" do not count.
    QTest::newRow("capitalised") << "Polski" << false;
    QTest::newRow("upper case") << "POLSKI" << false;
    QTest::newRow("other language") << "angielski" << false;
    QTest::newRow("empty") << "" << false;
    // The flag follows the shortened caption: what was cut off does not count.
    QTest::newRow("long, polski within the first 30") << "polski, angielski, niemiecki, czeski" << true;
    QTest::newRow("long, polski cut off") << "angielski, niemiecki, czeski, polski" << false;
    // 27 + 9 = 36 characters, cut to 30: the caption ends in "pol", so no match.
    QTest::newRow("long, polski cut in half") << QString(27, u'x') + "polski, x" << false;
    // 31 + 2 = 33 characters, shown whole, so "PL" is seen.
    QTest::newRow("33 chars ending in PL") << QString(31, u'x') + "PL" << true;
    // 34 characters are cut to 30, all "x", so "PL" is gone.
    QTest::newRow("34 chars ending in PL") << QString(32, u'x') + "PL" << false;
}

void PanelTest::polishFlag()
{
    QFETCH(QString, lang);
    QFETCH(bool, shown);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.lang = lang;
    // The program shown before has the flag, so a stale flag would stay visible.
    Entry before = program(QStringLiteral("Przedtem"));
    before.lang = QStringLiteral("polski");
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(before) + xml::item(e))));
    QVERIFY(menu.start());
    // The program shown first has the flag, so the later check catches a flag left standing.
    QVERIFY(menu.form->flaga->isVisible());
    menu.form->mainmenu->setCurrentItem(menu.node("Program"));
    QCOMPARE(menu.form->flaga->isVisible(), shown);
}

void PanelTest::portalLink_data()
{
    QTest::addColumn<QString>("bitkwww"); // "-" for no element
    QTest::addColumn<QString>("bitramawww");
    QTest::addColumn<QString>("hint");

    // "-" leaves the element out of the entry; an empty string writes it empty.
    QTest::newRow("neither") << "-" << "-" << "";
    QTest::newRow("bitramawww only") << "-" << "http://bitrama.pl/1" << "http://bitrama.pl/1";
    QTest::newRow("bitkwww only") << "http://bitk.pl/2" << "-" << "http://bitk.pl/2";
    QTest::newRow("bitkwww wins") << "http://bitk.pl/2" << "http://bitrama.pl/1" << "http://bitk.pl/2";
    // A present but empty first element still takes precedence, so the hint is empty and the link
    // hidden.
    QTest::newRow("empty bitkwww wins too") << "" << "http://bitrama.pl/1" << "";
    QTest::newRow("empty bitramawww") << "-" << "" << "";
}

void PanelTest::portalLink()
{
    QFETCH(QString, bitkwww);
    QFETCH(QString, bitramawww);
    QFETCH(QString, hint);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    // The element is set only when the row does not say "-", so an absent element and an empty one
    // are both tested.
    if (bitkwww != QLatin1String("-"))
        e.bitkwww = bitkwww;
    if (bitramawww != QLatin1String("-"))
        e.bitramawww = bitramawww;
    Entry before = program(QStringLiteral("Przedtem"));
    // The program shown before has a portal link, so `Label3` is visible and must be hidden again
    // where the hint is empty.
    before.bitkwww = QStringLiteral("http://bitk.pl/stary");
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(before) + xml::item(e))));
    QVERIFY(menu.start());
    QVERIFY(menu.form->Label3->isVisible());
    menu.form->mainmenu->setCurrentItem(menu.node("Program"));
    QCOMPARE(menu.form->Label3->hint(), hint);
    // The link's visibility follows only whether its hint is empty.
    QCOMPARE(menu.form->Label3->isVisible(), !hint.isEmpty());
}

void PanelTest::actionTargets_data()
{
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<quint32>("installColour");
    QTest::addColumn<quint32>("runColour");

    // Rest colours by target. Install without a target shows 0xA2A2E8, run without one 0x808080,
    // and both 0xFFFFFF with a target.
    QTest::newRow("all three") << "\\a\\setup.exe" << "\\a\\a.exe" << "\\a" << 0xFFFFFFu << 0xFFFFFFu;
    QTest::newRow("none") << "" << "" << "" << 0xA2A2E8u << 0x808080u;
    QTest::newRow("install only") << "\\a\\setup.exe" << "" << "" << 0xFFFFFFu << 0x808080u;
    QTest::newRow("run only") << "" << "\\a\\a.exe" << "" << 0xA2A2E8u << 0xFFFFFFu;
}

void PanelTest::actionTargets()
{
    QFETCH(QString, install);
    QFETCH(QString, run);
    QFETCH(QString, folder);
    QFETCH(quint32, installColour);
    QFETCH(quint32, runColour);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.install = install;
    e.run = run;
    e.folder = folder;
    // Shown first: the opposite targets, so that nothing can be left over from it.
    Entry before = program(QStringLiteral("Przedtem"));
    // The program shown first has exactly the targets this row lacks. A hint or colour left over
    // from it would therefore differ from the row's.
    before.install = install.isEmpty() ? QStringLiteral("x.exe") : QString();
    before.run = run.isEmpty() ? QStringLiteral("y.exe") : QString();
    before.folder = folder.isEmpty() ? QStringLiteral("\\z") : QString();
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(before) + xml::item(e))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    f.mainmenu->setCurrentItem(menu.node("Program"));

    QCOMPARE(f.lInstaluj->hint(), install);
    QCOMPARE(f.lUruchom->hint(), run);
    QCOMPARE(f.lFolder->hint(), folder);
    QCOMPARE(f.lInstaluj->fontColor(), installColour);
    QCOMPARE(f.lUruchom->fontColor(), runColour);
    // The folder caption keeps the same colour whether or not a folder is given.
    QCOMPARE(f.lFolder->fontColor(), 0xFFFFFFu);
    // All six pictures and captions stay visible even without targets; only hints and colours
    // change.
    for (QWidget *button : std::initializer_list<QWidget *>{f.instaluj, f.lInstaluj, f.uruchom, f.lUruchom, f.folder, f.lFolder})
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
}

void PanelTest::thumbnail_data()
{
    QTest::addColumn<QString>("small");  // text of img/small
    QTest::addColumn<QString>("file");   // the picture written on the disc
    QTest::addColumn<QSize>("size");
    // Where the picture's top-left corner should land in the 400 by 300 frame.
    QTest::addColumn<QPoint>("at");

    // Centred: ((400 - 200) / 2, (300 - 150) / 2) = (100, 75).
    QTest::newRow("200x150 centred") << "\\t.jpg" << "cdmenu/small/t.jpg" << QSize(200, 150) << QPoint(100, 75);
    // (400 - 399) / 2 = 0.5 and (300 - 299) / 2 = 0.5 both round to the even 0.
    QTest::newRow("399x299: halves round to even 0") << "\\t.jpg" << "cdmenu/small/t.jpg" << QSize(399, 299) << QPoint(0, 0);
    // 1.5 rounds to the even 2 on both axes.
    QTest::newRow("397x297: halves round to even 2") << "\\t.jpg" << "cdmenu/small/t.jpg" << QSize(397, 297) << QPoint(2, 2);
    // (400 - 123) / 2 = 138.5 rounds to 138, and (300 - 77) / 2 = 111.5 to 112: each to the even
    // neighbour.
    QTest::newRow("123x77: 138.5 and 111.5") << "\\t.jpg" << "cdmenu/small/t.jpg" << QSize(123, 77) << QPoint(138, 112);
    // Larger than the frame on both axes: placed at (0, 0), and the part beyond 400 by 300 is not
    // shown.
    QTest::newRow("640x480 cut off") << "\\t.jpg" << "cdmenu/small/t.jpg" << QSize(640, 480) << QPoint(0, 0);
    // 500 wide would start at -50, so x is 0; y is (300 - 100) / 2 = 100.
    QTest::newRow("wide and low") << "\\t.jpg" << "cdmenu/small/t.jpg" << QSize(500, 100) << QPoint(0, 100);
    // A backslash path below the root maps onto a subfolder of cdmenu/small: 100 by 50 at (150,
    // 125).
    QTest::newRow("in a subfolder") << "\\gry\\t.jpg" << "cdmenu/small/gry/t.jpg" << QSize(100, 50) << QPoint(150, 125);
    // A missing file falls back to default.jpg, and no error box opens: 300 by 200 at (50, 50).
    QTest::newRow("missing: default.jpg") << "\\brak.jpg" << "cdmenu/small/default.jpg" << QSize(300, 200) << QPoint(50, 50);
    // An empty name falls back to default.jpg as well.
    QTest::newRow("no name: default.jpg") << "" << "cdmenu/small/default.jpg" << QSize(200, 150) << QPoint(100, 75);
}

void PanelTest::thumbnail()
{
    QFETCH(QString, small);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    const QColor colour(20, 150, 60);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.small = small;
    // Only the picture the row names is written. In the fallback rows just default.jpg exists, so
    // what shows can only be the fallback.
    menu.disc.writeJpeg(file, size.width(), size.height(), colour);
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(e))));
    QVERIFY(menu.start());
    QVERIFY(menu.dialogs.errors.isEmpty());
    QVERIFY(menu.form->zrzut->isVisible());
    const QImage shot = menu.form->zrzut->picture();
    // The thumbnail picture is always the frame's 400 by 300, whatever the file's size.
    QCOMPARE(shot.size(), QSize(400, 300));

    // The bottom-right pixel, clipped to the frame. Examples: 123 by 77 at (138, 112) gives (260,
    // 188); 640 by 480 at (0, 0) gives (399, 299).
    const QPoint last(qMin(at.x() + size.width(), 400) - 1, qMin(at.y() + size.height(), 300) - 1);
    // All four corners must show the picture's colour.
    QVERIFY(near(shot.pixel(at), colour));
    QVERIFY(near(shot.pixel(last), colour));
    QVERIFY(near(shot.pixel(at.x(), last.y()), colour));
    QVERIFY(near(shot.pixel(last.x(), at.y()), colour));
    // Around the picture: the white backing.
    if (at.x() > 0)
        QVERIFY(near(shot.pixel(at.x() - 1, at.y()), Qt::white, 2));
    if (at.y() > 0)
        QVERIFY(near(shot.pixel(at.x(), at.y() - 1), Qt::white, 2));
    if (at.x() > 0 && at.y() > 0)
        QVERIFY(near(shot.pixel(at.x() - 1, at.y() - 1), Qt::white, 2));
    if (last.x() < 399)
        QVERIFY(near(shot.pixel(last.x() + 1, last.y()), Qt::white, 2));
    if (last.y() < 299)
        QVERIFY(near(shot.pixel(last.x(), last.y() + 1), Qt::white, 2));
    // Pixel (0, 0) is the picture's only when the picture starts there; otherwise it is the
    // backing.
    QVERIFY(near(shot.pixel(0, 0), at == QPoint(0, 0) ? colour : QColor(Qt::white)));
}

void PanelTest::quickJpegDecodingGivesQtsPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format"); // as written
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<int>("cutTo"); // bytes kept of the file; 0: all
    QTest::addColumn<QByteArray>("beforeEnd"); // put in before the end-of-image marker
    // A limit in bytes handed to the decoder. Rows with 0 vouch, so 0 refuses nothing here.
    QTest::addColumn<qint64>("byteLimit");
    QTest::addColumn<bool>("vouches");

    const QByteArray jpg("jpg");
    // One row per kind of file. Only `vouches` rows must be decoded by the quick path; the rest
    // must come back null.
    QTest::newRow("inside the frame") << QSize(200, 150) << jpg << 90 << false << false << 0 << QByteArray() << qint64(0) << true;
    QTest::newRow("the frame's size") << QSize(400, 300) << jpg << 75 << false << false << 0 << QByteArray() << qint64(0) << true;
    QTest::newRow("larger: top left part") << QSize(640, 480) << jpg << 95 << false << false << 0 << QByteArray() << qint64(0) << true;
    QTest::newRow("odd sizes, wider only") << QSize(403, 77) << jpg << 60 << false << false << 0 << QByteArray() << qint64(0) << true;
    QTest::newRow("odd sizes, taller only") << QSize(33, 301) << jpg << 100 << false << false << 0 << QByteArray() << qint64(0) << true;
    QTest::newRow("progressive") << QSize(500, 350) << jpg << 85 << true << false << 0 << QByteArray() << qint64(0) << true;
    // Greyscale files are refused, left to `QImageReader`.
    QTest::newRow("grey: left to Qt") << QSize(300, 200) << jpg << 90 << false << true << 0 << QByteArray() << qint64(0) << false;
    // 3000 bytes keep the header and part of the data; a cut file is refused.
    QTest::newRow("cut short: left to Qt") << QSize(300, 200) << jpg << 90 << false << false << 3000 << QByteArray() << qint64(0) << false;
    // 400 bytes leave only the header.
    QTest::newRow("only the header: left to Qt") << QSize(300, 200) << jpg << 90 << false << false << 400 << QByteArray() << qint64(0) << false;
    // Quality -1 lets the writer use its default. A PNG is no JPEG and is refused.
    QTest::newRow("PNG: left to Qt") << QSize(300, 200) << QByteArray("png") << -1 << false << false << 0 << QByteArray() << qint64(0) << false;
    // 300 x 200 x 4 - 1 = 239999, one byte below four bytes per pixel of the picture, is refused.
    // The last row accepts exactly 240000.
    QTest::newRow("over the limit: left to Qt") << QSize(300, 200) << jpg << 90 << false << false << 0 << QByteArray() << qint64(300 * 200 * 4 - 1) << false;
    // A fault after the last row: QImageReader refuses the file when it reads it whole, and
    // never sees the fault when it stops at the frame's bottom edge.
    const QByteArray badMarker("\xFF\x7F", 2);
    QTest::newRow("fault after the rows: left to Qt") << QSize(200, 150) << jpg << 90 << false << false << 0 << badMarker << qint64(0) << false;
    // The frame takes only the top 300 of 480 rows, so the fault after the rows is never reached.
    QTest::newRow("fault below the frame") << QSize(640, 480) << jpg << 90 << false << false << 0 << badMarker << qint64(0) << true;
    QTest::newRow("at the limit") << QSize(300, 200) << jpg << 90 << false << false << 0 << QByteArray() << qint64(300 * 200 * 4) << true;
}

// The thumbnail's own JPEG decoding either gives exactly the pixels QImageReader gives for
// the frame's part of the file, or steps aside for it.
void PanelTest::quickJpegDecodingGivesQtsPixels()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(int, quality);
    QFETCH(bool, progressive);
    QFETCH(bool, grey);
    QFETCH(int, cutTo);
    QFETCH(QByteArray, beforeEnd);
    QFETCH(qint64, byteLimit);
    QFETCH(bool, vouches);
    // Without the JPEG library built in, the quick path cannot run, so the whole test is skipped.
    if (!pictures::jpegTopLeftBuiltIn())
        QSKIP("built without the JPEG library");

    // Fine detail and colour everywhere, so that a pixel from another place or a rounding
    // of its own would show.
    QImage picture(size, QImage::Format_RGB32);
    // Each channel is computed from both coordinates. A pixel taken from the wrong place, or
    // rounded differently, changes the value.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x * x / 7) % 256, ((x ^ y) * 3) % 256));
    // Converted before writing, so the file holds a single-channel JPEG.
    if (grey)
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray file;
    {
        // The braces end the writer and buffer, so `file` is complete before it is cut or edited.
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setQuality(quality);
        writer.setProgressiveScanWrite(progressive);
        QVERIFY(writer.write(picture));
    }
    if (cutTo > 0)
        file.truncate(cutTo);
    if (!beforeEnd.isEmpty()) {
        // The marker must be the last two bytes, so inserting two bytes before the end puts the
        // fault after all pixel data.
        QVERIFY(file.endsWith("\xFF\xD9"));
        file.insert(file.size() - 2, beforeEnd);
    }

    const QSize frame(400, 300);
    const QImage quick = pictures::jpegTopLeft(file, frame, byteLimit);
    // The quick path vouches by returning a non-null image, and must refuse by returning null.
    QCOMPARE(!quick.isNull(), vouches);
    if (!vouches)
        return;
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpg");
    // Clips to the picture's top-left part, bounded by the frame. Example: 640 by 480 gives 400 by
    // 300; 33 by 301 gives 33 by 300.
    reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(frame)));
    const QImage expected = reader.read();
    // Both must be RGB32 so the pixel comparison that follows is like for like.
    QCOMPARE(expected.format(), QImage::Format_RGB32);
    QCOMPARE(quick.format(), QImage::Format_RGB32);
    QCOMPARE(quick.size(), expected.size());
    QVERIFY(quick == expected);
    // The unused byte of each pixel is 0xFF, as the format asks (the comparison skips it).
    for (int y = 0; y < quick.height(); ++y) {
        // Reads each row as raw QRgb values, so the alpha byte that `==` skips can be checked too.
        const QRgb *row = reinterpret_cast<const QRgb *>(quick.constScanLine(y));
        QVERIFY(std::all_of(row, row + quick.width(), [](QRgb p) { return qAlpha(p) == 255; }));
    }
}

// Only the part of a large picture inside the frame is decoded; it must be exactly the part
// that the whole picture would show there, not a part of another place or scale.
void PanelTest::largeThumbnailShowsItsTopLeftExactly()
{
    // Larger than the frame on both axes, so only part of it is shown.
    QImage picture(700, 500, QImage::Format_RGB32);
    QPainter painter(&picture);
    // 20-pixel tiles coloured by position. A shift or a scale would move tile edges and change the
    // colours at any given pixel.
    for (int y = 0; y < picture.height(); y += 20)
        for (int x = 0; x < picture.width(); x += 20)
            painter.fillRect(x, y, 20, 20, QColor((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "JPG", 90));

    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.small = QStringLiteral("\\duzy.jpg");
    menu.disc.writeFile(QStringLiteral("cdmenu/small/duzy.jpg"), jpeg);
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(e))));
    QVERIFY(menu.start());
    QVERIFY(menu.dialogs.errors.isEmpty());
    // The whole picture decoded by Qt, then cut to the frame, is the reference.
    const QImage whole = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
    // Converted to RGB32 so that only pixels, not formats, are compared.
    QCOMPARE(menu.form->zrzut->picture().convertToFormat(QImage::Format_RGB32), whole.copy(0, 0, 400, 300));
}

// A thumbnail whose header declares more than a picture may take is refused, as a whole read
// of it would be, rather than shown in part.
void PanelTest::thumbnailTooLargeToReadIsRefusedNotCut()
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(QColor(20, 150, 60));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(small.save(&buffer, "JPG"));
    bool patched = false;
    // Looks for the FF C0 frame marker. By the JPEG layout, a two-byte length and a one-byte
    // precision follow it, then the two-byte height at i+5 and the two-byte width at i+7. The
    // bound i + 8 < size keeps all four bytes inside the file.
    for (qsizetype i = 0; i + 8 < jpeg.size() && !patched; ++i) {
        if (uchar(jpeg.at(i)) == 0xFF && uchar(jpeg.at(i + 1)) == 0xC0) {
            jpeg[i + 5] = char(0xEA); // 60000 x 60000
            jpeg[i + 6] = char(0x60);
            jpeg[i + 7] = char(0xEA);
            jpeg[i + 8] = char(0x60);
            patched = true;
        }
    }
    // Without the marker nothing was changed, and the test would prove nothing.
    QVERIFY(patched);

    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.small = QStringLiteral("\\ogromny.jpg");
    menu.disc.writeFile(QStringLiteral("cdmenu/small/ogromny.jpg"), jpeg);
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(e))));
    QVERIFY(menu.start());
    // Exactly one error box for the thumbnail.
    QCOMPARE(menu.dialogs.errors.size(), 1);
    // The box names the file by its disc path with backslashes.
    QVERIFY2(menu.dialogs.errors.first().contains(QStringLiteral("cdmenu\\small\\ogromny.jpg")),
             qPrintable(menu.dialogs.errors.first()));
    // The refused picture leaves the frame white in its middle; nothing of the 16 by 16 picture
    // shows.
    QVERIFY(near(menu.form->zrzut->picture().pixel(200, 150), Qt::white, 2)); // only the white backing
}

// A category of 100,000 letters: the label lays out only what a window could show, yet its
// caption stays whole, and programs of that category still find each other by it.
void PanelTest::hugeCaptionIsKeptWholeButLaidOutInPart()
{
    const QString category = QString(100000, u'k');
    MenuFixture menu;
    Entry a = program(QStringLiteral("Pierwszy"));
    Entry b = program(QStringLiteral("Drugi"));
    a.category = b.category = category;
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(a) + xml::item(b))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // The caption keeps all 100,000 characters.
    QCOMPARE(f.rodzaj->caption(), category);
    // `text()` is what the label lays out, exactly `Label::shownLimit` characters.
    QCOMPARE(f.rodzaj->text().size(), Label::shownLimit);
    // Similarity compares the whole category, so the second program is still found.
    QCOMPARE(linkCaptions(f.similarLabels()), QStringList{QStringLiteral("Drugi")});
}

void PanelTest::labelsSizeThemselvesAsQLabelDoes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrapped");

    // Rows differ in caption, pixel size, weight, alignment and wrapping. The label must match
    // `QLabel`'s sizes in every one.
    const int topLeft = Qt::AlignLeft | Qt::AlignTop;
    QTest::newRow("plain") << "Wersja: 1.0" << 11 << false << topLeft << false;
    QTest::newRow("empty") << "" << 11 << false << topLeft << false;
    QTest::newRow("diacritics, bold, large") << "Zażółć gęślą jaźń" << 19 << true << topLeft << false;
    // Line breaks of both kinds and a tab; the single-line measure must match `QLabel` on these
    // too.
    QTest::newRow("lines and a tab") << "pierwsza\ndruga\tz tabulatorem\r\ntrzecia" << 11 << false << topLeft << false;
    QTest::newRow("right to left") << "\u05e9\u05dc\u05d5\u05dd abc" << 11 << false << topLeft << false;
    // Plain text, so ampersands are shown as they are rather than marking a shortcut.
    QTest::newRow("ampersand") << "Q&A && more" << 11 << false << topLeft << false;
    QTest::newRow("centred") << "Środek" << 13 << false << int(Qt::AlignCenter) << false;
    QTest::newRow("right") << "Prawo" << 11 << false << int(Qt::AlignRight | Qt::AlignBottom) << false;
    // One 40-character word among shorter ones, so wrapping changes the hints.
    QTest::newRow("wrapped") << "słowo " + QString(40, u'x') + " koniec słów do zawinięcia" << 11 << false << topLeft << true;
}

// A label measures a caption on one line itself; it must come to QLabel's own size.
void PanelTest::labelsSizeThemselvesAsQLabelDoes()
{
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(bool, wrapped);

    QWidget window;
    auto *label = new Label(&window, QStringLiteral("l"));
    auto *reference = new QLabel(&window);
    // Plain text on the reference, so `QLabel` does not read the caption as rich text.
    reference->setTextFormat(Qt::PlainText);
    // The same font, alignment and wrapping on both. The `Label` is cast so both go through one
    // loop.
    for (QLabel *l : {static_cast<QLabel *>(label), reference}) {
        l->setFont(verdana(pixels, bold));
        l->setAlignment(Qt::Alignment(alignment));
        l->setWordWrap(wrapped);
    }
    // Measured once under another caption first, so that a stale measure would show.
    label->setCaption(QStringLiteral("wcześniej"));
    label->setCaption(caption);
    reference->setText(QStringLiteral("wcześniej"));
    reference->setText(caption);
    QCOMPARE(label->sizeHint(), reference->sizeHint());
    QCOMPARE(label->minimumSizeHint(), reference->minimumSizeHint());
    // Without wrapping, the label also resizes itself to the size hint.
    if (!wrapped)
        QCOMPARE(label->size(), reference->sizeHint());

    // A font change must make the label measure again. Bold is flipped and the size grows by 4.
    label->setFont(verdana(pixels + 4, !bold));
    reference->setFont(verdana(pixels + 4, !bold));
    QCOMPARE(label->sizeHint(), reference->sizeHint());
}

void PanelTest::faultyPartReportedOnce_data()
{
    QTest::addColumn<bool>("brokenThumbnail");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("mention"); // what the error box names

    // The thumbnail file is not a readable picture; the box must name it.
    QTest::newRow("thumbnail that cannot be read") << true << "6" << "zly.jpg";
    // A rating that is not a whole number; the box must name its text.
    QTest::newRow("rating not a number") << false << "abc" << "abc";
    QTest::newRow("rating with a fraction") << false << "7.5" << "7.5";
}

void PanelTest::faultyPartReportedOnce()
{
    QFETCH(bool, brokenThumbnail);
    QFETCH(QString, rating);
    QFETCH(QString, mention);
    const QColor goodColour(200, 30, 30);
    const QColor faultyColour(30, 30, 200);

    // Declared before `menu`, so it is destroyed after the form that calls it.
    WatchingDialogs dialogs; // outlives the window
    MenuFixture menu;
    // "Dobry" fills a thumbnail, install and folder targets, a rating and a portal link, so any of
    // them left over on the faulty program would show.
    Entry good = program(QStringLiteral("Dobry"));
    good.desc = QStringLiteral("Dobry opis.");
    good.small = QStringLiteral("\\dobry.jpg");
    good.install = QStringLiteral("setup.exe");
    good.folder = QStringLiteral("\\dobry");
    good.ocenared = QStringLiteral("10");
    good.bitramawww = QStringLiteral("http://bitrama.pl/dobry");
    menu.disc.writeJpeg(QStringLiteral("cdmenu/small/dobry.jpg"), 400, 300, goodColour);

    // Category "Gry/Logiczne" gives the caption "Gry" and matches "Sąsiad".
    Entry faulty = program(QStringLiteral("Zepsuty"), QStringLiteral("Gry/Logiczne"));
    faulty.desc = QStringLiteral("Zły opis.");
    faulty.lang = QStringLiteral("angielski");
    faulty.run = QStringLiteral("gra.exe");
    faulty.small = QStringLiteral("\\zly.jpg");
    faulty.ocenared = rating;
    if (brokenThumbnail)
        menu.disc.writeFile(QStringLiteral("cdmenu/small/zly.jpg"), QByteArray("\xFF\xD8 to nie jest obrazek", 22));
    else
        menu.disc.writeJpeg(QStringLiteral("cdmenu/small/zly.jpg"), 400, 300, faultyColour);

    // "Kolega" has the default category and so matches "Dobry"; "Sąsiad" has "Gry" and matches
    // "Zepsuty".
    menu.disc.writeCatalogue(xml::catalogue(xml::group(
        QStringLiteral("Grupa"), xml::item(good) + xml::item(faulty) + xml::item(QStringLiteral("Kolega")) +
                                     xml::item(QStringLiteral("Sąsiad"), QStringLiteral("Gry")))));

    // The form is built by hand, instead of through `menu.start`, so that it reports errors to
    // `WatchingDialogs`.
    menu.form = std::make_unique<TForm1>(menu.disc.executable(), menu.launcher, dialogs);
    menu.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu.form.get()));
    // The activation `menu.start` would otherwise trigger is run here directly.
    menu.form->FormActivate();
    TForm1 &f = *menu.form;
    QCOMPARE(f.tytul->caption(), QStringLiteral("Dobry"));
    // Only "Kolega" shares the default category with "Dobry".
    QCOMPARE(linkCaptions(f.similarLabels()), QStringList{QStringLiteral("Kolega")});
    QVERIFY(dialogs.errors.isEmpty());

    // What the panel shows when the error box opens.
    QStringList atError;
    QImage thumbnailAtError;
    QImage ratingAtError;
    // Captures by reference and fills the lists from inside `error`, at the moment the box opens.
    dialogs.onError = [&] {
        atError << f.tytul->caption() << f.opis->toPlainText() << f.rodzaj->caption() << f.jezyk->caption()
                << f.lUruchom->hint() << f.lInstaluj->hint() << f.lFolder->hint() << f.Label3->hint()
                << linkCaptions(f.similarLabels()).join(u'|')
                << QString::number(f.flaga->isVisible()) << QString::number(f.Label3->isVisible())
                << QString::number(f.lUruchom->isVisible() && f.lFolder->isVisible() && f.Label12->isVisible() &&
                                   f.gwRedakcja->isVisible() && f.gwTwoja->isVisible());
        thumbnailAtError = f.zrzut->picture();
        ratingAtError = f.gwRedakcja->picture();
    };

    menu.click(menu.node("Zepsuty")); // a click refreshes the panel twice
    // The click refreshes the panel twice, yet only one box opens.
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY2(dialogs.errors.front().contains(mention), qPrintable(dialogs.errors.front()));
    // At the box, everything but the faulty part is already the new program's. Install, folder and
    // portal hints are empty; the flag and the portal link are hidden; the run caption, the folder
    // caption, the similar heading and both star rows are visible.
    QCOMPARE(atError, (QStringList{QStringLiteral("Zepsuty"), QStringLiteral("Zły opis."), QStringLiteral("Gry"),
                                   QStringLiteral("angielski"), QStringLiteral("gra.exe"), QString(), QString(), QString(),
                                   QStringLiteral("Sąsiad"), QStringLiteral("0"), QStringLiteral("0"),
                                   QStringLiteral("1")}));

    QCOMPARE(thumbnailAtError.size(), QSize(400, 300));
    for (const QPoint p : {QPoint(0, 0), QPoint(200, 150), QPoint(399, 299)}) {
        // No pixel of the previous thumbnail may remain, even with a loose tolerance of 40.
        QVERIFY(!near(thumbnailAtError.pixel(p), goodColour, 40));
        QVERIFY(near(thumbnailAtError.pixel(p), brokenThumbnail ? QColor(Qt::white) : faultyColour));
    }
    // For a thumbnail fault the rating 6 is already drawn. For a rating fault the editors' picture
    // is empty.
    if (brokenThumbnail)
        QCOMPARE(ratingAtError, f.starPicture(6));
    else
        QVERIFY(ratingAtError.isNull());
    // The reader's row shows zero stars in either case.
    QCOMPARE(f.gwTwoja->picture(), f.starPicture(0));

    // The panel stays as it was when the box opened.
    QCOMPARE(f.tytul->caption(), QStringLiteral("Zepsuty"));
    QCOMPARE(f.zrzut->picture(), thumbnailAtError);

    // Another program after it shows whole and reports nothing.
    menu.click(menu.node("Dobry"));
    QCOMPARE(dialogs.errors.size(), 1);
    QCOMPARE(f.tytul->caption(), QStringLiteral("Dobry"));
    QVERIFY(near(f.zrzut->picture().pixel(200, 150), goodColour));
    // The editors' stars show its rating 10 again.
    QCOMPARE(f.gwRedakcja->picture(), f.starPicture(10));
}

// ---------------------------------------------------------------------------------------------
// Similar programs

void PanelTest::similarSelection()
{
    MenuFixture menu;
    // A program two groups down with category "Grafika". The expected lists leave it out.
    const QString deep = xml::group(QStringLiteral("Głęboka"), xml::item(QStringLiteral("Głęboki"), QStringLiteral("Grafika")));
    // Near misses: "grafika" in lower case and " Grafika" with a leading space are not listed. The
    // second "Edytor" is excluded by its name.
    menu.disc.writeCatalogue(xml::catalogue(
        xml::group(QStringLiteral("Pierwsza"),
                   xml::item(QStringLiteral("Edytor"), QStringLiteral("Grafika/Edycja zdjęć")) +
                       xml::item(QStringLiteral("Foto"), QStringLiteral("Grafika")) +
                       xml::group(QStringLiteral("Podgrupa"),
                                  xml::item(QStringLiteral("Zagnieżdżony"), QStringLiteral("Grafika/Inne")) + deep) +
                       xml::item(QStringLiteral("Mały"), QStringLiteral("grafika")) +
                       xml::item(QStringLiteral("Gra"), QStringLiteral("Gry")) +
                       xml::item(QStringLiteral("Spacja"), QStringLiteral(" Grafika")) +
                       xml::item(QStringLiteral("Edytor"), QStringLiteral("Grafika"))) + // a namesake
        xml::group(QStringLiteral("Druga"), xml::item(QStringLiteral("Drugi"), QStringLiteral("Grafika/X")))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QCOMPARE(f.tytul->caption(), QStringLiteral("Edytor"));
    QCOMPARE(f.rodzaj->caption(), QStringLiteral("Grafika"));
    QVERIFY(f.Label12->isVisible());
    QCOMPARE(f.Label12->caption(), QStringLiteral("Podobne programy:"));

    // Top-level groups' programs first (in document order), then the nested groups'.
    const std::vector<Label *> links = f.similarLabels();
    // Programs of top-level groups in document order, then those of groups nested one level.
    QCOMPARE(linkCaptions(links), (QStringList{QStringLiteral("Foto"), QStringLiteral("Drugi"), QStringLiteral("Zagnieżdżony")}));
    for (size_t i = 0; i < links.size(); ++i) {
        const Label *link = links[i];
        QCOMPARE(link->parentWidget(), menu.form.get());
        QVERIFY(link->isVisible());
        // Each link's tag is the slot of the node of that name, which a click uses.
        QCOMPARE(link->tag, f.itemTable().slotOfNode(menu.node(link->caption())));
        // Links stack 15 pixels apart, starting one line below the heading `Label12`, each 240
        // wide.
        QCOMPARE(link->pos(), QPoint(718, 365 + 15 * static_cast<int>(i)));
        QCOMPARE(link->pos(), QPoint(f.Label12->x(), f.Label12->y() + 15 * static_cast<int>(i + 1)));
        QCOMPARE(link->width(), 240);
        // The same font as the address link, which is bold; rest colour 0x844E01.
        QCOMPARE(link->font(), f.FTP->font());
        QVERIFY(link->font().bold());
        QCOMPARE(link->fontColor(), 0x844E01u);
    }

    // Seen from the namesake: the first "Edytor" is not listed either.
    f.mainmenu->setCurrentItem(menu.form->itemTable().node(f.itemTable().count() - 2));
    QCOMPARE(f.tytul->caption(), QStringLiteral("Edytor"));
    // The first "Edytor" is left out too, so exclusion goes by name, not by slot.
    QCOMPARE(linkCaptions(f.similarLabels()), (QStringList{QStringLiteral("Foto"), QStringLiteral("Drugi"), QStringLiteral("Zagnieżdżony")}));
}

void PanelTest::similarLimitAndOrder()
{
    MenuFixture menu;
    QString nested;
    // n01 to n10 in a nested group, category "Gry".
    for (int i = 1; i <= 10; ++i)
        nested += xml::item(QStringLiteral("n%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Gry"));
    QString first;
    QString second;
    // t01 to t05 have category "Gry/Akcji", which counts as "Gry".
    for (int i = 1; i <= 5; ++i)
        first += xml::item(QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Gry/Akcji"));
    for (int i = 6; i <= 10; ++i)
        second += xml::item(QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Gry"));
    // The nested group comes first in the document; its programs still come after the rest.
    menu.disc.writeCatalogue(xml::catalogue(
        xml::group(QStringLiteral("A"), xml::item(QStringLiteral("Bieżący"), QStringLiteral("Gry")) +
                                            xml::group(QStringLiteral("S"), nested) + first) +
        xml::group(QStringLiteral("B"), second)));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QCOMPARE(f.tytul->caption(), QStringLiteral("Bieżący"));

    // At most 12 links: t01 to t10 from top-level groups, then n01 and n02 from the nested one.
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0'));
    expected << QStringLiteral("n01") << QStringLiteral("n02");
    const std::vector<Label *> links = f.similarLabels();
    QCOMPARE(linkCaptions(links), expected);
    // The twelfth link lies 12 lines of 15 pixels below the heading.
    QCOMPARE(links.back()->y(), f.Label12->y() + 15 * 12);

    // From a program of the nested group: the labels are rebuilt from nothing, still 12.
    f.mainmenu->setCurrentItem(menu.node("n05"));
    // From n05: "Bieżący" and t01 to t10 make 11, so one nested program fits. n05 is left out and
    // n01 comes first.
    expected = QStringList{QStringLiteral("Bieżący")};
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0'));
    expected << QStringLiteral("n01");
    QCOMPARE(linkCaptions(f.similarLabels()), expected);
}

void PanelTest::similarCaptionAndHint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");

    const QString c40(40, u'c');
    // A 20-character description is kept whole and given "..." in the hint.
    QTest::newRow("33 chars whole, short desc") << run(33) << "Dwadzieścia znaków.." << run(33) << "Dwadzieścia znaków.....";
    // An empty description gives just "...".
    QTest::newRow("34 chars cut, empty desc") << run(34) << "" << run(30) + "..." << "...";
    // Blanks at both ends are trimmed first, so 33 characters remain and nothing is cut.
    QTest::newRow("blanks trimmed before measuring") << " \t" + run(33) + " \n" << "Opis." << run(33) << "Opis....";
    QTest::newRow("trimmed then cut") << "  " + run(34) << "Opis." << run(30) + "..." << "Opis....";
    // "Raz. Dwa. " is 10 characters; with 40 "c" the first 50 end before ". Cztery". Each ". "
    // inside becomes ".\r\n".
    QTest::newRow("sentences broken into lines") << "Zdania" << "Raz. Dwa. " + c40 + ". Cztery"
                                                 << "Zdania" << "Raz.\r\nDwa.\r\n" + c40 + "...";
    // The first 50 are 48 "x" plus ". ", so the break falls inside them, before "...".
    QTest::newRow("break within the first 50") << "Kropka" << QString(48, u'x') + ". Dalej" << "Kropka"
                                               << QString(48, u'x') + ".\r\n...";
    // The first 50 are 49 "x" plus ".", with no ". " left to break, so four dots end the hint.
    QTest::newRow("cut at 50 before the breaks") << "Cięcie" << QString(49, u'x') + ". Dalej" << "Cięcie"
                                                 << QString(49, u'x') + "....";
    // Characters are counted as the reader sees them: an emoji is one and is never split.
    const QString emoji = QStringLiteral("\U0001F3AE");
    // The name counts 33 with the emoji and stays whole. 60 emoji are cut to 50.
    QTest::newRow("emoji counts once") << run(32) + emoji << emoji.repeated(60) << run(32) + emoji
                                       << emoji.repeated(50) + "...";
    // Name 34 characters, cut to 30. The description is 51, cut to 50, keeping one whole emoji.
    QTest::newRow("emoji never split") << run(33) + emoji << run(49) + emoji + emoji << run(30) + "..."
                                       << run(49) + emoji + "...";
}

void PanelTest::similarCaptionAndHint()
{
    QFETCH(QString, name);
    QFETCH(QString, desc);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    MenuFixture menu;
    Entry candidate = program(name);
    candidate.desc = desc;
    // "Bieżący" is shown first, and the candidate is its only possible link.
    menu.disc.writeCatalogue(
        xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(QStringLiteral("Bieżący")) + xml::item(candidate))));
    QVERIFY(menu.start());
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("Bieżący"));
    const std::vector<Label *> links = menu.form->similarLabels();
    QCOMPARE(links.size(), size_t(1));
    QCOMPARE(links.front()->caption(), caption);
    QCOMPARE(links.front()->hint(), hint);
    // The tooltip is the hint with each CR LF turned into LF.
    QCOMPARE(links.front()->toolTip(), QString(hint).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void PanelTest::similarHover()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(xml::group(
        QStringLiteral("Grupa"), xml::item(QStringLiteral("Bieżący")) + xml::item(QStringLiteral("Inny")))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QCOMPARE(f.similarLabels().size(), size_t(1));
    Label *link = f.similarLabels().front();

    // A real move onto the link, without the `Pointer` helper, expecting the platform's enter.
    QTest::mouseMove(link, link->rect().center());
    QTRY_COMPARE(f.statusText(), QStringLiteral("Kliknij aby przejść do tego programu"));
    QCOMPARE(link->fontColor(), 0xD28002u);
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());

    // The pointer leaves for an empty part of the window; status and colour return to rest.
    QTest::mouseMove(&f, QPoint(720, 520)); // an empty part of the window
    QTRY_COMPARE(f.statusText(), QStringLiteral("OK"));
    QCOMPARE(link->fontColor(), 0x844E01u);
    QVERIFY(link->font().bold());
    QVERIFY(!link->font().underline());
}

void PanelTest::similarClickShowsProgram()
{
    MenuFixture menu;
    Entry b = program(QStringLiteral("B"), QStringLiteral("Gry"));
    b.desc = QStringLiteral("Opis B.");
    b.ocenared = QStringLiteral("4");
    // "Narzędzie" has the default category and is never listed. C lies in a group nested in
    // "Więcej".
    menu.disc.writeCatalogue(xml::catalogue(
        xml::group(QStringLiteral("Gry"), xml::item(QStringLiteral("A"), QStringLiteral("Gry")) + xml::item(b) +
                                              xml::item(QStringLiteral("Narzędzie"))) +
        xml::group(QStringLiteral("Więcej"), xml::group(QStringLiteral("Sub"), xml::item(QStringLiteral("C"), QStringLiteral("Gry/Logiczne"))))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QCOMPARE(f.tytul->caption(), QStringLiteral("A"));
    std::vector<Label *> links = f.similarLabels();
    QCOMPARE(linkCaptions(links), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));

    // Clicking B selects its node, shows its entry and rebuilds the links from B's view.
    QTest::mouseClick(links[0], Qt::LeftButton, Qt::NoModifier, links[0]->rect().center());
    QCOMPARE(f.mainmenu->currentItem(), menu.node("B"));
    QCOMPARE(f.selectedEntryIndex(), f.itemTable().slotOfNode(menu.node("B")));
    QCOMPARE(f.tytul->caption(), QStringLiteral("B"));
    QCOMPARE(f.opis->toPlainText(), QStringLiteral("Opis B."));
    QCOMPARE(f.gwRedakcja->picture(), f.starPicture(4));
    QCOMPARE(linkCaptions(f.similarLabels()), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // Deferred deletes are run so that `findChildren` below sees only labels that still exist.
    releaseDiscarded();
    // Nothing of the previous program's list stays on the window.
    QStringList shownLinks;
    // Any visible label named "similar…" counts. Links of the previous list must be gone or
    // hidden.
    for (const Label *link : f.findChildren<Label *>()) {
        if (link->objectName().startsWith(QLatin1String("similar")) && link->isVisible())
            shownLinks << link->caption();
    }
    shownLinks.sort();
    QCOMPARE(shownLinks, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));

    // A program of a nested group is reached the same way.
    links = f.similarLabels();
    // The second link, C, lies in a nested group and is reached through its slot all the same.
    QTest::mouseClick(links[1], Qt::LeftButton, Qt::NoModifier, links[1]->rect().center());
    QCOMPARE(f.mainmenu->currentItem(), menu.node("C"));
    QCOMPARE(f.tytul->caption(), QStringLiteral("C"));
    QCOMPARE(linkCaptions(f.similarLabels()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void PanelTest::similarRepeatedClicks()
{
    MenuFixture menu;
    QString programs;
    for (int i = 1; i <= 5; ++i)
        programs += xml::item(QStringLiteral("Gra %1").arg(i), QStringLiteral("Gry"));
    // Gra 6 sits in a nested group, so each program has the other five as links.
    menu.disc.writeCatalogue(xml::catalogue(
        xml::group(QStringLiteral("Gry"), programs) +
        xml::group(QStringLiteral("Inne"), xml::group(QStringLiteral("Sub"), xml::item(QStringLiteral("Gra 6"), QStringLiteral("Gry"))))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;

    for (int click = 0; click < 20; ++click) {
        const std::vector<Label *> links = f.similarLabels();
        QCOMPARE(links.size(), size_t(5));
        // (click * 3) % 5 runs 0, 3, 1, 4, 2 and repeats, so every position is clicked several
        // times.
        Label *link = links[static_cast<size_t>((click * 3) % 5)];
        // Read before the click, since the click releases this label.
        const int slot = link->tag;
        const QString name = link->caption();
        // The pointer is moved onto the link first, so the click lands on a hovered link as a
        // reader's would.
        QTest::mouseMove(link, link->rect().center());
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
        QCOMPARE(f.mainmenu->currentItem(), f.itemTable().node(slot));
        QCOMPARE(f.selectedEntryIndex(), slot);
        QCOMPARE(f.tytul->caption(), name);
        QVERIFY(!linkCaptions(f.similarLabels()).contains(name));
        if (click % 3 == 0)
            releaseDiscarded(); // otherwise several clicks' labels wait together
    }
    // A short wait lets any queued events from the last click run before checking for errors.
    QTest::qWait(10);
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void PanelTest::similarAloneInCategory()
{
    MenuFixture menu;
    // "Jedyny" has category "Unikalne", the others the default, so nothing matches.
    menu.disc.writeCatalogue(xml::catalogue(xml::group(
        QStringLiteral("Grupa"), xml::item(QStringLiteral("Jedyny"), QStringLiteral("Unikalne/Coś")) +
                                     xml::item(QStringLiteral("Inny")) + xml::item(QStringLiteral("Jeszcze inny")))));
    QVERIFY(menu.start());
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("Jedyny"));
    // The heading shows even with no links under it.
    QVERIFY(menu.form->Label12->isVisible());
    QVERIFY(menu.form->similarLabels().empty());
}

// The search itself is another feature; its results are imitated by the heading that the tree
// shows above them.
void PanelTest::similarSkippedForSearchResults()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(xml::group(
        QStringLiteral("Grupa"), xml::item(QStringLiteral("A")) + xml::item(QStringLiteral("B")) + xml::item(QStringLiteral("C")))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QCOMPARE(f.similarLabels().size(), size_t(2));

    // A top-level item titled `resultsHeading` makes the tree count as showing search results.
    f.mainmenu->insertTopLevelItem(0, new QTreeWidgetItem(QStringList(resultsHeading)));
    f.mainmenu->setCurrentItem(menu.node("B"));
    QCOMPARE(f.tytul->caption(), QStringLiteral("B"));
    // With results shown, no links are built, while the heading and the entry's controls still
    // show.
    QVERIFY(f.similarLabels().empty());
    QVERIFY(f.Label12->isVisible());
    QVERIFY(f.lUruchom->isVisible());

    // Removing the heading restores the normal lists: C's view lists A and B.
    delete f.mainmenu->takeTopLevelItem(0);
    f.mainmenu->setCurrentItem(menu.node("C"));
    QCOMPARE(linkCaptions(f.similarLabels()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// ---------------------------------------------------------------------------------------------
// Star ratings

void PanelTest::starPictures()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(QStringLiteral("A")))));
    QVERIFY(menu.start());
    const TForm1 &f = *menu.form;
    // Eleven pictures, 0 to 10 half stars, each 73 by 15.
    for (int n = 0; n <= 10; ++n)
        QCOMPARE(f.starPicture(n).size(), QSize(73, 15));
    // Counts outside 0 to 10 give a null image.
    QVERIFY(f.starPicture(11).isNull());
    QVERIFY(f.starPicture(-1).isNull());
    const int none = goldPixels(f.starPicture(0));
    const int half = goldPixels(f.starPicture(7));
    const int all = goldPixels(f.starPicture(10));
    QCOMPARE(none, 0);
    // 7 half stars must hold more gold than half of 10 and less than all of it.
    QVERIFY2(half > all / 2 && half < all, qPrintable(QStringLiteral("%1 %2 %3").arg(none).arg(half).arg(all)));
    // Each step adds visible gold, so no two neighbouring pictures are equal.
    for (int n = 1; n <= 10; ++n)
        QVERIFY2(f.starPicture(n) != f.starPicture(n - 1), qPrintable(QString::number(n)));
}

void PanelTest::editorsRating_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<int>("picture"); // -1: empty picture

    // No rating element: the editors' and reader's rows and their captions are hidden.
    QTest::newRow("no rating") << false << "" << -1;
    QTest::newRow("0: empty stars") << true << "0" << 0;
    QTest::newRow("7: three and a half") << true << "7" << 7;
    QTest::newRow("10: five stars") << true << "10" << 10;
    // 11 lies beyond the ten half stars: the row is shown with an empty picture.
    QTest::newRow("11: beyond the strip") << true << "11" << -1;
}

void PanelTest::editorsRating()
{
    QFETCH(bool, present);
    QFETCH(QString, rating);
    QFETCH(int, picture);
    MenuFixture menu;
    Entry before = program(QStringLiteral("Przedtem"));
    // The program shown first has 10 half stars, so a picture left over from it would show.
    before.ocenared = QStringLiteral("10");
    Entry e = program(QStringLiteral("Program"));
    if (present)
        e.ocenared = rating;
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(before) + xml::item(e))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QCOMPARE(f.gwRedakcja->picture(), f.starPicture(10));
    f.mainmenu->setCurrentItem(menu.node("Program"));

    QCOMPARE(f.gwRedakcja->isVisible(), present);
    QCOMPARE(f.Label9->isVisible(), present);
    QCOMPARE(f.gwTwoja->isVisible(), present);
    // `Label11` stays visible whether or not a rating exists.
    QVERIFY(f.Label11->isVisible());
    if (present) {
        if (picture < 0)
            QVERIFY(f.gwRedakcja->picture().isNull());
        else
            QCOMPARE(f.gwRedakcja->picture(), f.starPicture(picture));
        // The reader's row starts at zero stars for each shown program.
        QCOMPARE(f.gwTwoja->picture(), f.starPicture(0));
    }
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void PanelTest::readerStars_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("stars");

    // x to stars: 0 to 7 gives 1, 8 to 22 gives 2, 23 to 37 gives 3, 38 to 52 gives 4, 53 and
    // beyond give 5; below 0 still 1.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("7") << 7 << 1;
    QTest::newRow("8") << 8 << 2;
    QTest::newRow("22") << 22 << 2;
    QTest::newRow("23") << 23 << 3;
    QTest::newRow("37") << 37 << 3;
    QTest::newRow("38") << 38 << 4;
    QTest::newRow("52") << 52 << 4;
    QTest::newRow("53") << 53 << 5;
    QTest::newRow("74") << 74 << 5;
    QTest::newRow("beyond the row") << 200 << 5;
    QTest::newRow("-5") << -5 << 1;
}

void PanelTest::readerStars()
{
    QFETCH(int, x);
    QFETCH(int, stars);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.ocenared = QStringLiteral("3");
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(e))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // Calls the move handler directly with the row's x and y 8, without a real pointer.
    f.gwTwojaMouseMove(x, 8);
    QCOMPARE(f.statusText(), QStringLiteral("Wybierz liczbę gwiazdek i kliknij aby przesłać ocenę do redakcji"));
    // The tag keeps the chosen number of stars.
    QCOMPARE(f.gwTwoja->tag, stars);
    // The picture shows whole stars as half stars: 3 stars give `starPicture(6)`.
    QCOMPARE(f.gwTwoja->picture(), f.starPicture(stars * 2));
}

void PanelTest::readerStarsByPointer()
{
    MenuFixture menu;
    Entry a = program(QStringLiteral("A"));
    a.ocenared = QStringLiteral("3");
    Entry b = program(QStringLiteral("B"));
    b.ocenared = QStringLiteral("8");
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(a) + xml::item(b))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;

    // x 53 falls in the fifth star.
    QTest::mouseMove(f.gwTwoja, QPoint(53, 8));
    QTRY_COMPARE(f.gwTwoja->tag, 5);
    QCOMPARE(f.gwTwoja->picture(), f.starPicture(10));
    // x 10 falls in the second star: tag 2, picture 4 half stars.
    QTest::mouseMove(f.gwTwoja, QPoint(10, 8));
    QTRY_COMPARE(f.gwTwoja->tag, 2);
    QCOMPARE(f.gwTwoja->picture(), f.starPicture(4));
    QCOMPARE(f.statusText(), QStringLiteral("Wybierz liczbę gwiazdek i kliknij aby przesłać ocenę do redakcji"));

    // Leaving the row empties the picture but keeps the tag at 2.
    QTest::mouseMove(&f, QPoint(720, 520)); // off the row
    QTRY_COMPARE(f.statusText(), QStringLiteral("OK"));
    QCOMPARE(f.gwTwoja->picture(), f.starPicture(0));
    QCOMPARE(f.gwTwoja->tag, 2);

    // Another program: the row starts empty, the chosen stars are kept.
    f.mainmenu->setCurrentItem(menu.node("B"));
    QCOMPARE(f.tytul->caption(), QStringLiteral("B"));
    // The row starts empty for "B" even though its rating is 8, while the earlier choice stays in
    // the tag.
    QCOMPARE(f.gwTwoja->picture(), f.starPicture(0));
    QCOMPARE(f.gwTwoja->tag, 2);
}

QTEST_MAIN(PanelTest)
#include "tst_panel.moc"
