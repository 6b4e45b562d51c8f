// The archive of programs from earlier discs, cdmenu\db\prg.xml: loading it, walking its
// records and the rules of the archive search. No widget here; the window's archive step
// drives these and fills the tree.
#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace archive {

// The parsed archive database. Its root is the first top-level node of the file, and every
// child node of the root is one record, comments and processing instructions included.
class Database {
public:
    // Reads and parses the file. Throws MenuError naming `shownName` (and the line, where the
    // parser knows it) when the file cannot be read, its encoding is unknown or it is not XML.
    // A failed load leaves the database empty.
    void load(const QString &path, const QString &shownName);
    bool isLoaded() const { return loaded; }
    void clear();

    pugi::xml_node root() const { return doc.first_child(); }
    // Records in file order: root().first_child() onwards, and back from lastRecord().
    pugi::xml_node lastRecord() const { return root().last_child(); }
    qsizetype recordCount() const { return count; }

private:
    pugi::xml_document doc;
    QByteArray utf8; // the parsed text; the document's strings point into it
    qsizetype count = 0;
    bool loaded = false;
};

// The percentage shown before the record at position n (0-based) of `count` records is
// examined: (count - n) / count * 100, rounded to the nearest whole number, a half to even.
int progressPercent(qsizetype count, qsizetype n);

// The name or the description of a record: the text of its first child element of that
// name when that element's only child is one text node; otherwise the empty text. Records
// that are not elements (a comment between records) have neither. UTF-8, not a copy.
const char *recordName(pugi::xml_node record);
const char *recordDescription(pugi::xml_node record);

// The archive search's test: the query, upper-cased by the ASCII rule (a to z only), occurs
// in the record's name or in its description, upper-cased the same way (the rule of the disc
// search, on the UTF-8 bytes).
class Query {
public:
    explicit Query(const QString &text);
    bool matches(pugi::xml_node record) const;
    bool matchesText(const char *utf8Text) const;

private:
    std::string upper;
};

// What the window keeps for the archive: the database, loaded on first use and kept, and the
// archive table, the record behind each child of the archive results heading by the child's
// position under it. The table grows with the results; it has no fixed size.
struct State {
    Database xmlprg;
    std::vector<pugi::xml_node> table;
};

// Runs the archive search over all records, from the last record of the file to the first.
// Before each record `progress(percent)` is called, and the search stops early when it returns
// false; for each match `found(record, name, n)` is called, n being the record's position in the
// file. Returns the number of matches.
template <typename Progress, typename Found>
qsizetype search(const Database &db, const Query &query, Progress &&progress, Found &&found)
{
    const qsizetype count = db.recordCount();
    qsizetype matches = 0;
    qsizetype n = count - 1;
    for (pugi::xml_node record = db.lastRecord(); record; record = record.previous_sibling(), --n) {
        if (!progress(progressPercent(count, n)))
            break;
        if (query.matches(record)) {
            found(record, recordName(record), n);
            ++matches;
        }
    }
    return matches;
}

} // namespace archive
