// Hover feedback on a fixture disc: colours and status texts while the pointer is over each
// control, the tooltips, and what a screen reader learns about the window.
#include "feedback/hover_texts.h"
#include "menu_fixture.h"
#include "shell/controls.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolTip>

namespace {

// The status texts several rows and tests expect. Each is compared whole, so a change to what the
// program writes in the status line has to be repeated here.
const QString webText = QStringLiteral("Kliknij aby otworzyć stronę WWW w domyślnej przeglądarce");
const QString installText = QStringLiteral("Kliknij aby rozpocząć instalację programu");
const QString runText = QStringLiteral("Kliknij aby uruchomić program");
const QString browseText = QStringLiteral("Kliknij aby otworzyć folder na krążku");
// The status line's text once the pointer has left a reacting control; most rows expect it back
// after `moveAway`, and `statusLineAnnounced` expects it before any move.
const QString ok = QStringLiteral("OK");
// Put into the status line before each move, so that a reaction that leaves it alone shows.
const QString untouched = QStringLiteral("(bez zmian)");
// A part of the window that no control covers while a program is shown.
const QPoint emptyPlace(720, 520);

// Two programs of one category: "Pełny" has every target and link, "Pusty" none.
void writeDisc(DiscBuilder &disc)
{
    // "Pełny" fills every field the panel reacts to: address, portal link, install, run and folder
    // targets, and a rating. Each control hovered on it shows its with-target colour and text.
    Entry full;
    full.name = QStringLiteral("Pełny");
    full.desc = QStringLiteral("Program ze wszystkim. Ma instalator, plik do uruchomienia i folder.");
    full.www = QStringLiteral("http://www.pelny.pl/");
    full.bitkwww = QStringLiteral("http://portal.example/pelny");
    full.install = QStringLiteral("\\inst\\setup.exe");
    full.run = QStringLiteral("\\inst\\pelny.exe");
    full.folder = QStringLiteral("\\inst");
    full.ocenared = QStringLiteral("6");
    // "Pusty" has only a name, a description and a rating. The install, run and folder controls on
    // it therefore show their no-target look, which several rows check.
    Entry bare;
    bare.name = QStringLiteral("Pusty");
    bare.desc = QStringLiteral("Bez celów.");
    bare.ocenared = QStringLiteral("4");
    // Both items sit in one group under the default category, so each is the other's only similar
    // program, and `similarLabels().front()` is always the other one.
    disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), xml::item(full) + xml::item(bare))));
}

// A point of `control` (in its own coordinates) where no other control lies over it.
QPoint uncoveredPoint(QWidget *form, QWidget *control)
{
    // Scans a grid of every third pixel, starting two pixels in from the top-left corner. It
    // returns the first point where `childAt` finds the control itself or one of its children
    // there. A point covered by a sibling would deliver the move to that sibling instead.
    const QRect area = control->rect();
    for (int y = area.top() + 2; y < area.bottom(); y += 3) {
        for (int x = area.left() + 2; x < area.right(); x += 3) {
            QWidget *hit = form->childAt(control->mapTo(form, QPoint(x, y)));
            if (hit == control || control->isAncestorOf(hit))
                return {x, y};
        }
    }
    // `qFatal` stops the whole run. A layout change that buries a control therefore fails at once,
    // instead of silently hovering something else.
    qFatal("%s is covered everywhere", qPrintable(control->objectName()));
}

// Moves the pointer as a reader would. Where the platform does not turn test moves into
// enter and leave events, they are sent by hand, leave first, as the window system does.
class Pointer {
public:
    // Holds the form by reference, so a `Pointer` must not outlive the `TForm1` it moves over.
    explicit Pointer(TForm1 &form) : form(form) {}

    // Moves to the first uncovered point of `control`. Events are then processed, so that an enter
    // the platform produced has arrived before `underMouse` is read.
    void moveTo(QWidget *control)
    {
        const QPoint at = uncoveredPoint(&form, control);
        QTest::mouseMove(control, at);
        QCoreApplication::processEvents();
        // `underMouse` true means the platform delivered the enter itself, together with the leave
        // of the control before. Nothing is sent by hand, and `byHand` records that.
        if (control->underMouse()) {
            byHand = false;
        } else {
            // Leave first, then enter, as a real move gives them. The enter carries the point in
            // the control's, the form's and global coordinates.
            sendLeave();
            QEnterEvent enter(at, control->mapTo(&form, at), control->mapToGlobal(at));
            QApplication::sendEvent(control, &enter);
            byHand = true;
        }
        // Remembered so that the next `moveTo` or `moveAway` can send the leave this control is
        // owed.
        current = control;
    }

    void moveAway()
    {
        // `emptyPlace` must lie on no child. Otherwise the move would enter some control, and the
        // rows' expected leave texts would not hold.
        QVERIFY(!form.childAt(emptyPlace));
        QTest::mouseMove(&form, emptyPlace);
        QCoreApplication::processEvents();
        // Runs after the events are processed. If the platform delivered a real leave, `byHand` is
        // false and no second leave reaches the control.
        sendLeave();
        current = nullptr;
    }

private:
    // Sends a leave only to a control whose enter was sent by hand; one entered by the platform
    // gets its leave from the platform. `byHand` is cleared in either case.
    void sendLeave()
    {
        if (current && byHand) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(current, &leave);
        }
        byHand = false;
    }

    TForm1 &form;
    // The control the pointer was last moved to, or nullptr after `moveAway` or before any move.
    QWidget *current = nullptr;
    // True only while `current` got a hand-made enter and still owes a leave.
    bool byHand = false;
};

// The tree's background where no node is drawn.
quint32 treeBackground(TForm1 &f)
{
    // Grabs the tree's viewport and reads one pixel at mid width, three rows above the bottom. The
    // pixel goes through `toBGR`, so it compares with the same quint32 numbers as `fontColor` in
    // the table.
    const QImage shot = f.mainmenu->viewport()->grab().toImage();
    return toBGR(QColor(shot.pixel(shot.width() / 2, shot.height() - 3)));
}

// The share of the selected node's row drawn in the selection's grey (0x808080, which the
// style shades a little).
double selectedRowGrey(TForm1 &f)
{
    // Counts pixels of the current item's row whose red, green and blue are equal and lie within 8
    // of 0x80. Example: a 200 by 18 row has 3600 pixels, so more than 1800 must be grey to pass
    // the 0.5 checks.
    const QImage shot = f.mainmenu->viewport()->grab().toImage();
    const QRect row = f.mainmenu->visualItemRect(f.mainmenu->currentItem());
    int grey = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            grey += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qAbs(qRed(p) - 0x80) <= 8;
        }
    }
    // Divides by the row's area. A row of zero width or height would divide by zero, so the tree
    // must have a current item.
    return double(grey) / (row.width() * row.height());
}

// The tree has no font colour, so its watched colour is read off the screen. Every other watched
// control is cast to `Label`, so the watched column may name only `Label` controls besides
// `mainmenu`.
quint32 colourOf(TForm1 &f, QWidget *watched)
{
    if (watched == f.mainmenu)
        return treeBackground(f);
    return static_cast<Label *>(watched)->fontColor();
}

// "similar" is no object name: it stands for the first similar-program label, or nullptr when the
// list is empty, which `QVERIFY(target)` then reports. Other names are looked up with `findChild`.
QWidget *control(TForm1 &f, const QString &name)
{
    if (name == QLatin1String("similar"))
        return f.similarLabels().empty() ? nullptr : f.similarLabels().front();
    return f.findChild<QWidget *>(name);
}

QAccessibleInterface *accessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

// Each test function builds its own `MenuFixture` and disc, so no window state carries over from
// one test to the next.
class HoverTest : public QObject {
    Q_OBJECT
private slots:
    void reactions_data();
    void reactions();
    void installPictureOntoItsLabel();
    void webLinkToPortalLink();
    void leaveByHiding();
    void tooltips();
    void accessibleNames();
    void statusLineAnnounced();
};

// One row per hovered control. It names the control that changes colour, both colours, whether a
// `Label` gets underlined, and the status text after entering and after leaving.
void HoverTest::reactions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("watched"); // the control whose colour changes, if any
    // Colours as quint32 values. In rows with no watched control they are 0 and never read.
    QTest::addColumn<quint32>("rest");
    QTest::addColumn<quint32>("hovered");
    // Checked only when the watched control is a `Label`; a leave must always take the underline
    // off again.
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<QString>("onEnter"); // the status text, or `untouched`
    QTest::addColumn<QString>("onLeave");

    const QString full = QStringLiteral("Pełny");
    const QString bare = QStringLiteral("Pusty");
    // An empty string in the watched column skips the colour checks, since `reactions` tests
    // `watched.isEmpty()`.
    const QString none;
    // Returns a pointer to the new row, so each line can stream its values through `*row(...)`.
    auto row = [](const char *tag) { return &QTest::newRow(tag); };

    *row("web address") << "FTP" << full << "FTP" << 0x844E01u << 0xD28002u << true << webText << ok;
    *row("portal link") << "Label3" << full << "Label3" << 0x844E01u << 0xD28002u << true << webText << ok;
    *row("install picture, target") << "instaluj" << full << "lInstaluj" << 0xFFFFFFu << 0xA2A2E8u << false
                                    << installText << ok;
    *row("install picture, no target") << "instaluj" << bare << "lInstaluj" << 0xA2A2E8u << 0xA2A2E8u << false
                                       << untouched << ok;
    *row("install caption, target") << "lInstaluj" << full << "lInstaluj" << 0xFFFFFFu << 0xA2A2E8u << false
                                    << installText << ok;
    *row("install caption, no target") << "lInstaluj" << bare << "lInstaluj" << 0xA2A2E8u << 0xA2A2E8u << false
                                       << untouched << ok;
    *row("run picture, target") << "uruchom" << full << "lUruchom" << 0xFFFFFFu << 0xA2A2E8u << false << runText
                                << ok;
    *row("run picture, no target") << "uruchom" << bare << "lUruchom" << 0x808080u << 0x808080u << false
                                   << untouched << ok;
    *row("run caption, target") << "lUruchom" << full << "lUruchom" << 0xFFFFFFu << 0xA2A2E8u << false << runText
                                << ok;
    *row("browse picture, target") << "folder" << full << "lFolder" << 0xFFFFFFu << 0xA2A2E8u << false
                                   << browseText << ok;
    *row("browse picture, no folder") << "folder" << bare << "lFolder" << 0xFFFFFFu << 0xFFFFFFu << false
                                      << browseText << ok;
    *row("browse caption, no folder") << "lFolder" << bare << "lFolder" << 0xFFFFFFu << 0xFFFFFFu << false
                                      << browseText << ok;
    *row("editors' stars") << "gwRedakcja" << full << none << 0u << 0u << false
                           << QStringLiteral("Ocena programu wg redakcji") << ok;
    *row("reader's stars") << "gwTwoja" << full << none << 0u << 0u << false
                           << QStringLiteral("Wybierz liczbę gwiazdek i kliknij aby przesłać ocenę do redakcji") << ok;
    *row("thumbnail") << "zrzut" << full << none << 0u << 0u << false << QStringLiteral("Kliknij aby powiększyć obrazek")
                      << ok;
    *row("enlargement") << "zoom" << full << none << 0u << 0u << false
                        << QStringLiteral("Kliknij aby zamknąć powiększony obrazek") << ok;
    *row("description") << "opis" << full << none << 0u << 0u << false << untouched << untouched;
    *row("tree, node selected") << "mainmenu" << full << "mainmenu" << 0xFFFFFFu << 0xE4E4E4u << false << untouched
                                << untouched;
    *row("search field") << "eSearch" << full << none << 0u << 0u << false
                         << QStringLiteral("Wpisz fragment nazwy lub opisu programu do odnalezienia") << ok;
    *row("search button") << "SearchImg" << full << none << 0u << 0u << false
                          << QStringLiteral("Kliknij aby rozpocząć wyszukiwanie") << ok;
    // The archive option and its caption show one shared text, so both rows take this one string.
    const QString archive =
        QStringLiteral("Zaznacz, aby przeszukać także archiwum płyt Bitrama. Takie wyszukiwanie może długo potrwać.");
    *row("archive option") << "cbArchiwum" << full << none << 0u << 0u << false << archive << ok;
    *row("archive option's caption") << "Label13" << full << none << 0u << 0u << false << archive << ok;
    *row("close results") << "Label14" << full << "Label14" << 0xFFFFFFu << 0x00FFFFu << false
                          << QStringLiteral("kliknij aby zamknąć listę wyników wyszukiwania") << ok;
    *row("similar program") << "similar" << full << "similar" << 0x844E01u << 0xD28002u << true
                            << QStringLiteral("Kliknij aby przejść do tego programu") << ok;
}

// Selects the row's program, moves the pointer away and then onto the control, then away again.
// After each step it checks the status line, the watched colour, the underline and the
// row-specific state.
void HoverTest::reactions()
{
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(QString, watched);
    QFETCH(quint32, rest);
    QFETCH(quint32, hovered);
    QFETCH(bool, underlined);
    QFETCH(QString, onEnter);
    QFETCH(QString, onLeave);

    MenuFixture menu;
    writeDisc(menu.disc);
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // Selecting by `setCurrentItem` refreshes the panel. The caption check confirms the row's
    // program is shown before any hover, since colours depend on its targets.
    f.mainmenu->setCurrentItem(menu.node(program));
    QCOMPARE(f.tytul->caption(), program);

    QWidget *target = control(f, name);
    QVERIFY(target);
    // The results link, the archive option and the enlargement are shown by other features.
    if (!target->isVisible()) {
        // These controls start hidden. They are shown and raised so that `uncoveredPoint` finds
        // them on top of whatever lies beneath.
        target->show();
        target->raise();
    }
    // The watched control may differ from the hovered one. Both install rows, for instance, watch
    // the caption `lInstaluj`, even when the picture `instaluj` is hovered.
    QWidget *colourOwner = watched.isEmpty() ? nullptr : control(f, watched);
    // Null for the tree and for rows without a watched control, so the underline checks skip
    // those.
    auto *label = qobject_cast<Label *>(colourOwner);

    Pointer pointer(f);
    pointer.moveAway();
    // Written after `moveAway`, whose own leave may have set the status line. `onEnter` can then
    // only match if the enter wrote it.
    f.log(untouched);
    if (colourOwner)
        QCOMPARE(colourOf(f, colourOwner), rest);

    pointer.moveTo(target);
    // `QTRY_COMPARE` waits, since the reaction may come through events still queued after the
    // move.
    QTRY_COMPARE(f.statusText(), onEnter);
    if (colourOwner)
        QCOMPARE(colourOf(f, colourOwner), hovered);
    if (label)
        QCOMPARE(label->font().underline(), underlined);
    if (target == f.mainmenu)
        QVERIFY(selectedRowGrey(f) > 0.5); // the selected node stays grey
    // With the description hovered, its whole text is selected. The check after leaving then shows
    // that leaving clears the selection.
    if (target == f.opis) {
        QTextCursor all = f.opis->textCursor();
        all.select(QTextCursor::Document);
        f.opis->setTextCursor(all);
    }

    // Reset once more, so that a leave which writes OK is told apart from one that writes nothing
    // (the description and tree rows).
    f.log(untouched);
    pointer.moveAway();
    QTRY_COMPARE(f.statusText(), onLeave);
    if (colourOwner)
        QCOMPARE(colourOf(f, colourOwner), rest);
    if (label)
        QVERIFY(!label->font().underline());
    if (target == f.mainmenu)
        QVERIFY(selectedRowGrey(f) > 0.5);
    // Applies to every row: no hover followed by a leave keeps a selection in the description.
    QVERIFY(!f.opis->textCursor().hasSelection());
}

// Moves straight from the install picture onto its caption. It checks the order of the status
// messages and that the caption stays in its hover colour.
void HoverTest::installPictureOntoItsLabel()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    Pointer pointer(f);
    pointer.moveAway();
    // The spy starts after `moveAway`, so messages from start-up and from the first move are not
    // counted.
    QSignalSpy status(f.StatusBar, &QStatusBar::messageChanged);

    pointer.moveTo(f.instaluj);
    pointer.moveTo(f.lInstaluj);
    // The picture's leave runs before the caption's enter.
    QTRY_COMPARE(status.size(), 3);
    // Picture's enter, picture's leave writing OK, caption's enter; three messages in that order.
    QCOMPARE(status.at(0).at(0).toString(), installText);
    QCOMPARE(status.at(1).at(0).toString(), ok);
    QCOMPARE(status.at(2).at(0).toString(), installText);
    // Still the hover colour: the picture's leave reset the caption, and the caption's own enter
    // set it again.
    QCOMPARE(f.lInstaluj->fontColor(), 0xA2A2E8u);

    pointer.moveAway();
    QTRY_COMPARE(f.statusText(), ok);
    QCOMPARE(f.lInstaluj->fontColor(), 0xFFFFFFu);
}

// Moves from the address link straight to the portal link. The first must return to its rest
// colour, stay bold and lose its underline, while the status keeps the text both share.
void HoverTest::webLinkToPortalLink()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    Pointer pointer(f);
    pointer.moveAway();

    pointer.moveTo(f.FTP);
    QTRY_COMPARE(f.FTP->fontColor(), 0xD28002u);
    pointer.moveTo(f.Label3);
    QTRY_COMPARE(f.Label3->fontColor(), 0xD28002u);
    QVERIFY(f.Label3->font().underline());
    QCOMPARE(f.FTP->fontColor(), 0x844E01u);
    QVERIFY(f.FTP->font().bold());
    QVERIFY(!f.FTP->font().underline());
    QCOMPARE(f.statusText(), webText);
}

// A control hidden under the pointer (the results link hides itself when clicked) loses its
// hover colour, so it does not come back yellow with the next results.
void HoverTest::leaveByHiding()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // The results link starts hidden and is shown by hand, as the search would show it.
    f.Label14->show();
    Pointer pointer(f);
    pointer.moveAway();
    pointer.moveTo(f.Label14);
    QTRY_COMPARE(f.Label14->fontColor(), 0x00FFFFu);

    // Hidden while under the pointer, with no mouse move at all. The status line and the colour
    // must still return to their rest values.
    f.Label14->hide();
    QTRY_COMPARE(f.statusText(), ok);
    QCOMPARE(f.Label14->fontColor(), 0xFFFFFFu);
}

// Tooltips show only where they explain something; hints that hold a link or a target stay
// hidden.
void HoverTest::tooltips()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // The enlargement is shown so that its tooltip can be asked for.
    f.zoom->show();
    // With the shared disc there is exactly one similar link, whose tooltip the map expects.
    QCOMPARE(f.similarLabels().size(), size_t(1));
    // These three hold a link or a target in their hints, yet the loop below expects no tooltip
    // from them.
    QVERIFY(!f.FTP->hint().isEmpty() && !f.Label3->hint().isEmpty() && !f.lInstaluj->hint().isEmpty());

    const QMap<QWidget *, QString> expected{
        {f.zrzut, QStringLiteral("Kliknij aby powiększyć obrazek.")},
        {f.zoom, QStringLiteral("Kliknij aby zamknąć powiększony obrazek.")},
        {f.SearchImg, QStringLiteral("Szukaj programu na krążku")},
        {f.similarLabels().front(), QStringLiteral("Bez celów....")},
    };
    // Sends the help event the platform sends after a pause, at the control's centre, and reads
    // `QToolTip`. A control that shows no tooltip gives an empty string.
    const auto askForTooltip = [&](QWidget *w) {
        const QPoint at = w->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    // Everything else first, while no tooltip is up.
    for (QWidget *w : f.findChildren<QWidget *>()) {
        // Only visible controls are asked; hidden ones cannot get a help event from a real
        // pointer.
        if (w->isVisible() && !expected.contains(w))
            QVERIFY2(askForTooltip(w).isEmpty(), qPrintable(w->objectName()));
    }
    // `QMap` orders its keys by pointer, so the order of these four is arbitrary. Each must still
    // show exactly its own text.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(askForTooltip(it.key()), it.value());
}

void HoverTest::accessibleNames()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // Controls that other features show are shown here, so that the name check and the table below
    // cover them too.
    for (QWidget *hidden : std::initializer_list<QWidget *>{f.zoom, f.Label14, f.cbArchiwum, f.Label13})
        hidden->show();

    // Pictures that only decorate: a screen reader passes over them.
    const QList<QWidget *> decoration{f.toplogo, f.background, f.bgr, f.Image1, f.Image2, f.Image3, f.flaga, f.spiner};
    // `QAccessible::Graphic` is the role expected of every purely decorative picture listed here.
    for (QWidget *w : decoration)
        QCOMPARE(accessible(w)->role(), QAccessible::Graphic);

    // Every other control a reader can see has a name (the rating sender lies outside the
    // window and shows nothing).
    for (QWidget *w : f.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only direct children that are visible and overlap the form's rectangle. Controls placed
        // outside the window, such as the rating sender, are passed over.
        if (w->isVisible() && !decoration.contains(w) && f.rect().intersects(w->geometry()))
            QVERIFY2(!accessible(w)->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
    }

    // One control's expected role, name and description. A null description skips the description
    // check.
    struct Expected {
        QWidget *control;
        QAccessible::Role role;
        QString name;
        QString description;
    };
    // The editors' stars read "3 z 5" because the entry's rating 6 is in half stars. The address
    // link is named by the whole address, not its shortened caption.
    const Expected expected[] = {
        {f.instaluj, QAccessible::Button, QStringLiteral("Instaluj"), installText},
        {f.folder, QAccessible::Button, QStringLiteral("Przeglądaj"), browseText},
        {f.gwRedakcja, QAccessible::Graphic, QStringLiteral("Ocena programu wg redakcji"), QStringLiteral("3 z 5")},
        {f.zoom, QAccessible::Button, QStringLiteral("Kliknij aby zamknąć powiększony obrazek"), QString()},
        {f.SearchImg, QAccessible::Button, QStringLiteral("Szukaj programu na krążku"),
         QStringLiteral("Kliknij aby rozpocząć wyszukiwanie")},
        {f.lInstaluj, QAccessible::Link, QStringLiteral("Instaluj"), installText},
        {f.FTP, QAccessible::Link, QStringLiteral("http://www.pelny.pl/"), webText},
        {f.similarLabels().front(), QAccessible::Link, QStringLiteral("Pusty"), QStringLiteral("Bez celów....")},
        {f.eSearch, QAccessible::EditableText, QStringLiteral("Wpisz fragment nazwy lub opisu programu do odnalezienia"),
         QString()},
        {f.cbArchiwum, QAccessible::CheckBox, QStringLiteral("Szukaj także w archiwum"),
         QStringLiteral("Zaznacz, aby przeszukać także archiwum płyt Bitrama. Takie wyszukiwanie może długo potrwać.")},
        {f.Label14, QAccessible::Link, QStringLiteral("Zamknij wyniki wyszukiwania"),
         QStringLiteral("kliknij aby zamknąć listę wyników wyszukiwania")},
        {f.mainmenu, QAccessible::Tree, QStringLiteral("Lista programów na krążku"), QString()},
    };
    for (const Expected &e : expected) {
        QAccessibleInterface *iface = accessible(e.control);
        QCOMPARE(iface->role(), e.role);
        QCOMPARE(iface->text(QAccessible::Name), e.name);
        // `isNull` tells `QString()` (do not check) from a set but empty string, which would be
        // compared.
        if (!e.description.isNull())
            QCOMPARE(iface->text(QAccessible::Description), e.description);
    }

    // The editors' rating is read out as the stars show it.
    const std::pair<int, QString> spoken[] = {{0, "0 z 5"}, {7, "3,5 z 5"}, {10, "5 z 5"}, {11, ""}, {-1, ""}};
    // Half stars: 7 gives "3,5 z 5" with a decimal comma. 11 and -1 fall outside 0 to 10 and give
    // an empty string.
    for (const auto &[halfStars, text] : spoken)
        QCOMPARE(hover::spokenStars(halfStars), text);

    // A screen reader presses a similar-program link as a click would.
    QAccessibleActionInterface *link = accessible(f.similarLabels().front())->actionInterface();
    // A null action interface would mean the link offers no action to a screen reader at all.
    QVERIFY(link);
    QCOMPARE(link->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    link->doAction(QAccessibleActionInterface::pressAction());
    // After the press, the caption shows the similar program "Pusty", as a click would leave it.
    QCOMPARE(f.tytul->caption(), QStringLiteral("Pusty"));
}

// The status line's accessible name is its text, which Qt reports as a name change each time
// the text changes.
void HoverTest::statusLineAnnounced()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    QAccessibleInterface *status = accessible(f.StatusBar);
    QCOMPARE(status->role(), QAccessible::StatusBar);
    // Before any hover, the status bar's accessible name is the start text OK.
    QCOMPARE(status->text(QAccessible::Name), ok);

    Pointer pointer(f);
    pointer.moveAway();
    pointer.moveTo(f.lUruchom);
    // `QTRY_COMPARE` waits for the hover's status text to arrive through the event queue.
    QTRY_COMPARE(status->text(QAccessible::Name), runText);
}

// Expands to a `main` that creates the application object the widgets need and runs every private
// slot.
QTEST_MAIN(HoverTest)
#include "tst_hover.moc"
