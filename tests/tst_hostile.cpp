// The menu on broken and hostile discs: it starts on each, every node can be selected, and
// nothing crashes, hangs with the busy cursor, launches or writes; a broken disc gets a
// clear message. Then the faults these discs found, one by one.
#include "fakes.h"
#include "hostile_discs.h"
#include "shell/Unit1.h"
#include "shell/controls.h"
#include "shell/text.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidgetItemIterator>
#include <memory>

namespace {

// Every file and folder below `root` with its size and modification time.
QStringList listing(const QString &root)
{
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        lines << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    lines.sort();
    return lines;
}

bool busyCursor()
{
    return QApplication::overrideCursor() != nullptr;
}

// The menu started on a disc written below a temporary folder (the folder above the disc
// is there too, so that a file written beside the disc would be seen).
struct StartedMenu {
    QTemporaryDir root;
    QString base;
    FakeDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<TForm1> form;

    explicit StartedMenu(const std::function<void(const QString &)> &write)
        : base(root.path() + QStringLiteral("/plyta"))
    {
        write(base);
    }

    bool start()
    {
        form = std::make_unique<TForm1>(base + QStringLiteral("/bitrama-dvd"), launcher, dialogs);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return false;
        form->FormActivate();
        return true;
    }
};

} // namespace

class HostileTest : public QObject {
    Q_OBJECT
private slots:
    void menuWithstandsDisc_data();
    void menuWithstandsDisc();

    void malformedCatalogueEndsStartUp_data();
    void malformedCatalogueEndsStartUp();
    void headerFileThatIsNoFileCostsNothing();
    void headerLineIsReadOnlyInPart();
    void hugeDescriptionStaysWhole();
};

void HostileTest::menuWithstandsDisc_data()
{
    QTest::addColumn<int>("index");
    const std::vector<HostileDisc> &discs = hostileDiscs();
    for (size_t i = 0; i < discs.size(); ++i)
        QTest::newRow(qPrintable(discs[i].name)) << int(i);
}

void HostileTest::menuWithstandsDisc()
{
    QFETCH(int, index);
    const HostileDisc &disc = hostileDiscs()[static_cast<size_t>(index)];
    StartedMenu menu(disc.write);
    const QStringList before = listing(menu.root.path());
    QFile::remove(QStringLiteral("/tmp/bitrama-pwned"));

    QVERIFY(menu.start());
    QVERIFY2(!busyCursor(), "busy cursor left after start-up");
    QCoreApplication::processEvents(); // what start-up leaves until its first frame is up
    if (disc.message.isEmpty()) {
        QVERIFY2(menu.dialogs.errors.isEmpty(), qPrintable(menu.dialogs.errors.join(u'\n')));
    } else {
        QVERIFY2(!menu.dialogs.errors.isEmpty(), "no message on a broken disc");
        QVERIFY2(menu.dialogs.errors.join(u'\n').contains(disc.message), qPrintable(menu.dialogs.errors.join(u'\n')));
    }

    // Every node, or on a huge disc every 997th and the last.
    std::vector<QTreeWidgetItem *> nodes;
    for (QTreeWidgetItemIterator it(menu.form->mainmenu); *it; ++it)
        nodes.push_back(*it);
    const size_t step = disc.huge ? 997 : 1;
    for (size_t i = 0; i < nodes.size(); i += step) {
        menu.form->mainmenu->setCurrentItem(nodes[i]);
        QVERIFY2(!busyCursor(), qPrintable(QStringLiteral("busy cursor left at node %1").arg(i)));
    }
    if (!nodes.empty()) {
        menu.form->mainmenu->setCurrentItem(nodes.back());
        menu.form->mainmenuClick(menu.form->mainmenu);
    }
    QCoreApplication::processEvents();

    QVERIFY(!busyCursor());
    QVERIFY2(menu.launcher.calls.isEmpty(), qPrintable(menu.launcher.calls.join(u'\n')));
    QCOMPARE(listing(menu.root.path()), before);
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/bitrama-pwned")));
}

void HostileTest::malformedCatalogueEndsStartUp_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("says");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- k -->\n<cdmenu>\n";
    const QByteArray groups = "<cdgroup><name>Gry</name><cditem><name>Kulki</name></cditem></cdgroup>\n"
                              "<cdgroup><name>Inne</name><cditem><name>Notes</name></cditem></cdgroup>\n";
    QTest::newRow("ampersand") << head + groups + "<cdgroup><name>Gry & zabawy</name></cdgroup>\n</cdmenu>\n"
                               << "wiersz 6";
    QTest::newRow("entity") << head + groups + "<cdgroup><name>Gry&nbsp;i&nbsp;zabawy</name></cdgroup>\n</cdmenu>\n"
                            << "wiersz 6";
    QTest::newRow("after the root") << head + groups + "</cdmenu>\n<cdmenu>" + groups + "</cdmenu>\n" << "wiersz 7";
    QTest::newRow("three nodes before the root")
        << "<!DOCTYPE cdmenu>\n<!-- a -->\n<!-- b -->\n<cdmenu>\n" + groups + "</cdmenu>\n" << "wierszu 4";
}

void HostileTest::malformedCatalogueEndsStartUp()
{
    // The error box names the file and the line; no tree is left that would hide programs.
    QFETCH(QByteArray, list);
    QFETCH(QString, says);
    StartedMenu menu([&](const QString &base) {
        QDir().mkpath(base + QStringLiteral("/cdmenu"));
        QFile file(base + QStringLiteral("/cdmenu/list.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(list);
    });
    QVERIFY(menu.start());
    QCOMPARE(menu.dialogs.errors.size(), 1);
    QVERIFY2(menu.dialogs.errors.front().contains(QStringLiteral("cdmenu\\list.xml")), qPrintable(menu.dialogs.errors.front()));
    QVERIFY2(menu.dialogs.errors.front().contains(says), qPrintable(menu.dialogs.errors.front()));
    QCOMPARE(menu.form->mainmenu->topLevelItemCount(), 0);
    QVERIFY(menu.form->statusText() != QStringLiteral("OK"));
    QVERIFY(!busyCursor());
}

void HostileTest::headerFileThatIsNoFileCostsNothing()
{
    // A folder named like the header file is no header file; the menu opens as without one.
    StartedMenu menu([](const QString &base) {
        hostileDiscs().front().write(base);
        QDir().mkpath(base + QStringLiteral("/cdmenu/tytul.txt"));
    });
    QVERIFY(menu.start());
    QVERIFY2(menu.dialogs.errors.isEmpty(), qPrintable(menu.dialogs.errors.join(u'\n')));
    QCOMPARE(menu.form->Label1->caption(), QStringLiteral("Bitrama DVD 8/2008:  245 programów"));
    QVERIFY(menu.form->mainmenu->topLevelItemCount() > 0);
    QCOMPARE(menu.form->statusText(), QStringLiteral("OK"));
}

void HostileTest::headerLineIsReadOnlyInPart()
{
    StartedMenu menu([](const QString &base) {
        hostileDiscs().front().write(base);
        QFile file(base + QStringLiteral("/cdmenu/tytul.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(16 * 1024 * 1024, 'T') + "\r\ndrugi wiersz");
    });
    QVERIFY(menu.start());
    QCOMPARE(menu.form->Label1->caption(), QString(int(text::headerLineReadLimit), u'T'));
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void HostileTest::hugeDescriptionStaysWhole()
{
    // A 10 MB paragraph is laid out in pieces the box can show one by one; the reader still
    // gets every character, and short descriptions are shown as written.
    QString huge;
    huge.reserve(10 * 1024 * 1024);
    while (huge.size() < 10 * 1024 * 1024)
        huge += QStringLiteral("słowo \U0001F600 ");
    const QString shortText = QStringLiteral("Pierwszy akapit.\nDrugi akapit.");
    StartedMenu menu([&](const QString &base) {
        QFile list(base + QStringLiteral("/cdmenu/list.xml"));
        QDir().mkpath(base + QStringLiteral("/cdmenu"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        const auto item = [](const QString &name, const QString &desc) {
            return QStringLiteral("<cditem><name>%1</name><desc>%2</desc><img><small>\\x.jpg</small></img><www/>"
                                  "<license/><category>Gry</category><lang/><require/><size/><install/><run/>"
                                  "<folder/></cditem>\n")
                .arg(name, desc);
        };
        list.write(QStringLiteral("<!-- k -->\n<cdmenu><cdgroup><name>Gry</name>%1%2</cdgroup></cdmenu>\n")
                       .arg(item(QStringLiteral("Krótki"), shortText), item(QStringLiteral("Długi"), huge))
                       .toUtf8());
    });
    QVERIFY(menu.start());
    QVERIFY2(menu.dialogs.errors.isEmpty(), qPrintable(menu.dialogs.errors.join(u'\n')));
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("Krótki"));
    QCOMPARE(menu.form->opis->toPlainText(), shortText);

    menu.form->mainmenu->setCurrentItem(menu.form->mainmenu->topLevelItem(0)->child(1));
    QCOMPARE(menu.form->tytul->caption(), QStringLiteral("Długi"));
    const QTextDocument *document = menu.form->opis->document();
    QVERIFY(document->blockCount() > 2000);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() <= DescriptionBox::pieceLength + 1);
        QVERIFY(!block.text().back().isHighSurrogate());
    }
    QCOMPARE(menu.form->opis->toPlainText().remove(u'\n'), huge);
}

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
