// The archive of earlier discs: loading prg.xml, the search rules over its records, the
// archive step of the full search and the archive view of the detail panel.
#include "menu_fixture.h"
#include "search/archive.h"
#include "shell/controls.h"
#include "shell/errors.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <optional>

namespace {

// "0123456789" repeated to n characters, so that a cut shows where it was made.
QString run(int n)
{
    // Appends the digit i % 10 for each position, so run(12) gives "012345678901" and a cut after
    // 33 characters ends in "2".
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + i % 10);
    return s;
}

// One archive record as record() writes it. Only opis and system are optional: when empty they are
// left out of the XML entirely, while the other fields are always written, even when they hold an
// empty string.
struct Record {
    QString name;
    std::optional<QString> opis = QStringLiteral("Opis programu z archiwum.");
    std::optional<QString> system = QStringLiteral("Windows XP");
    QString status = QStringLiteral("Freeware");
    QString size = QStringLiteral("2,5 MB");
    QString www = QStringLiteral("http://www.example.pl");
    QString numer = QStringLiteral("5/2019");
};

// All fields keep their defaults except the name and the issue number. The default numer here
// matches the field's own default.
Record named(const QString &name, const QString &numer = QStringLiteral("5/2019"))
{
    Record r;
    r.name = name;
    r.numer = numer;
    return r;
}

// Writes one <program> line with its elements in a fixed order: Nazwa, Opis, System, Status,
// Wielkosc, WWW, Info, NumerCD. Every value goes through xml::escaped, so a description holding &
// or < stays well-formed and reads back verbatim.
QString record(const Record &r)
{
    // "%1" is used twice, so the opening and closing tags always share a name. For example,
    // field("Status", "Freeware") gives <Status>Freeware</Status>.
    const auto field = [](const char *tag, const QString &value) {
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), xml::escaped(value));
    };
    QString x = QStringLiteral("  <program>") + field("Nazwa", r.name);
    if (r.opis)
        x += field("Opis", *r.opis);
    if (r.system)
        x += field("System", *r.system);
    x += field("Status", r.status) + field("Wielkosc", r.size) + field("WWW", r.www) +
         field("Info", QStringLiteral("http://www.bitrama.pl/archiwum")) + field("NumerCD", r.numer);
    return x + QStringLiteral("</program>\n");
}

QByteArray archiveFile(const QString &records)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<archiwum>\n") + records +
            QStringLiteral("</archiwum>\n"))
        .toUtf8();
}

// Records keep list order in the file, so the last one listed is the last in prg.xml. Tests that
// check the reversed result order depend on this.
QString records(const QList<Record> &list)
{
    QString x;
    for (const Record &r : list)
        x += record(r);
    return x;
}

// Records every caption that spinertext is painted with, in order, without repeats.
class PaintedCaptions : public QObject {
public:
    // The filter is installed on the label at construction. Captions are read only when a paint
    // event reaches the label, so a caption that is replaced before a paint is never recorded.
    explicit PaintedCaptions(Label *label) : label(label) { label->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a change from the last recorded caption is appended. A caption can therefore appear
        // again later after a different one, but it is never recorded twice in a row.
        if (watched == label && event->type() == QEvent::Paint && (seen.isEmpty() || seen.last() != label->caption()))
            seen << label->caption();
        // Returning false lets the paint go on, so the label is drawn as usual while it is
        // watched.
        return false;
    }

private:
    Label *label;
};

// A disc of two programs in one group, the first with a red thumbnail.
void writeDisc(DiscBuilder &disc)
{
    // Only the first entry gets a thumbnail path. The second has no picture, so the red JPEGs
    // written below belong to "Foto Lab" alone.
    Entry first;
    first.name = QStringLiteral("Foto Lab");
    first.small = QStringLiteral("\\foto.jpg");
    Entry second;
    second.name = QStringLiteral("Notatnik");
    disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Programy"), xml::item(first) + xml::item(second))));
    // The 400×300 small picture is solid red, so any point inside it, such as (200, 150), can be
    // checked against that colour.
    disc.writeJpeg(QStringLiteral("cdmenu/small/foto.jpg"), 400, 300, QColor(220, 20, 20));
    disc.writeJpeg(QStringLiteral("cdmenu/big/foto.jpg"), 800, 600, QColor(220, 20, 20));
}

// A null heading gives an empty list instead of a crash, so a missing archive heading reads as "no
// results".
QStringList childCaptions(const QTreeWidgetItem *heading)
{
    QStringList out;
    for (int i = 0; heading && i < heading->childCount(); ++i)
        out << heading->child(i)->text(0);
    return out;
}

// Each channel may differ by up to the tolerance, since a JPEG written in one colour does not
// decode exactly. With the default of 12, (214, 26, 20) is near (220, 20, 20) but (200, 20, 20) is
// not.
bool near(QRgb pixel, const QColor &colour, int tolerance = 12)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

} // namespace

// Covers the archive in three groups: the rules checked directly against archive:: functions, the
// archive step of a full search on a MenuFixture disc, and the detail panel showing an archive
// record.
class ArchiveTest : public QObject {
    Q_OBJECT

    // Runs the full search with the archive option on.
    static void search(TForm1 &f, const QString &text);
    // Returns the first top-level item that the form treats as the archive heading, or nullptr
    // when the search added none.
    static QTreeWidgetItem *archiveHeading(TForm1 &f);

private slots:
    // Rules
    void progressPercent_data();
    void progressPercent();
    void matching_data();
    void matching();
    void loading_data();
    void loading();
    void unparsableFileNamesTheLine();
    void singleByteCodePage();

    // The archive step
    void noArchiveFile();
    void firstAndSecondSearch();
    void reverseOrderAndDuplicates();
    void emptyDatabase();
    void progressText();
    void nothingFoundAnywhere();
    void unparsableArchive();

    // The archive view
    void archiveView();
    void viewFields_data();
    void viewFields();
    void archivePicture_data();
    void archivePicture();
    void undecodablePicture();
    void headingShowsEmptyView();
    void catalogueGroupWithTheHeadingsCaption();
};

void ArchiveTest::search(TForm1 &f, const QString &text)
{
    // Ticking the box turns on the archive step for the next search, whether or not the box is
    // visible.
    f.cbArchiwum->setChecked(true); // hidden in the window; the option is set as the box would
    f.eSearch->setText(text);
    // The click runs the whole search, and the check that follows expects it to have ended before
    // the results are read.
    f.SearchImgClick();
    QVERIFY(!f.searchRunning());
}

QTreeWidgetItem *ArchiveTest::archiveHeading(TForm1 &f)
{
    // Only top-level items are examined; the archive heading is never nested.
    for (int i = 0; i < f.mainmenu->topLevelItemCount(); ++i) {
        if (f.isArchiveHeading(f.mainmenu->topLevelItem(i)))
            return f.mainmenu->topLevelItem(i);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rules

void ArchiveTest::progressPercent_data()
{
    QTest::addColumn<int>("count");
    // For each count, the expected values follow (count − n) × 100 / count rounded half to even.
    // For 8 records: n = 7 gives 12.5, which becomes 12; n = 5 gives 37.5, which becomes 38.
    QTest::addColumn<QList<int>>("percents"); // before records count-1 down to 0
    QTest::newRow("8 records: halves to even") << 8 << QList<int>{12, 25, 38, 50, 62, 75, 88, 100};
    QTest::newRow("1 record") << 1 << QList<int>{100};
    QTest::newRow("3 records") << 3 << QList<int>{33, 67, 100};
}

void ArchiveTest::progressPercent()
{
    QFETCH(int, count);
    QFETCH(QList<int>, percents);
    QList<int> seen;
    // n runs from count − 1 down to 0, matching the archive step, which visits records from the
    // end of the file. The last value, for n = 0, is always 100.
    for (int n = count - 1; n >= 0; --n)
        seen << archive::progressPercent(count, n);
    QCOMPARE(seen, percents);
    // From 200 records on the first percentage shown is 0 (0.5 rounds to even).
    QCOMPARE(archive::progressPercent(200, 199), 0);
    QCOMPARE(archive::progressPercent(201, 200), 0);
    QCOMPARE(archive::progressPercent(199, 198), 1);
    QCOMPARE(archive::progressPercent(50000, 0), 100);
}

void ArchiveTest::matching_data()
{
    QTest::addColumn<QString>("recordXml");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("name");

    // Both the name and the description are searched as substrings. Case is ignored only for ASCII
    // letters: "fOTO m" finds "Foto Mistrz", but "zdjęć" does not find "ZDJĘĆ", and "Łatwo" does
    // not find "łatwo".
    const QString plain = QStringLiteral("<p><Nazwa>Foto Mistrz</Nazwa><Opis>Obróbka ZDJĘĆ, łatwo</Opis></p>");
    QTest::newRow("name, any case") << plain << QStringLiteral("fOTO m") << true << QStringLiteral("Foto Mistrz");
    QTest::newRow("description only") << plain << QStringLiteral("obróbka") << true << QStringLiteral("Foto Mistrz");
    QTest::newRow("Polish letters are not folded") << plain << QStringLiteral("zdjęć") << false
                                                   << QStringLiteral("Foto Mistrz");
    QTest::newRow("Polish letters as written") << plain << QStringLiteral("Łatwo") << false
                                               << QStringLiteral("Foto Mistrz");
    QTest::newRow("not found") << plain << QStringLiteral("wideo") << false << QStringLiteral("Foto Mistrz");
    // Only the first Nazwa element gives the name and is searched. A later Nazwa is neither
    // matched nor returned.
    QTest::newRow("only the first Nazwa counts")
        << QStringLiteral("<p><Nazwa>Pierwsza</Nazwa><Nazwa>Druga</Nazwa></p>") << QStringLiteral("DRUGA") << false
        << QStringLiteral("Pierwsza");
    // Element names are compared exactly, so a lower-case nazwa is neither a name nor a searched
    // field.
    QTest::newRow("names are exact: nazwa is not Nazwa")
        << QStringLiteral("<p><nazwa>Foto</nazwa></p>") << QStringLiteral("foto") << false << QString();
    // A name is read only from a single plain text child. CDATA, or text split by a comment into
    // two nodes, yields an empty name that cannot match.
    QTest::newRow("CDATA name is not a text element")
        << QStringLiteral("<p><Nazwa><![CDATA[Foto]]></Nazwa></p>") << QStringLiteral("foto") << false << QString();
    QTest::newRow("name of two text nodes is empty")
        << QStringLiteral("<p><Nazwa>Fo<!-- x -->to</Nazwa></p>") << QStringLiteral("fo") << false << QString();
    // An empty Nazwa does not stop the record from matching on its description.
    QTest::newRow("empty name, description matches")
        << QStringLiteral("<p><Nazwa/><Opis>Foto</Opis></p>") << QStringLiteral("foto") << true << QString();
    // A comment node taken as a record has no elements, so it never matches and its name is empty.
    QTest::newRow("a comment as a record") << QStringLiteral("<!-- Foto --><a/>") << QStringLiteral("foto") << false
                                           << QString();
}

void ArchiveTest::matching()
{
    QFETCH(QString, recordXml);
    QFETCH(QString, query);
    QFETCH(bool, matches);
    QFETCH(QString, name);
    pugi::xml_document doc;
    const QByteArray bytes = recordXml.toUtf8();
    // Comments are parsed as nodes, as when the database is loaded (see loading_data), so comment
    // "records" can be tested here too.
    QVERIFY(doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default | pugi::parse_comments));
    // The document's first child is the record under test. In the last row that is the comment
    // node, not the element after it.
    const pugi::xml_node r = doc.first_child();
    QCOMPARE(archive::Query(query).matches(r), matches);
    // recordName returns UTF-8 bytes, which are decoded before comparing with the expected
    // QString.
    QCOMPARE(QString::fromUtf8(archive::recordName(r)), name);
}

void ArchiveTest::loading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("firstName");
    const QString two = QStringLiteral("<a><p><Nazwa>Jeden</Nazwa></p><p><Nazwa>Dwa</Nazwa></p></a>");
    QTest::newRow("plain") << two << 2 << QStringLiteral("Jeden");
    QTest::newRow("with declaration") << QStringLiteral("<?xml version=\"1.0\"?>\n") + two << 2 << QStringLiteral("Jeden");
    // Neither the root name nor the record element name is checked. Every child of the root counts
    // as a record.
    QTest::newRow("root names are free")
        << QStringLiteral("<x>\n  <y><Nazwa>Jeden</Nazwa></y>\n</x>") << 1 << QStringLiteral("Jeden");
    // A comment among the records is counted as one, giving 3 here for two programs.
    QTest::newRow("a comment between records is a record")
        << QStringLiteral("<a><p><Nazwa>Jeden</Nazwa></p><!-- dalej --><p><Nazwa>Dwa</Nazwa></p></a>") << 3
        << QStringLiteral("Jeden");
    // The root is the first top-level node: a comment before the root element is the root,
    // and it holds no records.
    QTest::newRow("leading comment") << QStringLiteral("<?xml version=\"1.0\"?>\n<!-- archiwum -->\n") + two << 0
                                     << QString();
    // With no records, first_child() is a null node, and recordName then gives an empty name.
    QTest::newRow("empty database") << QStringLiteral("<a/>") << 0 << QString();
}

void ArchiveTest::loading()
{
    QFETCH(QString, text);
    QFETCH(int, records);
    QFETCH(QString, firstName);
    // The temporary directory and the file in it are removed when dir goes out of scope at the end
    // of the test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prg.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    archive::Database db;
    // The first path is the one read from disk. The second is the path used in error messages, as
    // unparsableFileNamesTheLine shows.
    db.load(path, QStringLiteral("cdmenu\\db\\prg.xml"));
    QVERIFY(db.isLoaded());
    QCOMPARE(static_cast<int>(db.recordCount()), records);
    QCOMPARE(QString::fromUtf8(archive::recordName(db.root().first_child())), firstName);
}

void ArchiveTest::unparsableFileNamesTheLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prg.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Entities and line ends before the fault must not shift the line told.
    file.write("<?xml version=\"1.0\"?>\r\n<a>\r\n<p><Nazwa>A &amp; B</Nazwa></p>\r\n<p><Nazwa>C</Nazwa>\r\n</a>\r\n");
    file.close();
    archive::Database db;
    try {
        db.load(path, QStringLiteral("cdmenu\\db\\prg.xml"));
        QFAIL("the file was accepted");
    } catch (const MenuError &e) {
        // The error message must name the display path given to load(), not the temporary path.
        QVERIFY2(e.message().contains(QStringLiteral("cdmenu\\db\\prg.xml")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("wiersz 5")), qPrintable(e.message()));
    }
    // A failed load leaves the database empty and unloaded, so a later load can start over.
    QVERIFY(!db.isLoaded());
    QCOMPARE(db.recordCount(), 0);
}

void ArchiveTest::singleByteCodePage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prg.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "Łódź" in Windows-1250.
    file.write("<?xml version=\"1.0\" encoding=\"windows-1250\"?><a><p><Nazwa>\xA3\xF3\x9F\x9F Mapa</Nazwa></p></a>");
    file.close();
    archive::Database db;
    // The encoding declared in the file is honoured, and the name comes back as UTF-8.
    db.load(path, QStringLiteral("prg.xml"));
    QCOMPARE(QString::fromUtf8(archive::recordName(db.lastRecord())), QStringLiteral("Łóźź Mapa"));
    // Matching works on the decoded text: the query differs only in the case of its ASCII letters
    // and still matches.
    QVERIFY(archive::Query(QStringLiteral("Łóźź mAPA")).matches(db.lastRecord()));
}

// ---------------------------------------------------------------------------------------------
// The archive step

void ArchiveTest::noArchiveFile()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    // There is no prg.xml on this disc. The search must still succeed, with only the disc's own
    // heading, nothing loaded and no error dialog.
    QVERIFY(menu.start());
    search(*menu.form, QStringLiteral("foto"));
    QVERIFY(!archiveHeading(*menu.form));
    QCOMPARE(menu.form->mainmenu->topLevelItemCount(), 1);
    QVERIFY(!menu.form->archiveLoaded);
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void ArchiveTest::firstAndSecondSearch()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"),
                        archiveFile(records({named(QStringLiteral("Foto Mistrz")), named(QStringLiteral("Wideo"))})));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // Recording starts before the first search, so the loading captions are caught.
    PaintedCaptions painted(f.spinertext);

    // The query's surrounding spaces do not stop a match, so "  mistrz " finds "Foto Mistrz".
    search(f, QStringLiteral("  mistrz "));
    QVERIFY(f.archiveLoaded);
    const qsizetype loading = painted.seen.indexOf(QStringLiteral("Wczytywanie archiwum..."));
    QVERIFY2(loading >= 0, qPrintable(painted.seen.join(u'|')));
    // These three painted captions come one after another in this order. The second differs from
    // the first only by a trailing space, so the recorder keeps it as a separate caption.
    QCOMPARE(painted.seen.mid(loading, 3), (QStringList{QStringLiteral("Wczytywanie archiwum..."),
                                                 QStringLiteral("Wczytywanie archiwum... "),
                                                 QStringLiteral("Przeszukiwanie archiwum...")}));
    QCOMPARE(childCaptions(archiveHeading(f)), QStringList{QStringLiteral("Foto Mistrz")});
    // Once the search ends, the caption, the spinner and the progress bar are all hidden.
    QVERIFY(!f.spinertext->isVisible() && !f.spiner->isVisible() && !f.pbar->isVisible());

    painted.seen.clear();
    // The database loaded by the first search is reused: this time only the searching caption is
    // painted, never a loading one.
    search(f, QStringLiteral("wideo"));
    QVERIFY(painted.seen.contains(QStringLiteral("Przeszukiwanie archiwum...")));
    QVERIFY(!painted.seen.join(u'|').contains(QStringLiteral("Wczytywanie")));
    QCOMPARE(childCaptions(archiveHeading(f)), QStringList{QStringLiteral("Wideo")});
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void ArchiveTest::reverseOrderAndDuplicates()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    Record byDescription = named(QStringLiteral("Album"), QStringLiteral("3/2010"));
    // "FOTOgrafii" in the description is the only way this record matches "foto". Its name does
    // not contain the query.
    byDescription.opis = QStringLiteral("Katalog zdjęć, czyli FOTOgrafii.");
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"),
                        archiveFile(records({named(QStringLiteral("Foto Mistrz"), QStringLiteral("1/2005")),
                                             named(QStringLiteral("Wideo"), QStringLiteral("2/2006")), byDescription,
                                             named(QStringLiteral("Foto Mistrz"), QStringLiteral("4/2012"))})));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    search(f, QStringLiteral("foto"));

    QTreeWidgetItem *heading = archiveHeading(f);
    QCOMPARE(heading->text(0), archiveResultsHeading);
    // Results come in reverse file order. Both "Foto Mistrz" records are kept even though they
    // share a name, and "Wideo" is left out.
    QCOMPARE(childCaptions(heading), (QStringList{QStringLiteral("Foto Mistrz"), QStringLiteral("Album"),
                                             QStringLiteral("Foto Mistrz")}));
    // Each child shows its own record: the one nearest the end of the file comes first.
    QStringList issues;
    for (int i = 0; i < heading->childCount(); ++i) {
        // Selecting each child in turn shows its own record, so rodzaj gives the issue number of
        // the record behind that child.
        f.mainmenu->setCurrentItem(heading->child(i));
        issues << f.rodzaj->caption();
    }
    QCOMPARE(issues, (QStringList{QStringLiteral("4/2012"), QStringLiteral("3/2010"), QStringLiteral("1/2005")}));
}

void ArchiveTest::emptyDatabase()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    // The archive holds no records, yet the heading is still added, with no children under it.
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(QString()));
    QVERIFY(menu.start());
    PaintedCaptions painted(menu.form->spinertext);
    search(*menu.form, QStringLiteral("foto"));
    QTreeWidgetItem *heading = archiveHeading(*menu.form);
    QVERIFY(heading);
    QCOMPARE(heading->childCount(), 0);
    // With no record visited, no percentage caption is ever painted.
    QVERIFY(!painted.seen.join(u'|').contains(u'%')); // no records, no percentage
}

void ArchiveTest::progressText()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    QList<Record> eight;
    for (int i = 0; i < 8; ++i)
        eight << named(QStringLiteral("Program %1").arg(i));
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(records(eight)));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    f.setSearchSlice(0); // the window takes its events before every record
    PaintedCaptions painted(f.spinertext);
    search(f, QStringLiteral("program"));

    // The caption recorder drops only repeats in a row, so each percentage is collected once, in
    // the order it was painted.
    QStringList percents;
    for (const QString &caption : painted.seen) {
        if (caption.endsWith(u'%'))
            percents << caption;
    }
    QStringList expected;
    for (int p : {12, 25, 38, 50, 62, 75, 88, 100})
        expected << QStringLiteral("Przeszukiwanie archiwum %1%").arg(p);
    // These are the same values as the "8 records" row of progressPercent_data, shown as
    // "Przeszukiwanie archiwum N%".
    QCOMPARE(percents, expected);
    QCOMPARE(archiveHeading(f)->childCount(), 8);
    // The first child is the last record in the file.
    QCOMPARE(archiveHeading(f)->child(0)->text(0), QStringLiteral("Program 7"));
}

void ArchiveTest::nothingFoundAnywhere()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(record(named(QStringLiteral("Foto Mistrz")))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    search(f, QStringLiteral("nic takiego"));

    // Both headings appear even though neither has a result.
    QCOMPARE(menu.treeLines(), (QStringList{resultsHeading, archiveResultsHeading}));
    // The archive heading, not the disc heading, is left selected when nothing is found.
    QCOMPARE(f.mainmenu->currentItem(), archiveHeading(f));
    QVERIFY(!f.Label15->isVisible());
    QVERIFY(f.Label14->isVisible());
    QVERIFY(f.background->isVisible());
    QVERIFY(!f.tytul->isVisible());
    QCOMPARE(f.statusText(), QStringLiteral("OK"));
}

void ArchiveTest::unparsableArchive()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"),
                        archiveFile(record(named(QStringLiteral("Foto Mistrz")))).replace("</program>", "</prog>"));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    search(f, QStringLiteral("foto"));

    // The disc results are shown as without the archive.
    QVERIFY(!archiveHeading(f));
    // The disc search still runs, and its first match, "Foto Lab", is selected and shown as if the
    // archive step had not run.
    QCOMPARE(f.mainmenu->currentItem(), menu.node(QStringLiteral("Foto Lab")));
    QCOMPARE(f.tytul->caption(), QStringLiteral("Foto Lab"));
    QVERIFY(f.Label14->isVisible());
    QCOMPARE(f.statusText(), QStringLiteral("OK"));
    QVERIFY(!f.archiveLoaded);
    QVERIFY(!f.spinertext->isVisible());
    // The dialog is waited for rather than checked at once, and it must name the display path and
    // the line.
    QTRY_COMPARE(menu.dialogs.errors.size(), 1);
    QVERIFY2(menu.dialogs.errors.first().contains(QStringLiteral("cdmenu\\db\\prg.xml")) &&
                 menu.dialogs.errors.first().contains(QStringLiteral("wiersz 3")),
             qPrintable(menu.dialogs.errors.first()));
    // No override cursor is left on after the failed load.
    QVERIFY(!QApplication::overrideCursor());

    // Mended on the disc, it is read by the next search.
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(record(named(QStringLiteral("Foto Mistrz")))));
    search(f, QStringLiteral("foto"));
    QVERIFY(f.archiveLoaded);
    QCOMPARE(childCaptions(archiveHeading(f)), QStringList{QStringLiteral("Foto Mistrz")});
    QCOMPARE(menu.dialogs.errors.size(), 1);
}

// ---------------------------------------------------------------------------------------------
// The archive view

void ArchiveTest::archiveView()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    // The name is long and includes a non-ASCII dash. tytul must show it in full.
    Record r = named(QStringLiteral("Foto Mistrz — wydanie specjalne z dodatkami na płycie"), QStringLiteral("7/2015"));
    // A newline, & and < in the description must reach the box unchanged.
    r.opis = QStringLiteral("Pierwszy wiersz.\nDrugi wiersz & znak <.");
    r.www = QStringLiteral("http://www.foto-mistrz.example.pl/pobierz");
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(record(r)));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // The selected catalogue entry is noted before the search. Showing an archive record must
    // leave that index as it was.
    const int entryShown = f.selectedEntryIndex();

    search(f, QStringLiteral("foto"));
    menu.click(archiveHeading(f)->child(0));

    QCOMPARE(f.tytul->caption(), r.name); // never shortened
    QCOMPARE(f.opis->toPlainText(), *r.opis);
    QCOMPARE(f.Label4->caption(), QStringLiteral("Wydanie"));
    QCOMPARE(f.rodzaj->caption(), QStringLiteral("7/2015"));
    QCOMPARE(f.licencja->caption(), QStringLiteral("Freeware"));
    QCOMPARE(f.size->caption(), QStringLiteral("2,5 MB"));
    QCOMPARE(f.require->caption(), QStringLiteral("Windows XP"));
    QCOMPARE(f.FTP->hint(), r.www);
    QCOMPARE(f.selectedEntryIndex(), entryShown);
    QVERIFY(!f.background->isVisible());
    // Among the detail controls, exactly these are visible for an archive record. Any other detail
    // control shown or any of these hidden fails the loop below.
    const QList<QWidget *> shown{f.tytul, f.opis, f.zrzut, f.FTP,  f.Label4, f.rodzaj, f.Label5,
                                 f.licencja, f.Label8, f.size, f.Label6, f.require, f.mainmenu};
    for (QWidget *control : f.detailControls())
        QCOMPARE(control->isVisible(), shown.contains(control));
    QVERIFY(f.similarLabels().empty());

    // The picture is the archive's, not a screenshot to enlarge: a click changes nothing.
    const QString description = f.opis->toPlainText();
    // (200, 150) is a point inside the picture, yet clicking it must neither open the zoom nor
    // change the description.
    QTest::mouseClick(f.zrzut, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QVERIFY(!f.zoom->isVisible());
    QVERIFY(f.mainmenu->isVisible());
    QCOMPARE(f.opis->toPlainText(), description);

    // A catalogue entry brings "Rodzaj", the buttons and the ratings back.
    f.buildMenu();
    f.mainmenu->setCurrentItem(menu.node(QStringLiteral("Notatnik")));
    // A catalogue entry gets the "Rodzaj" caption back, with its own category in rodzaj.
    QCOMPARE(f.Label4->caption(), QStringLiteral("Rodzaj"));
    QCOMPARE(f.rodzaj->caption(), QStringLiteral("Narzędzia"));
    for (QWidget *control : {static_cast<QWidget *>(f.instaluj), static_cast<QWidget *>(f.lUruchom),
                             static_cast<QWidget *>(f.flaga), static_cast<QWidget *>(f.Label7),
                             static_cast<QWidget *>(f.jezyk), static_cast<QWidget *>(f.Label12)})
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void ArchiveTest::viewFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown"); // the value's control and its caption label

    // Status and WWW keep up to 33 characters. At 34, the first 33 are kept and "..." is added.
    QTest::newRow("Status of 33") << "Status" << run(33) << run(33) << true;
    QTest::newRow("Status of 34") << "Status" << run(34) << run(33) + "..." << true;
    // An empty value hides both the control and its caption label.
    QTest::newRow("Status empty") << "Status" << QString() << QString() << false;
    QTest::newRow("WWW of 33") << "WWW" << run(33) << run(33) << true;
    QTest::newRow("WWW of 34") << "WWW" << run(34) << run(33) + "..." << true;
    QTest::newRow("WWW empty") << "WWW" << QString() << QString() << false;
    QTest::newRow("System of 33") << "System" << run(33) << run(33) << true;
    // System has a narrower cut at 34 characters: the first 30 are kept plus "...", giving
    // "012345678901234567890123456789...".
    QTest::newRow("System of 34") << "System" << run(34) << run(30) + "..." << true;
    // "-" stands for a missing element. With no System element, the label and control stay visible
    // with an empty caption.
    QTest::newRow("no System: Wymagania stays") << "System" << QString("-") << QString() << true;
    QTest::newRow("Wielkosc empty") << "Wielkosc" << QString() << QString() << false;
    // Wielkosc is never shortened, even at 40 characters.
    QTest::newRow("Wielkosc long, whole") << "Wielkosc" << run(40) << run(40) << true;
    QTest::newRow("no Opis empties the box") << "Opis" << QString("-") << QString() << true;
}

void ArchiveTest::viewFields()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(bool, shown);

    Record r = named(QStringLiteral("Foto Mistrz"));
    // Only the System and Opis rows use "-". For Opis, the element is left out whatever the value.
    const bool absent = value == QLatin1String("-");
    if (field == QLatin1String("Status"))
        r.status = value;
    else if (field == QLatin1String("WWW"))
        r.www = value;
    else if (field == QLatin1String("System"))
        r.system = absent ? std::nullopt : std::optional<QString>(value);
    else if (field == QLatin1String("Wielkosc"))
        r.size = value;
    else if (field == QLatin1String("Opis"))
        r.opis = std::nullopt;

    MenuFixture menu;
    writeDisc(menu.disc);
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(record(r)));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    search(f, QStringLiteral("mistrz"));
    f.mainmenu->setCurrentItem(archiveHeading(f)->child(0));

    // Pairs a field with the control that shows its value, the text shown and the caption label.
    // For WWW and Opis the control acts as its own label.
    struct Shows {
        QWidget *value;
        QString text;
        QWidget *label;
    };
    const Shows shows = field == QLatin1String("Status")   ? Shows{f.licencja, f.licencja->caption(), f.Label5}
                        : field == QLatin1String("WWW")    ? Shows{f.FTP, f.FTP->caption(), f.FTP}
                        : field == QLatin1String("System") ? Shows{f.require, f.require->caption(), f.Label6}
                        : field == QLatin1String("Wielkosc") ? Shows{f.size, f.size->caption(), f.Label8}
                                                              : Shows{f.opis, f.opis->toPlainText(), f.opis};
    QCOMPARE(shows.text, caption);
    QCOMPARE(shows.value->isVisible(), shown);
    QCOMPARE(shows.label->isVisible(), shown);
    // The hint always holds the full address, even when the caption is cut.
    if (field == QLatin1String("WWW"))
        QCOMPARE(f.FTP->hint(), value);
}

void ArchiveTest::archivePicture_data()
{
    QTest::addColumn<QSize>("picture"); // an empty size: no arch.jpg on the disc
    QTest::newRow("small picture at the top-left corner") << QSize(100, 60);
    QTest::newRow("larger than the frame, cut off") << QSize(500, 400);
    QTest::newRow("no picture: the blank backing") << QSize();
}

void ArchiveTest::archivePicture()
{
    QFETCH(QSize, picture);
    MenuFixture menu;
    writeDisc(menu.disc);
    const QColor blue(20, 40, 200);
    // An empty size writes no arch.jpg, so the view must fall back to a blank backing.
    if (!picture.isEmpty())
        menu.disc.writeJpeg(QStringLiteral("cdmenu/small/arch.jpg"), picture.width(), picture.height(), blue);
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(record(named(QStringLiteral("Foto Mistrz")))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    // The first program's red thumbnail is shown before the record.
    QVERIFY(near(f.zrzut->picture().pixel(200, 150), QColor(220, 20, 20)));

    search(f, QStringLiteral("mistrz"));
    f.mainmenu->setCurrentItem(archiveHeading(f)->child(0));
    const QImage shown = f.zrzut->picture();
    QVERIFY(f.zrzut->isVisible());
    const QColor white(255, 255, 255);
    // The picture is drawn from the top-left corner without scaling, so (2, 2) is blue whenever
    // arch.jpg exists and white otherwise.
    QVERIFY(near(shown.pixel(2, 2), picture.isEmpty() ? white : blue));
    const bool covers = picture.width() > 300 && picture.height() > 200;
    // (300, 200) is blue only if the picture reaches past it. The 100×60 picture does not, so the
    // point is white; the 500×400 one does.
    QVERIFY(near(shown.pixel(300, 200), covers ? blue : white));
    QVERIFY(menu.dialogs.errors.isEmpty());
}

void ArchiveTest::undecodablePicture()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    // The file exists but cannot be decoded as an image.
    menu.disc.writeFile(QStringLiteral("cdmenu/small/arch.jpg"), QByteArray("to nie jest JPEG"));
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"),
                        archiveFile(records({named(QStringLiteral("Foto Mistrz"), QStringLiteral("1/2005")),
                                             named(QStringLiteral("Foto Lab"), QStringLiteral("2/2006"))})));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    search(f, QStringLiteral("foto"));
    // Even though the panel is refreshed twice, the error is reported once for this record.
    menu.click(archiveHeading(f)->child(0)); // a click refreshes the panel twice
    QCOMPARE(menu.dialogs.errors.size(), 1);
    QVERIFY2(menu.dialogs.errors.first().contains(QStringLiteral("arch.jpg")), qPrintable(menu.dialogs.errors.first()));
    // child(0) is the record last in the file, with issue 2/2006. Its fields are still shown
    // despite the failed picture.
    QCOMPARE(f.rodzaj->caption(), QStringLiteral("2/2006"));
    QVERIFY(f.tytul->isVisible() && f.opis->isVisible() && f.FTP->isVisible());
    // Another record is told again.
    menu.click(archiveHeading(f)->child(1));
    QCOMPARE(menu.dialogs.errors.size(), 2);
}

void ArchiveTest::headingShowsEmptyView()
{
    MenuFixture menu;
    writeDisc(menu.disc);
    menu.disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), archiveFile(record(named(QStringLiteral("Foto Mistrz")))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    search(f, QStringLiteral("foto"));
    // An archive record is selected first, so the heading click below has archive fields to clear.
    f.mainmenu->setCurrentItem(archiveHeading(f)->child(0));
    QCOMPARE(f.Label4->caption(), QStringLiteral("Wydanie"));

    // Selecting the heading hides every detail control, shows the background and puts the "Rodzaj"
    // caption back.
    menu.click(archiveHeading(f));
    QVERIFY(f.background->isVisible());
    for (QWidget *control : f.detailControls())
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    QCOMPARE(f.Label4->caption(), QStringLiteral("Rodzaj"));
}

void ArchiveTest::catalogueGroupWithTheHeadingsCaption()
{
    // A catalogue group may carry the heading's words; its programs are catalogue entries.
    MenuFixture menu;
    // The group is named with the archive heading's caption but comes from the catalogue. Its item
    // must still get the full catalogue view.
    menu.disc.writeCatalogue(
        xml::catalogue(xml::group(archiveResultsHeading, xml::item(QStringLiteral("Stary Program"), QStringLiteral("Archiwum")))));
    QVERIFY(menu.start());
    TForm1 &f = *menu.form;
    menu.click(menu.node(QStringLiteral("Stary Program")));
    QCOMPARE(f.tytul->caption(), QStringLiteral("Stary Program"));
    QCOMPARE(f.Label4->caption(), QStringLiteral("Rodzaj"));
    // The item's own category is shown, with the catalogue caption, not the archive issue caption.
    QCOMPARE(f.rodzaj->caption(), QStringLiteral("Archiwum"));
    QVERIFY(f.instaluj->isVisible());
}

QTEST_MAIN(ArchiveTest)
#include "tst_archive.moc"
