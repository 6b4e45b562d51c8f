// The disc searches: the matching rules, the full search and the quick search driven through
// the real field and button, the no-results notice, the ways back to the catalogue, and what
// happens when the reader acts while a search is still walking the catalogue.
#include "menu_fixture.h"
#include "search/matching.h"
#include "shell/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QStatusBar>
#include <QTimer>
#include <functional>

using search::Mode;

namespace {

Entry program(const QString &name, const QString &desc = QStringLiteral("Zwykły program."))
{
    Entry e;
    e.name = name;
    e.desc = desc;
    return e;
}

// One catalogue for the window's searches. Names and descriptions are chosen so that each
// row of a test finds exactly what it is about.
QString searchCatalogue()
{
    const QString cdataItem = QStringLiteral("<cditem><name>Schowek</name><desc><![CDATA[schowany qzx]]></desc>"
                                             "<img><small>\\x.jpg</small></img><www>w</www><license>l</license>"
                                             "<category>c</category><lang>polski</lang><require>r</require>"
                                             "<size>1</size><install></install><run></run><folder></folder></cditem>");
    QString fillers;
    for (int i = 0; i < 40; ++i)
        fillers += xml::item(program(QStringLiteral("Wypełniacz %1").arg(i)));
    return xml::catalogue(
        xml::group(QStringLiteral("Narzędzia"),
                   xml::item(program(QStringLiteral("Alfa Edytor"))) +
                       xml::item(program(QStringLiteral("beta edytor"), QStringLiteral("Edytor tekstu."))) +
                       xml::item(program(QStringLiteral("ŻÓŁW grafika"))) +
                       xml::item(program(QStringLiteral("żółw logo"))) +
                       xml::item(program(QStringLiteral("Bliźniak"), QStringLiteral("bliźnię pierwsze"))) +
                       xml::item(program(QStringLiteral("Bliźniak"), QStringLiteral("bliźnię drugie"))) + cdataItem) +
        xml::group(QStringLiteral("Gry"),
                   xml::item(program(QStringLiteral("Kalambur"), QStringLiteral("gra o słowach, grb, źnia"))) +
                       xml::item(program(QStringLiteral("Bliźniak"), QStringLiteral("trzeci"))) +
                       // Deeper than the tree shows: only the searches find it.
                       xml::group(QStringLiteral("Sub"),
                                  xml::group(QStringLiteral("Głęboko"),
                                             xml::item(program(QStringLiteral("Zakopany"),
                                                               QStringLiteral("Opis z hasłem grb."))))) +
                   // Enough entries after the others for a walk to pause in.
                   fillers));
}

// A GIF picture of one pixel: enough for the spinner's animation to load.
QByteArray tinyGif()
{
    static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                          0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                          0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

QStringList results(const QStringList &names)
{
    QStringList lines{QStringLiteral("Wyniki wyszukiwania")};
    for (const QString &name : names)
        lines << QStringLiteral("  ") + name;
    return lines;
}

bool busyCursor()
{
    return QApplication::overrideCursor() != nullptr;
}

} // namespace

class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void matchingRules_data();
    void matchingRules();
    void walkFindsEntriesAtAnyDepth();

    void fullSearch_data();
    void fullSearch();
    void shortTextDoesNothing_data();
    void shortTextDoesNothing();
    void noResultsNoticeFades();
    void spinnerDuringTheWalk();
    void everyResultIsListedAndSelectable();
    void archiveOptionCaption();

    void quickSearch_data();
    void quickSearch();
    void blanksOnlyGiveTheNotice();
    void emptyingTheFieldClosesQuickResults();
    void changedAndChangedBackSearchesAgain();
    void closingLinkAndEmptiedField();
    void enterBeforeTheQuickSearchTimer();

    void requestsDuringAWalk_data();
    void requestsDuringAWalk();
    void closingTheWindowDuringAWalk();

private:
    bool start(MenuFixture &f, const QString &catalogue = searchCatalogue());
    void type(MenuFixture &f, const QString &text);
    void enter(MenuFixture &f);
};

bool SearchTest::start(MenuFixture &f, const QString &catalogue)
{
    f.disc.writeCatalogue(catalogue);
    if (!f.start())
        return false;
    f.form->eSearch->setFocus();
    return true;
}

// Types each character as a key press and release (keyClicks knows Latin-1 only).
void SearchTest::type(MenuFixture &f, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, f.form->eSearch, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void SearchTest::enter(MenuFixture &f)
{
    QTest::keyClick(f.form->eSearch, Qt::Key_Return);
}

// ---------------------------------------------------------------------------------------------
// The rules

void SearchTest::matchingRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("matches");

    const auto row = [](const char *name, const char *text, const char *query, Mode mode, bool matches) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(query) << int(mode) << matches;
    };
    row("lower finds capitals", "NOTEPAD++", "pad", Mode::Full, true);
    row("capitals find lower", "notepad", "PAD", Mode::Full, true);
    row("mixed", "NotePad", "tEp", Mode::Full, true);
    row("anywhere, no word bounds", "Supereditor", "ered", Mode::Full, true);
    row("Polish capitals not folded", "ŻÓŁW", "żółw", Mode::Full, false);
    row("Polish lower not folded", "żółw", "ŻÓŁW", Mode::Full, false);
    row("Polish same case", "Mój żółw", "żół", Mode::Full, true);
    row("empty query matches nothing", "abc", "", Mode::Full, false);
    row("text not trimmed", " a b ", " a", Mode::Full, true);
    row("query longer than text", "ab", "abc", Mode::Full, false);
    row("quick one letter begins the name", "Alfa", "a", Mode::Quick, true);
    row("quick one letter elsewhere", "Beta", "a", Mode::Quick, false);
    row("quick one Polish letter", "żaba", "ż", Mode::Quick, true);
    row("quick one Polish letter, capital name", "Żaba", "ż", Mode::Quick, false);
    row("quick one Polish letter inside", "Może", "ż", Mode::Quick, false);
    row("quick two letters anywhere", "Beta", "ta", Mode::Quick, true);
    row("quick empty", "Beta", "", Mode::Quick, false);
}

void SearchTest::matchingRules()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(int, mode);
    QFETCH(bool, matches);
    const search::Query q(query, Mode(mode));
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(q.matches(utf8.toStdString()), matches);
    QCOMPARE(q.matches(utf8.constData()), matches); // as the document keeps it, ended by NUL
}

// The walk meets an entry at any depth, in document order, without recursion: a catalogue
// nested 100,000 levels deep does not exhaust the stack. Only text elements are compared.
void SearchTest::walkFindsEntriesAtAnyDepth()
{
    constexpr int depth = 100000;
    std::string xml = "<cdmenu>";
    for (int i = 0; i < depth; ++i)
        xml += "<cdgroup>";
    xml += "<cditem><name>Samo dno</name><desc>x</desc></cditem>";
    for (int i = 0; i < depth; ++i)
        xml += "</cdgroup>";
    xml += "<cditem><name><![CDATA[dno w CDATA]]></name><desc>dno <b>ale</b> z markupem</desc></cditem>";
    xml += "<cditem><name>Drugie dno</name><desc/></cditem></cdmenu>";
    pugi::xml_document doc;
    QVERIFY(doc.load_string(xml.c_str()));

    const search::Query q(QStringLiteral("dno"), Mode::Full);
    const search::ComparedTexts texts(doc);
    search::CatalogueWalk walk(texts, q);
    QStringList found;
    for (;;) {
        const auto step = walk.next(7);
        if (step == search::CatalogueWalk::Step::Done)
            break;
        if (step == search::CatalogueWalk::Step::Hit)
            found << QString::fromUtf8(walk.entry().child("name").text().get());
    }
    QCOMPARE(found, (QStringList{QStringLiteral("Samo dno"), QStringLiteral("Drugie dno")}));
    QCOMPARE(search::characterCount(QStringLiteral("żół")), 3);
}

// ---------------------------------------------------------------------------------------------
// The full search

void SearchTest::fullSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("blanks around") << QStringLiteral("  edy  ")
                                   << QStringList{QStringLiteral("Alfa Edytor"), QStringLiteral("beta edytor")};
    QTest::newRow("capitals find lower") << QStringLiteral("EDYTOR")
                                         << QStringList{QStringLiteral("Alfa Edytor"), QStringLiteral("beta edytor")};
    QTest::newRow("Polish lower") << QStringLiteral("żół") << QStringList{QStringLiteral("żółw logo")};
    QTest::newRow("Polish capitals") << QStringLiteral("ŻÓŁ") << QStringList{QStringLiteral("ŻÓŁW grafika")};
    // "beta edytor": name and description both match, listed once.
    QTest::newRow("name and description") << QStringLiteral("beta edytor")
                                          << QStringList{QStringLiteral("beta edytor")};
    // Two neighbours named "Bliźniak" give one result; the third, after another result, gives a second.
    QTest::newRow("same-name neighbours, one between")
        << QStringLiteral("źnia")
        << QStringList{QStringLiteral("Bliźniak"), QStringLiteral("Kalambur"), QStringLiteral("Bliźniak")};
    QTest::newRow("same-name neighbours by description")
        << QStringLiteral("bliźnię") << QStringList{QStringLiteral("Bliźniak")};
    QTest::newRow("CDATA never matches") << QStringLiteral("qzx") << QStringList{};
    QTest::newRow("deep entry") << QStringLiteral("GRB")
                                << QStringList{QStringLiteral("Kalambur"), QStringLiteral("Zakopany")};
}

// Enter in the field searches names and descriptions; the results replace the tree, the
// first result is selected and shown, and the header line offers to close them.
void SearchTest::fullSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    MenuFixture f;
    QVERIFY(start(f));
    f.form->eSearch->setText(typed);
    enter(f);
    f.form->Timer2->stop(); // Enter's key release started the quick search, tested on its own

    if (found.isEmpty()) {
        QVERIFY(f.form->Label15->isVisible());
        return;
    }
    QCOMPARE(f.treeLines(), results(found));
    QCOMPARE(f.form->itemTable().count(), found.size());
    QCOMPARE(f.form->mainmenu->currentItem(), f.form->mainmenu->nodeAt(1));
    QCOMPARE(f.form->tytul->caption(), found.first());
    QVERIFY(f.form->mainmenu->isVisible());
    QVERIFY(f.form->Label14->isVisible());
    QVERIFY(!f.form->Label1->isVisible());
    QVERIFY(!f.form->Label15->isVisible());
    QCOMPARE(f.form->statusText(), QStringLiteral("OK"));
    QVERIFY(!busyCursor());
    QVERIFY(!f.form->spiner->isVisible());
    QVERIFY(f.form->similarLabels().empty());
    QVERIFY(f.dialogs.errors.isEmpty());
}

void SearchTest::shortTextDoesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("two letters") << QStringLiteral("ed");
    QTest::newRow("two Polish letters (four bytes)") << QStringLiteral("żó");
    QTest::newRow("two letters in blanks") << QStringLiteral("   ed   ");
}

// Fewer than three characters after trimming: the tree, the panel, the header line and the
// status line stay as they were, both for Enter and for the search button.
void SearchTest::shortTextDoesNothing()
{
    QFETCH(QString, typed);
    MenuFixture f;
    QVERIFY(start(f));
    f.form->eSearch->setText(typed);
    f.form->log(QStringLiteral("bez zmian"));
    const QStringList tree = f.treeLines();
    const QString title = f.form->tytul->caption();

    enter(f);
    QTest::mouseClick(f.form->SearchImg, Qt::LeftButton);

    QCOMPARE(f.treeLines(), tree);
    QCOMPARE(f.form->tytul->caption(), title);
    QCOMPARE(f.form->statusText(), QStringLiteral("bez zmian"));
    QVERIFY(f.form->Label1->isVisible());
    QVERIFY(!f.form->Label14->isVisible());
    QVERIFY(!f.form->Label15->isVisible());

    f.form->eSearch->setText(QStringLiteral("żół"));
    QTest::mouseClick(f.form->SearchImg, Qt::LeftButton);
    QCOMPARE(f.treeLines(), results({QStringLiteral("żółw logo")}));
}

// Nothing found: the catalogue comes back with its first program shown, "OK", and the notice
// fades from white by 0x050503 a tick for 30 ticks of 25 ms, then Label1 is back.
void SearchTest::noResultsNoticeFades()
{
    MenuFixture f;
    QVERIFY(start(f));
    const QStringList catalogueTree = f.treeLines();
    const QString firstProgram = f.form->tytul->caption();
    f.form->eSearch->setText(QStringLiteral("nic takiego"));
    QTest::mouseClick(f.form->SearchImg, Qt::LeftButton);

    TForm1 &w = *f.form;
    QCOMPARE(f.treeLines(), catalogueTree);
    QCOMPARE(w.tytul->caption(), firstProgram);
    QCOMPARE(w.statusText(), QStringLiteral("OK"));
    QVERIFY(!busyCursor());
    QVERIFY(w.Label15->isVisible());
    QVERIFY(!w.Label1->isVisible());
    QVERIFY(!w.Label14->isVisible());
    QCOMPARE(w.Label15->fontColor(), 0xFFFFFFu);
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(w.Timer1->interval(), 25);
    QCOMPARE(w.fadeTicks(), 30);

    w.Timer1->stop(); // ticked by hand, to see each step
    w.Timer1Timer();
    QCOMPARE(w.Label15->fontColor(), 0xFAFAFCu);
    QCOMPARE(w.fadeTicks(), 29);
    for (int tick = 2; tick < 30; ++tick)
        w.Timer1Timer();
    QVERIFY(w.Label15->isVisible());
    w.Timer1Timer();
    QCOMPARE(w.Label15->fontColor(), 0x6969A5u);
    QVERIFY(!w.Label15->isVisible());
    QVERIFY(w.Label1->isVisible());
    QCOMPARE(w.fadeTicks(), 30);

    // The real timer does the same by itself.
    w.eSearch->setText(QStringLiteral("znowu nic"));
    QTest::mouseClick(w.SearchImg, Qt::LeftButton);
    QVERIFY(w.Label15->isVisible());
    QTRY_VERIFY(w.Label1->isVisible());
    QVERIFY(!w.Label15->isVisible());
    QVERIFY(!w.Timer1->isActive());
}

// The spinner and its text show while the walk runs when ajax-loader.gif is there, and stay
// hidden without it; either way they are gone once the search has finished.
void SearchTest::spinnerDuringTheWalk()
{
    for (const bool withFile : {true, false}) {
        MenuFixture f;
        if (withFile)
            f.disc.writeFile(QStringLiteral("cdmenu/ajax-loader.gif"), tinyGif());
        QVERIFY(start(f));
        f.form->setSearchSlice(0);
        bool running = false, spinnerShown = false, textShown = false;
        QString caption;
        QTimer::singleShot(0, f.form.get(), [&] {
            running = f.form->searchRunning();
            spinnerShown = f.form->spiner->isVisible() && !f.form->spiner->picture().isNull();
            textShown = f.form->spinertext->isVisible();
            caption = f.form->spinertext->caption();
        });
        f.form->eSearch->setText(QStringLiteral("edytor"));
        QTest::mouseClick(f.form->SearchImg, Qt::LeftButton);

        QVERIFY(running);
        QCOMPARE(spinnerShown, withFile);
        QCOMPARE(textShown, withFile);
        if (withFile)
            QCOMPARE(caption, QStringLiteral("Przeszukiwanie krążka..."));
        QVERIFY(!f.form->spiner->isVisible());
        QVERIFY(!f.form->spinertext->isVisible());
        QCOMPARE(f.treeLines().size(), 3);
    }
}

// Far more results than the old fixed table held: all of them are listed and each one shows
// its own program.
void SearchTest::everyResultIsListedAndSelectable()
{
    QString body;
    for (int i = 0; i < 1100; ++i)
        body += xml::item(program(QStringLiteral("Program %1").arg(i)));
    MenuFixture f;
    QVERIFY(start(f, xml::catalogue(xml::group(QStringLiteral("Wszystko"), body))));
    f.form->eSearch->setText(QStringLiteral("program"));
    enter(f);

    QCOMPARE(f.form->mainmenu->topLevelItem(0)->childCount(), 1100);
    QCOMPARE(f.form->itemTable().count(), 1100);
    for (const int i : {1000, 1099}) {
        f.click(f.form->mainmenu->topLevelItem(0)->child(i));
        QCOMPARE(f.form->tytul->caption(), QStringLiteral("Program %1").arg(i));
    }
}

// A click on the option's caption turns the archive option over; with the option on, the
// full search still finishes with its disc results.
void SearchTest::archiveOptionCaption()
{
    MenuFixture f;
    QVERIFY(start(f));
    f.form->Label13->show();
    QTest::mouseClick(f.form->Label13, Qt::LeftButton);
    QVERIFY(f.form->cbArchiwum->isChecked());
    f.form->eSearch->setText(QStringLiteral("edytor"));
    QTest::mouseClick(f.form->SearchImg, Qt::LeftButton);
    QCOMPARE(f.treeLines(), results({QStringLiteral("Alfa Edytor"), QStringLiteral("beta edytor")}));
    QTest::mouseClick(f.form->Label13, Qt::LeftButton);
    QVERIFY(!f.form->cbArchiwum->isChecked());
}

// ---------------------------------------------------------------------------------------------
// The quick search

void SearchTest::quickSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("one letter begins names, either case")
        << QStringLiteral("B")
        << QStringList{QStringLiteral("beta edytor"), QStringLiteral("Bliźniak")};
    QTest::newRow("one Polish letter begins names") << QStringLiteral("ż") << QStringList{QStringLiteral("żółw logo")};
    QTest::newRow("two letters anywhere")
        << QStringLiteral("yt") << QStringList{QStringLiteral("Alfa Edytor"), QStringLiteral("beta edytor")};
    QTest::newRow("names only, not descriptions") << QStringLiteral("grb") << QStringList{};
}

// Half a second after the first key release that changed the text, the names are searched.
void SearchTest::quickSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    MenuFixture f;
    QVERIFY(start(f));
    type(f, typed);
    QVERIFY(f.form->Timer2->isActive());
    QCOMPARE(f.form->Timer2->interval(), 500);
    QTRY_VERIFY(f.form->quickResultsShown);

    QVERIFY(!f.form->Timer2->isActive());
    QCOMPARE(f.form->lastSearchText, typed);
    if (found.isEmpty()) {
        QVERIFY(f.form->Label15->isVisible());
        QCOMPARE(f.treeLines().first(), QStringLiteral("Narzędzia"));
    } else {
        QCOMPARE(f.treeLines(), results(found));
        QCOMPARE(f.form->tytul->caption(), found.first());
        QVERIFY(f.form->Label14->isVisible());
    }
    QCOMPARE(f.form->statusText(), QStringLiteral("OK"));
    QVERIFY(!busyCursor());
}

// A field of blanks only is searched as the empty text: the catalogue and the notice.
void SearchTest::blanksOnlyGiveTheNotice()
{
    MenuFixture f;
    QVERIFY(start(f));
    const QStringList catalogueTree = f.treeLines();
    type(f, QStringLiteral("   "));
    QTRY_VERIFY(f.form->quickResultsShown);
    QCOMPARE(f.treeLines(), catalogueTree);
    QVERIFY(f.form->Label15->isVisible());
    QCOMPARE(f.form->lastSearchText, QStringLiteral("   "));

    // Enter on blanks does nothing either.
    enter(f);
    QCOMPARE(f.treeLines(), catalogueTree);
}

// Deleting the last character after quick results brings the catalogue back on the key
// release itself: no delay, no notice.
void SearchTest::emptyingTheFieldClosesQuickResults()
{
    MenuFixture f;
    QVERIFY(start(f));
    const QStringList catalogueTree = f.treeLines();
    type(f, QStringLiteral("a"));
    QTRY_VERIFY(f.form->quickResultsShown);
    QCOMPARE(f.treeLines(), results({QStringLiteral("Alfa Edytor")}));

    QTest::keyClick(f.form->eSearch, Qt::Key_Backspace);
    QCOMPARE(f.treeLines(), catalogueTree);
    QVERIFY(!f.form->quickResultsShown);
    QCOMPARE(f.form->lastSearchText, QString());
    QVERIFY(!f.form->Timer2->isActive());
    QVERIFY(f.form->Label1->isVisible());
    QVERIFY(!f.form->Label14->isVisible());
    QVERIFY(!f.form->Label15->isVisible());
}

// Changing the text and changing it back within the half second still searches when the
// timer fires, on the same text as before.
void SearchTest::changedAndChangedBackSearchesAgain()
{
    MenuFixture f;
    QVERIFY(start(f));
    type(f, QStringLiteral("yt"));
    QTRY_VERIFY(f.form->quickResultsShown);
    f.click(f.node(QStringLiteral("beta edytor")));
    QCOMPARE(f.form->tytul->caption(), QStringLiteral("beta edytor"));

    type(f, QStringLiteral("x"));
    QTest::keyClick(f.form->eSearch, Qt::Key_Backspace);
    QCOMPARE(f.form->eSearch->text(), QStringLiteral("yt"));
    QVERIFY(f.form->Timer2->isActive());
    QTRY_VERIFY(!f.form->Timer2->isActive());
    // The search ran again: its first result is selected once more.
    QCOMPARE(f.form->tytul->caption(), QStringLiteral("Alfa Edytor"));
    QCOMPARE(f.treeLines(), results({QStringLiteral("Alfa Edytor"), QStringLiteral("beta edytor")}));
}

// The header link closes either kind of results and keeps the quick-search bookkeeping;
// after a full search alone, emptying the field changes nothing.
void SearchTest::closingLinkAndEmptiedField()
{
    MenuFixture f;
    QVERIFY(start(f));
    const QStringList catalogueTree = f.treeLines();

    // Full results, closed by the link.
    f.form->eSearch->setText(QStringLiteral("edytor"));
    QTest::mouseClick(f.form->SearchImg, Qt::LeftButton);
    QVERIFY(f.form->Label14->isVisible());
    QTest::mouseClick(f.form->Label14, Qt::LeftButton);
    QCOMPARE(f.treeLines(), catalogueTree);
    QVERIFY(!f.form->Label14->isVisible());
    QVERIFY(f.form->Label1->isVisible());

    // Full results, then the field emptied with no quick search run: they stay.
    QTest::mouseClick(f.form->SearchImg, Qt::LeftButton);
    f.form->eSearch->selectAll();
    QTest::keyClick(f.form->eSearch, Qt::Key_Backspace);
    QCOMPARE(f.treeLines().first(), QStringLiteral("Wyniki wyszukiwania"));
    QVERIFY(f.form->Label14->isVisible());
    QTest::mouseClick(f.form->Label14, Qt::LeftButton);

    // Quick results, closed by the link: the bookkeeping stays, so emptying the field
    // afterwards rebuilds the catalogue once more.
    type(f, QStringLiteral("yt"));
    QTRY_VERIFY(f.form->quickResultsShown);
    QTest::mouseClick(f.form->Label14, Qt::LeftButton);
    QCOMPARE(f.treeLines(), catalogueTree);
    QVERIFY(f.form->quickResultsShown);
    QCOMPARE(f.form->lastSearchText, QStringLiteral("yt"));
    f.form->log(QStringLiteral("przed"));
    f.form->eSearch->selectAll();
    QTest::keyClick(f.form->eSearch, Qt::Key_Backspace);
    QCOMPARE(f.form->statusText(), QStringLiteral("OK"));
    QVERIFY(!f.form->quickResultsShown);
}

// Enter within half a second of typing runs the full search at once; when the timer fires,
// the quick search replaces the full results with its own. After that, Enter on the same
// text keeps the full results.
void SearchTest::enterBeforeTheQuickSearchTimer()
{
    MenuFixture f;
    QVERIFY(start(f));
    type(f, QStringLiteral("grb"));
    enter(f);
    QCOMPARE(f.treeLines(), results({QStringLiteral("Kalambur"), QStringLiteral("Zakopany")}));
    QVERIFY(f.form->Timer2->isActive());
    QTRY_VERIFY(f.form->quickResultsShown);
    QVERIFY(f.form->Label15->isVisible()); // names only: nothing

    enter(f);
    QCOMPARE(f.treeLines(), results({QStringLiteral("Kalambur"), QStringLiteral("Zakopany")}));
    QVERIFY(!f.form->Timer2->isActive());
}

// ---------------------------------------------------------------------------------------------
// The reader acting while a walk runs

void SearchTest::requestsDuringAWalk_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("finalTree"); // empty: the catalogue

    enum { Close, Empty, EnterAgain, Tick };
    QTest::newRow("close link, full search") << false << int(Close) << QStringList{};
    QTest::newRow("close link, quick search") << true << int(Close) << QStringList{};
    QTest::newRow("field emptied, quick search") << true << int(Empty) << QStringList{};
    QTest::newRow("Enter again with a new text")
        << false << int(EnterAgain) << results({QStringLiteral("Kalambur"), QStringLiteral("Zakopany")});
    QTest::newRow("timer tick during a full search")
        << false << int(Tick) << results({QStringLiteral("Alfa Edytor"), QStringLiteral("beta edytor")});
    QTest::newRow("timer tick during a quick search")
        << true << int(Tick) << results({QStringLiteral("Alfa Edytor"), QStringLiteral("beta edytor")});
}

// A request that arrives inside a running walk never touches the tree under it: the search
// finishes, then the request is answered as if it had arrived then.
void SearchTest::requestsDuringAWalk()
{
    QFETCH(bool, quick);
    QFETCH(int, action);
    QFETCH(QStringList, finalTree);
    enum { Close, Empty, EnterAgain, Tick };

    MenuFixture f;
    QVERIFY(start(f));
    const QStringList catalogueTree = f.treeLines();
    TForm1 &w = *f.form;
    w.setSearchSlice(0);

    // Results are on screen, so the link is visible during the next walk.
    w.eSearch->setText(QStringLiteral("edytor"));
    enter(f);
    QVERIFY(w.Label14->isVisible());

    int actedDuringWalk = 0;
    QTimer::singleShot(0, &w, [&] {
        if (!w.searchRunning())
            return;
        ++actedDuringWalk;
        switch (action) {
        case Close:
            QTest::mouseClick(w.Label14, Qt::LeftButton);
            break;
        case Empty:
            w.eSearch->selectAll();
            QTest::keyClick(w.eSearch, Qt::Key_Backspace);
            break;
        case EnterAgain:
            w.eSearch->setText(QStringLiteral("grb"));
            enter(f);
            break;
        case Tick:
            w.Timer2Timer();
            break;
        }
    });
    if (quick) {
        w.eSearch->setText(QStringLiteral("yt"));
        w.Timer2->stop();
        w.Timer2Timer();
    } else {
        w.eSearch->setText(QStringLiteral("edytor"));
        enter(f);
    }

    QCOMPARE(actedDuringWalk, 1);
    QVERIFY(!w.searchRunning());
    QCOMPARE(f.treeLines(), finalTree.isEmpty() ? catalogueTree : finalTree);
    QCOMPARE(w.Label14->isVisible(), !finalTree.isEmpty());
    QCOMPARE(w.Label1->isVisible(), finalTree.isEmpty());
    QCOMPARE(w.statusText(), QStringLiteral("OK"));
    QVERIFY(!busyCursor());
    QVERIFY(w.mainmenu->isVisible());
    QVERIFY(f.dialogs.errors.isEmpty());
    QCOMPARE(w.itemTable().count(), finalTree.isEmpty() ? 49 : finalTree.size() - 1);
}

// Closing the window during a walk stops the walk at its next pause: nothing waiting runs,
// no hourglass is left behind, and the window can be destroyed.
void SearchTest::closingTheWindowDuringAWalk()
{
    MenuFixture f;
    QVERIFY(start(f));
    TForm1 &w = *f.form;
    w.setSearchSlice(0);
    w.log(QStringLiteral("przed"));
    bool closedDuringWalk = false;
    QTimer::singleShot(0, &w, [&] {
        closedDuringWalk = w.searchRunning();
        enter(f); // would run once the search is over
        w.close();
    });
    w.eSearch->setText(QStringLiteral("edytor"));
    enter(f);

    QVERIFY(closedDuringWalk);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.searchRunning());
    QVERIFY(!busyCursor());
    QCOMPARE(w.statusText(), QStringLiteral("przed"));
    QVERIFY(!w.spinertext->isVisible());
    f.form.reset();
}

QTEST_MAIN(SearchTest)
#include "tst_search.moc"
