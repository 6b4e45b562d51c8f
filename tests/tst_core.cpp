// The rules of the core that need no window: paths on the disc, text rules, loading the
// catalogue in its encodings, captions and texts, and the table of program nodes.
#include "catalogue/catalogue.h"
#include "catalogue/document_memory.h"
#include "catalogue/item_table.h"
#include "disc_builder.h"
#include "shell/errors.h"
#include "shell/paths.h"
#include "shell/text.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The name the menu shows for the catalogue in its messages; differs from the real path
// so that the tests see which of the two a message uses.
const QString shownName = QStringLiteral("cdmenu\\list.xml");

// A catalogue file in a temporary folder, loaded on demand.
struct CatalogueFile {
    // Removed with the struct, so each test's catalogue file vanishes when the test returns.
    QTemporaryDir dir;
    // Serves every load made through this object; after a failed load isLoaded() must be false, as
    // loadErrorsNameFileAndLine checks.
    Catalogue catalogue;

    // The file need not exist: missingFileIsNamed loads this path without writing it.
    QString path() const { return dir.filePath(QStringLiteral("list.xml")); }

    void write(const QByteArray &bytes)
    {
        // Opening for writing replaces any earlier content; a failed QVERIFY or QCOMPARE here
        // returns from write only, with the test already marked failed.
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Writes and loads; the message of the MenuError thrown, or an empty text.
    QString load(const QByteArray &bytes)
    {
        write(bytes);
        try {
            // Messages must name shownName, not path(); the tests tell which of the two a message
            // uses.
            catalogue.load(path(), shownName);
        } catch (const MenuError &e) {
            // Only MenuError is caught; any other exception leaves the test.
            return e.message();
        }
        // An empty text means the load succeeded.
        return {};
    }
};

QByteArray encoded(const QString &text, const char *encoding)
{
    // Named encodings depend on the codecs the Qt build carries; a missing codec or a character it
    // cannot encode gives empty bytes, which loadsEncodings reports as a missing encoder.
    QStringEncoder encoder(encoding);
    if (!encoder.isValid())
        return {};
    QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? QByteArray() : bytes;
}

QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    // WriteBom starts the bytes with a byte order mark, so the file carries its byte order in its
    // first bytes.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Holds many of the Polish letters with diacritics, so a catalogue decoded in the wrong encoding
// yields a caption that fails the comparison.
const QString polishName = QStringLiteral("Zażółć gęślą jaźń");

} // namespace

class CoreTest : public QObject {
    Q_OBJECT
private slots:
    // paths
    void baseFolderFromExecutable_data();
    void baseFolderFromExecutable();
    void dataFileLiesBelowBase_data();
    void dataFileLiesBelowBase();
    void dataFileFindsFolderInOtherCase();
    void join_data();
    void join();

    // text
    void trimLow_data();
    void trimLow();
    void shorten_data();
    void shorten();
    void asciiUpper_data();
    void asciiUpper();
    void firstLine_data();
    void firstLine();
    void errorBoxText_data();
    void errorBoxText();
    void roundHalfEven_data();
    void roundHalfEven();

    // catalogue
    void loadsEncodings_data();
    void loadsEncodings();
    void loadErrorsNameFileAndLine_data();
    void loadErrorsNameFileAndLine();
    void missingFileIsNamed();
    void rootIsSecondTopLevelNode_data();
    void rootIsSecondTopLevelNode();
    void textKeepsItsBlanksAndDropsBlankOnlyNodes();
    void caption_data();
    void caption();
    void text_data();
    void text();
    void documentMemoryKeepsBlocksApart();

    // item table
    void itemTableFindsByIdentity();
    void itemTableHasNoSlotLimit_data();
    void itemTableHasNoSlotLimit();
};

// ---------------------------------------------------------------------------------- paths

void CoreTest::baseFolderFromExecutable_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("base");
    // The rows fit this rule: drop the name after the last separator of either kind, then at most
    // one trailing backslash, then at most one trailing slash. A drive root thus gives "D:" with
    // no separator, and "/media/cdrom/\menu" loses both separators.
    QTest::newRow("drive root") << "D:\\menu.exe" << "D:";
    QTest::newRow("windows folder") << "D:\\BITRAMA\\menu.exe" << "D:\\BITRAMA";
    QTest::newRow("posix folder") << "/media/cdrom/bitrama-dvd" << "/media/cdrom";
    // The posix root gives an empty base, and dataFile still builds "/cdmenu/list.xml" from it, as
    // the row "root folder" below expects.
    QTest::newRow("posix root") << "/bitrama-dvd" << "";
    QTest::newRow("mixed separators") << "D:\\BITRAMA/menu.exe" << "D:\\BITRAMA";
    // Only one separator of each kind is removed.
    QTest::newRow("doubled backslash") << "D:\\BITRAMA\\\\menu.exe" << "D:\\BITRAMA\\";
    QTest::newRow("slash then backslash") << "/media/cdrom/\\menu" << "/media/cdrom";
    QTest::newRow("doubled slash") << "/media/cdrom//menu" << "/media/cdrom/";
    // A bare name has no folder and yields an empty base.
    QTest::newRow("no folder") << "menu.exe" << "";
}

void CoreTest::baseFolderFromExecutable()
{
    QFETCH(QString, executable);
    QFETCH(QString, base);
    QCOMPARE(paths::baseFolderFromExecutable(executable), base);
}

void CoreTest::dataFileLiesBelowBase_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "/media/cdrom/bitrama-dvd" << "/media/cdrom/cdmenu/list.xml";
    QTest::newRow("root folder") << "/bitrama-dvd" << "/cdmenu/list.xml";
}

void CoreTest::dataFileLiesBelowBase()
{
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    const QString base = paths::baseFolderFromExecutable(executable);
    // dataFile puts the file in cdmenu below the base and returns native separators, which is why
    // the expectation passes through toNativeSeparators.
    QCOMPARE(paths::dataFile(base, QStringLiteral("list.xml")), QDir::toNativeSeparators(expected));
}

void CoreTest::dataFileFindsFolderInOtherCase()
{
    // A disc burnt with upper-case names, read on a case-sensitive file system.
    DiscBuilder disc;
    // DiscBuilder has made a cdmenu folder; renamed to upper case, with the file inside in upper
    // case too, the names differ in case from the ones dataFile is asked for.
    QVERIFY(QDir(disc.base()).rename(QStringLiteral("cdmenu"), QStringLiteral("CDMENU")));
    disc.writeFile(QStringLiteral("CDMENU/LIST.XML"), "<cdmenu/>");
    const QString base = paths::baseFolderFromExecutable(disc.executable());
    const QString found = paths::dataFile(base, QStringLiteral("list.xml"));
    // dataFile returns the path as spelt on disc, so fileExists succeeds on a case-sensitive file
    // system.
    QVERIFY2(paths::fileExists(found), qPrintable(found));
#ifndef Q_OS_WIN
    QCOMPARE(found, disc.base() + QStringLiteral("/CDMENU/LIST.XML"));
#endif
}

void CoreTest::join_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // below the base folder, as on a case-sensitive file system
    // The leading backslash is optional, and doubled or forward separators collapse to one.
    QTest::newRow("leading backslash") << "\\Programy\\setup.exe" << "Programy/setup.exe";
    QTest::newRow("no leading backslash") << "Programy\\setup.exe" << "Programy/setup.exe";
    QTest::newRow("doubled separators") << "\\\\Programy\\\\setup.exe" << "Programy/setup.exe";
    QTest::newRow("slashes") << "Programy//setup.exe" << "Programy/setup.exe";
    // Each part that exists on disc takes the disc's spelling: "PROGRAMY\Setup.EXE" becomes
    // "Programy/setup.exe".
    QTest::newRow("other case") << "PROGRAMY\\Setup.EXE" << "Programy/setup.exe";
    QTest::newRow("other case, deeper") << "\\programy\\DANE\\Opis.TXT" << "Programy/Dane/opis.txt";
    // A missing file keeps its own case while the folders before it still take the disc's; a
    // missing folder keeps its case, and so does everything after it.
    QTest::newRow("missing file keeps its case") << "PROGRAMY\\Brak.EXE" << "Programy/Brak.EXE";
    QTest::newRow("missing folder keeps its case") << "\\Inne\\Setup.EXE" << "Inne/Setup.EXE";
}

void CoreTest::join()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    DiscBuilder disc;
    disc.writeFile(QStringLiteral("Programy/setup.exe"), "MZ");
    disc.writeFile(QStringLiteral("Programy/Dane/opis.txt"), "x");

    const QString joined = paths::join(disc.base(), relative);
#ifdef Q_OS_WIN
    QCOMPARE(joined.toLower(), QDir::toNativeSeparators(disc.base() + u'/' + expected).toLower());
#else
    QCOMPARE(joined, disc.base() + u'/' + expected);
#endif
}

// ----------------------------------------------------------------------------------- text

void CoreTest::trimLow_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // trimLow removes characters with codes 0 to 32 from the ends only; the "code 33" row shows
    // '!' is kept, and the no-break space, though blank, stays too.
    QTest::newRow("blanks, tabs, line breaks") << " \t\r\nKulki 3D \r\n\t " << "Kulki 3D";
    QTest::newRow("inner ones stay") << "\tKulki \t\r\n 3D\n" << "Kulki \t\r\n 3D";
    QTest::newRow("other control characters") << QStringLiteral("\x01\x1F" "a" "\x1F") << "a";
    // A text of low characters only becomes empty.
    QTest::newRow("only low characters") << " \r\n\t " << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("code 33 and no-break space stay") << QStringLiteral("!\u00A0a\u00A0!") << QStringLiteral("!\u00A0a\u00A0!");
}

void CoreTest::trimLow()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(text::trimLow(input), expected);
}

void CoreTest::shorten_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("expected");

    const QString dots = QStringLiteral("...");
    const QString brackets = QStringLiteral("[..]");
    // Letters cycle from a to z, so a cut prefix is easy to read and compare.
    auto letters = [](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'a' + i % 26);
        return s;
    };
    // A text of at most limit characters stays whole; a longer one keeps its first keep characters
    // and adds the marker, so "34 of 33" gives 30 letters and "..." (33 in all), while "52 of 51"
    // gives 51 letters and "[..]" (55, beyond the limit).
    QTest::newRow("33 of 33") << letters(33) << 33 << 30 << dots << letters(33);
    QTest::newRow("34 of 33") << letters(34) << 33 << 30 << dots << letters(30) + dots;
    QTest::newRow("51 of 51") << letters(51) << 51 << 51 << brackets << letters(51);
    QTest::newRow("52 of 51") << letters(52) << 51 << 51 << brackets << letters(51) + brackets;
    QTest::newRow("25 of 25") << letters(25) << 25 << 22 << dots << letters(25);
    QTest::newRow("26 of 25") << letters(26) << 25 << 22 << dots << letters(22) + dots;
    QTest::newRow("empty") << QString() << 25 << 22 << dots << QString();

    // Polish letters count one character each, whatever their size in bytes.
    const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    // 18 Polish letters doubled and cut to 33 and 34 characters; the limit counts characters, not
    // UTF-8 bytes.
    const QString polish33 = (polish + polish).left(33);
    const QString polish34 = (polish + polish).left(34);
    QTest::newRow("33 Polish of 33") << polish33 << 33 << 30 << dots << polish33;
    QTest::newRow("34 Polish of 33") << polish34 << 33 << 30 << dots << polish34.left(30) + dots;

    // A character outside the Basic Multilingual Plane counts once and is never cut in half.
    const QString emoji = QStringLiteral("\U0001F600");
    // The emoji takes two UTF-16 units but counts once: 32 letters plus it make 33, exactly the
    // limit, so nothing is cut.
    QTest::newRow("33 with an emoji of 33") << letters(32) + emoji << 33 << 30 << dots << letters(32) + emoji;
    // 29 letters, two emoji and 5 letters make 36 characters; keeping 30 takes the letters and the
    // first emoji whole.
    QTest::newRow("emoji at the cut") << letters(29) + emoji + emoji + letters(5) << 33 << 30 << dots
                                      << letters(29) + emoji + dots;
    // 52 emoji exceed 51; all 51 kept are whole characters.
    QTest::newRow("emojis only") << QString(emoji).repeated(52) << 51 << 51 << brackets
                                 << QString(emoji).repeated(51) + brackets;
}

void CoreTest::shorten()
{
    QFETCH(QString, input);
    QFETCH(int, limit);
    QFETCH(int, keep);
    QFETCH(QString, marker);
    QFETCH(QString, expected);
    QCOMPARE(text::shorten(input, limit, keep, marker), expected);
}

void CoreTest::asciiUpper_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Polish letters stay") << QStringLiteral("zażółć") << QStringLiteral("ZAżółć");
    // Only a to z change: '`' and '{' beside them, '@' and '[' beside A and Z, and the digits
    // stay.
    QTest::newRow("edges of a-z") << "`az{ @AZ[ 09" << "`AZ{ @AZ[ 09";
    // Letters beyond ASCII stay as they are, even those with an upper-case form.
    QTest::newRow("Latin-1 letters stay") << QStringLiteral("ÿéß") << QStringLiteral("ÿéß");
}

void CoreTest::asciiUpper()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(text::asciiUpper(input), expected);
}

void CoreTest::firstLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // The first line ends at CR, LF or CR LF; an empty input or an empty first line gives an empty
    // text, and blanks within the line are kept.
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("one line, no end") << QByteArray("Bitrama 5/2024") << "Bitrama 5/2024";
    QTest::newRow("CR LF") << QByteArray("Pierwszy wiersz\r\nDrugi\r\nTrzeci") << "Pierwszy wiersz";
    QTest::newRow("LF") << QByteArray("Pierwszy\nDrugi\n") << "Pierwszy";
    QTest::newRow("CR") << QByteArray("Pierwszy\rDrugi") << "Pierwszy";
    QTest::newRow("empty first line") << QByteArray("\r\nDrugi") << "";
    QTest::newRow("blanks kept") << QByteArray("  Bitrama \nx") << "  Bitrama ";
    // In these rows bytes without a UTF-8 byte order mark are read as windows-1250, and after the
    // mark as UTF-8.
    QTest::newRow("windows-1250 bytes") << QByteArray("\xB9\xE6\xEA") << QStringLiteral("ąćę");
    QTest::newRow("windows-1250 line")
        << QByteArray("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\nx") << polishName;
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF") + polishName.toUtf8() + "\nx" << polishName;
    // The header file is read only in part: a sequence cut at the end leaves no broken glyph.
    QTest::newRow("UTF-8 cut inside a letter") << QByteArray("\xEF\xBB\xBFgęś\xC4") << QStringLiteral("gęś");
}

void CoreTest::firstLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(text::firstLine(bytes), expected);
}

void CoreTest::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    // A full stop is added after a final letter, Polish letters included, or a digit; other
    // endings, a trailing blank and the empty text stay as they are.
    QTest::newRow("letter") << "Nie znaleziono pliku" << "Nie znaleziono pliku.";
    QTest::newRow("Polish letter") << QStringLiteral("Błąd zapisu: brak miejsca na dysku ź")
                                   << QStringLiteral("Błąd zapisu: brak miejsca na dysku ź.");
    QTest::newRow("digit") << "Kod 5" << "Kod 5.";
    QTest::newRow("full stop") << "Koniec." << "Koniec.";
    QTest::newRow("exclamation mark") << "Uwaga!" << "Uwaga!";
    QTest::newRow("bracket") << "Brak pliku (setup.exe)" << "Brak pliku (setup.exe)";
    QTest::newRow("trailing blank") << "Brak " << "Brak ";
    QTest::newRow("empty") << "" << "";
}

void CoreTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(text::errorBoxText(message), expected);
}

void CoreTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("expected");
    // Ties go to the even neighbour in both signs: 0.5 → 0, 1.5 → 2, 2.5 → 2, 71.5 → 72, 15.5 →
    // 16; other values go to the nearest whole number, so 2.51 → 3 and -0.51 → -1.
    QTest::newRow("0.5") << 0.5 << 0LL;
    QTest::newRow("1.5") << 1.5 << 2LL;
    QTest::newRow("2.5") << 2.5 << 2LL;
    QTest::newRow("-0.5") << -0.5 << 0LL;
    QTest::newRow("-1.5") << -1.5 << -2LL;
    QTest::newRow("-2.5") << -2.5 << -2LL;
    QTest::newRow("71.5") << 71.5 << 72LL;
    QTest::newRow("15.5") << 15.5 << 16LL;
    QTest::newRow("0.49") << 0.49 << 0LL;
    QTest::newRow("2.51") << 2.51 << 3LL;
    QTest::newRow("-0.51") << -0.51 << -1LL;
    QTest::newRow("whole") << 7.0 << 7LL;
}

void CoreTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(text::roundHalfEven(value), expected);
}

// ------------------------------------------------------------------------------ catalogue

void CoreTest::loadsEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The document with the declaration (if any) that `declared` names.
    auto document = [](const QString &declared) {
        QString head;
        // An empty name writes no declaration; the comment after it is the single node the
        // catalogue needs before its root.
        if (!declared.isEmpty())
            head = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(declared);
        return head + QStringLiteral("<!-- katalog -->\n<cdmenu>\n<cdgroup><name>") + polishName +
               QStringLiteral("</name>\n</cdgroup>\n</cdmenu>\n");
    };

    // Three UTF-8 forms: after a byte order mark, declared, and with neither, which still loads as
    // UTF-8.
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF") + document(QString()).toUtf8();
    QTest::newRow("UTF-8 declared") << document(QStringLiteral("UTF-8")).toUtf8();
    QTest::newRow("UTF-8 undeclared") << document(QString()).toUtf8();
    // Both UTF-16 rows declare UTF-16 and carry a byte order mark from utf16(); the loader must
    // handle either byte order.
    QTest::newRow("UTF-16 LE") << utf16(document(QStringLiteral("UTF-16")), QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 BE") << utf16(document(QStringLiteral("UTF-16")), QStringConverter::Utf16BE);
    QTest::newRow("windows-1250") << encoded(document(QStringLiteral("windows-1250")), "windows-1250");
    QTest::newRow("ISO-8859-2") << encoded(document(QStringLiteral("ISO-8859-2")), "ISO-8859-2");
    // Several bytes to a character: not to be read through a table of single bytes.
    QTest::newRow("GB18030") << encoded(document(QStringLiteral("GB18030")), "GB18030");
    // The document is encoded without a declaration and an ASCII one is prepended in bytes: single
    // quotes, an upper-case name and a standalone attribute after the encoding must still be
    // recognised.
    QTest::newRow("declaration in single quotes, upper case")
        << encoded(document(QString()), "windows-1250")
               .prepend("<?xml version='1.0' encoding='WINDOWS-1250' standalone='yes'?>\n");
}

void CoreTest::loadsEncodings()
{
    QFETCH(QByteArray, bytes);
    // An empty row means encoded() failed, so the failure names the missing encoder instead of a
    // misleading load error.
    QVERIFY2(!bytes.isEmpty(), "the encoder of this row is missing");

    CatalogueFile file;
    const QString error = file.load(bytes);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(file.catalogue.isLoaded());
    const pugi::xml_node root = file.catalogue.root();
    QCOMPARE(QLatin1String(root.name()), QLatin1String("cdmenu"));
    // The caption holds the Polish letters, so it matches only if the right encoding was applied.
    QCOMPARE(file.catalogue.caption(root.child("cdgroup")), polishName);
}

void CoreTest::loadErrorsNameFileAndLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row lists texts the error must contain: always the shown name, and where given, "wiersz
    // N" for the catalogue line of the fault.
    QTest::addColumn<QStringList>("mentions");

    const QByteArray body = "<!-- katalog -->\n<cdmenu>\n<cdgroup><name>Gry</name></cdgroup>\n</cdmenu>\n";

    // The message must quote the unknown encoding's name.
    QTest::newRow("unknown encoding") << "<?xml version=\"1.0\" encoding=\"x-klingon\"?>\n" + body
                                      << QStringList{shownName, "x-klingon"};
    // A windows-1250 "ą" in a file that says nothing of its encoding: line 4.
    QTest::newRow("invalid UTF-8, undeclared")
        << QByteArray("<!-- katalog -->\n<cdmenu>\n<cdgroup><name>Gry</name></cdgroup>\n<cdgroup><name>Pi\xB9ta</name>"
                      "</cdgroup>\n</cdmenu>\n")
        << QStringList{shownName, "wiersz 4"};
    QTest::newRow("invalid UTF-8, declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- katalog -->\n<cdmenu><cdgroup><name>\xB9"
                      "</name></cdgroup></cdmenu>\n")
        << QStringList{shownName, "wiersz 3"};
    QTest::newRow("invalid UTF-8 after a byte order mark")
        << QByteArray("\xEF\xBB\xBF<!-- katalog -->\n<cdmenu>\n<cdgroup><name>Pi\xB9ta</name></cdgroup>\n</cdmenu>\n")
        << QStringList{shownName, "wiersz 3"};
    // A sequence cut by the end of the file is invalid on the line where it starts.
    QTest::newRow("UTF-8 sequence cut at the end of the file")
        << QByteArray("<!-- katalog -->\n<cdmenu/>\n\xC5") << QStringList{shownName, "wiersz 3"};
    QTest::newRow("UTF-16 surrogate written as UTF-8")
        << QByteArray("<!-- katalog -->\n<cdmenu><cdgroup><name>\xED\xA0\x80</name></cdgroup></cdmenu>\n")
        << QStringList{shownName, "wiersz 2"};
    QTest::newRow("unclosed element on line 5")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- katalog -->\n<cdmenu>\n"
                      "<cdgroup><name>Gry</name>\n<cditem><name>Kulki</cditem>\n</cdgroup>\n</cdmenu>\n")
        << QStringList{shownName, "wiersz 5"};
    // A file with no root element has no line to report; only the shown name is required.
    QTest::newRow("no root element") << QByteArray("<?xml version=\"1.0\"?>\n<!-- katalog -->\n")
                                     << QStringList{shownName};
    // A misplaced or unclosed declaration in a windows-1250 file is reported as such, not as
    // a file that is not UTF-8.
    const QByteArray polish = "<!-- katalog -->\n<cdmenu><cdgroup><name>Pi\xB9ta</name></cdgroup></cdmenu>\n";
    QTest::newRow("declaration after a blank line")
        << "\n<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n" + polish
        << QStringList{shownName, "nie stoi na samym początku", "wiersz 2"};
    QTest::newRow("declaration never closed") << "<?xml version=\"1.0\" encoding=\"windows-1250\"\n" + polish
                                              << QStringList{shownName, "nie jest zamknięta", "wiersz 1"};
    // A UTF-8 byte order mark contradicts the windows-1250 declaration, and the message must name
    // both.
    QTest::newRow("byte order mark against the declaration")
        << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n" + body
        << QStringList{shownName, "UTF-8", "windows-1250"};
}

void CoreTest::loadErrorsNameFileAndLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, mentions);

    CatalogueFile file;
    const QString error = file.load(bytes);
    QVERIFY2(!error.isEmpty(), "the file was loaded");
    for (const QString &mention : mentions)
        QVERIFY2(error.contains(mention), qPrintable(QStringLiteral("\"%1\" not in: %2").arg(mention, error)));
    // A failed load must leave no catalogue behind, whatever went wrong.
    QVERIFY(!file.catalogue.isLoaded());
}

void CoreTest::missingFileIsNamed()
{
    // The CatalogueFile only provides a path in an empty temporary folder; nothing is written
    // there, and a separate Catalogue does the load.
    CatalogueFile file;
    Catalogue catalogue;
    try {
        catalogue.load(file.path(), shownName);
        // Reached only if load returns instead of throwing.
        QFAIL("a missing file was loaded");
    } catch (const MenuError &e) {
        QVERIFY2(e.message().contains(shownName), qPrintable(e.message()));
    }
    QVERIFY(!catalogue.isLoaded());
}

void CoreTest::rootIsSecondTopLevelNode_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("type"); // pugi::xml_node_type of root(); -1 when root() throws

    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    const QString menu = QStringLiteral("<cdmenu><cdgroup><name>Gry</name></cdgroup></cdmenu>\n");
    // The rows fit this rule: apart from the XML declaration, exactly one comment, processing
    // instruction or doctype must stand before the root element; with none or with two, root()
    // throws naming the file, though the load itself succeeds.
    QTest::newRow("declaration, comment, root") << decl + "<!-- katalog -->\n" + menu << int(pugi::node_element);
    QTest::newRow("comment, root") << "<!-- katalog -->\n" + menu << int(pugi::node_element);
    QTest::newRow("processing instruction, root") << decl + "<?styl arkusz?>\n" + menu << int(pugi::node_element);
    QTest::newRow("doctype, root") << decl + "<!DOCTYPE cdmenu>\n" + menu << int(pugi::node_element);
    QTest::newRow("declaration, root") << decl + menu << -1;
    // More than one node before the root element would make that node the root.
    QTest::newRow("doctype, comment, root") << decl + "<!DOCTYPE cdmenu>\n<!-- katalog -->\n" + menu << -1;
    QTest::newRow("three comments, root") << "<!-- a -->\n<!-- b -->\n<!-- c -->\n" + menu << -1;
}

void CoreTest::rootIsSecondTopLevelNode()
{
    QFETCH(QString, xml);
    QFETCH(int, type);

    CatalogueFile file;
    // Every row loads; only root() may fail.
    const QString error = file.load(xml.toUtf8());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    pugi::xml_node root;
    QString problem;
    try {
        root = file.catalogue.root();
    } catch (const MenuError &e) {
        problem = e.message();
    }
    // A -1 row must throw, with the shown name in the message.
    if (type == -1) {
        QVERIFY2(!problem.isEmpty(), "root() found a node");
        QVERIFY2(problem.contains(shownName), qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(int(root.type()), type);
    // Only node_element or -1 occur in the rows, so the name is checked for every row that finds a
    // root.
    if (type == pugi::node_element)
        QCOMPARE(QLatin1String(root.name()), QLatin1String("cdmenu"));
}

void CoreTest::textKeepsItsBlanksAndDropsBlankOnlyNodes()
{
    CatalogueFile file;
    // The blank line and the indentation around <cditem> are blank-only text nodes and are
    // dropped; blanks inside <name> and <desc> stay, at both ends.
    const QString error = file.load(QByteArray("<!-- katalog -->\n<cdmenu>\n  \t\n  <cditem>\n    <name>  Kulki 3D\n</name>\n"
                                               "    <desc> Gra\tlogiczna. </desc>\n  </cditem>\n</cdmenu>\n"));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const pugi::xml_node root = file.catalogue.root();
    const pugi::xml_node item = root.first_child();
    QCOMPARE(QLatin1String(item.name()), QLatin1String("cditem"));
    // The blank text after </cditem> is dropped as well, leaving no sibling.
    QVERIFY(!item.next_sibling());
    QCOMPARE(QLatin1String(item.first_child().name()), QLatin1String("name"));
    // The caption is neither trimmed nor cut at the line break.
    QCOMPARE(file.catalogue.caption(item), QStringLiteral("  Kulki 3D\n"));
    // childText returns the named child's text with the tab and the outer blanks kept.
    QCOMPARE(Catalogue::childText(item, "desc"), QStringLiteral(" Gra\tlogiczna. "));
}

void CoreTest::caption_data()
{
    QTest::addColumn<QString>("owner"); // the last child of <cdmenu>, written on line 5
    QTest::addColumn<QString>("expected"); // empty when caption() throws

    QTest::newRow("text node") << QStringLiteral("<cdgroup>Narzędzia<cditem><name>x</name></cditem></cdgroup>")
                               << QStringLiteral("Narzędzia");
    QTest::newRow("element with text") << "<cditem><name>Kulki</name><desc>Gra</desc></cditem>" << "Kulki";
    QTest::newRow("element with CDATA") << QStringLiteral("<cditem><name><![CDATA[Kulki & spółka]]></name></cditem>")
                                        << QStringLiteral("Kulki & spółka");
    QTest::newRow("element with entities") << QStringLiteral("<cditem><name>Kulki &amp; &lt;spółka&gt;</name></cditem>")
                                           << QStringLiteral("Kulki & <spółka>");
    // The indentation before <name> is a blank-only node and is skipped, but the line break at the
    // start of the name's text is kept.
    QTest::newRow("caption on later lines") << "<cdgroup>\n  <name>\nGry</name>\n</cdgroup>" << "\nGry";
    // A name of blanks only counts as no name.
    QTest::newRow("element with blanks only") << "<cditem><name> \t </name><desc>Gra</desc></cditem>" << "";
    QTest::newRow("empty element") << "<cditem><name></name><desc>Gra</desc></cditem>" << "";
    QTest::newRow("element closed at once") << "<cdgroup><name/><cditem><name>x</name></cditem></cdgroup>" << "";
    QTest::newRow("element holding an element") << "<cditem><name><b>Kulki</b></name></cditem>" << "";
    QTest::newRow("element holding text and an element") << "<cditem><name>Kulki <b>3D</b></name></cditem>" << "";
    QTest::newRow("no child at all") << "<cdgroup></cdgroup>" << "";
    // A comment as first child is not skipped: the owner has no caption.
    QTest::newRow("comment before the name") << "<cditem><!-- c --><name>Kulki</name></cditem>" << "";
    QTest::newRow("element with text and a comment") << "<cditem><name>Kulki<!-- c --></name></cditem>" << "";
    // CDATA followed by text makes two nodes, so the element no longer holds a single text.
    QTest::newRow("element with CDATA and text") << "<cditem><name><![CDATA[Kul]]>ki</name></cditem>" << "";
    QTest::newRow("CDATA node") << "<cdgroup><![CDATA[Gry & zabawy]]><cditem><name>x</name></cditem></cdgroup>"
                                << "Gry & zabawy";
}

void CoreTest::caption()
{
    QFETCH(QString, owner);
    QFETCH(QString, expected);

    CatalogueFile file;
    const QString error = file.load(QStringLiteral("<?xml version=\"1.0\"?>\n<!-- katalog -->\n<cdmenu>\n"
                                                   "<cdgroup><name>Pierwsza</name></cdgroup>\n%1\n</cdmenu>\n")
                                        .arg(owner)
                                        .toUtf8());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The menu's document (leading texts kept in their elements) and the disc checker's (every
    // node as it stands) give the same captions.
    Catalogue checkers;
    QFile written(file.path());
    QVERIFY(written.open(QIODevice::ReadOnly));
    // loadBytes parses bytes already in memory, the same ones the file holds, with shownName for
    // its messages.
    checkers.loadBytes(written.readAll(), shownName);
    // Both documents must agree, on captions and on failures alike.
    for (const Catalogue *catalogue : {&file.catalogue, &checkers}) {
        const pugi::xml_node node = catalogue->root().last_child();
        QString caption;
        QString problem;
        try {
            caption = catalogue->caption(node);
        } catch (const MenuError &e) {
            problem = e.message();
        }
        if (expected.isEmpty()) {
            QVERIFY2(!problem.isEmpty(), qPrintable(QStringLiteral("caption \"%1\" accepted").arg(caption)));
            QVERIFY2(problem.contains(shownName), qPrintable(problem));
            // The message must give the line where the owner stands.
            QVERIFY2(problem.contains(QStringLiteral("wiersz 5")), qPrintable(problem));
        } else {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(caption, expected);
        }
    }
}

void CoreTest::text_data()
{
    QTest::addColumn<QString>("element"); // the only child of <cdmenu>
    QTest::addColumn<QString>("expected");
    // text joins every text and CDATA child in order, without trimming or adding blanks; comments
    // and child elements, with the text inside them, are skipped, so "Gra <b>x</b>dalej" gives
    // "Gra dalej".
    QTest::newRow("no children") << "<desc/>" << "";
    QTest::newRow("empty pair") << "<desc></desc>" << "";
    QTest::newRow("text") << QStringLiteral("<desc>Gra logiczna.</desc>") << QStringLiteral("Gra logiczna.");
    QTest::newRow("CDATA") << QStringLiteral("<desc><![CDATA[<b>Gra</b> & spółka]]></desc>")
                           << QStringLiteral("<b>Gra</b> & spółka");
    // "Gra " then "& co" then " dalej": the blanks come from the text nodes themselves.
    QTest::newRow("text and CDATA") << "<desc>Gra <![CDATA[& co]]> dalej</desc>" << "Gra & co dalej";
    QTest::newRow("comment only") << "<desc><!-- do uzupełnienia --></desc>" << "";
    QTest::newRow("comment and text") << "<desc><!-- uwaga -->Gra</desc>" << "Gra";
    QTest::newRow("text, comment, text") << "<desc>Gra<!-- uwaga --> dalej</desc>" << "Gra dalej";
    QTest::newRow("text around an element") << "<desc>Gra <b>x</b>dalej</desc>" << "Gra dalej";
}

void CoreTest::text()
{
    QFETCH(QString, element);
    QFETCH(QString, expected);

    CatalogueFile file;
    const QString error = file.load(QStringLiteral("<!-- katalog -->\n<cdmenu>%1</cdmenu>\n").arg(element).toUtf8());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Checked on the menu's document first, then on one loaded with loadBytes; both must give the
    // same text.
    QCOMPARE(Catalogue::text(file.catalogue.root().first_child()), expected);
    Catalogue checkers; // every node as it stands
    checkers.loadBytes(QStringLiteral("<!-- katalog -->\n<cdmenu>%1</cdmenu>\n").arg(element).toUtf8(), shownName);
    QCOMPARE(Catalogue::text(checkers.root().first_child()), expected);
}

// Blocks of every size the documents ask for, released in any order while others are still
// in use, never overlap and keep what was written into them.
void CoreTest::documentMemoryKeepsBlocksApart()
{
    // A block's mark is the byte it was filled with; size 0 marks a block already released.
    struct Block {
        unsigned char *bytes;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Block> blocks;
    // Each new block is filled whole with its mark, so an overlap with another live block would
    // overwrite one of them.
    const auto add = [&](std::size_t size) {
        auto *bytes = static_cast<unsigned char *>(documentMemory::allocate(size));
        QVERIFY(bytes);
        // blocks.size() * 7 + 1 wraps modulo 256 in an unsigned char: block 0 gets 1, block 1 gets
        // 8, block 37 gets 260 - 256 = 4; as 7 and 256 share no factor, blocks fewer than 256
        // apart never share a mark.
        const auto mark = static_cast<unsigned char>(blocks.size() * 7 + 1);
        std::memset(bytes, mark, size);
        blocks.push_back({bytes, size, mark});
    };
    const auto intact = [&](const Block &b) {
        // Samples the first, middle and last byte instead of the whole block; released blocks pass
        // without being read.
        return b.size == 0 || (b.bytes[0] == b.mark && b.bytes[b.size / 2] == b.mark && b.bytes[b.size - 1] == b.mark);
    };
    {
        // Enough page-sized blocks for several regions, with large ones among them.
        const documentMemory::LargeDocument large;
        // 800 blocks while one LargeDocument lives: every hundredth is 3 << 20 = 3145728 bytes
        // plus its index, the rest 32768 to 32800 bytes in steps of 8.
        for (int i = 0; i < 800; ++i)
            add(i % 100 == 0 ? (std::size_t(3) << 20) + std::size_t(i) : 32768 + std::size_t(i % 5) * 8);
    }
    // Every other block is released while its neighbours stay in use, leaving holes among live
    // blocks.
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        QVERIFY(intact(blocks[i]));
        documentMemory::release(blocks[i].bytes);
        // Size 0 keeps a released block from being read or released again below.
        blocks[i].size = 0;
    }
    // 400 more blocks of 24 or 40000 bytes; for the first 200 no LargeDocument exists, for the
    // rest one lives only around each allocation.
    for (int i = 0; i < 400; ++i) { // of a small document, then of a large one again
        std::optional<documentMemory::LargeDocument> large;
        if (i >= 200)
            large.emplace();
        add(i % 3 == 0 ? 24 : 40000);
    }
    for (const Block &b : blocks) {
        // Every block still held from both rounds must keep its mark before it is released.
        QVERIFY(intact(b));
        if (b.size)
            documentMemory::release(b.bytes);
    }
    // The document model takes its memory here as well.
    const std::shared_ptr<char> buffer = documentMemory::buffer(5);
    std::memcpy(buffer.get(), "<a/>", 5);
    pugi::xml_document doc;
    QVERIFY(doc.load_string(buffer.get()));
    QCOMPARE(QByteArray(doc.first_child().name()), QByteArray("a"));
}

// ----------------------------------------------------------------------------- item table

void CoreTest::itemTableFindsByIdentity()
{
    // Three items with equal content, and three tree nodes with equal captions.
    pugi::xml_document doc;
    // Three items with identical content, so a lookup by content rather than identity would return
    // the wrong slot.
    QVERIFY(doc.load_string("<cdgroup><cditem><name>Kulki</name></cditem><cditem><name>Kulki</name></cditem>"
                            "<cditem><name>Kulki</name></cditem></cdgroup>"));
    const pugi::xml_node first = doc.first_child().first_child();
    const pugi::xml_node second = first.next_sibling();
    const pugi::xml_node third = second.next_sibling();
    QTreeWidgetItem nodeA(QStringList{QStringLiteral("Kulki")});
    QTreeWidgetItem nodeB(QStringList{QStringLiteral("Kulki")});
    QTreeWidgetItem nodeC(QStringList{QStringLiteral("Kulki")});

    ItemTable table;
    // Slots follow the order of add, starting at 0.
    QCOMPARE(table.add(first, &nodeA), 0);
    QCOMPARE(table.add(second, &nodeB), 1);
    QCOMPARE(table.count(), 2);

    QCOMPARE(table.slotOfElement(first), 0);
    QCOMPARE(table.slotOfElement(second), 1);
    // third was never added and has no slot, though equal in content to the others; a null node
    // and nullptr give -1 as well.
    QCOMPARE(table.slotOfElement(third), -1);
    QCOMPARE(table.slotOfElement(pugi::xml_node()), -1);
    QCOMPARE(table.slotOfNode(&nodeA), 0);
    QCOMPARE(table.slotOfNode(&nodeB), 1);
    QCOMPARE(table.slotOfNode(&nodeC), -1);
    QCOMPARE(table.slotOfNode(nullptr), -1);

    // element and node map slots back; a slot past count gives a null node, and -1 gives nullptr.
    QCOMPARE(table.element(1), second);
    QCOMPARE(table.node(1), &nodeB);
    QCOMPARE(table.element(2), pugi::xml_node());
    QCOMPARE(table.node(-1), nullptr);

    // clear() empties both directions of the table.
    table.clear();
    QCOMPARE(table.count(), 0);
    QCOMPARE(table.slotOfElement(first), -1);
    QCOMPARE(table.slotOfNode(&nodeA), -1);
    QCOMPARE(table.element(0), pugi::xml_node());
    QCOMPARE(table.node(0), nullptr);

    // Filled again after clearing, slots start at 0 again.
    QCOMPARE(table.add(third, &nodeC), 0);
    QCOMPARE(table.slotOfElement(third), 0);
    QCOMPARE(table.slotOfNode(&nodeC), 0);
    // nodeA, added before clear(), stays unknown.
    QCOMPARE(table.slotOfNode(&nodeA), -1);
}

void CoreTest::itemTableHasNoSlotLimit_data()
{
    QTest::addColumn<int>("entries");
    // Counts above a thousand; slots must still equal the insertion index.
    QTest::newRow("1001") << 1001;
    QTest::newRow("5000") << 5000;
}

void CoreTest::itemTableHasNoSlotLimit()
{
    QFETCH(int, entries);

    pugi::xml_document doc;
    pugi::xml_node group = doc.append_child("cdgroup");
    std::vector<pugi::xml_node> elements;
    // unique_ptr keeps each QTreeWidgetItem at one address while the vector grows, so the pointers
    // given to the table stay valid.
    std::vector<std::unique_ptr<QTreeWidgetItem>> nodes;
    ItemTable table;
    for (int i = 0; i < entries; ++i) {
        elements.push_back(group.append_child("cditem"));
        nodes.push_back(std::make_unique<QTreeWidgetItem>(QStringList{QString::number(i)}));
        QCOMPARE(table.add(elements.back(), nodes.back().get()), i);
    }
    QCOMPARE(table.count(), entries);
    // Checks both lookups and both mappings back for every entry, first and last included.
    for (int i = 0; i < entries; ++i) {
        QCOMPARE(table.slotOfElement(elements[size_t(i)]), i);
        QCOMPARE(table.slotOfNode(nodes[size_t(i)].get()), i);
        QCOMPARE(table.element(i), elements[size_t(i)]);
        QCOMPARE(table.node(i), nodes[size_t(i)].get());
    }
}

// QTEST_MAIN here rather than the GUI-less main of the checker tests; the item table tests create
// QTreeWidgetItem objects from the widgets module.
QTEST_MAIN(CoreTest)
#include "tst_core.moc"
