// The window, its start-up sequence, the catalogue tree and the keys, on fixture discs.
#include "menu_fixture.h"
#include "shell/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTimer>

namespace {

// Builds the catalogue most tests share: group A holds a1 and a2, and group B holds b1 and
// subgroup S with s1. That gives four programs in document order a1, a2, b1, s1 and seven tree
// lines, which is where the counts 4 and 7 further down come from.
QString abcCatalogue()
{
    return xml::catalogue(
        xml::group(QStringLiteral("A"), xml::item(QStringLiteral("a1")) + xml::item(QStringLiteral("a2"))) +
        xml::group(QStringLiteral("B"),
                   xml::item(QStringLiteral("b1")) + xml::group(QStringLiteral("S"), xml::item(QStringLiteral("s1")))));
}

// Encodes text in the single-byte Windows-1250 code page, so headerLine can check that the header
// file is decoded from that page. Letters such as ł become single bytes of 0x80 or above, and
// those are not valid UTF-8 on their own.
QByteArray cp1250(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    // encode returns an intermediate result that converts to QByteArray on return.
    return encoder.encode(text);
}

// True when the application's override-cursor stack is empty. A busy cursor that start-up or
// buildMenu set and never restored would leave it non-empty.
bool noBusyCursor()
{
    return QApplication::overrideCursor() == nullptr;
}

} // namespace

// Each private slot is one test. A slot ending in _data fills rows for the slot of the same name
// without that suffix, and QTest runs that slot once per row.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void designState_data();
    void designState();
    void windowProperties();
    void stackingAndTabOrder();

    void abcTreeAndItemTable();
    void startSelection_data();
    void startSelection();
    void entriesOutsideTheTreeAreLeftOut();

    void headerLine_data();
    void headerLine();
    void backgroundPicture();

    void catalogueErrors_data();
    void catalogueErrors();
    void captionErrorStopsTheBuildButNotTheWindow();
    void unreadableBackgroundIsReportedAndTreeStillBuilt();

    void buildMenuGivesTheStartUpTreeAgain();
    void clicksAndKeysRefreshThePanel();
    void collapsingTheSelectedNodesGroupSelectsTheGroup();
    void selectedNodeStaysGreyWithoutFocus();
    void everyProgramFoundInLargeCatalogues_data();
    void everyProgramFoundInLargeCatalogues();

    void escapeKey();
    void hideAndShowDetails();
    void descriptionKeepsNoSelection();
};

// ---------------------------------------------------------------------------------------------
// The design

void WindowTest::designState_data()
{
    // The columns are the control's object name, its geometry relative to its parent, and whether
    // it is not hidden before start-up.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shownBeforeStartUp");

    // The row tag and the control name are the same string, so a failing row names its control; l,
    // t, w and h are left, top, width and height.
    const auto row = [](const char *name, int l, int t, int w, int h, bool shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << shown;
    };
    row("toplogo", 0, 0, 1000, 98, true);
    row("background", 324, 104, 670, 570, true);
    row("zrzut", 301, 131, 400, 300, false);
    row("zoom", 549, 326, 105, 105, false);
    row("bgr", 736, 566, 400, 300, false);
    row("Image1", 932, 646, 64, 36, false);
    row("SearchImg", 566, 26, 72, 23, true);
    row("spiner", 349, 355, 24, 24, true);
    row("spinertext", 379, 358, 170, 16, false);
    // A negative top is kept as designed: with top -24 and height 70, the control reaches only 46
    // pixels into the form.
    row("reklama", 644, -24, 182, 70, false);
    row("Image2", 792, 0, 152, 128, true);
    row("lClicktest", 817, 0, 276, 13, true);
    row("Image3", 818, 1, 125, 125, true);
    row("mainmenu", 6, 111, 283, 493, true);
    row("opis", 297, 437, 404, 112, false);
    row("StatusBar", 0, 612, 943, 19, true);
    row("eSearch", 345, 26, 210, 20, true);
    row("cbArchiwum", 345, 49, 13, 14, false);
    // Top 800 lies below the 631-pixel-high form, yet the control still counts as shown, because
    // the column records whether it is hidden, not whether it is on screen.
    row("wb", 599, 800, 205, 128, true);
    row("pbar", 18, 84, 348, 14, false);
    row("instaluj", 299, 555, 150, 45, false);
    row("uruchom", 469, 554, 150, 45, false);
    row("folder", 639, 554, 150, 45, false);
    row("flaga", 771, 272, 14, 8, false);
    row("gwRedakcja", 862, 151, 75, 21, false);
    row("gwTwoja", 862, 171, 75, 17, true);
}

// Every control stands where the design puts it before the start-up sequence runs.
void WindowTest::designState()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shownBeforeStartUp);

    // The fixture objects are declared before the form, so C++ destroys them after it.
    DiscBuilder disc;
    FakeDialogs dialogs;
    RecordingLauncher launcher;
    TForm1 form(disc.executable(), launcher, dialogs);
    // findChild searches all descendants by object name; a null result means no control has that
    // name, and QVERIFY2 prints the name.
    auto *control = form.findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), geometry);
    // The form is never shown here, so isVisible would be false for every child; isHidden is true
    // only for controls that were explicitly hidden.
    QCOMPARE(!control->isHidden(), shownBeforeStartUp);
}

void WindowTest::windowProperties()
{
    DiscBuilder disc;
    FakeDialogs dialogs;
    RecordingLauncher launcher;
    TForm1 form(disc.executable(), launcher, dialogs);

    QCOMPARE(form.windowTitle(), QStringLiteral("Bitrama DVD"));
    QCOMPARE(static_cast<QWidget &>(form).size(), QSize(943, 631)); // `size` is also a control
    QCOMPARE(form.minimumSize(), form.maximumSize()); // not resizable
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form.font().pixelSize(), 11);
    QVERIFY(form.font().families().startsWith(QStringLiteral("Verdana")));

    // Captions, fonts and colours of the header line and the detail labels as designed.
    QCOMPARE(form.Label1->caption(), QStringLiteral("Bitrama DVD 8/2008:  245 programów"));
    QVERIFY(form.Label1->font().bold());
    QCOMPARE(form.Label1->fontColor(), 0xFFFFFFu);
    QCOMPARE(form.tytul->font().pixelSize(), 19);
    QCOMPARE(form.tytul->fontColor(), 0x844E01u);
    QCOMPARE(form.Label3->caption(), QStringLiteral("Sprawdź na bitrama.pl"));
    QCOMPARE(form.lFolder->caption(), QStringLiteral("Przeglądaj"));
    QCOMPARE(form.lInstaluj->font().pixelSize(), 21);
    QVERIFY(form.lInstaluj->font().families().startsWith(QStringLiteral("Calibri")));
    QCOMPARE(form.Label14->caption(), QStringLiteral("Zamknij wyniki wyszukiwania"));
    QCOMPARE(form.Label15->caption(), QStringLiteral("Brak pasujących programów."));
    QCOMPARE(form.lClicktest->caption(), QString(69, u' '));
    QCOMPARE(form.eSearch->font().pixelSize(), 15);
    // The timer intervals are fixed by the design, and neither timer runs before start-up.
    QCOMPARE(form.Timer1->interval(), 25);
    QCOMPARE(form.Timer2->interval(), 500);
    QVERIFY(!form.Timer1->isActive() && !form.Timer2->isActive());
    // Tooltips only where the design has them: hints used as storage are never shown.
    QCOMPARE(form.zrzut->toolTip(), QStringLiteral("Kliknij aby powiększyć obrazek."));
    QCOMPARE(form.SearchImg->toolTip(), QStringLiteral("Szukaj programu na krążku"));
    QVERIFY(form.FTP->toolTip().isEmpty() && form.lInstaluj->toolTip().isEmpty());
    QVERIFY(form.statusText().isEmpty());
    // Consent, archive, quick-result and last-search state all begin cleared.
    QVERIFY(!form.consentGiven && !form.archiveLoaded && !form.quickResultsShown && form.lastSearchText.isEmpty());
}

void WindowTest::stackingAndTabOrder()
{
    DiscBuilder disc;
    FakeDialogs dialogs;
    RecordingLauncher launcher;
    TForm1 form(disc.executable(), launcher, dialogs);

    const QObjectList children = form.children();
    // indexOf returns -1 for an object that is not a direct child, so each pair below is
    // meaningful only while both controls are direct children of the form.
    const auto level = [&](QWidget *w) { return children.indexOf(w); }; // later child = drawn on top
    QVERIFY(level(form.toplogo) < level(form.background));
    QVERIFY(level(form.background) < level(form.zrzut));
    QVERIFY(level(form.instaluj) < level(form.lInstaluj));
    QVERIFY(level(form.folder) < level(form.lFolder));
    QVERIFY(level(form.Image2) < level(form.lClicktest));
    QVERIFY(level(form.lClicktest) < level(form.Image3));
    // The typed initializer_list lets the loop take controls of different classes as plain QWidget
    // pointers.
    for (QWidget *picture : std::initializer_list<QWidget *>{form.SearchImg, form.reklama, form.Label15, form.tytul})
        QVERIFY(level(picture) < level(form.Image2));
    // The tree, description, status bar and search field must all lie above Image3, the top
    // picture.
    for (QWidget *windowed : std::initializer_list<QWidget *>{form.mainmenu, form.opis, form.StatusBar, form.eSearch})
        QVERIFY(level(form.Image3) < level(windowed));

    form.show();
    // Focus checks wait for the window to become active, so that the initial focus has been
    // assigned.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.mainmenu));
    // Tab from the tree has to reach the search field next.
    QTest::keyClick(form.mainmenu, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.eSearch));
}

// ---------------------------------------------------------------------------------------------
// The catalogue tree

void WindowTest::abcTreeAndItemTable()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    // start returns false if the fixture could not bring the window up, and the test stops there.
    QVERIFY(menu.start());

    // Each nesting level adds two spaces of indent, so "    s1" is at depth two, inside S inside
    // B.
    QCOMPARE(menu.treeLines(), QStringList({"A", "  a1", "  a2", "B", "  b1", "  S", "    s1"}));
    for (const char *group : {"A", "B", "S"})
        QVERIFY(menu.node(QString::fromLatin1(group))->isExpanded());
    const ItemTable &items = menu.form->itemTable();
    // Only program nodes get slots: four programs, while the groups A, B and S have none.
    QCOMPARE(items.count(), 4);
    const QStringList programs{"a1", "a2", "b1", "s1"};
    for (int slot = 0; slot < programs.size(); ++slot) {
        // Slot order is document order, and the node and the XML element at each slot belong to
        // the same program.
        QCOMPARE(items.node(slot), menu.node(programs[slot]));
        QCOMPARE(Catalogue::childText(items.element(slot), "name"), programs[slot]);
    }
    // A group node has no slot, so the lookup gives -1.
    QCOMPARE(items.slotOfNode(menu.node("A")), -1);
    // Start-up selects the first program and shows its title, with status OK.
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("a1"));
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("a1"));
    QVERIFY(menu.form->tytul->isVisible());
    QCOMPARE(menu.form->statusText(), QStringLiteral("OK"));
    QVERIFY(menu.dialogs.errors.isEmpty());
    QVERIFY(noBusyCursor());
}

void WindowTest::startSelection_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("selected");
    // entryShown says whether a program's title is shown; the background is expected to show
    // exactly when it is not.
    QTest::addColumn<bool>("entryShown");

    QTest::newRow("first program of the first group")
        << xml::group("A", xml::item("a1")) + xml::group("B", xml::item("b1")) << "a1" << true;
    QTest::newRow("first group without programs: the second group")
        << xml::group("A", QString()) + xml::group("B", xml::item("b1")) << "B" << false;
    QTest::newRow("first group starting with a subgroup: the subgroup")
        << xml::group("A", xml::group("S", xml::item("s1")) + xml::item("a1")) << "S" << false;
    QTest::newRow("a single group without children: that group") << xml::group("A", QString()) << "A" << false;
    QTest::newRow("no group at all: nothing") << QString() << QString() << false;
}

// A tree of fewer than two nodes selects what it has, without an error box.
void WindowTest::startSelection()
{
    QFETCH(QString, body);
    QFETCH(QString, selected);
    QFETCH(bool, entryShown);

    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(body));
    QVERIFY(menu.start());

    // An empty tree has no current item, and that case is compared as an empty string.
    QTreeWidgetItem *current = menu.form->mainmenu->currentItem();
    QCOMPARE(current ? current->text(0) : QString(), selected);
    QCOMPARE(menu.form->tytul->isVisible(), entryShown);
    QCOMPARE(menu.form->background->isVisible(), !entryShown);
    QVERIFY(menu.dialogs.errors.isEmpty());
    QCOMPARE(menu.form->statusText(), QStringLiteral("OK"));
    QVERIFY(noBusyCursor());
}

void WindowTest::entriesOutsideTheTreeAreLeftOut()
{
    MenuFixture menu;
    // Four kinds of entry sit in the expected tree's blind spots: a program directly under the
    // root, a group three levels deep, its program, and a group wrapped in a non-group element.
    menu.disc.writeCatalogue(xml::catalogue(
        xml::item("root item") +
        xml::group("A", xml::item("a1") + xml::group("S", xml::item("s1") + xml::group("Deep", xml::item("deep")))) +
        QStringLiteral("<inne>") + xml::group("Hidden", xml::item("hidden")) + QStringLiteral("</inne>")));
    QVERIFY(menu.start());
    // Only A and its child S are kept, so Deep, deep, the root item and Hidden are left out,
    // leaving two programs: a1 and s1.
    QCOMPARE(menu.treeLines(), QStringList({"A", "  a1", "  S", "    s1"}));
    QCOMPARE(menu.form->itemTable().count(), 2);
}

// ---------------------------------------------------------------------------------------------
// Start-up: header line, background, errors

void WindowTest::headerLine_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");

    QTest::newRow("several lines") << true << QByteArray("Bitrama DVD 12/2026:  60\r\nsecond\r\nthird") << "Bitrama DVD 12/2026:  60";
    QTest::newRow("LF line ends") << true << QByteArray("first\nsecond") << "first";
    // An existing but empty header file gives an empty caption rather than the designed one.
    QTest::newRow("empty file") << true << QByteArray() << "";
    QTest::newRow("Windows-1250") << true << cp1250(QStringLiteral("Płyta: 245 programów, źródła\r\n")) << "Płyta: 245 programów, źródła";
    // Without cdmenu/tytul.txt, the designed caption stays.
    QTest::newRow("missing file") << false << QByteArray() << "Bitrama DVD 8/2008:  245 programów";
}

void WindowTest::headerLine()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);

    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    // Rows marked as missing write no header file at all.
    if (exists)
        menu.disc.writeFile(QStringLiteral("cdmenu/tytul.txt"), bytes);
    QVERIFY(menu.start());
    QCOMPARE(menu.form->Label1->caption(), caption);
    QVERIFY(menu.dialogs.errors.isEmpty());
}

// The background is drawn unscaled at the top left corner of a white 670 x 570 surface.
void WindowTest::backgroundPicture()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    // The picture is a 300 x 200 blue JPEG, smaller than the 670 x 570 surface.
    menu.disc.writeJpeg(QStringLiteral("cdmenu/bgr.jpg"), 300, 200, QColor(20, 40, 200));
    QVERIFY(menu.start());
    const QImage surface = menu.form->background->picture();
    QCOMPARE(surface.size(), QSize(670, 570));
    // JPEG is lossy, so the colour is checked within a range rather than compared exactly.
    const QColor inside = surface.pixelColor(10, 10);
    QVERIFY2(inside.blue() > 150 && inside.red() < 60, qPrintable(inside.name()));
    // The point (400, 300) lies outside the 300 x 200 picture and (669, 569) is the surface's last
    // pixel, so both must still be white.
    QCOMPARE(surface.pixelColor(400, 300), QColor(Qt::white));
    QCOMPARE(surface.pixelColor(669, 569), QColor(Qt::white));
    QVERIFY(!menu.form->background->isVisible()); // a program is shown, not the background
}

void WindowTest::catalogueErrors_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mentions");

    // The error for a missing catalogue must name the path with a backslash separator.
    QTest::newRow("missing") << false << QByteArray() << "cdmenu\\list.xml";
    QTest::newRow("not well-formed")
        << true << QByteArray("<?xml version=\"1.0\"?>\n<!-- c -->\n<cdmenu>\n<cdgroup><name>A</name>\n<cditem>\n</cdmenu>\n")
        << "wiersz";
    // The declared encoding is unknown, and the message must name it.
    QTest::newRow("unknown encoding") << true << QByteArray("<?xml version=\"1.0\" encoding=\"x-nieznane\"?>\n<!-- c --><a/>")
                                      << "x-nieznane";
    QTest::newRow("root first, nothing before it")
        << true << xml::catalogue(xml::group("A", xml::item("a1"))).replace(QStringLiteral("<!-- katalog -->\n"), QString()).toUtf8()
        << "cdmenu\\list.xml";
}

// A catalogue that cannot be read is one clear error box; the window stays usable and calm.
void WindowTest::catalogueErrors()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mentions);

    MenuFixture menu;
    if (exists)
        menu.disc.writeCatalogueBytes(bytes);
    QVERIFY(menu.start());
    QCOMPARE(menu.dialogs.errors.size(), 1);
    QVERIFY2(menu.dialogs.errors.first().contains(mentions), qPrintable(menu.dialogs.errors.first()));
    // After any of these errors the tree has no top-level items at all.
    QCOMPARE(menu.form->mainmenu->topLevelItemCount(), 0);
    QVERIFY(noBusyCursor());
    QVERIFY(menu.form->isVisible());
}

void WindowTest::captionErrorStopsTheBuildButNotTheWindow()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(
        xml::catalogue(xml::group("A", xml::item("a1")) + QStringLiteral("<cdgroup><name></name>") + xml::item("x") +
                       QStringLiteral("</cdgroup>") + xml::group("C", xml::item("c1"))));
    QVERIFY(menu.start());
    QCOMPARE(menu.treeLines(), QStringList({"A", "  a1"})); // what was built before the fault stays
    QCOMPARE(menu.dialogs.errors.size(), 1);
    QVERIFY2(menu.dialogs.errors.first().contains(QStringLiteral("wiersz")), qPrintable(menu.dialogs.errors.first()));
    QVERIFY(noBusyCursor());
}

void WindowTest::unreadableBackgroundIsReportedAndTreeStillBuilt()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    // The file exists but its bytes are not a JPEG.
    menu.disc.writeFile(QStringLiteral("cdmenu/bgr.jpg"), QByteArray("not a picture"));
    QVERIFY(menu.start());
    // Told once the first frame is up, which does not wait for the picture's bytes.
    QVERIFY(menu.dialogs.errors.isEmpty());
    // QTRY_COMPARE processes events and polls until the single error box arrives or the timeout
    // passes.
    QTRY_COMPARE(menu.dialogs.errors.size(), 1);
    QVERIFY(menu.dialogs.errors.first().contains(QStringLiteral("bgr.jpg")));
    // After a further 50 ms the count must still be one, so the error is raised only once.
    QTest::qWait(50);
    QCOMPARE(menu.dialogs.errors.size(), 1);
    QVERIFY(menu.form->background->picture().isNull()); // the window's white, not a surface
    // The seven lines of the shared catalogue are all built despite the bad picture.
    QCOMPARE(menu.treeLines().size(), 7);
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("a1"));
    QCOMPARE(menu.form->statusText(), QStringLiteral("OK"));
    QVERIFY(noBusyCursor());
}

// ---------------------------------------------------------------------------------------------
// Tree events

void WindowTest::buildMenuGivesTheStartUpTreeAgain()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    QVERIFY(menu.start());
    const QStringList lines = menu.treeLines();

    // The state is disturbed three ways before the rebuild: B is collapsed, s1 is selected and the
    // status line is changed.
    menu.node("B")->setExpanded(false);
    menu.form->mainmenu->setCurrentItem(menu.node("s1"));
    menu.form->log(QStringLiteral("x"));
    menu.form->buildMenu();

    QCOMPARE(menu.treeLines(), lines);
    QVERIFY(menu.node("B")->isExpanded());
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("a1"));
    QCOMPARE(menu.form->itemTable().count(), 4);
    QCOMPARE(menu.form->itemTable().node(3), menu.node("s1"));
    // The rebuild sets the status line back to OK, replacing the logged text.
    QCOMPARE(menu.form->statusText(), QStringLiteral("OK"));
    QVERIFY(noBusyCursor());
}

void WindowTest::clicksAndKeysRefreshThePanel()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    QVERIFY(menu.start());

    menu.click(menu.node("b1"));
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("b1"));
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("b1"));

    menu.click(menu.node("B"));
    QVERIFY(menu.form->background->isVisible());
    QVERIFY(!menu.form->tytul->isVisible());

    menu.form->mainmenu->setFocus();
    QTest::keyClick(menu.form->mainmenu, Qt::Key_Down); // B -> b1
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("b1"));
    QVERIFY(menu.form->tytul->isVisible());
    QTest::keyClick(menu.form->mainmenu, Qt::Key_Down); // b1 -> S: a nested group shows nothing
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("S"));
    QVERIFY(!menu.form->tytul->isVisible());
    QTest::keyClick(menu.form->mainmenu, Qt::Key_Down); // S -> s1
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("s1"));
    // s1 is the fourth program, so its slot is 3.
    QCOMPARE(menu.form->selectedEntryIndex(), 3);
}

void WindowTest::collapsingTheSelectedNodesGroupSelectsTheGroup()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    QVERIFY(menu.start());
    // s1's direct parent is S, yet collapsing the grandparent B moves the selection to B, so any
    // collapsed ancestor of the selection takes it.
    menu.form->mainmenu->setCurrentItem(menu.node("s1"));
    menu.node("B")->setExpanded(false);
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("B"));
    QVERIFY(menu.form->background->isVisible());

    // Collapsing another group changes nothing.
    menu.form->mainmenu->setCurrentItem(menu.node("a1"));
    menu.node("B")->setExpanded(true);
    menu.node("S")->setExpanded(false);
    QCOMPARE(menu.form->mainmenu->currentItem(), menu.node("a1"));
}

void WindowTest::selectedNodeStaysGreyWithoutFocus()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    QVERIFY(menu.start());
    QVERIFY(QTest::qWaitForWindowActive(menu.form.get()));
    // Focus moves to the search field, and QTRY waits until it has arrived.
    menu.form->eSearch->setFocus();
    QTRY_VERIFY(menu.form->eSearch->hasFocus());

    // visualItemRect is in the viewport's logical pixels, while the grabbed image may hold more
    // pixels; scaling by devicePixelRatio maps between them, so x = 10 at ratio 2 reads pixel 20.
    const QImage tree = menu.form->mainmenu->viewport()->grab().toImage();
    const QRect row = menu.form->mainmenu->visualItemRect(menu.node("a1"));
    const qreal ratio = tree.devicePixelRatio();
    int grey = 0;
    // The loop counts exact 0x808080 pixels along the row's centre line. More than ten are
    // required, which still leaves room for the text's own pixels.
    for (int x = row.left(); x < row.right(); ++x) {
        if (tree.pixelColor(QPoint(x, row.center().y()) * ratio) == QColor(0x80, 0x80, 0x80))
            ++grey;
    }
    QVERIFY2(grey > 10, qPrintable(QString::number(grey)));
}

void WindowTest::everyProgramFoundInLargeCatalogues_data()
{
    QTest::addColumn<int>("programs");
    QTest::newRow("1001") << 1001;
    QTest::newRow("5000") << 5000;
}

// No table ceiling: every program node is found, however many there are.
void WindowTest::everyProgramFoundInLargeCatalogues()
{
    QFETCH(int, programs);
    QString groups;
    // Program i goes to group i % 5, and its number is padded to five digits. With 1001 programs,
    // Grupa 0 gets 0, 5, …, 1000 (201 programs) and the other groups get 200 each.
    for (int g = 0; g < 5; ++g) {
        QString items;
        for (int i = g; i < programs; i += 5)
            items += xml::item(QStringLiteral("Program %1").arg(i, 5, 10, QChar(u'0')));
        groups += xml::group(QStringLiteral("Grupa %1").arg(g), items);
    }
    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(groups));
    QVERIFY(menu.start());

    const ItemTable &items = menu.form->itemTable();
    QCOMPARE(items.count(), programs);
    int slot = 0;
    // The iterator walks the tree in pre-order. Skipping the parentless group nodes leaves the
    // programs in slot order, since these groups have no subgroups.
    for (QTreeWidgetItemIterator it(menu.form->mainmenu); *it; ++it) {
        if (!(*it)->parent())
            continue;
        QCOMPARE(items.slotOfNode(*it), slot);
        // Looking up the slot of slot's own element must give that slot back.
        QCOMPARE(items.slotOfElement(items.element(slot)), slot);
        ++slot;
    }
    // The last slot holds the last program of Grupa 4; with 1001 programs that is Program 00999.
    QTreeWidgetItem *last = items.node(programs - 1);
    menu.form->mainmenu->setCurrentItem(last);
    QCOMPARE(menu.form->tytul->caption(), last->text(0));
    QCOMPARE(menu.form->selectedEntryIndex(), programs - 1);
}

// ---------------------------------------------------------------------------------------------
// Keys and the description box

void WindowTest::escapeKey()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(abcCatalogue());
    QVERIFY(menu.start());

    // Esc is pressed with the search field as the target.
    QTest::keyClick(menu.form->eSearch, Qt::Key_Escape);
    QVERIFY(menu.form->isVisible()); // Esc in the search field does nothing

    menu.form->zoom->show(); // while the enlarged screenshot is shown Esc closes only that
    QTest::keyClick(menu.form->mainmenu, Qt::Key_Escape);
    QVERIFY(menu.form->isVisible());
    menu.form->zoom->hide();

    // With the enlarged screenshot hidden again, Esc in the tree closes the window.
    QTest::keyClick(menu.form->mainmenu, Qt::Key_Escape);
    QVERIFY(!menu.form->isVisible());
}

void WindowTest::hideAndShowDetails()
{
    MenuFixture menu;
    menu.disc.writeCatalogue(xml::catalogue(xml::group("A", xml::item("a1") + xml::item("a2"))));
    QVERIFY(menu.start());
    // After start-up with this two-program catalogue there is exactly one label.
    QCOMPARE(menu.form->similarLabels().size(), size_t(1));
    // QPointer keeps track of the label object, and the checks below expect it to still exist but
    // be hidden.
    QPointer<Label> similar = menu.form->similarLabels().front();

    menu.form->hideDetails();
    QVERIFY(!menu.form->mainmenu->isVisible());
    for (QWidget *control : menu.form->detailControls())
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    // hideDetails empties the list, and showDetails neither refills it nor shows the old label
    // again.
    QVERIFY(menu.form->similarLabels().empty());
    QVERIFY(!similar->isVisible());

    menu.form->showDetails();
    QVERIFY(menu.form->mainmenu->isVisible());
    for (QWidget *control : menu.form->detailControls())
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    QVERIFY(menu.form->similarLabels().empty());
    QVERIFY(!similar->isVisible());
}

void WindowTest::descriptionKeepsNoSelection()
{
    MenuFixture menu;
    // The program's name and description are set on an Entry and written into the catalogue
    // through it.
    Entry entry;
    entry.name = QStringLiteral("a1");
    entry.desc = QStringLiteral("Pierwsze zdanie opisu programu. Drugie zdanie opisu programu.");
    menu.disc.writeCatalogue(xml::catalogue(xml::group("A", xml::item(entry))));
    QVERIFY(menu.start());

    DescriptionBox *opis = menu.form->opis;
    // The mouse presses near the start of the first line and drags to the right, in viewport
    // coordinates.
    QTest::mousePress(opis->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    QTest::mouseMove(opis->viewport(), QPoint(200, 8));
    // Even in the middle of the drag, no text is selected.
    QVERIFY(!opis->textCursor().hasSelection());
    QTest::mouseRelease(opis->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 8));
    // Shift+End and Ctrl+A must not select anything either.
    QTest::keyClick(opis, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(opis, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!opis->textCursor().hasSelection());
    QVERIFY(opis->isReadOnly());
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
