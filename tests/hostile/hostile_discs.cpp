/*
 * Builds the list of broken and hostile fixture discs as HostileDisc records, each pairing a name
 * and the expected error-box text with a function that writes the disc's files below a base
 * folder. Small helpers assemble catalogue XML from raw byte strings (item, group, catalogue) and
 * JPEG bytes in memory. Most discs are a plain disc with another list.xml, made through
 * catalogueDisc; the rest write their files themselves. makeDiscs builds the whole list, including
 * each prebuilt catalogue, once on the first call of hostileDiscs; the hundred-thousand-program
 * catalogue is built only when its write function runs.
 */
#include "hostile_discs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringEncoder>

namespace {

void writeFile(const QString &base, const QString &relative, const QByteArray &bytes)
{
    const QString path = base + u'/' + relative;
    // Parent folders are made first, since relative may reach several levels down, as in
    // cdmenu/small/prog.jpg. A file that cannot be opened is left unwritten without any report.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void makeFolder(const QString &base, const QString &relative)
{
    // mkpath makes every missing parent as well, and succeeds when the folder already exists.
    QDir().mkpath(base + u'/' + relative);
}

QByteArray jpeg(int width, int height)
{
    // The picture is one solid colour encoded at JPEG quality 80 into memory through a QBuffer, so
    // the discs need no picture files of their own.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

// A small JPEG whose frame header claims 60000 x 60000 pixels: a decoder that believed it
// would need some 14 GB.
QByteArray oversizedJpeg()
{
    QByteArray bytes = jpeg(16, 16);
    // The loop scans for a start-of-frame marker, FF C0 or FF C2. After the two marker bytes come
    // a two-byte segment length and a one-byte precision, so the big-endian height sits at
    // i+5..i+6 and the width at i+7..i+8, and 0xEA60 is 60000. The bound i + 8 < size keeps every
    // written index inside the buffer, and only the first match is changed.
    for (qsizetype i = 0; i + 8 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes.at(i + 1));
        if (static_cast<unsigned char>(bytes.at(i)) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            bytes[i + 5] = static_cast<char>(0xEA); // height 0xEA60
            bytes[i + 6] = static_cast<char>(0x60);
            bytes[i + 7] = static_cast<char>(0xEA); // width 0xEA60
            bytes[i + 8] = static_cast<char>(0x60);
            break;
        }
    }
    return bytes;
}

QByteArray escaped(const QByteArray &text)
{
    QByteArray out = text;
    // The ampersand is replaced first; done later, it would turn the &lt; and &gt; just written
    // into &amp;lt; and &amp;gt;.
    out.replace('&', "&amp;");
    out.replace('<', "&lt;");
    out.replace('>', "&gt;");
    return out;
}

// Holds one cditem's fields as raw UTF-8 bytes. The defaults give a sound entry whose small
// picture has the file name plainDisc writes under cdmenu/small, and whose run stays empty.
struct Program {
    QByteArray name;
    QByteArray desc = "Opis programu.";
    QByteArray small = "\\prog.jpg";
    QByteArray category = "Narzędzia";
    QByteArray www = "www.example.pl";
    QByteArray install = "Programy\\setup.exe";
    QByteArray run;
    QByteArray folder = "Programy";
};

QByteArray item(const Program &p)
{
    QByteArray x;
    // Room for the description is reserved up front, which spares repeated reallocation when desc
    // is ten megabytes.
    x.reserve(400 + p.desc.size());
    // Every field is escaped, so a disc that needs raw markup or an entity in a field replaces the
    // escaped form back afterwards, as the bare-ampersand, entity and deep-markup discs do.
    x += "<cditem><name>" + escaped(p.name) + "</name><desc>" + escaped(p.desc) + "</desc><img><small>" +
         escaped(p.small) + "</small></img><www>" + escaped(p.www) +
         "</www><license>Freeware</license><category>" + escaped(p.category) +
         "</category><lang>polski</lang><require>Windows 10</require><size>1 MB</size><install>" + escaped(p.install) +
         "</install><run>" + escaped(p.run) + "</run><folder>" + escaped(p.folder) + "</folder></cditem>\n";
    return x;
}

QByteArray item(const QByteArray &name)
{
    Program p;
    p.name = name;
    return item(p);
}

QByteArray group(const QByteArray &caption, const QByteArray &inner)
{
    // The caption is escaped, but inner is inserted as it is, because it is already item or group
    // markup.
    return "<cdgroup><name>" + escaped(caption) + "</name>\n" + inner + "</cdgroup>\n";
}

QByteArray catalogue(const QByteArray &body, const QByteArray &declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
{
    // The comment placed between the declaration and the root gives every catalogue built here one
    // node before <cdmenu>.
    return declaration + "<!-- katalog -->\n<cdmenu>\n" + body + "</cdmenu>\n";
}

// A plain small disc: two groups, a subgroup, pictures.
QByteArray plainBody()
{
    // Gry holds two items and the subgroup Logiczne with one item; Narzędzia holds two items.
    return group("Gry", item("Kulki") + item("Warcaby") + group("Logiczne", item("Sudoku"))) +
           group("Narzędzia", item("Notatnik") + item("Kalkulator"));
}

void plainDisc(const QString &base, const QByteArray &list)
{
    // The catalogue and two valid pictures are written here. Disc functions that break pictures
    // call this first and then overwrite or remove its files.
    writeFile(base, QStringLiteral("cdmenu/list.xml"), list);
    writeFile(base, QStringLiteral("cdmenu/small/prog.jpg"), jpeg(120, 90));
    writeFile(base, QStringLiteral("cdmenu/small/default.jpg"), jpeg(100, 75));
}

HostileDisc catalogueDisc(const char *name, const QByteArray &list, const char *message)
{
    // huge is false for every disc made here. The list is captured by value, so its bytes are
    // built once when the disc list is made and rewritten on each call of write.
    return {QString::fromLatin1(name), QString::fromUtf8(message), false,
            [list](const QString &base) { plainDisc(base, list); }};
}

QByteArray windows1250(const QString &text)
{
    // Encodes text in the disc's own code page, for discs whose bytes must differ from the
    // encoding their declaration names.
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

std::vector<HostileDisc> makeDiscs()
{
    std::vector<HostileDisc> discs;
    const QByteArray plain = catalogue(plainBody());
    // This is the catalogue's name in Windows form, which is the text the error box must show when
    // the catalogue cannot be read.
    const char *listName = "cdmenu\\list.xml";

    // The sound disc the others are variations of.
    discs.push_back(catalogueDisc("plain", plain, ""));

    // Ill-formed and truncated catalogues.
    discs.push_back(catalogueDisc("bare-ampersand", catalogue(group("Gry & zabawy", item("Kulki") + item("Warcaby")))
                                                          .replace("Gry &amp; zabawy", "Gry & zabawy"),
                                  listName));
    // escaped() turns & into &amp;, so the replace restores a raw &nbsp;. XML does not predefine
    // this entity, and the catalogue never declares it. The bare-ampersand disc above uses the
    // same trick to leave a lone &.
    discs.push_back(catalogueDisc("undefined-entity", catalogue(group("Gry&nbsp;i&nbsp;zabawy", item("Kulki") + item("Warcaby")))
                                                          .replace("&amp;nbsp;", "&nbsp;"),
                                  listName));
    discs.push_back(catalogueDisc("text-after-root", plain + "koniec\n", listName));
    discs.push_back(catalogueDisc("second-root", plain + "<cdmenu>" + group("Zgubione", item("Widmo")) + "</cdmenu>\n", listName));
    // Cut at two thirds of its bytes, the catalogue leaves its root <cdmenu> unclosed.
    discs.push_back(catalogueDisc("truncated", plain.left(plain.size() * 2 / 3), listName));
    // The 105 bytes before the name are the declaration (39), the comment (17), <cdmenu> (9), the
    // group head (26) and <cditem><name> (14). The first 112 bytes therefore keep "Zażó" and only
    // the first byte of the two-byte "ł".
    discs.push_back(catalogueDisc("truncated-in-a-letter", catalogue(group("Gry", item("Zażółć"))).left(112), listName));
    discs.push_back(catalogueDisc("empty-catalogue", QByteArray(), listName));
    discs.push_back(catalogueDisc("byte-order-mark-only", QByteArray("\xEF\xBB\xBF"), listName));
    // 4096 zero bytes, with no declaration, no mark and no markup.
    discs.push_back(catalogueDisc("nul-bytes", QByteArray(4096, '\0'), listName));
    QByteArray garbage(65536, '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    discs.push_back(catalogueDisc("binary-garbage", garbage, listName));
    discs.push_back(catalogueDisc("no-root", QByteArray("<?xml version=\"1.0\"?>\n<!-- katalog -->\n"), listName));
    // A doctype, a comment and a processing instruction all come before the root, and there is no
    // XML declaration.
    discs.push_back(catalogueDisc("three-nodes-before-root",
                                  "<!DOCTYPE cdmenu>\n<!-- a -->\n<?styl b?>\n<cdmenu>\n" + plainBody() + "</cdmenu>\n",
                                  listName));
    // An empty group caption and an empty item name stand beside one sound item.
    discs.push_back(catalogueDisc("empty-captions", catalogue(group("", item("") + item("Kulki"))), listName));
    // The caption is written by hand rather than through group(), so <name> holds two child
    // elements and no direct text.
    discs.push_back(catalogueDisc("caption-holds-elements",
                                  catalogue("<cdgroup><name><b>Gry</b><i>!</i></name>" + item("Kulki") + "</cdgroup>\n"),
                                  listName));
    // Each entity repeats the one before it 16 times, starting from 16 letters: b is 256
    // characters, c 4096, d 65536 and g 16^7 = 268,435,456. item() escapes the name to &amp;g;,
    // and the replace puts the reference back.
    discs.push_back(catalogueDisc("entity-expansion-bomb",
                                  "<?xml version=\"1.0\"?>\n<!DOCTYPE cdmenu [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n"
                                  "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                                  "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                                  "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
                                  "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                                  "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
                                  "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n]>\n"
                                  "<cdmenu>" + group("Gry", item("&g;").replace("&amp;g;", "&g;")) + "</cdmenu>\n",
                                  listName));
    // The expected message is empty, so with this external entity in a name the menu must open
    // without an error box.
    discs.push_back(catalogueDisc("external-entity",
                                  "<?xml version=\"1.0\"?>\n<!DOCTYPE cdmenu [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
                                  "<cdmenu>" + group("Gry", item("&x;").replace("&amp;x;", "&x;")) + "</cdmenu>\n",
                                  ""));

    // Encodings that lie.
    discs.push_back(catalogueDisc("says-utf8-is-windows-1250",
                                  catalogue(windows1250(QStringLiteral("<cdgroup><name>Gry</name>")) +
                                            item(windows1250(QStringLiteral("Łamigłówki"))) +
                                            "</cdgroup>\n"),
                                  listName));
    // Together with the disc above: Windows-1250 bytes under the default UTF-8 declaration must be
    // reported, while UTF-8 bytes declared as windows-1250 must open without a message.
    discs.push_back(catalogueDisc("says-windows-1250-is-utf8",
                                  catalogue(group("Gry", item("Łamigłówki")),
                                            "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"),
                                  ""));
    // The declaration names UTF-16, but the bytes are single-byte text with no byte order mark.
    discs.push_back(catalogueDisc("says-utf16-without-mark",
                                  catalogue(plainBody(), "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"), listName));
    discs.push_back(catalogueDisc("unknown-encoding",
                                  catalogue(plainBody(), "<?xml version=\"1.0\" encoding=\"x-klingon\"?>\n"), listName));
    // A newline comes before the declaration. The expected message is a fragment of the error box
    // text rather than the file name.
    discs.push_back(catalogueDisc("declaration-after-blank-line",
                                  "\n" + catalogue(group("Gry", item(windows1250(QStringLiteral("Łamigłówki")))),
                                                   "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"),
                                  "nie stoi na samym początku"));
    // The declaration lacks its closing ?>, so it runs on into the comment and the root.
    discs.push_back(catalogueDisc("declaration-never-closed",
                                  catalogue(group("Gry", item(windows1250(QStringLiteral("Łamigłówki")))),
                                            "<?xml version=\"1.0\" encoding=\"windows-1250\"\n"),
                                  "nie jest zamknięta"));
    {
        // The bytes are little-endian UTF-16 with a byte order mark, while the declaration inside
        // them still says UTF-8.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        discs.push_back(catalogueDisc("utf16-says-utf8",
                                      utf16.encode(QString::fromUtf8(catalogue(plainBody()))), listName));
    }

    // Deep nesting: groups within groups, and markup within a description.
    {
        // One sound group comes first, then 100000 nested cdgroups, each with caption G and no
        // items. open is 2,300,000 bytes (23 per level) and close is 1,000,000.
        QByteArray open;
        QByteArray close;
        for (int i = 0; i < 100000; ++i) {
            open += "<cdgroup><name>G</name>";
            close += "</cdgroup>";
        }
        discs.push_back(catalogueDisc("deep-groups", catalogue(group("Gry", item("Kulki")) + open + close), ""));
        QByteArray markup;
        // 100000 <b> tags followed by 100000 </b> tags: well-formed, but 100000 levels deep inside
        // <desc>.
        for (int i = 0; i < 100000; ++i)
            markup += "<b>";
        for (int i = 0; i < 100000; ++i)
            markup += "</b>";
        QByteArray body = item("Zagnieżdżony");
        // The replace finds the default description inside the escaped item and swaps in the raw
        // markup, which item() would otherwise have escaped.
        body.replace("<desc>Opis programu.</desc>", "<desc>" + markup + "</desc>");
        discs.push_back(catalogueDisc("deep-markup-in-description", catalogue(group("Gry", body + item("Kulki"))), ""));
    }

    // Sizes: a hundred thousand programs in one category, and huge texts.
    {
        // The body is built inside the write function rather than here, so this large catalogue
        // exists only while the disc is being written.
        HostileDisc many{QStringLiteral("hundred-thousand-programs"), QString(), true, [](const QString &base) {
                             QByteArray body;
                             // 48 MiB is reserved up front so the body does not reallocate as 100
                             // groups are appended.
                             body.reserve(48 * 1024 * 1024);
                             // There are 100 groups of 1000 items. Names are g * 1000 + i, running
                             // from Program 0 to Program 99999, so no two are equal.
                             for (int g = 0; g < 100; ++g) {
                                 QByteArray inner;
                                 for (int i = 0; i < 1000; ++i)
                                     inner += item("Program " + QByteArray::number(g * 1000 + i));
                                 body += group("Grupa " + QByteArray::number(g), inner);
                             }
                             plainDisc(base, catalogue(body));
                         }};
        discs.push_back(many);
    }
    {
        Program p;
        p.name = "Opisany";
        // The description is 10 MiB of x with a space at every eighth byte (indexes 7, 15, 23,
        // ...), so the text is words of seven letters.
        p.desc = QByteArray(10 * 1024 * 1024, 'x');
        for (qsizetype i = 7; i < p.desc.size(); i += 8)
            p.desc[i] = ' ';
        discs.push_back(catalogueDisc("ten-megabyte-description", catalogue(group("Gry", item(p) + item("Kulki"))), ""));
        Program longName;
        // Name, address and category are each 1 MiB of one repeated letter, with no spaces
        // anywhere.
        longName.name = QByteArray(1024 * 1024, 'N');
        longName.www = QByteArray(1024 * 1024, 'w');
        longName.category = QByteArray(1024 * 1024, 'k');
        discs.push_back(catalogueDisc("megabyte-name", catalogue(group("Gry", item(longName) + item("Kulki"))), ""));
    }
    discs.push_back({QStringLiteral("sixteen-megabyte-header-line"), QString(), false, [](const QString &base) {
                         plainDisc(base, catalogue(plainBody()));
                         // 16 MiB of T with no line end, so the file's first line is the whole
                         // file.
                         writeFile(base, QStringLiteral("cdmenu/tytul.txt"), QByteArray(16 * 1024 * 1024, 'T'));
                     }});
    {
        // U+1F600 is one character but two UTF-16 units, so the name's 60 emoji count as 60
        // characters for text::shorten and as 120 units for QString::size.
        const QString emoji = QStringLiteral("\U0001F600");
        Program p;
        p.name = (QStringLiteral("Gra ") + emoji.repeated(60)).toUtf8();
        p.www = (QStringLiteral("www.example.pl/") + emoji.repeated(40)).toUtf8();
        p.desc = emoji.repeated(80).toUtf8();
        // The same entry is added twice, and the group caption ends in an emoji too.
        discs.push_back(catalogueDisc("emoji", catalogue(group("Gry " + emoji.toUtf8(), item(p) + item(p))), ""));
    }

    // Pictures: broken, oversized, pointing out of the disc, and folders where files belong.
    discs.push_back({QStringLiteral("broken-pictures"), QStringLiteral("bgr.jpg"), false, [](const QString &base) {
                         plainDisc(base, catalogue(plainBody()));
                         // Each picture is broken in a different way: plain text, a GIF signature
                         // followed by one byte, a JPEG cut to its first 200 bytes, and 100 bytes
                         // of 0xFF. The expected message names bgr.jpg.
                         writeFile(base, QStringLiteral("cdmenu/bgr.jpg"), "to nie jest obrazek");
                         writeFile(base, QStringLiteral("cdmenu/baner.gif"), "GIF89a\x01");
                         writeFile(base, QStringLiteral("cdmenu/small/prog.jpg"), jpeg(120, 90).left(200));
                         writeFile(base, QStringLiteral("cdmenu/small/default.jpg"), QByteArray(100, '\xFF'));
                     }});
    discs.push_back({QStringLiteral("oversized-pictures"), QStringLiteral("bgr.jpg"), false, [](const QString &base) {
                         plainDisc(base, catalogue(plainBody()));
                         // The background and both small pictures are written with the 60000 x
                         // 60000 frame header.
                         writeFile(base, QStringLiteral("cdmenu/bgr.jpg"), oversizedJpeg());
                         writeFile(base, QStringLiteral("cdmenu/small/prog.jpg"), oversizedJpeg());
                         writeFile(base, QStringLiteral("cdmenu/small/default.jpg"), oversizedJpeg());
                     }});
    {
        QByteArray body;
        // The paths use parent steps with both separators, a UNC share, a drive path, and a path
        // that climbs above its own start. Each becomes one item's small picture.
        const char *paths[] = {"\\..\\..\\..\\..\\..\\etc\\passwd", "/../../../../etc/hostname",
                               "\\..\\..\\poza-plyta.jpg", "\\\\serwer\\udzial\\x.jpg", "C:\\Windows\\win.ini",
                               "\\a\\b\\..\\..\\..\\..\\x.jpg"};
        for (const char *path : paths) {
            Program p;
            p.name = QByteArray("Ścieżka ") + path;
            p.small = path;
            body += item(p);
        }
        // What such a path names is not a picture the menu can show: the panel says so.
        discs.push_back({QStringLiteral("picture-paths-leave-the-disc"), QStringLiteral("cdmenu\\small"), false,
                         [body](const QString &base) {
                             plainDisc(base, catalogue(group("Ścieżki", body)));
                             // A real JPEG is written one folder above the base, where a path
                             // climbing out of the disc could land.
                             writeFile(base, QStringLiteral("../poza-plyta.jpg"), jpeg(40, 30));
                         }});
    }
    {
        QByteArray body;
        const char *targets[] = {"setup.exe; rm -rf ~", "$(touch /tmp/bitrama-pwned)", "`touch /tmp/bitrama-pwned`",
                                 "a && b || c | d > e < f", "\"quoted\" 'single' %PATH% !x!", "..\\..\\..\\bin\\sh"};
        for (const char *target : targets) {
            Program p;
            p.name = QByteArray("Cel ") + target;
            p.install = target;
            p.run = target;
            p.folder = target;
            p.www = QByteArray("javascript:alert(1); ") + target;
            body += item(p);
        }
        discs.push_back(catalogueDisc("shell-metacharacters", catalogue(group("Cele", body)), ""));
    }
    discs.push_back({QStringLiteral("folders-where-files-belong"), QString(), false, [](const QString &base) {
                         plainDisc(base, catalogue(plainBody()));
                         // Each optional file of the data folder is made as a folder instead,
                         // including db/prg.xml and big/prog.jpg together with their parents.
                         for (const char *folder : {"cdmenu/tytul.txt", "cdmenu/bgr.jpg", "cdmenu/baner.gif",
                                                    "cdmenu/baner.swf", "cdmenu/ajax-loader.gif", "cdmenu/db/prg.xml",
                                                    "cdmenu/big/prog.jpg"}) {
                             makeFolder(base, QString::fromLatin1(folder));
                         }
                         // plainDisc wrote prog.jpg as a file, so it is removed first; mkpath
                         // cannot make a folder where a file of that name stands.
                         QFile::remove(base + QStringLiteral("/cdmenu/small/prog.jpg"));
                         makeFolder(base, QStringLiteral("cdmenu/small/prog.jpg"));
                     }});
    // Only folders are made here, with no pictures, and both this disc and the next must report
    // list.xml.
    discs.push_back({QStringLiteral("catalogue-is-a-folder"), QString::fromLatin1(listName), false,
                     [](const QString &base) { makeFolder(base, QStringLiteral("cdmenu/list.xml")); }});
    discs.push_back({QStringLiteral("no-catalogue"), QString::fromLatin1(listName), false,
                     [](const QString &base) { makeFolder(base, QStringLiteral("cdmenu")); }});
    return discs;
}

} // namespace

const std::vector<HostileDisc> &hostileDiscs()
{
    // The list is a function-local static: built on the first call and shared by every later
    // caller. C++ runs that first construction once, even across threads.
    static const std::vector<HostileDisc> discs = makeDiscs();
    return discs;
}
