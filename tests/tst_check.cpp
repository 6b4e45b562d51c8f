// The editors' disc checker: small broken discs with the exact lines it prints for them, the
// program's exit codes, and the demo disc, which passes.
#include "check/disc_check.h"
#include "disc_builder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

using Setup = std::function<void(DiscBuilder &)>;

// Builds an entry with only its name and category set; every other field keeps the defaults of
// Entry, which the rows below change one at a time. The default category equals the group name in
// cleanBody, so two programs built here share one kind and the checker's warning about a kind with
// a single program stays silent.
Entry program(const QString &name, const QString &category = QStringLiteral("Narzędzia"))
{
    Entry e;
    e.name = name;
    e.category = category;
    return e;
}

// A disc that passes: one group of two programs of one kind, and default.jpg for their
// thumbnails. Line 4 is the group, lines 5 and 6 its programs, each on one line.
QString cleanBody(const Entry &first = program(QStringLiteral("Alfa")), const Entry &second = program(QStringLiteral("Beta")))
{
    // Passing entries in replaces one or both defaults while the surrounding group stays the same,
    // so a row's findings come only from what it changed.
    return xml::group(QStringLiteral("Narzędzia"), xml::item(first) + xml::item(second));
}

// Without this file a program with no thumbnail of its own draws a warning, as the row "no
// thumbnail and no default.jpg" shows even for default entries; 40 × 30 pixels stays well inside
// the 400 × 300 the thumbnail panel shows.
void writeDefaultThumbnail(DiscBuilder &disc)
{
    disc.writeJpeg(QStringLiteral("cdmenu/small/default.jpg"), 40, 30);
}

// Writes the thumbnail first and then the catalogue that xml::catalogue builds around the body;
// rows that need more files call the returned Setup and then add them to the same disc.
Setup clean(const QString &body)
{
    // The body is captured by value, so the Setup still holds it when QTest runs the row, long
    // after this call has returned.
    return [body](DiscBuilder &disc) {
        writeDefaultThumbnail(disc);
        disc.writeCatalogue(xml::catalogue(body));
    };
}

// Turns every finding into the exact line the program prints, keeping the report's order, so a
// QCOMPARE against an expected list checks the order as well as the text.
QStringList printed(const check::Report &report)
{
    QStringList lines;
    for (const check::Finding &finding : report.findings)
        lines << check::formatFinding(finding);
    return lines;
}

QString checkerProgram()
{
    // BITRAMA_DISC_CHECK must be defined by the build as a string literal holding the checker's
    // path; without it this file does not compile.
    return QStringLiteral(BITRAMA_DISC_CHECK);
}

// Result of one run of the checker; exitCode stays -1 when the process does not finish in time or
// does not exit normally.
struct Run {
    int exitCode = -1;
    QString out;
};

Run runChecker(const QStringList &arguments)
{
    QProcess process;
    process.start(checkerProgram(), arguments);
    Run run;
    // Waits at most 120000 ms, two minutes; on a timeout the Run keeps exitCode -1 and empty
    // output, which no expected value in exitCodes matches.
    if (!process.waitForFinished(120000))
        return run;
    // A crash gives -1 rather than whatever exitCode() holds, so it can never pass for the codes
    // 0, 1 or 2 the tests expect.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Only standard output is kept; the tests compare it whole, so anything the checker writes to
    // standard error stays out of the comparison.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

} // namespace

// Lets Setup serve as a QTest column type: addColumn<Setup> and QFETCH need it registered as a
// metatype.
Q_DECLARE_METATYPE(Setup)

class CheckTest : public QObject {
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
    void offDisc_data();
    void offDisc();
    void summaryCountsInPolish_data();
    void summaryCountsInPolish();
    void exitCodes();
    void demoDiscPasses();
};

// Each row pairs a Setup that builds a small disc with the exact lines the checker must print for
// it, in order; an empty list means the disc passes.
void CheckTest::findings_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a clean disc") << clean(cleanBody()) << QStringList();

    // No catalogue is written at all; the finding names the catalogue file without a line number,
    // and no finding about programs follows since there are none to check.
    QTest::newRow("no catalogue") << Setup(writeDefaultThumbnail)
                                  << QStringList{"cdmenu/list.xml: error: brak katalogu programów; bez niego menu nie wystartuje"};

    // Encodings: a declaration that lies about the bytes.
    QTest::newRow("UTF-8 under a windows-1250 declaration") << Setup([](DiscBuilder &disc) {
        writeDefaultThumbnail(disc);
        QString text = xml::catalogue(cleanBody(program(QStringLiteral("Alfa")), program(QStringLiteral("Źdźbło"))));
        // Only the declaration changes: the replace relies on xml::catalogue writing the text
        // UTF-8 there, while the bytes below stay UTF-8.
        text.replace(QStringLiteral("UTF-8"), QStringLiteral("windows-1250"));
        // writeCatalogueBytes takes the bytes as they are, so the file keeps its UTF-8 bytes under
        // the false declaration.
        disc.writeCatalogueBytes(text.toUtf8());
    }) << QStringList{"cdmenu/list.xml:4: error: plik jest zapisany w UTF-8, a deklaruje kodowanie windows-1250: czytelnik "
                      "zobaczy zniekształcone polskie litery; popraw deklarację na encoding=\"UTF-8\" albo zapisz plik w "
                      "windows-1250"};
    QTest::newRow("windows-1250 under an ISO-8859-2 declaration") << Setup([](DiscBuilder &disc) {
        writeDefaultThumbnail(disc);
        QString text = xml::catalogue(cleanBody(program(QStringLiteral("Gęś")), program(QStringLiteral("Śnieg"))));
        text.replace(QStringLiteral("UTF-8"), QStringLiteral("ISO-8859-2"));
        disc.writeCatalogueBytes(QStringEncoder("windows-1250").encode(text));
    }) << QStringList{"cdmenu/list.xml:5: error: bajt, którego nie ma w kodowaniu ISO-8859-2 zadeklarowanym w pliku: plik "
                      "jest zapisany w innym kodowaniu, czytelnik zobaczy tu zły znak (i jeszcze 1 takie miejsce w pliku)"};
    QTest::newRow("unknown encoding") << Setup([](DiscBuilder &disc) {
        // No thumbnail is written here and yet no thumbnail warning is expected: for a catalogue
        // the menu cannot load, the single load error is all the checker reports about programs.
        QString text = xml::catalogue(cleanBody());
        text.replace(QStringLiteral("UTF-8"), QStringLiteral("klingon-7"));
        // The finding carries no line number and quotes the menu's own message, which names the
        // file as cdmenu\list.xml with a backslash.
        disc.writeCatalogue(text);
    }) << QStringList{"cdmenu/list.xml: error: menu nie wczyta katalogu: „Plik cdmenu\\list.xml deklaruje nieznane "
                      "kodowanie znaków „klingon-7””"};

    // Strictly well-formed, as the menu demands.
    const auto malformed = [](const QString &from, const QString &to, const QString &tail = QString()) {
        // The Setup copies from, to and tail, since the lambda outlives this helper call; it
        // applies one textual replace to the clean catalogue and appends the tail after its last
        // line.
        return Setup([=](DiscBuilder &disc) {
            writeDefaultThumbnail(disc);
            disc.writeJpeg(QStringLiteral("cdmenu/small/alfa.jpg"), 40, 30); // unused only in a catalogue that loads
            disc.writeCatalogue(xml::catalogue(cleanBody()).replace(from, to) + tail);
        });
    };
    QTest::newRow("bare ampersand") << malformed(QStringLiteral("<name>Beta</name><desc>Opis"), QStringLiteral("<name>Beta</name><desc>Tom & Jerry"))
                                    << QStringList{"cdmenu/list.xml:6: error: menu nie wczyta katalogu: „Plik cdmenu\\list.xml nie "
                                                   "jest poprawnym dokumentem XML (wiersz 6, kolumna 37): niedozwolony znak lub "
                                                   "znacznik (samotny znak & trzeba zapisać jako &amp;, a < jako &lt;)”"};
    QTest::newRow("undefined entity") << malformed(QStringLiteral("<name>Alfa</name>"), QStringLiteral("<name>Alfa&nbsp;2</name>"))
                                      << QStringList{"cdmenu/list.xml:5: error: menu nie wczyta katalogu: „Plik cdmenu\\list.xml "
                                                     "nie jest poprawnym dokumentem XML (wiersz 5, kolumna 19): niezdefiniowana "
                                                     "encja (dozwolone są &amp; &lt; &gt; &quot; &apos; i odwołania do znaków)”"};
    QTest::newRow("content after the root") << malformed(QString(), QString(), QStringLiteral("<cdmenu/>\n"))
                                            << QStringList{"cdmenu/list.xml:9: error: menu nie wczyta katalogu: „Plik "
                                                           "cdmenu\\list.xml nie jest poprawnym dokumentem XML (wiersz 9, "
                                                           "kolumna 1): tekst lub drugi element po zamknięciu elementu głównego”"};

    // Where the menu looks for the root, and what a tree needs.
    QTest::newRow("root right after the declaration") << Setup([](DiscBuilder &disc) {
        writeDefaultThumbnail(disc);
        disc.writeCatalogue(QStringLiteral("<?xml version=\"1.0\"?>\n<cdmenu>\n") + cleanBody() + QStringLiteral("</cdmenu>\n"));
    }) << QStringList{"cdmenu/list.xml:2: error: menu nie znajdzie elementu głównego: „W pliku cdmenu\\list.xml przed "
                      "elementem głównym musi stać dokładnie jeden węzeł (komentarz, instrukcja przetwarzania albo "
                      "deklaracja typu dokumentu) (element główny stoi w wierszu 2)”"};
    QTest::newRow("two comments before the root") << Setup([](DiscBuilder &disc) {
        writeDefaultThumbnail(disc);
        disc.writeCatalogue(QStringLiteral("<?xml version=\"1.0\"?>\n<!-- a -->\n<!-- b -->\n<cdmenu>\n") + cleanBody() +
                            QStringLiteral("</cdmenu>\n"));
    }) << QStringList{"cdmenu/list.xml:3: error: menu nie znajdzie elementu głównego: „W pliku cdmenu\\list.xml przed "
                      "elementem głównym musi stać dokładnie jeden węzeł (komentarz, instrukcja przetwarzania albo "
                      "deklaracja typu dokumentu) (element główny stoi w wierszu 4)”"};
    QTest::newRow("one empty group") << clean(QStringLiteral("<cdgroup><name>Pusta</name></cdgroup>\n"))
                                     << QStringList{"cdmenu/list.xml:3: error: drzewo menu będzie miało 1 pozycję, a potrzebuje "
                                                    "co najmniej dwóch (grupy i programu); menu nie wybierze programu na starcie"};

    // Captions and the elements of a program.
    QTest::newRow("captions") << clean(QStringLiteral("<cdgroup><name></name>\n") + xml::item(program(QStringLiteral("Alfa"))) +
                                       "<cdgroup><name><b>Pod</b></name>\n" + xml::item(program(QStringLiteral("Beta"))) +
                                       "</cdgroup>\n<cditem><name/><desc/></cditem>\n</cdgroup>\n")
                              << QStringList{
                                     "cdmenu/list.xml:4: error: grupa nie ma nazwy: jej pierwszy węzeł musi być niepustym "
                                     "tekstem albo elementem z samym tekstem; menu przerwie w tym miejscu budowanie drzewa",
                                     "cdmenu/list.xml:6: error: grupa nie ma nazwy: jej pierwszy węzeł musi być niepustym "
                                     "tekstem albo elementem z samym tekstem; menu przerwie w tym miejscu budowanie drzewa",
                                     "cdmenu/list.xml:9: error: program nie ma nazwy: pierwszy musi stać niepusty element "
                                     "<name> z samym tekstem; menu przerwie w tym miejscu budowanie drzewa",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <img>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <www>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <license>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <category>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <lang>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <require>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <size>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <install>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <run>, który ma każdy program",
                                     "cdmenu/list.xml:9: error: programowi „” brakuje elementu <folder>, który ma każdy program",
                                 };
    // The replace moves <desc> before <name> and empties <img> in Beta's item; the name is still
    // found further on, so the second finding can quote it as „Beta”.
    QTest::newRow("name not first, img without small") << clean(cleanBody().replace(
        QStringLiteral("<cditem><name>Beta</name><desc>Opis programu.</desc><img><small>\\brak.jpg</small></img>"),
        QStringLiteral("<cditem><desc>Opis programu.</desc><name>Beta</name><img></img>")))
        << QStringList{"cdmenu/list.xml:6: error: pierwszym węzłem programu musi być element <name>, a jest nim element "
                       "<desc>: drzewo nie pokaże nazwy programu",
                       "cdmenu/list.xml:6: error: element <img> programu „Beta” nie ma elementu <small>"};
    Entry halves = program(QStringLiteral("Alfa"));
    halves.ocenared = QStringLiteral("7.5");
    Entry tooMany = program(QStringLiteral("Beta"));
    tooMany.ocenared = QStringLiteral("11");
    Entry padded = program(QStringLiteral("Gamma"));
    padded.ocenared = QStringLiteral(" 10 ");
    QTest::newRow("editors' ratings") << clean(cleanBody(halves, tooMany) + xml::group(QStringLiteral("Inne"), xml::item(padded)))
                                      << QStringList{
                                             "cdmenu/list.xml:5: error: ocena redakcji „7.5” nie jest liczbą całkowitą od 0 do 10 (połówki gwiazdek)",
                                             "cdmenu/list.xml:6: error: ocena redakcji „11” nie jest liczbą całkowitą od 0 do 10 (połówki gwiazdek)",
                                         };

    // Pictures: decoded as the menu decodes them.
    Entry broken = program(QStringLiteral("Alfa"));
    // A thumbnail name starting with a backslash is looked up under both cdmenu/small and
    // cdmenu/big, as the files written below show.
    broken.small = QStringLiteral("\\alfa.jpg");
    Entry large = program(QStringLiteral("Beta"));
    large.small = QStringLiteral("\\beta.jpg");
    QTest::newRow("pictures") << Setup([=](DiscBuilder &disc) {
        // Builds the clean disc with these two programs, then adds the picture files onto it;
        // default.jpg from clean() matches none of these names.
        clean(cleanBody(broken, large))(disc);
        disc.writeFile(QStringLiteral("cdmenu/small/alfa.jpg"), "to nie jest JPEG");
        // 943 × 631 is exactly the window, so Alfa's large picture draws nothing; Beta's below is
        // one pixel taller, and its 401 × 300 thumbnail one pixel wider than the panel, so each
        // draws a warning.
        disc.writeJpeg(QStringLiteral("cdmenu/big/alfa.jpg"), 943, 631);
        disc.writeJpeg(QStringLiteral("cdmenu/small/beta.jpg"), 401, 300);
        disc.writeJpeg(QStringLiteral("cdmenu/big/beta.jpg"), 943, 632);
        // No catalogue entry names bgr.jpg, so its finding carries only the file name; it draws no
        // unused-file warning, so the checker counts it among the menu's own files, as it does
        // arch.jpg below.
        disc.writeFile(QStringLiteral("cdmenu/bgr.jpg"), QByteArray(100, 'x'));
        // A valid 400 × 300 JPEG is cut to half its size below: the decoder reports a premature
        // end of data, and the checker reports a picture shown only in part rather than one that
        // cannot be read.
        disc.writeJpeg(QStringLiteral("cdmenu/small/arch.jpg"), 400, 300);
        QFile arch(disc.base() + QStringLiteral("/cdmenu/small/arch.jpg"));
        QVERIFY(arch.open(QIODevice::ReadWrite));
        // Resizing through the open QFile truncates the file on disc; the QFile closes when the
        // lambda returns, before the checker reads the disc.
        arch.resize(arch.size() / 2);
    }) << QStringList{"cdmenu/list.xml:5: error: miniatura cdmenu/small/alfa.jpg nie daje się odczytać: Unsupported image format",
                      "cdmenu/list.xml:6: warning: miniatura cdmenu/small/beta.jpg ma 401 × 300 pikseli: panel pokaże tylko "
                      "jej lewą górną część 400 × 300",
                      "cdmenu/list.xml:6: warning: duży zrzut cdmenu/big/beta.jpg ma 943 × 632 pikseli, więcej niż okno "
                      "(943 × 631): powiększenie obetnie jego brzegi",
                      "cdmenu/bgr.jpg: error: obrazek nie daje się odczytać: Unsupported image format",
                      "cdmenu/small/arch.jpg: error: obrazek jest uszkodzony, menu pokaże go tylko w części: Corrupt JPEG "
                      "data: premature end of data segment"};
    Entry noPicture = program(QStringLiteral("Beta"));
    // An empty thumbnail name counts as no thumbnail; Alfa keeps the default name and draws the
    // same warning, since this disc has no default.jpg either.
    noPicture.small = QString();
    Entry noSlash = program(QStringLiteral("Gamma"));
    // Without a leading backslash the name is appended straight to the folder name, so the menu
    // would look for cdmenu\smallgamma.jpg; the real cdmenu/small/gamma.jpg then counts as unused,
    // and Gamma also warns that it has no thumbnail.
    noSlash.small = QStringLiteral("gamma.jpg");
    QTest::newRow("no thumbnail and no default.jpg") << Setup([=](DiscBuilder &disc) {
        disc.writeCatalogue(xml::catalogue(cleanBody(program(QStringLiteral("Alfa")), noPicture) + xml::group(QStringLiteral("G"), xml::item(noSlash))));
        disc.writeJpeg(QStringLiteral("cdmenu/small/gamma.jpg"), 40, 30);
    }) << QStringList{"cdmenu/list.xml:5: warning: program „Alfa” nie ma miniatury, a na płycie brak "
                      "cdmenu\\small\\default.jpg: panel pokaże pustą ramkę",
                      "cdmenu/list.xml:6: warning: program „Beta” nie ma miniatury, a na płycie brak "
                      "cdmenu\\small\\default.jpg: panel pokaże pustą ramkę",
                      "cdmenu/list.xml:9: warning: nazwa obrazka „gamma.jpg” nie zaczyna się od \\: menu dopisuje ją wprost "
                      "do cdmenu\\small i cdmenu\\big, szuka więc pliku cdmenu\\smallgamma.jpg",
                      "cdmenu/list.xml:9: warning: program „Gamma” nie ma miniatury, a na płycie brak "
                      "cdmenu\\small\\default.jpg: panel pokaże pustą ramkę",
                      "cdmenu/small/gamma.jpg: warning: żaden program ani menu nie używa tego pliku"};

    // Install, run and browse targets.
    Entry targets = program(QStringLiteral("Alfa"));
    // Differs from the file on disc only in letter case: the checker still finds it and reports
    // the spelling on disc. Alfa's run and folder match exactly and raise nothing.
    targets.install = QStringLiteral("\\programy\\alfa\\SETUP.exe");
    targets.run = QStringLiteral("Programy\\Alfa\\alfa.exe");
    targets.folder = QStringLiteral("Programy\\Alfa");
    Entry missing = program(QStringLiteral("Beta"));
    // An archive as install target needs the unpacker under cdmenu, so the archive being present
    // on the disc is not enough.
    missing.install = QStringLiteral("\\Programy\\Beta\\beta.zip");
    // <run> names a folder and <folder> names a file; each must be of its own kind, so both are
    // reported as not existing.
    missing.run = QStringLiteral("Programy\\Beta");
    missing.folder = QStringLiteral("Programy\\Alfa\\alfa.exe");
    Entry away = program(QStringLiteral("Gamma"));
    // Each of Gamma's four paths leaves the disc in a different way, and each gets one finding
    // naming the reason and none about a missing file; the picture path comes first, then install,
    // run and folder.
    away.install = QStringLiteral("..\\..\\setup.exe");
    away.run = QStringLiteral("C:\\Windows\\notepad.exe");
    away.folder = QStringLiteral("\\\\serwer\\programy");
    away.small = QStringLiteral("\\..\\..\\..\\gamma.jpg");
    QTest::newRow("targets") << Setup([=](DiscBuilder &disc) {
        clean(cleanBody(targets, missing) + xml::group(QStringLiteral("G"), xml::item(away)))(disc);
        disc.writeFile(QStringLiteral("Programy/Alfa/setup.exe"), "MZ");
        disc.writeFile(QStringLiteral("Programy/Alfa/alfa.exe"), "MZ");
        // czytaj.txt, named nowhere, draws no unused-file warning, unlike the unused pictures in
        // other rows.
        disc.writeFile(QStringLiteral("Programy/Alfa/czytaj.txt"), "tekst");
        disc.writeFile(QStringLiteral("Programy/Beta/beta.zip"), "PK");
    }) << QStringList{"cdmenu/list.xml:5: warning: „\\programy\\alfa\\SETUP.exe” ma na płycie inną wielkość liter: "
                      "Programy/Alfa/setup.exe; menu go znajdzie, ale wpisz dokładną nazwę",
                      "cdmenu/list.xml:6: error: archiwum „\\Programy\\Beta\\beta.zip” menu rozpakowuje programem PeaZip, a "
                      "na płycie brak cdmenu\\PeaZip\\peazip.exe",
                      "cdmenu/list.xml:6: error: plik „Programy\\Beta” z <run> nie istnieje na płycie",
                      "cdmenu/list.xml:6: error: folder „Programy\\Alfa\\alfa.exe” z <folder> nie istnieje na płycie",
                      "cdmenu/list.xml:9: error: ścieżka obrazka „\\..\\..\\..\\gamma.jpg” prowadzi poza płytę (\u201E..\u201D "
                      "wychodzi ponad folder płyty)",
                      "cdmenu/list.xml:9: error: ścieżka „..\\..\\setup.exe” w <install> prowadzi poza płytę (\u201E..\u201D "
                      "wychodzi ponad folder płyty)",
                      "cdmenu/list.xml:9: error: ścieżka „C:\\Windows\\notepad.exe” w <run> prowadzi poza płytę (litera dysku)",
                      "cdmenu/list.xml:9: error: ścieżka „\\\\serwer\\programy” w <folder> prowadzi poza płytę (ścieżka "
                      "sieciowa)"};
    Entry zipped = program(QStringLiteral("Alfa"));
    // The upper-case extension still marks an archive, and a name without a leading backslash is
    // found from the disc's base.
    zipped.install = QStringLiteral("alfa.ZIP");
    QTest::newRow("archive with the unpacker") << Setup([=](DiscBuilder &disc) {
        clean(cleanBody(zipped))(disc);
        disc.writeFile(QStringLiteral("alfa.ZIP"), "PK");
        // With the unpacker present the disc passes, and the files in its folder draw no
        // unused-file warnings.
        disc.writeFile(QStringLiteral("cdmenu/PeaZip/peazip.exe"), "MZ");
        disc.writeFile(QStringLiteral("cdmenu/PeaZip/res/lang.txt"), "pl");
    }) << QStringList();

    QTest::newRow("archive of earlier discs") << Setup([](DiscBuilder &disc) {
        clean(cleanBody())(disc);
        disc.writeFile(QStringLiteral("cdmenu/db/prg.xml"), "<?xml version=\"1.0\"?>\n<baza>\n<prg><Nazwa>A</Nazwa>\n</baza>\n");
    }) << QStringList{"cdmenu/db/prg.xml:4: error: wyszukiwanie w archiwum nie wczyta tego pliku: „Plik cdmenu\\db\\prg.xml "
                      "nie jest poprawnym dokumentem XML (wiersz 4, kolumna 3): znacznik zamykający nie pasuje do otwierającego albo "
                      "brak zamknięcia elementu”"};

    // What works but is likely not what the editors meant.
    Entry longTexts = program(QStringLiteral("Program o bardzo długiej nazwie, której panel nie zmieści"));
    // Three texts over their panel limits: the name has 57 characters against 51, www 41 against
    // 33, require 32 against 25.
    longTexts.www = QStringLiteral("www.bardzo-dluga-nazwa-serwera.example.pl");
    longTexts.require = QStringLiteral("Windows 10, 4 GB RAM, DirectX 12");
    // Traced from the expected lines: the panel keeps all 51 allowed characters of the name and
    // adds "[..]"; www keeps 30 and require 22, each followed by "..."; the list of similar
    // programs, with room for 33, keeps 30 characters of the name plus "...".
    QTest::newRow("structure and texts") << Setup([=](DiscBuilder &disc) {
        // Catalogue lines: 8 group Inne, 9 a second Beta whose kind is Gry, the part of
        // Gry/Logiczne before the slash, 10 Pod, 11 Za głęboko on a third level, 12 Delta inside
        // it, 16 a program after every group has closed.
        clean(cleanBody(longTexts, program(QStringLiteral("Beta"))) +
              xml::group(QStringLiteral("Inne"), xml::item(program(QStringLiteral("Beta"), QStringLiteral("Gry/Logiczne"))) +
                                                    xml::group(QStringLiteral("Pod"), xml::group(QStringLiteral("Za głęboko"),
                                                                                                xml::item(program(QStringLiteral("Delta")))))) +
              xml::item(program(QStringLiteral("Poza grupą"))))(disc);
        // A picture in cdmenu/big that no program names draws the unused-file warning, printed
        // after all findings with catalogue lines.
        disc.writeJpeg(QStringLiteral("cdmenu/big/stary.jpg"), 40, 30);
    }) << QStringList{"cdmenu/list.xml:5: warning: tekst <name> ma 57 znaków (mieści się 51), panel pokaże „Program o "
                      "bardzo długiej nazwie, której panel nie z[..]”",
                      "cdmenu/list.xml:5: warning: tekst <www> ma 41 znaków (mieści się 33), panel pokaże "
                      "„www.bardzo-dluga-nazwa-serwera...”",
                      "cdmenu/list.xml:5: warning: tekst <require> ma 32 znaków (mieści się 25), panel pokaże „Windows 10, "
                      "4 GB RAM, ...”",
                      "cdmenu/list.xml:5: warning: nazwa ma ponad 33 znaki: lista podobnych programów pokaże „Program o "
                      "bardzo długiej nazwi...”",
                      "cdmenu/list.xml:9: warning: program „Beta” jest już w katalogu (wiersz 6)",
                      "cdmenu/list.xml:9: warning: rodzaj „Gry” ma tylko ten program: lista podobnych programów będzie pusta",
                      "cdmenu/list.xml:11: warning: grupa jest zagnieżdżona głębiej, niż pokazuje drzewo (dwa poziomy): menu "
                      "nie pokaże jej ani jej programów",
                      "cdmenu/list.xml:12: warning: program „Delta” nie należy do żadnej grupy drzewa (grupy głównej ani jej "
                      "podgrupy): menu pokaże go tylko w wynikach wyszukiwania",
                      "cdmenu/list.xml:16: warning: program „Poza grupą” nie należy do żadnej grupy drzewa (grupy głównej "
                      "ani jej podgrupy): menu pokaże go tylko w wynikach wyszukiwania",
                      "cdmenu/big/stary.jpg: warning: żaden program ani menu nie używa tego pliku"};
}

void CheckTest::findings()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    // Each row builds its own DiscBuilder, so files written for one row never appear in another.
    DiscBuilder disc;
    setup(disc);
    const QStringList lines = printed(check::checkDisc(disc.base()));
    // On a mismatch the whole printed list goes to the log first, so every line the checker gave
    // is visible, not only the difference QCOMPARE reports.
    if (lines != expected)
        qWarning().noquote() << "printed:\n" + lines.join(u'\n');
    QCOMPARE(lines, expected);
}

void CheckTest::offDisc_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("why");
    // whyOffDisc returns an empty text for a path that stays on the disc, otherwise the reason the
    // "targets" findings put in brackets.
    QTest::newRow("leading backslash") << "\\Programy\\setup.exe" << "";
    QTest::newRow("no leading backslash") << "Programy/setup.exe" << "";
    // Going up from Programy reaches only the disc's base, so the path stays; one more ".." in the
    // next row leaves it.
    QTest::newRow("up and down again") << "Programy\\..\\Inne\\a.exe" << "";
    QTest::newRow("above the disc") << "Programy\\..\\..\\a.exe" << "„..” wychodzi ponad folder płyty";
    QTest::newRow("above at once") << "\\..\\a.exe" << "„..” wychodzi ponad folder płyty";
    QTest::newRow("drive letter") << "C:\\Windows\\notepad.exe" << "litera dysku";
    // A drive letter after a leading backslash gets its own reason, absolute path, rather than the
    // one for a drive letter at the start.
    QTest::newRow("drive after a backslash") << "\\C:\\x.exe" << "ścieżka bezwzględna";
    QTest::newRow("network") << "\\\\serwer\\udział\\a.exe" << "ścieżka sieciowa";
    QTest::newRow("network with slashes") << "//serwer/a.exe" << "ścieżka sieciowa";
}

void CheckTest::offDisc()
{
    QFETCH(QString, path);
    QFETCH(QString, why);
    QCOMPARE(check::whyOffDisc(path), why);
}

void CheckTest::summaryCountsInPolish_data()
{
    QTest::addColumn<int>("programs");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QString>("line");
    // Polish needs three forms: the singular for 1, the "few" form for counts ending in 2 to 4
    // except 12 to 14, and the "many" form for the rest, 0 included.
    QTest::newRow("one") << 1 << 1 << 1 << "Sprawdzono 1 program: 1 błąd, 1 ostrzeżenie.";
    QTest::newRow("few") << 3 << 2 << 4 << "Sprawdzono 3 programy: 2 błędy, 4 ostrzeżenia.";
    QTest::newRow("many") << 60 << 0 << 5 << "Sprawdzono 60 programów: 0 błędów, 5 ostrzeżeń.";
    // 12, 13 and 14 end in 2 to 4 but take the many form; 22 and 23 in the next row take the few
    // form again, and 25 the many.
    QTest::newRow("teens") << 12 << 13 << 14 << "Sprawdzono 12 programów: 13 błędów, 14 ostrzeżeń.";
    QTest::newRow("twenties") << 22 << 23 << 25 << "Sprawdzono 22 programy: 23 błędy, 25 ostrzeżeń.";
}

void CheckTest::summaryCountsInPolish()
{
    QFETCH(int, programs);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    QFETCH(QString, line);
    QCOMPARE(check::summaryLine(programs, errors, warnings), line);
}

void CheckTest::exitCodes()
{
    // Exit codes: 2 when the folder argument is missing or names no folder, 0 for --help and for a
    // disc with no errors, 1 when an error is found.
    const Run usage = runChecker({});
    QCOMPARE(usage.exitCode, 2);
    QCOMPARE(runChecker({QStringLiteral("/nie/ma/takiego/folderu")}).exitCode, 2);
    const Run help = runChecker({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // The help text must document the exit codes.
    QVERIFY(help.out.contains(QStringLiteral("Kod wyjścia")));

    DiscBuilder good;
    clean(cleanBody())(good);
    const Run passed = runChecker({good.base()});
    QCOMPARE(passed.exitCode, 0);
    // A passing disc prints the summary line alone.
    QCOMPARE(passed.out, QStringLiteral("Sprawdzono 2 programy: 0 błędów, 0 ostrzeżeń.\n"));

    DiscBuilder broken;
    writeDefaultThumbnail(broken);
    Entry missing = program(QStringLiteral("Beta"));
    missing.install = QStringLiteral("\\Programy\\beta.exe");
    broken.writeCatalogue(xml::catalogue(cleanBody(program(QStringLiteral("Alfa")), missing)));
    const Run failed = runChecker({broken.base()});
    QCOMPARE(failed.exitCode, 1);
    QCOMPARE(failed.out, QStringLiteral("cdmenu/list.xml:6: error: plik „\\Programy\\beta.exe” z <install> nie istnieje na "
                                        "płycie\nSprawdzono 2 programy: 1 błąd, 0 ostrzeżeń.\n"));
}

void CheckTest::demoDiscPasses()
{
    // The generator writes the demo disc into this temporary folder, removed with dir when the
    // test ends.
    QTemporaryDir dir;
    QProcess generator;
    // BITRAMA_DEMO_DISC, like BITRAMA_DISC_CHECK, must be defined by the build as the generator's
    // path.
    generator.start(QStringLiteral(BITRAMA_DEMO_DISC), {QStringLiteral("--out"), dir.path(), QStringLiteral("--archive"), QStringLiteral("200")});
    QVERIFY(generator.waitForFinished(120000));
    QCOMPARE(generator.exitCode(), 0);

    const Run run = runChecker({dir.path()});
    // Warnings do not fail this test, any error line does; the checker's whole output becomes the
    // failure message.
    QVERIFY2(!run.out.contains(QStringLiteral(": error: ")), qPrintable(run.out));
    QCOMPARE(run.exitCode, 0);
}

// No widget is used in these tests; the checker itself runs as a separate process in exitCodes and
// demoDiscPasses.
QTEST_GUILESS_MAIN(CheckTest)
#include "tst_check.moc"
