// The install, run and browse buttons, the web links, the banner and the enlarged screenshot,
// on fixture discs with a recording launcher.
#include "actions/action_rules.h"
#include "menu_fixture.h"
#include "shell/controls.h"
#include "shell/paths.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QStatusBar>

namespace {

// The status text the buttons test logs before each click. Rows expect it back when nothing is
// requested or the request fails.
const QString hover = QStringLiteral("Kliknij aby rozpocząć instalację programu");

// Clicks whatever control the reader's pointer reaches at a point of the window.
QWidget *clickAt(QWidget *window, QPoint at)
{
    // childAt returns the deepest visible control at the point, so a control lying under another
    // is not hit. The clicked widget is returned so a test can check where the click landed.
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
    return target;
}

// True when the control a reader's pointer reaches at `at` is `control` or lies inside it.
bool reaches(QWidget *window, QPoint at, const QWidget *control)
{
    // Walking up through the parents lets a point on any child of `control` count as reaching it.
    for (const QWidget *w = window->childAt(at); w; w = w->parentWidget()) {
        if (w == control)
            return true;
    }
    return false;
}

// A disc with one group holding the given programs; the first program is selected at start.
bool startWith(MenuFixture &menu, const QList<Entry> &entries)
{
    // Every entry becomes an item of the single group "Grupa", which
    // thumbnailClickOutsideTheEntryView later finds by that caption.
    QString items;
    for (const Entry &e : entries)
        items += xml::item(e);
    menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), items)));
    return menu.start();
}

Entry program(const QString &name)
{
    // Only the name is set, so the entry has no install, run, folder, address or screenshot unless
    // a test fills one in.
    Entry e;
    e.name = name;
    return e;
}

QStringList withBase(QStringList lines, const QString &base)
{
    // Expected calls are written with {base} because the fixture disc's folder is only known at
    // run time.
    for (QString &line : lines)
        line.replace(QLatin1String("{base}"), base);
    return lines;
}

// JPEG keeps solid colours only approximately.
bool near(QRgb pixel, const QColor &colour, int tolerance = 16)
{
    // Each channel is compared on its own. For example, (210, 25, 40) is near (200, 30, 30), since
    // the differences 10, 5 and 10 are all within 16.
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

void pressEsc(QWidget *window)
{
    // The key goes to the focused control when there is one, as a real key press would, so the
    // window's Esc handling is exercised through that control.
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, Qt::Key_Escape);
}

// The three colours differ by about 170 in two channels, so near() with its tolerance of 16 cannot
// confuse them with each other or with black.
const QColor red(200, 30, 30);
const QColor blue(30, 30, 200);
const QColor green(30, 200, 30);

} // namespace

class ActionsTest : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void pictureAndCaptionDoTheSame_data();
    void pictureAndCaptionDoTheSame();
    void rootBaseFolders_data();
    void rootBaseFolders();

    void webLinks_data();
    void webLinks();
    void banner_data();
    void banner();

    void centredOffset_data();
    void centredOffset();
    void enlargementPlacement_data();
    void enlargementPlacement();
    void enlargementCoversTheWindowButTheStatusBar();
    void repeatedEnlargementsAndEscTwice();
    void screenshotsThatCannotBeEnlarged_data();
    void screenshotsThatCannotBeEnlarged();
    void thumbnailClickOutsideTheEntryView();
};

void ActionsTest::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("files");  // below the base folder; a trailing "/" makes a folder
    QTest::addColumn<bool>("accept");        // the system's answer to the request
    QTest::addColumn<QStringList>("calls");  // {base} stands for the base folder
    QTest::addColumn<QString>("during");     // the status line while the request is made
    QTest::addColumn<QString>("after");      // the status line after the click
    QTest::addColumn<bool>("errorBox");

    // A request the system accepts is followed by "minimise". Rows where the request is refused
    // expect the call alone.
    const QStringList setup{QStringLiteral("Programy/Setup.exe")};
    const QStringList openSetup{QStringLiteral("open {base}/Programy/Setup.exe"), QStringLiteral("minimise")};
    const QString installing = QStringLiteral("Rozpoczynanie instalacji...");
    const QString unpacking = QStringLiteral("PeaZip - rozpakowywanie...");
    const QString starting = QStringLiteral("Rozpoczynanie uruchamiania...");
    const QString ok = QStringLiteral("OK");
    const QStringList none;

    QTest::newRow("install, no leading backslash")
        << "install" << "Programy\\Setup.exe" << setup << true << openSetup << installing << ok << false;
    QTest::newRow("install, leading backslash")
        << "install" << "\\Programy\\Setup.exe" << setup << true << openSetup << installing << ok << false;
    QTest::newRow("install, doubled backslashes in the middle")
        << "install" << "Programy\\\\Setup.exe" << setup << true << openSetup << installing << ok << false;
    QTest::newRow("install, letter case other than the disc's")
        << "install" << "PROGRAMY\\setup.EXE" << setup << true << openSetup << installing << ok << false;

    const QStringList unpackerAnd{QStringLiteral("cdmenu/PeaZip/peazip")};
    // These rows expect .zip in any letter case, and .rar, to go to the unpacker under cdmenu with
    // -ext2tofolder and the quoted full path, provided the unpacker file exists on the disc.
    for (const char *name : {"a.zip", "a.Zip", "a.ZIP", "a.rar"}) {
        const QString target = QLatin1String(name);
        QTest::newRow(qPrintable(QStringLiteral("install, archive ") + target))
            << "install" << target << (unpackerAnd + QStringList{target}) << true
            << QStringList{QStringLiteral("start {base}/cdmenu/PeaZip/peazip -ext2tofolder \"{base}/%1\"").arg(target),
                           QStringLiteral("minimise")}
            << unpacking << ok << false;
    }
    // Only the last extension counts: a.zip.exe, a.7z and a bare "zip" are opened as ordinary
    // programs with the install status.
    for (const char *name : {"a.zip.exe", "a.7z", "zip"}) {
        const QString target = QLatin1String(name);
        QTest::newRow(qPrintable(QStringLiteral("install, not an archive: ") + target))
            << "install" << target << (unpackerAnd + QStringList{target}) << true
            << QStringList{QStringLiteral("open {base}/%1").arg(target), QStringLiteral("minimise")} << installing
            << ok << false;
    }
    // Without the unpacker file the archive is opened directly, yet the status line still shows
    // the unpacking text while the request is made.
    QTest::newRow("install, archive without a native unpacker")
        << "install" << "a.zip" << QStringList{QStringLiteral("a.zip")} << true
        << QStringList{QStringLiteral("open {base}/a.zip"), QStringLiteral("minimise")} << unpacking << ok << false;
    // A missing target makes no request. The status line keeps the hover text, and one error box
    // names the target.
    QTest::newRow("install, missing target") << "install" << "Programy\\Brak.exe" << setup << true << none << hover
                                             << hover << true;
    // A refused request has no "minimise". The status line goes back to the hover text, and one
    // error box appears.
    QTest::newRow("install, refused") << "install" << "Programy\\Setup.exe" << setup << false
                                      << QStringList{QStringLiteral("open {base}/Programy/Setup.exe")} << installing
                                      << hover << true;
    QTest::newRow("install, unpacker refused")
        << "install" << "a.zip" << (unpackerAnd + QStringList{QStringLiteral("a.zip")}) << false
        << QStringList{QStringLiteral("start {base}/cdmenu/PeaZip/peazip -ext2tofolder \"{base}/a.zip\"")}
        << unpacking << hover << true;
    // An empty target makes no request and shows no error.
    QTest::newRow("install, empty target") << "install" << "" << setup << true << none << hover << hover << false;

    QTest::newRow("run") << "run" << "\\Programy\\Setup.exe" << setup << true << openSetup << starting << ok
                         << false;
    QTest::newRow("run, missing target") << "run" << "Gra.exe" << setup << true << none << hover << hover << true;
    QTest::newRow("run, refused") << "run" << "Programy\\Setup.exe" << setup << false
                                  << QStringList{QStringLiteral("open {base}/Programy/Setup.exe")} << starting
                                  << hover << true;
    QTest::newRow("run, empty target") << "run" << "" << setup << true << none << hover << hover << false;

    const QStringList folder{QStringLiteral("Programy/Gra/")};
    const QStringList openFolder{QStringLiteral("open {base}/Programy/Gra"), QStringLiteral("minimise")};
    // Browse rows expect the hover text both during and after, so opening a folder shows no status
    // message of its own. Separators around the target are dropped, as the next row checks.
    QTest::newRow("browse") << "browse" << "Programy\\Gra" << folder << true << openFolder << hover << hover << false;
    QTest::newRow("browse, separators around") << "browse" << "\\Programy\\Gra\\" << folder << true << openFolder
                                               << hover << hover << false;
    QTest::newRow("browse, missing folder") << "browse" << "Programy\\Inna" << folder << true << none << hover
                                            << hover << true;
    QTest::newRow("browse, refused") << "browse" << "Programy\\Gra" << folder << false
                                     << QStringList{QStringLiteral("open {base}/Programy/Gra")} << hover << hover
                                     << true;
    QTest::newRow("browse, empty target") << "browse" << "" << folder << true << none << hover << hover << false;
}

void ActionsTest::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QStringList, files);
    QFETCH(bool, accept);
    QFETCH(QStringList, calls);
    QFETCH(QString, during);
    QFETCH(QString, after);
    QFETCH(bool, errorBox);

    MenuFixture menu;
    // Entries are relative to the disc's base folder: paths ending in "/" become folders, and
    // anything else becomes a one-byte file.
    for (const QString &file : files) {
        if (file.endsWith(u'/'))
            QVERIFY(QDir(menu.disc.base()).mkpath(file));
        else
            menu.disc.writeFile(file, "x");
    }
    // The conditional assignment below puts the target into whichever of install, run or folder
    // matches the tested button.
    Entry e = program(QStringLiteral("Program"));
    (button == QLatin1String("install") ? e.install : button == QLatin1String("run") ? e.run : e.folder) = target;
    QVERIFY(startWith(menu, {e}));

    TForm1 &form = *menu.form;
    // The caption label is clicked here; pictureAndCaptionDoTheSame checks that the picture
    // reaches the same action.
    Label *caption = button == QLatin1String("install") ? form.lInstaluj
                     : button == QLatin1String("run")   ? form.lUruchom
                                                        : form.lFolder;
    QVERIFY(caption->isVisible());
    form.log(hover); // as the pointer over the button leaves it
    QStringList seen;
    menu.launcher.accept = accept;
    // Each request's status text is recorded as it arrives, before the launcher answers. This is
    // the only point where the "during" text can be seen, because the window changes the status
    // once the answer comes back.
    menu.launcher.onRequest = [&] { seen << form.statusText(); };

    clickAt(&form, caption->geometry().center());

    const QString base = menu.disc.base();
    // Rows without a request skip the check on `seen`, since onRequest never runs for them.
    QCOMPARE(menu.launcher.calls, withBase(calls, base));
    if (!calls.isEmpty())
        QCOMPARE(seen, QStringList{during});
    QCOMPARE(form.statusText(), after);
    // Every request, open or start, must name the disc's base folder with a trailing separator, in
    // native form, as its working folder.
    for (const QString &folder : menu.launcher.workingFolders)
        QCOMPARE(folder, QDir::toNativeSeparators(base + u'/'));
    QCOMPARE(menu.dialogs.errors.size(), errorBox ? 1 : 0);
    if (errorBox)
        QVERIFY2(menu.dialogs.errors.first().contains(target), qPrintable(menu.dialogs.errors.first()));
    for (const ProgramStart &start : menu.launcher.starts) // a POSIX program gets the parameters one by one
        QCOMPARE(start.arguments, (QStringList{QStringLiteral("-ext2tofolder"), base + u'/' + target}));
}

void ActionsTest::pictureAndCaptionDoTheSame_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("call");
    // Each action has a picture (lower-case name) and a caption (name starting with "l"), and both
    // must give the same call followed by "minimise".
    QTest::newRow("Instaluj picture") << "instaluj" << "open {base}/setup.exe";
    QTest::newRow("Instaluj caption") << "lInstaluj" << "open {base}/setup.exe";
    QTest::newRow("Uruchom picture") << "uruchom" << "open {base}/gra.exe";
    QTest::newRow("Uruchom caption") << "lUruchom" << "open {base}/gra.exe";
    QTest::newRow("Przeglądaj picture") << "folder" << "open {base}/Programy";
    QTest::newRow("Przeglądaj caption") << "lFolder" << "open {base}/Programy";
}

void ActionsTest::pictureAndCaptionDoTheSame()
{
    QFETCH(QString, control);
    QFETCH(QString, call);
    MenuFixture menu;
    menu.disc.writeFile(QStringLiteral("setup.exe"), "x");
    menu.disc.writeFile(QStringLiteral("gra.exe"), "x");
    QVERIFY(QDir(menu.disc.base()).mkpath(QStringLiteral("Programy")));
    Entry e = program(QStringLiteral("Program"));
    e.install = QStringLiteral("setup.exe");
    e.run = QStringLiteral("gra.exe");
    e.folder = QStringLiteral("Programy");
    QVERIFY(startWith(menu, {e}));

    auto *widget = menu.form->findChild<QWidget *>(control);
    QVERIFY(widget);
    // A picture is clicked beside its caption, where nothing lies over it.
    const QPoint at = qobject_cast<Label *>(widget) ? widget->geometry().center() : widget->geometry().topLeft() + QPoint(8, 8);
    // Comparing the returned widget checks that the click landed on the named control and not on
    // something lying over it.
    QCOMPARE(clickAt(menu.form.get(), at), widget);
    QCOMPARE(menu.launcher.calls, withBase({call, QStringLiteral("minimise")}, menu.disc.base()));
}

void ActionsTest::rootBaseFolders_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    // "D:" stands for a drive root and "" for the file-system root. Either way, join must give
    // exactly one separator between the root and the target.
    QTest::newRow("drive root, leading backslash") << "D:" << "\\Programy\\setup.exe" << "D:/Programy/setup.exe";
    QTest::newRow("drive root, no leading backslash") << "D:" << "Programy\\setup.exe" << "D:/Programy/setup.exe";
    QTest::newRow("file-system root, leading backslash") << "" << "\\tmp" << "/tmp";
    QTest::newRow("file-system root, no leading backslash") << "" << "tmp" << "/tmp";
}

void ActionsTest::rootBaseFolders()
{
    QFETCH(QString, base);
    QFETCH(QString, target);
    QFETCH(QString, path);
    // Exactly one separator after the root, whichever way the catalogue writes the target.
    QCOMPARE(paths::join(base, target), QDir::toNativeSeparators(path));
#ifndef Q_OS_WIN
    // Only the empty base goes on to drive the window, and only outside Windows, where "/" is the
    // root.
    if (!base.isEmpty())
        return;
    // A menu at the file system's root opens its folders there.
    FakeDialogs dialogs;
    RecordingLauncher launcher;
    // The executable lies directly in "/", so the expected working folder is "/" itself rather
    // than a doubled separator.
    TForm1 form(QStringLiteral("/bitrama-dvd"), launcher, dialogs);
    form.lFolder->setHint(target);
    // folderClick is called directly with the hint set, without a catalogue or a shown window.
    form.folderClick(form.lFolder);
    QCOMPARE(launcher.calls, (QStringList{QStringLiteral("open ") + path, QStringLiteral("minimise")}));
    QCOMPARE(launcher.workingFolders, QStringList{QStringLiteral("/")});
    QVERIFY(dialogs.errors.isEmpty());
#endif
}

void ActionsTest::webLinks_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("opened"); // empty: nothing is opened
    QTest::newRow("no scheme") << "www.example.pl" << "http://www.example.pl";
    QTest::newRow("http") << "http://www.example.pl/program" << "http://www.example.pl/program";
    QTest::newRow("HTTPS in capitals") << "HTTPS://www.Example.pl/Strona" << "https://www.example.pl/Strona";
    QTest::newRow("http:// in the middle")
        << "www.example.pl/?r=http://inny.pl" << "http://www.example.pl/?r=http://inny.pl";
    QTest::newRow("host and port") << "www.example.pl:8080/a" << "http://www.example.pl:8080/a";
    QTest::newRow("blanks around") << " www.example.pl " << "http://www.example.pl";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("file:") << "file:///etc/passwd" << "";
    QTest::newRow("javascript:") << "javascript:alert(1)" << "";
    QTest::newRow("mailto:") << "mailto:redakcja@example.pl" << "";
    QTest::newRow("program path") << "C:\\Windows\\notepad.exe" << "";
    QTest::newRow("program on the disc") << "Programy\\setup.exe" << "";
    QTest::newRow("blank inside") << "www.example .pl" << "";
}

void ActionsTest::webLinks()
{
    QFETCH(QString, hint);
    QFETCH(QString, opened);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.www = hint;
    // Both fields get the same hint, so the program's link (FTP) and the portal's link (Label3)
    // are checked against one expectation.
    e.bitkwww = hint;
    QVERIFY(startWith(menu, {e}));
    TForm1 &form = *menu.form;
    // When a link is hidden or has an empty caption, which can happen for hints that open nothing,
    // its handler is called directly so the rule is still checked.
    const QStringList expected =
        opened.isEmpty() ? QStringList() : QStringList{QStringLiteral("url ") + opened, QStringLiteral("minimise")};

    // The program's own address, clicked where the reader sees it.
    if (form.FTP->isVisible() && !form.FTP->caption().isEmpty())
        QCOMPARE(clickAt(&form, form.FTP->geometry().center()), form.FTP);
    else
        form.FTPClick(form.FTP);
    QCOMPARE(menu.launcher.calls, expected);

    // The portal's link reads its own hint the same way.
    menu.launcher.calls.clear();
    if (form.Label3->isVisible())
        QCOMPARE(clickAt(&form, form.Label3->geometry().center()), form.Label3);
    else
        form.Label3Click(form.Label3);
    QCOMPARE(menu.launcher.calls, expected);
    QVERIFY(menu.dialogs.errors.isEmpty());

    // A browser that does not start is reported, and the window stays.
    if (!opened.isEmpty()) {
        // With the browser refusing, the url call is still made but no "minimise" follows, and
        // exactly one error box appears.
        menu.launcher.calls.clear();
        menu.launcher.accept = false;
        form.FTPClick(form.FTP);
        QCOMPARE(menu.launcher.calls, QStringList{QStringLiteral("url ") + opened});
        QCOMPARE(menu.dialogs.errors.size(), 1);
    }
}

void ActionsTest::banner_data()
{
    QTest::addColumn<bool>("movie");
    QTest::newRow("still picture only") << false;
    QTest::newRow("with baner.swf") << true;
}

void ActionsTest::banner()
{
    QFETCH(bool, movie);
    MenuFixture menu;
    // The same checks hold with or without baner.swf, so the presence of that file does not change
    // the still picture or raise an error.
    if (movie)
        menu.disc.writeFile(QStringLiteral("cdmenu/baner.swf"), "FWS\x09 not a movie player's file");
    QVERIFY(startWith(menu, {program(QStringLiteral("Program"))}));
    TForm1 &form = *menu.form;
    QVERIFY(menu.dialogs.errors.isEmpty());
    QVERIFY(form.Image3->isVisible());
    // The catcher is a strip 276 by 13 along the top edge from x 817. The still picture covers
    // what lies below it, so (880, 60) hits the picture while (817, 6) hits the catcher.
    QCOMPARE(form.lClicktest->geometry(), QRect(817, 0, 276, 13));
    form.log(QStringLiteral("przed"));

    // The still picture lies over the click catcher: a click on it opens nothing.
    QCOMPARE(clickAt(&form, QPoint(880, 60)), form.Image3);
    QVERIFY(menu.launcher.calls.isEmpty());

    // Where the catcher shows, it opens the sponsor's page and leaves the window as it is.
    const QStringList sponsor{QStringLiteral("url http://www.nimbus-hosting.pl/")};
    QCOMPARE(clickAt(&form, QPoint(817, 6)), form.lClicktest);
    QCOMPARE(menu.launcher.calls, sponsor);
    menu.launcher.calls.clear();
    // Calling reklamaClick directly opens the same sponsor address as clicking the catcher.
    form.reklamaClick(form.reklama);
    QCOMPARE(menu.launcher.calls, sponsor);
    // The status text logged before the clicks is unchanged, and no "minimise" was recorded, so
    // the window stays as it was.
    QCOMPARE(form.statusText(), QStringLiteral("przed"));
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void ActionsTest::centredOffset_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("offset");
    // With a client area of 943 by 631, offsets are half the difference, with halves rounded to
    // the even neighbour. For 800 by 600, 143/2 = 71.5 gives 72 and 31/2 = 15.5 gives 16. For 942
    // by 628, 0.5 gives 0 and 1.5 gives 2. For 1001 by 700, -34.5 gives -34.
    QTest::newRow("800 x 600: halves to even") << QSize(800, 600) << QPoint(72, 16);
    QTest::newRow("client size") << QSize(943, 631) << QPoint(0, 0);
    QTest::newRow("wider and taller") << QSize(1001, 700) << QPoint(-29, -34);
    QTest::newRow("one pixel") << QSize(1, 1) << QPoint(471, 315);
    QTest::newRow("halves down to even") << QSize(942, 628) << QPoint(0, 2);
}

void ActionsTest::centredOffset()
{
    QFETCH(QSize, picture);
    QFETCH(QPoint, offset);
    QCOMPARE(actions::centredOffset(QSize(943, 631), picture), offset);
}

void ActionsTest::enlargementPlacement_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("drawn"); // the part of the window the picture covers
    // For the 1001 by 500 picture, the drawn part is clipped to the window's 943 columns from x 0,
    // and y is (631 - 500)/2 = 65.5, which rounds to 66.
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(72, 16, 800, 600);
    QTest::newRow("client size") << QSize(943, 631) << QRect(0, 0, 943, 631);
    QTest::newRow("wider than the client") << QSize(1001, 500) << QRect(0, 66, 943, 500);
}

void ActionsTest::enlargementPlacement()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, drawn);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    // The thumbnail name "\duzy.jpg" is expected to find its enlargement at cdmenu/big/duzy.jpg.
    e.small = QStringLiteral("\\duzy.jpg");
    menu.disc.writeJpeg(QStringLiteral("cdmenu/big/duzy.jpg"), picture.width(), picture.height(), red);
    QVERIFY(startWith(menu, {e}));
    TForm1 &form = *menu.form;

    QCOMPARE(clickAt(&form, form.zrzut->geometry().center()), form.zrzut);
    QVERIFY(form.zoom->isVisible());
    // The zoom view always covers the whole client area, and its picture is the client size
    // whatever the file's size.
    QCOMPARE(form.zoom->geometry(), form.rect());
    const QImage shown = form.zoom->picture();
    QCOMPARE(shown.size(), QSize(943, 631));
    for (const QPoint corner : {drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(), drawn.bottomRight()})
        QVERIFY2(near(shown.pixel(corner), red), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    // Black just outside each edge that lies inside the window.
    const QRect window(0, 0, 943, 631);
    // These points lie one pixel beyond the drawn area: diagonally up-left, diagonally down-right,
    // directly above and directly left. Points that fall outside the window, such as (-1, -1) for
    // a client-size picture, are skipped.
    for (const QPoint outside : {drawn.topLeft() - QPoint(1, 1), drawn.bottomRight() + QPoint(1, 1),
                                 drawn.topLeft() + QPoint(0, -1), drawn.topLeft() + QPoint(-1, 0)}) {
        if (window.contains(outside))
            QCOMPARE(shown.pixel(outside), qRgb(0, 0, 0));
    }
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void ActionsTest::enlargementCoversTheWindowButTheStatusBar()
{
    MenuFixture menu;
    Entry first = program(QStringLiteral("Pierwszy"));
    first.small = QStringLiteral("\\a.jpg");
    menu.disc.writeJpeg(QStringLiteral("cdmenu/big/a.jpg"), 943, 631, red);
    QVERIFY(startWith(menu, {first, program(QStringLiteral("Drugi")), program(QStringLiteral("Trzeci"))}));
    TForm1 &form = *menu.form;
    const std::vector<Label *> similar = form.similarLabels();
    QVERIFY(!similar.empty());

    clickAt(&form, form.zrzut->geometry().center());
    QVERIFY(form.zoom->isVisible());
    // While the enlargement shows, the menu tree, the description, the search field and the
    // archive check box are all hidden.
    for (QWidget *hidden : std::initializer_list<QWidget *>{form.mainmenu, form.opis, form.eSearch, form.cbArchiwum})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    // Points spread over the window reach the zoom: a corner, the banner, the install caption, the
    // first similar-program label and row 611, the last row above the status bar.
    for (const QPoint at : {QPoint(10, 10), QPoint(880, 60), form.lInstaluj->geometry().center(),
                            similar.front()->geometry().center(), QPoint(10, 611)})
        QVERIFY2(reaches(&form, at, form.zoom), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    // From row 612 down, the status bar stays above the zoom, both at the left edge and near the
    // bottom-right corner.
    QVERIFY(reaches(&form, QPoint(10, 612), form.StatusBar));
    QVERIFY(reaches(&form, QPoint(900, 630), form.StatusBar));
    const QImage frame = form.grab().toImage();
    QVERIFY(near(frame.pixel(600, 611), red));
    QVERIFY(!near(frame.pixel(600, 612), red)); // the status bar hides what lies under it

    // A label made while the screenshot is shown goes under it too.
    auto *late = new Label(&form, QStringLiteral("late"), QStringLiteral("Podobny program"));
    late->move(718, 500);
    late->show();
    QVERIFY(reaches(&form, late->geometry().center(), form.zoom));

    // A click on the screenshot closes it.
    clickAt(&form, QPoint(400, 300));
    QVERIFY(!form.zoom->isVisible());
    for (QWidget *shown : std::initializer_list<QWidget *>{form.mainmenu, form.opis, form.eSearch})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    QVERIFY(!form.cbArchiwum->isVisible());
    QVERIFY(form.Image3->isVisible());
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void ActionsTest::repeatedEnlargementsAndEscTwice()
{
    MenuFixture menu;
    Entry large = program(QStringLiteral("Duży"));
    large.small = QStringLiteral("\\a.jpg");
    Entry small = program(QStringLiteral("Mały"));
    small.small = QStringLiteral("\\b.jpg");
    menu.disc.writeJpeg(QStringLiteral("cdmenu/big/a.jpg"), 943, 631, red);
    // The second picture, 100 by 100 and blue, is far smaller than the client area, so any
    // leftover red from the first would show at the corners.
    menu.disc.writeJpeg(QStringLiteral("cdmenu/big/b.jpg"), 100, 100, blue);
    QVERIFY(startWith(menu, {large, small}));
    TForm1 &form = *menu.form;

    clickAt(&form, form.zrzut->geometry().center());
    QVERIFY(near(form.zoom->picture().pixel(0, 0), red));
    pressEsc(&form);
    QVERIFY(!form.zoom->isVisible());
    QVERIFY(form.isVisible());

    // The second, smaller screenshot leaves nothing of the first.
    menu.click(menu.node(QStringLiteral("Mały")));
    clickAt(&form, form.zrzut->geometry().center());
    QVERIFY(form.zoom->isVisible());
    const QImage shown = form.zoom->picture();
    // The corners of the client area are black, and the centre (471, 315) holds the blue picture.
    QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(942, 630), qRgb(0, 0, 0));
    QVERIFY(near(shown.pixel(471, 315), blue));

    // Esc closes the enlargement only; a second Esc closes the window, as before.
    pressEsc(&form);
    QVERIFY(!form.zoom->isVisible());
    QVERIFY(form.isVisible());
    QVERIFY(form.mainmenu->isVisible());
    pressEsc(&form);
    QVERIFY(!form.isVisible());
}

void ActionsTest::screenshotsThatCannotBeEnlarged_data()
{
    QTest::addColumn<QString>("small");
    QTest::addColumn<QByteArray>("bigFile"); // written as cdmenu/big/x.jpg; empty: no file
    QTest::addColumn<bool>("errorBox");
    // A missing large file, or an empty name that points at the folder itself, does nothing
    // quietly. Content that cannot be read as a picture shows one error box.
    QTest::newRow("no large picture") << "\\x.jpg" << QByteArray() << false;
    QTest::newRow("empty picture name: the folder itself") << "" << QByteArray() << false;
    QTest::newRow("not a picture") << "\\x.jpg" << QByteArray("this is no JPEG") << true;
    QTest::newRow("cut-off JPEG") << "\\x.jpg" << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << true;
}

void ActionsTest::screenshotsThatCannotBeEnlarged()
{
    QFETCH(QString, small);
    QFETCH(QByteArray, bigFile);
    QFETCH(bool, errorBox);
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.small = small;
    // The thumbnail exists so the screenshot control shows. The big folder exists so an empty name
    // resolves to that folder rather than to nothing.
    menu.disc.writeJpeg(QStringLiteral("cdmenu/small/x.jpg"), 100, 100, green);
    QVERIFY(QDir(menu.disc.base()).mkpath(QStringLiteral("cdmenu/big")));
    if (!bigFile.isEmpty())
        menu.disc.writeFile(QStringLiteral("cdmenu/big/x.jpg"), bigFile);
    QVERIFY(startWith(menu, {e}));
    TForm1 &form = *menu.form;

    clickAt(&form, form.zrzut->geometry().center());
    QVERIFY(!form.zoom->isVisible());
    for (QWidget *shown : std::initializer_list<QWidget *>{form.mainmenu, form.opis, form.eSearch, form.zrzut})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    QCOMPARE(menu.dialogs.errors.size(), errorBox ? 1 : 0);
    if (errorBox)
        QVERIFY2(menu.dialogs.errors.first().contains(QStringLiteral("cdmenu\\big\\x.jpg")),
                 qPrintable(menu.dialogs.errors.first()));
}

void ActionsTest::thumbnailClickOutsideTheEntryView()
{
    MenuFixture menu;
    Entry e = program(QStringLiteral("Program"));
    e.small = QStringLiteral("\\a.jpg");
    menu.disc.writeJpeg(QStringLiteral("cdmenu/big/a.jpg"), 200, 200, red);
    QVERIFY(startWith(menu, {e}));
    TForm1 &form = *menu.form;

    // The group's view shows no entry: the last entry's screenshot is not enlarged.
    menu.click(menu.node(QStringLiteral("Grupa")));
    QVERIFY(!form.opis->isVisible());
    // The handler is called directly so the check does not depend on whether the thumbnail can be
    // reached by a click in the group view.
    form.zrzutClick(form.zrzut);
    QVERIFY(!form.zoom->isVisible());
    QVERIFY(!form.opis->isVisible());
    QVERIFY(form.mainmenu->isVisible());
}

// QTEST_MAIN supplies the application object the widgets need. The moc include is needed because
// the Q_OBJECT class is defined in this file.
QTEST_MAIN(ActionsTest)
#include "tst_actions.moc"
