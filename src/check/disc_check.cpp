/*
 * Checks a disc folder for faults that the menu would meet, and returns them as a Report of
 * findings sorted by file and line. checkDisc makes a DiscCheck whose run loads the catalogue,
 * then checks the tree structure, every cditem in the document, the categories, the fixed files
 * and the archive, and last the unused files. `existing` fills `used` as it finds files, and
 * checkTarget fills `usedFolders`, so checkUnusedFiles must run after all the others.
 * checkStructure must fill `treePrograms` before checkProgram reads it. Pictures are decoded once
 * per path key and reported once, at their first use.
 */
#include "disc_check.h"

#include "actions/action_rules.h"
#include "catalogue/catalogue.h"
#include "catalogue/xml_encoding.h"
#include "details/rules.h"
#include "ratings/star_rules.h"
#include "shell/errors.h"
#include "shell/paths.h"
#include "shell/text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QStringDecoder>
#include <algorithm>
#include <ctime>
#include <cstring>
#include <utility>

namespace check {

namespace {

// Findings about the catalogue carry this name, and run sorts findings with this name first.
const QString catalogueFile = QStringLiteral("cdmenu/list.xml");

// The thumbnail's place in the panel and the window's client area, at the design size.
constexpr int thumbnailWidth = 400;
constexpr int thumbnailHeight = 300;
// judgePicture warns about a big screenshot wider or taller than this client area, and about a
// thumbnail beyond the panel's 400 × 300.
constexpr int windowWidth = 943;
constexpr int windowHeight = 631;

// Elements that every program carries besides its name.
const char *const alwaysPresent[] = {"desc",    "img",  "www",     "license", "category", "lang",
                                     "require", "size", "install", "run",     "folder"};

// An element paired with the limit that details::shortened applies to it on screen; a warning
// follows whenever shortening changes the text.
struct ShortenedText {
    const char *element;
    details::Limit limit;
};
const ShortenedText shortenedTexts[] = {{"name", details::titleLimit},
                                        {"www", details::wwwLimit},
                                        {"license", details::licenseLimit},
                                        {"lang", details::langLimit},
                                        {"require", details::requireLimit}};

// Wraps the text in low-high typographic quotes for the messages.
QString quoted(const QString &text)
{
    return QStringLiteral("\u201E%1\u201D").arg(text);
}

// The line that a menu error names ("... (wiersz 12) ..."), or 0.
int lineNamedIn(const QString &message)
{
    // The first "wiersz N" in the message is taken; 0 means the finding names no line.
    static const QRegularExpression line(QStringLiteral("wiersz (\\d+)"));
    const QRegularExpressionMatch match = line.match(message);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Key of a real path, so that paths of one file compare equal.
QString pathKey(const QString &path)
{
    // On Windows the key is lower-cased to match the file system's case-insensitive names.
    // cleanPath also folds "." and "..", so "a/./b//c" and "a/b/c" give one key.
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
#ifdef Q_OS_WIN
    return clean.toLower();
#else
    return clean;
#endif
}

// Either `decoded` with a size, or not decoded with `problem` set. A picture that decodes with
// warnings is kept as not decoded.
struct Picture {
    bool decoded = false;
    QSize size;
    QString problem; // why it cannot be decoded, or what is damaged in it
};

// Qt reports a damaged picture that it still decodes (a truncated JPEG, shown grey where its
// data ends) only as a logged warning; while a picture is decoded, these are caught here.
QStringList *decodeWarnings = nullptr;
// The handler that was in place before each decode, forwarded to meanwhile and restored
// afterwards.
QtMessageHandler previousHandler = nullptr;

// Only messages in the "qt.gui.imageio" categories are taken, and only while `decodeWarnings` is
// set; all others go on to the previous handler.
void collectDecodeWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (decodeWarnings && context.category && QByteArray(context.category).startsWith("qt.gui.imageio")) {
        decodeWarnings->append(message);
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Single-use: run reads and fills the members once, in a fixed order.
class DiscCheck {
public:
    // `base` is absolute and cleaned, so relativeFilePath and the path keys of the files found
    // under it agree with it.
    explicit DiscCheck(const QString &folder) : base(QDir::cleanPath(QDir(folder).absolutePath())) {}
    Report run();

private:
    void add(const QString &file, int line, Severity severity, const QString &message)
    {
        report.findings.push_back({file, line, severity, message});
    }
    void atLine(int line, Severity severity, const QString &message) { add(catalogueFile, line, severity, message); }
    int line(pugi::xml_node node) const;
    QString shown(const QString &realPath) const;

    bool loadCatalogue();
    void checkDeclaredEncoding(const QByteArray &raw);
    void checkStructure();
    void checkProgram(pugi::xml_node item);
    void checkProgramName(pugi::xml_node item, const QString &name);
    void checkPictures(pugi::xml_node item);
    void judgePicture(const QString &real, int at, const QString &what, QSize largest, const QString &whenLarger);
    void checkTarget(pugi::xml_node item, const char *element);
    void checkCategories();
    void checkFixedFiles();
    void checkArchive();
    void checkUnusedFiles();

    QString existing(const QString &relative, const QString &written, int line, bool folder);
    const Picture &picture(const QString &realPath);
    void markUsed(const QString &realPath) { used.insert(pathKey(realPath)); }
    // True the first time a picture is judged; programs that share it hear of it once.
    bool firstReport(const QString &realPath)
    {
        const QString key = pathKey(realPath);
        if (reportedPictures.contains(key))
            return false;
        reportedPictures.insert(key);
        return true;
    }

    QString base;
    Report report;
    Catalogue catalogue;
    // Byte offsets of each '\n' in the catalogue's UTF-8 text, in ascending order, for the binary
    // search in line().
    std::vector<qsizetype> newlines;
    bool treeBuilt = false; // the root was found, so the tree's programs are known
    // Identified by pugixml's internal node pointer, which stays the same for one node across
    // separate xml_node handles.
    QSet<const void *> treePrograms;
    // The line of the first program with each name, named again in the warning about each
    // duplicate.
    QHash<QString, int> firstLineOfName;
    struct CategoryUse {
        int count = 0;
        int line = 0;
        // The names whose similar-programs label is shortened; reported only if the category has
        // more than one program.
        std::vector<std::pair<int, QString>> longNames; // lines and labels of names the list shortens
    };
    QHash<QString, CategoryUse> categories;
    // The order in which categories were first met, so that checkCategories reports them in
    // catalogue order and not in hash order.
    QStringList categoryOrder;
    bool defaultThumbnail = false;
    bool unpacker = false;
    QHash<QString, Picture> pictures;
    QSet<QString> used;
    QSet<QString> usedFolders;
    QSet<QString> reportedPictures; // a picture's faults are named once, at its first use
    // Processor time spent decoding pictures, summed over cache misses only.
    std::clock_t decodeClock = 0;
};

int DiscCheck::line(pugi::xml_node node) const
{
    // pugixml gives the node's byte offset in the parsed text, or a negative value when it has
    // none.
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0)
        return 0;
    const auto before = std::lower_bound(newlines.begin(), newlines.end(), static_cast<qsizetype>(offset));
    return static_cast<int>(before - newlines.begin()) + 1;
}

QString DiscCheck::shown(const QString &realPath) const
{
    return QDir(base).relativeFilePath(QDir::fromNativeSeparators(realPath));
}

Report DiscCheck::run()
{
    const std::clock_t start = std::clock();

    // The disc's readers use Windows and its peazip.exe; the menu on this system looks for its own build.
    unpacker = paths::fileExists(paths::dataFile(base, QStringLiteral("PeaZip\\peazip.exe")))
               || paths::fileExists(paths::join(base, actions::unpackerFile()));
    // The unpacker's folder counts as used, so the files in it are not reported as unused.
    usedFolders.insert(pathKey(paths::dataFile(base, QStringLiteral("PeaZip"))));
    defaultThumbnail = paths::fileExists(paths::dataFile(base, QStringLiteral("small\\default.jpg")));

    const bool catalogueRead = loadCatalogue();
    if (catalogueRead) {
        checkStructure();
        // Every program, wherever it stands: the searches find them all.
        const pugi::xml_node top = catalogue.document();
        // An iterative depth-first walk from the document node that also descends into cditems and
        // other elements, so a program at any depth is checked, inside the tree or not.
        for (pugi::xml_node node = top.first_child(); node;) {
            if (Catalogue::isElement(node, "cditem"))
                checkProgram(node);
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            // Climbs until an ancestor has a next sibling, stopping at the document node, where
            // the walk ends.
            while (node && !node.next_sibling() && node != top)
                node = node.parent();
            if (!node || node == top)
                break;
            node = node.next_sibling();
        }
        checkCategories();
    }
    checkFixedFiles();
    checkArchive();
    // Without the catalogue every program's file would look unused.
    if (catalogueRead)
        checkUnusedFiles();

    // Catalogue findings come first, then the other files by name, then by line. The stable sort
    // keeps findings on one line in the order they were added.
    std::stable_sort(report.findings.begin(), report.findings.end(), [](const Finding &a, const Finding &b) {
        const bool aCatalogue = a.file == catalogueFile;
        const bool bCatalogue = b.file == catalogueFile;
        if (aCatalogue != bCatalogue)
            return aCatalogue;
        if (a.file != b.file)
            return a.file < b.file;
        return a.line < b.line;
    });
    // std::clock measures processor time, not wall time, for both figures.
    report.decodeMs = static_cast<qint64>(decodeClock) * 1000 / CLOCKS_PER_SEC;
    report.totalMs = static_cast<qint64>(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
    return report;
}

bool DiscCheck::loadCatalogue()
{
    // Found through `existing`, so a name in another letter case is still found and warned about,
    // and the file is marked used.
    const QString path = existing(QStringLiteral("\\cdmenu\\list.xml"), QStringLiteral("cdmenu\\list.xml"), 0, false);
    if (path.isEmpty()) {
        atLine(0, Severity::Error, QStringLiteral("brak katalogu programów; bez niego menu nie wystartuje"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        atLine(0, Severity::Error, QStringLiteral("nie można odczytać pliku: %1").arg(file.errorString()));
        return false;
    }
    const QByteArray raw = file.readAll();
    file.close();

    // A load failure ends the catalogue checks: run then skips the structure, program, category
    // and unused-file checks.
    try {
        catalogue.loadBytes(raw, QStringLiteral("cdmenu\\list.xml"));
    } catch (const MenuError &e) {
        atLine(lineNamedIn(e.message()), Severity::Error,
               QStringLiteral("menu nie wczyta katalogu: %1").arg(quoted(e.message())));
        return false;
    }

    const QByteArray &utf8 = catalogue.utf8Bytes();
    // Collected from the same UTF-8 text whose offsets line() receives from pugixml.
    for (qsizetype at = utf8.indexOf('\n'); at >= 0; at = utf8.indexOf('\n', at + 1))
        newlines.push_back(at);
    // This runs only after a successful load, because it compares the raw bytes with the loaded
    // UTF-8.
    checkDeclaredEncoding(raw);
    return true;
}

// The loader takes the declared single-byte encoding at its word. Two kinds of file lie about
// it: one with bytes that the encoding does not define, and one saved as UTF-8 under a
// declaration of another encoding; both show the reader wrong letters.
void DiscCheck::checkDeclaredEncoding(const QByteArray &raw)
{
    const QString declared = xmlEncoding::declaredEncoding(raw);
    const QString lower = declared.toLower();
    // Skipped when there is no declaration, for UTF-8 and UTF-16 declarations, and when a UTF-8
    // mark is present, since the transcoder already rejects a mark that disagrees with the
    // declaration.
    if (declared.isEmpty() || lower == QLatin1String("utf-8") || lower == QLatin1String("utf8")
        || lower.startsWith(QLatin1String("utf-16")) || raw.startsWith("\xEF\xBB\xBF"))
        return;

    // A file with no byte above 0x7F has nothing that a declared code page could misread.
    const auto firstHighByte = std::find_if(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (firstHighByte == raw.end())
        return;
    // Raw bytes that hold a high byte and still decode as UTF-8 without error almost surely were
    // saved as UTF-8; the line is that of the first high byte.
    QStringDecoder utf8Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8Decoder.decode(raw);
    if (!utf8Decoder.hasError() && !decoded.isEmpty()) {
        atLine(xmlEncoding::lineAt(raw, firstHighByte - raw.begin()), Severity::Error,
               QStringLiteral("plik jest zapisany w UTF-8, a deklaruje kodowanie %1: czytelnik zobaczy zniekształcone "
                              "polskie litery; popraw deklarację na encoding=\"UTF-8\" albo zapisz plik w %1")
                   .arg(declared));
        return;
    }

    // A byte that the encoding leaves undefined comes out as the replacement character, or as
    // one of the C1 control characters, which no text of a catalogue holds.
    const QByteArray &utf8 = catalogue.utf8Bytes();
    // Two-byte UTF-8 C2 80–C2 9F encodes U+0080–U+009F, and EF BF BD encodes U+FFFD. The offset of
    // the first hit is kept and the rest are counted; two hits give first set and more = 1.
    qsizetype first = -1;
    qsizetype more = 0;
    // `i + 1 < size` keeps b1 readable, and the replacement test checks `i + 2` before reading the
    // third byte.
    for (qsizetype i = 0; i + 1 < utf8.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
        const bool control = b0 == 0xC2 && b1 >= 0x80 && b1 <= 0x9F;
        const bool replacement = b0 == 0xEF && b1 == 0xBF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 2]) == 0xBD;
        if (!control && !replacement)
            continue;
        if (first < 0)
            first = i;
        else
            ++more;
    }
    if (first < 0)
        return;
    QString message = QStringLiteral("bajt, którego nie ma w kodowaniu %1 zadeklarowanym w pliku: plik jest zapisany "
                                     "w innym kodowaniu, czytelnik zobaczy tu zły znak")
                          .arg(declared);
    if (more > 0)
        message += QStringLiteral(" (i jeszcze %1 %2 w pliku)").arg(more).arg(countedNoun(more, "takie miejsce", "takie miejsca", "takich miejsc"));
    // The line is counted in the converted UTF-8 text, where the hits were found, not in the raw
    // bytes.
    atLine(xmlEncoding::lineAt(utf8, first), Severity::Error, message);
}

void DiscCheck::checkStructure()
{
    pugi::xml_node root;
    try {
        // root() throws a MenuError when the menu would not find its root element, and the
        // structure checks stop there.
        root = catalogue.root();
    } catch (const MenuError &e) {
        // The menu takes the second top-level node for the root; point at that node.
        const pugi::xml_node first = catalogue.document().first_child();
        const pugi::xml_node second = first.next_sibling();
        // The second top-level node is the one the menu takes for the root; for a document with
        // one node, that node is named instead.
        atLine(second ? line(second) : line(first), Severity::Error,
               QStringLiteral("menu nie znajdzie elementu głównego: %1").arg(quoted(e.message())));
        return;
    }

    // A group whose caption the menu cannot take stops the tree's build at that group, so this is
    // an error.
    const auto checkCaption = [this](pugi::xml_node group) {
        try {
            catalogue.caption(group);
        } catch (const MenuError &) {
            atLine(line(group), Severity::Error,
                   QStringLiteral("grupa nie ma nazwy: jej pierwszy węzeł musi być niepustym tekstem albo elementem z "
                                  "samym tekstem; menu przerwie w tym miejscu budowanie drzewa"));
        }
    };

    // Set once the root is found, even if the tree turns out empty, so that checkProgram then
    // warns about each program outside it.
    treeBuilt = true;
    int treeNodes = 0;
    // The tree has two levels only: groups under the root, and groups inside those. Programs at
    // either level are recorded, while third-level groups are warned about and not entered.
    for (pugi::xml_node group : root.children()) {
        if (!Catalogue::isElement(group, "cdgroup"))
            continue;
        ++treeNodes;
        checkCaption(group);
        for (pugi::xml_node child : group.children()) {
            if (Catalogue::isElement(child, "cditem")) {
                ++treeNodes;
                treePrograms.insert(child.internal_object());
            } else if (Catalogue::isElement(child, "cdgroup")) {
                ++treeNodes;
                checkCaption(child);
                for (pugi::xml_node inner : child.children()) {
                    if (Catalogue::isElement(inner, "cditem")) {
                        ++treeNodes;
                        treePrograms.insert(inner.internal_object());
                    } else if (Catalogue::isElement(inner, "cdgroup")) {
                        atLine(line(inner), Severity::Warning,
                               QStringLiteral("grupa jest zagnieżdżona głębiej, niż pokazuje drzewo (dwa poziomy): menu "
                                              "nie pokaże jej ani jej programów"));
                    }
                }
            }
        }
    }
    // Groups and programs are counted together, so a single group without programs (1) fails,
    // while one group holding one program (2) passes.
    if (treeNodes < 2) {
        atLine(line(root), Severity::Error,
               QStringLiteral("drzewo menu będzie miało %1 %2, a potrzebuje co najmniej dwóch (grupy i programu); "
                              "menu nie wybierze programu na starcie")
                   .arg(treeNodes)
                   .arg(countedNoun(treeNodes, "pozycję", "pozycje", "pozycji")));
    }
}

void DiscCheck::checkProgram(pugi::xml_node item)
{
    // Every cditem that the walk meets is counted, whether the tree shows it or not.
    ++report.programs;
    const QString name = Catalogue::childText(item, "name");
    checkProgramName(item, name);

    // Only when the tree was built; otherwise every program would look outside it.
    if (treeBuilt && !treePrograms.contains(item.internal_object())) {
        atLine(line(item), Severity::Warning,
               QStringLiteral("program %1 nie należy do żadnej grupy drzewa (grupy głównej ani jej podgrupy): menu "
                              "pokaże go tylko w wynikach wyszukiwania")
                   .arg(quoted(name)));
    }

    // Only presence is checked; an empty element passes here.
    for (const char *element : alwaysPresent) {
        if (!item.child(element)) {
            atLine(line(item), Severity::Error,
                   QStringLiteral("programowi %1 brakuje elementu <%2>, który ma każdy program")
                       .arg(quoted(name), QLatin1String(element)));
        }
    }
    // A missing <img> is already reported by the loop above, so only an <img> without <small> is
    // reported here.
    if (const pugi::xml_node img = item.child("img"); img && !img.child("small"))
        atLine(line(img), Severity::Error, QStringLiteral("element <img> programu %1 nie ma elementu <small>").arg(quoted(name)));

    for (const ShortenedText &t : shortenedTexts) {
        const pugi::xml_node element = item.child(t.element);
        const QString value = Catalogue::text(element);
        const QString onScreen = details::shortened(value, t.limit);
        if (onScreen != value) {
            // The length is counted in code points (toUcs4), so a character outside the BMP counts
            // once.
            atLine(line(element), Severity::Warning,
                   QStringLiteral("tekst <%1> ma %2 znaków (mieści się %3), panel pokaże %4")
                       .arg(QLatin1String(t.element))
                       .arg(value.toUcs4().size())
                       .arg(t.limit.limit)
                       .arg(quoted(onScreen)));
        }
    }

    if (const pugi::xml_node category = item.child("category")) {
        // Programs are grouped by the category's head as details::categoryHead gives it, not by
        // the full text.
        const QString head = details::categoryHead(Catalogue::text(category));
        if (Catalogue::text(category).isEmpty()) {
            atLine(line(category), Severity::Warning,
                   QStringLiteral("pusty rodzaj programu (<category>): panel nie pokaże rodzaju ani trafnych podobnych programów"));
        } else if (treePrograms.contains(item.internal_object())) {
            CategoryUse &use = categories[head];
            // `count++ == 0` is true only at the category's first program, which fixes the
            // reported line and the category's place in the order.
            if (use.count++ == 0) {
                use.line = line(category);
                categoryOrder << head;
            }
            // The label is the name after text::trimLow, shortened to details::similarLimit; only
            // names that the label shortens are recorded.
            const QString onLabel = details::shortened(text::trimLow(name), details::similarLimit);
            if (onLabel != text::trimLow(name))
                use.longNames.emplace_back(line(item.child("name")), onLabel);
        }
    }

    if (const pugi::xml_node rating = item.child("ocenared")) {
        const std::optional<int> halfStars = ratings::editorsHalfStars(Catalogue::text(rating));
        // A rating that is not a number, or that lies outside 0 to maxHalfStars, is an error.
        if (!halfStars || *halfStars < 0 || *halfStars > ratings::maxHalfStars) {
            atLine(line(rating), Severity::Error,
                   QStringLiteral("ocena redakcji %1 nie jest liczbą całkowitą od 0 do 10 (połówki gwiazdek)")
                       .arg(quoted(Catalogue::text(rating))));
        }
    }

    // Pictures and targets are checked after the texts, and their `existing` calls mark the files
    // used.
    checkPictures(item);
    checkTarget(item, "install");
    checkTarget(item, "run");
    checkTarget(item, "folder");
}

void DiscCheck::checkProgramName(pugi::xml_node item, const QString &name)
{
    const pugi::xml_node first = item.first_child();
    if (!Catalogue::isElement(first, "name")) {
        // Describes what stands first instead: an element by name, any other node (such as
        // whitespace text), or nothing when the program is empty.
        const QString found = first.type() == pugi::node_element ? QStringLiteral("element <%1>").arg(QString::fromUtf8(first.name()))
                              : first                             ? QStringLiteral("węzeł, który nie jest elementem")
                                                                  : QStringLiteral("nic");
        atLine(line(item), Severity::Error,
               QStringLiteral("pierwszym węzłem programu musi być element <name>, a jest nim %1: drzewo nie pokaże "
                              "nazwy programu")
                   .arg(found));
        return;
    }
    try {
        // caption() throws when the <name> cannot serve as the tree's label; the duplicate check
        // is then skipped.
        catalogue.caption(item);
    } catch (const MenuError &) {
        atLine(line(item), Severity::Error,
               QStringLiteral("program nie ma nazwy: pierwszy musi stać niepusty element <name> z samym tekstem; menu "
                              "przerwie w tym miejscu budowanie drzewa"));
        return;
    }
    // Empty names take no part in the duplicate check.
    if (name.isEmpty())
        return;
    // Only the first program with a name is recorded, so every later duplicate names that
    // program's line.
    const auto seen = firstLineOfName.constFind(name);
    if (seen != firstLineOfName.constEnd()) {
        atLine(line(item), Severity::Warning,
               QStringLiteral("program %1 jest już w katalogu (wiersz %2)").arg(quoted(name)).arg(*seen));
    } else {
        firstLineOfName.insert(name, line(item));
    }
}

// A file or folder named by the catalogue, found as the menu finds it; "" when there is none.
// A name that matches only in another letter case is noted, since the exact name is safer.
QString DiscCheck::existing(const QString &relative, const QString &written, int atLineNo, bool folder)
{
    // The path as written is joined to `base` with '/', so "\cdmenu\list.xml" becomes base +
    // "//cdmenu/list.xml" until cleanPath folds it.
    QString asWritten = relative;
    asWritten.replace(u'\\', u'/');
    asWritten.prepend(base + u'/');
    // A path found exactly as written is the one the menu's join gives; only the others need
    // its walk, folder by folder, that matches letter case as Windows would.
    QString real = asWritten;
    QFileInfo info(real);
    if (!info.exists()) {
        // The fallback is paths::join's walk, which matches letter case folder by folder.
        real = paths::join(base, relative);
        info = QFileInfo(real);
        if (!info.exists())
            return {};
    }
    // A file where a folder is wanted, or the reverse, counts as missing and is not marked used.
    if (info.isDir() != folder)
        return {};
    markUsed(real);
    const QString literal = QDir::cleanPath(asWritten);
    // A warning is given only when the path found and the path as written differ in letter case
    // alone.
    if (pathKey(real) != literal && pathKey(real).compare(literal, Qt::CaseInsensitive) == 0) {
        const QString message = QStringLiteral("%1 ma na płycie inną wielkość liter: %2; menu go znajdzie, ale wpisz "
                                               "dokładną nazwę")
                                    .arg(quoted(written), shown(real));
        // Without a catalogue line, the warning is attached to the file found on the disc.
        if (atLineNo > 0)
            atLine(atLineNo, Severity::Warning, message);
        else
            add(shown(real), 0, Severity::Warning, message);
    }
    return real;
}

const Picture &DiscCheck::picture(const QString &realPath)
{
    // The cache is keyed by path key, so one picture reached by differently written names is
    // decoded once.
    const QString key = pathKey(realPath);
    auto found = pictures.find(key);
    if (found != pictures.end())
        return *found;
    const std::clock_t decodeStart = std::clock();
    Picture result;
    QStringList warnings;
    decodeWarnings = &warnings;
    // The handler is installed only around the read, and restored before the result is judged.
    previousHandler = qInstallMessageHandler(collectDecodeWarning);
    QImageReader reader(realPath);
    const QImage image = reader.read();
    qInstallMessageHandler(previousHandler);
    decodeWarnings = nullptr;
    // A null image takes the reader's own error text; a decoded image with caught warnings is
    // reported with the first warning.
    if (image.isNull()) {
        result.problem = QStringLiteral("nie daje się odczytać: %1").arg(reader.errorString());
    } else if (!warnings.isEmpty()) {
        result.problem = QStringLiteral("jest uszkodzony, menu pokaże go tylko w części: %1").arg(warnings.first());
    } else {
        result.decoded = true;
        result.size = image.size();
    }
    // Only decodes are timed; cache hits add nothing.
    decodeClock += std::clock() - decodeStart;
    return *pictures.insert(key, result);
}

// A program's picture is decoded once, and its faults are named at the first program that uses it.
void DiscCheck::judgePicture(const QString &real, int at, const QString &what, QSize largest, const QString &whenLarger)
{
    // The picture is decoded before firstReport, so the cache is filled even when this use is not
    // reported.
    const Picture &p = picture(real);
    if (!firstReport(real))
        return;
    if (!p.decoded) {
        atLine(at, Severity::Error, QStringLiteral("%1 %2 %3").arg(what, shown(real), p.problem));
    } else if (p.size.width() > largest.width() || p.size.height() > largest.height()) {
        atLine(at, Severity::Warning,
               QStringLiteral("%1 %2 ma %3 × %4 pikseli%5").arg(what, shown(real)).arg(p.size.width()).arg(p.size.height()).arg(whenLarger));
    }
}

void DiscCheck::checkPictures(pugi::xml_node item)
{
    const pugi::xml_node small = item.child("img").child("small");
    const QString name = Catalogue::text(small);
    // With no <small>, findings point at the program's own line.
    const int at = small ? line(small) : line(item);
    bool thumbnail = false;
    if (!name.isEmpty()) {
        // The name is appended as is, so "a.jpg" gives "\cdmenu\smalla.jpg", which the message
        // spells out.
        if (!name.startsWith(u'\\') && !name.startsWith(u'/')) {
            atLine(at, Severity::Warning,
                   QStringLiteral("nazwa obrazka %1 nie zaczyna się od \\: menu dopisuje ją wprost do cdmenu\\small i "
                                  "cdmenu\\big, szuka więc pliku cdmenu\\small%2")
                       .arg(quoted(name), name));
        }
        const QString thumbnailPath = QStringLiteral("\\cdmenu\\small") + name;
        // The combined path is checked, so a name climbing out with ".." is caught before any file
        // is looked up.
        const QString why = whyOffDisc(thumbnailPath);
        if (!why.isEmpty()) {
            atLine(at, Severity::Error, QStringLiteral("ścieżka obrazka %1 prowadzi poza płytę (%2)").arg(quoted(name), why));
            // Returning here also skips the missing-thumbnail warning.
            return;
        }
        // Only a found thumbnail sets `thumbnail`; the big screenshot is judged when present but
        // is not required.
        if (const QString real = existing(thumbnailPath, name, at, false); !real.isEmpty()) {
            thumbnail = true;
            judgePicture(real, at, QStringLiteral("miniatura"), QSize(thumbnailWidth, thumbnailHeight),
                         QStringLiteral(": panel pokaże tylko jej lewą górną część %1 × %2").arg(thumbnailWidth).arg(thumbnailHeight));
        }
        if (const QString real = existing(QStringLiteral("\\cdmenu\\big") + name, name, at, false); !real.isEmpty()) {
            judgePicture(real, at, QStringLiteral("duży zrzut"), QSize(windowWidth, windowHeight),
                         QStringLiteral(", więcej niż okno (%1 × %2): powiększenie obetnie jego brzegi").arg(windowWidth).arg(windowHeight));
        }
    }
    // The warning needs both a missing thumbnail and a missing default picture.
    if (!thumbnail && !defaultThumbnail) {
        atLine(at, Severity::Warning,
               QStringLiteral("program %1 nie ma miniatury, a na płycie brak cdmenu\\small\\default.jpg: panel pokaże "
                              "pustą ramkę")
                   .arg(quoted(Catalogue::childText(item, "name"))));
    }
}

void DiscCheck::checkTarget(pugi::xml_node item, const char *elementName)
{
    const pugi::xml_node element = item.child(elementName);
    const QString target = Catalogue::text(element);
    // An empty target is not checked; presence of the element is checked in checkProgram.
    if (target.isEmpty())
        return;
    const int at = line(element);
    // Only <folder> names a folder; the other targets must be files.
    const bool folder = std::strcmp(elementName, "folder") == 0;
    const QString why = whyOffDisc(target);
    if (!why.isEmpty()) {
        atLine(at, Severity::Error,
               QStringLiteral("ścieżka %1 w <%2> prowadzi poza płytę (%3)").arg(quoted(target), QLatin1String(elementName), why));
        return;
    }
    const QString real = existing(target, target, at, folder);
    if (real.isEmpty()) {
        atLine(at, Severity::Error,
               QStringLiteral("%1 %2 z <%3> nie istnieje na płycie")
                   .arg(folder ? QStringLiteral("folder") : QStringLiteral("plik"), quoted(target), QLatin1String(elementName)));
        return;
    }
    // The files inside a used folder count as used in checkUnusedFiles.
    if (folder)
        usedFolders.insert(pathKey(real));

    // An archive named by <install> needs the unpacker found at the start of run.
    if (std::strcmp(elementName, "install") == 0 && actions::isArchive(target) && !unpacker) {
        atLine(at, Severity::Error,
               QStringLiteral("archiwum %1 menu rozpakowuje programem PeaZip, a na płycie brak cdmenu\\PeaZip\\peazip.exe")
                   .arg(quoted(target)));
    }
}

void DiscCheck::checkCategories()
{
    // Categories are read in the order of first use, so the warnings follow the catalogue.
    for (const QString &head : std::as_const(categoryOrder)) {
        const CategoryUse &use = categories[head];
        // A category with one program gets the empty-list warning, and its long names are not
        // reported.
        if (use.count == 1) {
            atLine(use.line, Severity::Warning,
                   QStringLiteral("rodzaj %1 ma tylko ten program: lista podobnych programów będzie pusta").arg(quoted(head)));
            continue;
        }
        // Each recorded long name is warned about at its own <name> line.
        for (const auto &[at, label] : use.longNames) {
            atLine(at, Severity::Warning,
                   QStringLiteral("nazwa ma ponad %1 znaki: lista podobnych programów pokaże %2")
                       .arg(details::similarLimit.limit)
                       .arg(quoted(label)));
        }
    }
}

// The files that the menu reads by their fixed names; pictures among them must decode.
void DiscCheck::checkFixedFiles()
{
    // A missing fixed picture is passed over in silence; one that is found is marked used and must
    // decode.
    const char *const pictureFiles[] = {"bgr.jpg", "baner.gif", "small\\default.jpg", "small\\arch.jpg", "ajax-loader.gif"};
    for (const char *name : pictureFiles) {
        const QString real = existing(QStringLiteral("\\cdmenu\\") + QLatin1String(name), QStringLiteral("cdmenu\\") + QLatin1String(name), 0, false);
        if (real.isEmpty())
            continue;
        const Picture &p = picture(real);
        if (!p.decoded)
            add(shown(real), 0, Severity::Error, QStringLiteral("obrazek %1").arg(p.problem));
    }
    // These files are looked up only so that they count as used.
    for (const char *name : {"tytul.txt", "baner.swf"})
        existing(QStringLiteral("\\cdmenu\\") + QLatin1String(name), QStringLiteral("cdmenu\\") + QLatin1String(name), 0, false);
}

void DiscCheck::checkArchive()
{
    // The archive is optional; when it is absent, nothing is reported.
    const QString real = existing(QStringLiteral("\\cdmenu\\db\\prg.xml"), QStringLiteral("cdmenu\\db\\prg.xml"), 0, false);
    if (real.isEmpty())
        return;
    const QString file = shown(real);
    QFile input(real);
    if (!input.open(QIODevice::ReadOnly)) {
        add(file, 0, Severity::Error, QStringLiteral("nie można odczytać pliku: %1").arg(input.errorString()));
        return;
    }
    Catalogue archive;
    // The archive goes through the same loader as the catalogue, so encoding and parse faults come
    // from the same checks.
    try {
        archive.loadBytes(input.readAll(), QStringLiteral("cdmenu\\db\\prg.xml"));
    } catch (const MenuError &e) {
        add(file, lineNamedIn(e.message()), Severity::Error,
            QStringLiteral("wyszukiwanie w archiwum nie wczyta tego pliku: %1").arg(quoted(e.message())));
        return;
    }
    // A comment or other node ahead of the root element fails this, since the archive search needs
    // the root as its first child.
    if (archive.document().first_child().type() != pugi::node_element) {
        add(file, 0, Severity::Error,
            QStringLiteral("pierwszym węzłem archiwum (po deklaracji XML) musi być element główny z rekordami; "
                           "wyszukiwanie w archiwum niczego nie znajdzie"));
    }
}

// Files that nothing uses only take room on the disc, and often mean a misspelt name in the
// catalogue. Files in the disc's root (the menu, autorun) and the menu's own runtime folder
// "qt" are the menu's, not the catalogue's.
void DiscCheck::checkUnusedFiles()
{
    // Hidden and system files are included, so any file on the disc can be reported.
    QDirIterator it(base, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList unused;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(base).relativeFilePath(path);
        // Files in the disc's root (no '/' in the relative path) and under "qt/" are never
        // reported.
        if (!relative.contains(u'/') || relative.startsWith(QLatin1String("qt/")))
            continue;
        const QString key = pathKey(path);
        if (used.contains(key))
            continue;
        bool inUsedFolder = false;
        // Each parent folder of the file is tried, from the nearest up to the top of the path; for
        // ".../a/b/c.txt" that is ".../a/b", then ".../a", and so on.
        for (qsizetype cut = key.lastIndexOf(u'/'); cut > 0 && !inUsedFolder; cut = key.lastIndexOf(u'/', cut - 1))
            inUsedFolder = usedFolders.contains(key.left(cut));
        if (!inUsedFolder)
            unused << relative;
    }
    // Findings are added after the walk; run's sort fixes their final order.
    for (const QString &relative : std::as_const(unused))
        add(relative, 0, Severity::Warning, QStringLiteral("żaden program ani menu nie używa tego pliku"));
}

} // namespace

int Report::count(Severity severity) const
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [severity](const Finding &f) { return f.severity == severity; }));
}

QString whyOffDisc(const QString &relative)
{
    QString path = relative;
    // Backslashes are turned into '/' first, so "\\server" is caught as "//".
    path.replace(u'\\', u'/');
    if (path.startsWith(QLatin1String("//")))
        return QStringLiteral("ścieżka sieciowa");
    // A letter followed by ':' is a drive; any other ':' is still taken as an absolute path.
    if (path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter())
        return QStringLiteral("litera dysku");
    if (path.contains(u':'))
        return QStringLiteral("ścieżka bezwzględna");
    // The depth is tracked part by part: "a/../b" passes (1, 0, 1), while "a/../../b" reaches −1
    // and is rejected. Empty parts, such as a leading slash, are skipped.
    int depth = 0;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            --depth;
        else if (part != QLatin1String("."))
            ++depth;
        if (depth < 0)
            return QStringLiteral("„..” wychodzi ponad folder płyty");
    }
    return {};
}

// Each call makes a new DiscCheck, so no state carries over from one disc to the next.
Report checkDisc(const QString &discFolder)
{
    return DiscCheck(discFolder).run();
}

} // namespace check
