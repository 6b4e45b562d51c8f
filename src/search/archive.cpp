/*
 * Loads the archive file into a pugixml document parsed in place over its UTF-8 text, then counts
 * the records under the root. Database owns both the text and the document, and the document's
 * strings point into that text. A failed load always ends cleared. The free functions give the
 * progress percentage and each record's name and description, and Query tests those texts against
 * the query, upper-cased once.
 */
#include "archive.h"

#include "catalogue/catalogue.h"
#include "catalogue/document_memory.h"
#include "catalogue/xml_encoding.h"
#include "shell/errors.h"
#include "search/matching.h"

#include <QFile>

namespace archive {

namespace {

QByteArray readFile(const QString &path, const QString &shownName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MenuError(QStringLiteral("Nie można odczytać pliku %1: %2").arg(shownName, file.errorString()));
    return file.readAll();
}

const char *fieldText(pugi::xml_node record, const char *name)
{
    const char *value = search::textElementValue(record.child(name));
    // A missing element, or one with mixed content, gives "" instead of a null pointer.
    return value ? value : "";
}

} // namespace

void Database::clear()
{
    // The document is reset before its text is dropped, so it never points into released memory.
    doc.reset();
    utf8 = QByteArray();
    count = 0;
    loaded = false;
}

void Database::load(const QString &path, const QString &shownName)
{
    // Clearing first means that a read or conversion that throws leaves an empty database.
    clear();
    utf8 = xmlEncoding::toUtf8(readFile(path, shownName), shownName);

    // Parsed in place: the document keeps its texts in `utf8` instead of in a copy of it.
    const documentMemory::LargeDocument large; // an archive of many years is large
    // Comments and processing instructions stay as nodes, so they count as records.
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace(utf8.data(), static_cast<size_t>(utf8.size()), options, pugi::encoding_utf8);
    if (!result) {
        clear();
        // In-place parsing has rewritten the text; the line is told from a fresh copy.
        const QByteArray original = xmlEncoding::toUtf8(readFile(path, shownName), shownName);
        throw MenuError(QStringLiteral("Plik %1 nie jest poprawnym dokumentem XML (wiersz %2): %3")
                            .arg(shownName)
                            .arg(xmlEncoding::lineAt(original, static_cast<qsizetype>(result.offset)))
                            .arg(xmlParseProblem(result.status)));
    }
    for (pugi::xml_node record = root().first_child(); record; record = record.next_sibling())
        ++count;
    loaded = true;
}

int progressPercent(qsizetype count, qsizetype n)
{
    // A count of zero or less gives 0 and avoids the division.
    if (count <= 0)
        return 0;
    // Whole numbers throughout, so that halves are exact.
    const qint64 scaled = static_cast<qint64>(count - n) * 100;
    qint64 percent = scaled / count;
    const qint64 twiceRest = (scaled % count) * 2;
    // Half to even: with count 8 and n 5, 300 / 8 is 37 with remainder 4, and twice 4 equals 8.
    // Since 37 is odd, the result is 38.
    if (twiceRest > count || (twiceRest == count && percent % 2 != 0))
        ++percent;
    return static_cast<int>(percent);
}

const char *recordName(pugi::xml_node record)
{
    return fieldText(record, "Nazwa");
}

const char *recordDescription(pugi::xml_node record)
{
    return fieldText(record, "Opis");
}

Query::Query(const QString &text) : upper(search::asciiUpper(text.toUtf8().toStdString())) {}

bool Query::matchesText(const char *utf8Text) const
{
    return search::containsFolded(utf8Text, upper);
}

bool Query::matches(pugi::xml_node record) const
{
    // The description is tested first, and the name is tested only when the description does not
    // match.
    return matchesText(recordDescription(record)) || matchesText(recordName(record));
}

} // namespace archive
