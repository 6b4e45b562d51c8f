#include "catalogue.h"

#include "document_memory.h"
#include "shell/errors.h"
#include "wellformed.h"
#include "xml_encoding.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

QString xmlParseProblem(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_unrecognized_tag:
        return QStringLiteral("nierozpoznany znacznik");
    case pugi::status_bad_pi:
        return QStringLiteral("błędna instrukcja przetwarzania lub deklaracja XML");
    case pugi::status_bad_comment:
        return QStringLiteral("błędny komentarz");
    case pugi::status_bad_cdata:
        return QStringLiteral("błędna sekcja CDATA");
    case pugi::status_bad_doctype:
        return QStringLiteral("błędna deklaracja typu dokumentu");
    case pugi::status_bad_pcdata:
        return QStringLiteral("błędny tekst");
    case pugi::status_bad_start_element:
        return QStringLiteral("błędny znacznik otwierający");
    case pugi::status_bad_attribute:
        return QStringLiteral("błędny atrybut");
    case pugi::status_bad_end_element:
        return QStringLiteral("błędny znacznik zamykający");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("znacznik zamykający nie pasuje do otwierającego albo brak zamknięcia elementu");
    case pugi::status_append_invalid_root:
    case pugi::status_no_document_element:
        return QStringLiteral("brak elementu głównego");
    default:
        return QStringLiteral("dokument nie jest poprawnym XML");
    }
}

void Catalogue::load(const QString &path, const QString &shownName)
{
    beginLoad(path, shownName);
    confirmWellFormed();
}

void Catalogue::beginLoad(const QString &path, const QString &shownName)
{
    QFile file(path);
    if (!file.exists())
        throw MenuError(QStringLiteral("Nie znaleziono pliku %1").arg(shownName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw MenuError(QStringLiteral("Nie można odczytać pliku %1: %2").arg(shownName, file.errorString()));
    // Read straight into memory of the document's kind: the file is the largest block of the
    // start-up after the parsed nodes.
    const qint64 expected = std::max<qint64>(file.size(), 0);
    std::shared_ptr<char> bytes = documentMemory::buffer(static_cast<size_t>(expected) + 1);
    qint64 got = 0;
    while (got < expected) {
        const qint64 n = file.read(bytes.get() + got, expected - got);
        if (n < 0)
            throw MenuError(QStringLiteral("Nie można odczytać pliku %1: %2").arg(shownName, file.errorString()));
        if (n == 0)
            break; // the file has become shorter since its size was taken
        got += n;
    }
    if (got == expected && !file.atEnd()) {
        // Longer than its size said (not a plain file): read as it comes instead.
        file.close();
        if (!file.open(QIODevice::ReadOnly))
            throw MenuError(QStringLiteral("Nie można odczytać pliku %1: %2").arg(shownName, file.errorString()));
        beginLoadBytes(file.readAll(), {}, path, shownName, false);
        return;
    }
    beginLoadBytes(QByteArray::fromRawData(bytes.get(), static_cast<qsizetype>(got)), bytes, path, shownName, false);
}

void Catalogue::loadBytes(const QByteArray &raw, const QString &shownName)
{
    beginLoadBytes(raw, {}, QString(), shownName, true);
    confirmWellFormed();
}

void Catalogue::beginLoadBytes(const QByteArray &raw, std::shared_ptr<char> rawOwner, const QString &path,
                               const QString &shownName, bool keepText)
{
    if (pendingCheck.valid())
        pendingCheck.wait();
    pendingCheck = {};
    loaded = false;
    doc.reset();
    utf8.clear();
    lineEnds.clear();
    lineEndsKnown = false;
    sourcePath = path;
    fileName = shownName;

    const xmlEncoding::Transcoder transcoder(raw, shownName);
    // The document model is lenient, so the strict check reads the same text beside it, on
    // a second thread, converting the file's bytes afresh a piece at a time. It starts at once,
    // while the text is still being written from the same bytes, and lets the bytes it has read
    // go only once the text is written (or its writing has failed and this promise is gone).
    std::promise<void> written;
    pendingCheck = std::async(std::launch::async, [transcoder, rawOwner = std::move(rawOwner), path, shownName,
                                                   textWritten = written.get_future().share()] {
        if (!rawOwner)
            return checkWellFormed(transcoder);
        return checkWellFormed(
            transcoder,
            [raw = rawOwner.get(), textWritten](qsizetype done) {
                textWritten.wait();
                documentMemory::releaseFront(raw, static_cast<size_t>(done));
            },
            [path, shownName] { return readAgain(path, shownName); });
    });
    std::optional<documentMemory::LargeDocument> large;
    if (transcoder.size() >= (1 << 20))
        large.emplace();
    // The document is parsed in place, in a text of its own that it frees itself.
    const size_t size = static_cast<size_t>(transcoder.size());
    std::unique_ptr<char, pugi::deallocation_function> text(
        static_cast<char *>(pugi::get_memory_allocation_function()(size + 1)), pugi::get_memory_deallocation_function());
    if (!text)
        throw std::bad_alloc();
    transcoder.write(text.get());
    written.set_value();
    if (keepText) {
        utf8 = QByteArray(text.get(), transcoder.size());
        lineEnds = lineEndsOf(utf8);
        lineEndsKnown = true;
    }

    // The menu's own document keeps an element's leading text in the element itself instead of
    // in a node of its own: half the nodes of a catalogue. The readers below see such text as
    // the element's first child, as it is in the file. The disc checker, which keeps the text,
    // sees every node as it stands.
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype |
                             (keepText ? 0u : pugi::parse_embed_pcdata);
    const pugi::xml_parse_result result = doc.load_buffer_inplace_own(text.release(), size, options, pugi::encoding_utf8);
    if (!result) {
        // The strict check tells the fault more exactly, where it has found one.
        confirmWellFormed();
        doc.reset();
        // In-place parsing has rewritten the text, and the file's bytes may be gone: the line
        // is told from a fresh copy.
        const std::optional<QByteArray> again = path.isEmpty() ? std::optional<QByteArray>(transcoder.text())
                                                               : readAgain(path, shownName);
        const int line = again ? xmlEncoding::lineAt(*again, static_cast<qsizetype>(result.offset)) : 0;
        throw MenuError(QStringLiteral("Plik %1 nie jest poprawnym dokumentem XML (wiersz %2): %3")
                            .arg(shownName)
                            .arg(line)
                            .arg(xmlParseProblem(result.status)));
    }
    loaded = true;
}

std::optional<QByteArray> Catalogue::readAgain(const QString &path, const QString &shownName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        return xmlEncoding::toUtf8(file.readAll(), shownName);
    } catch (const MenuError &) {
        return std::nullopt; // changed under the menu since it was read
    }
}

std::vector<qsizetype> Catalogue::lineEndsOf(const QByteArray &text)
{
    std::vector<qsizetype> ends;
    for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1))
        ends.push_back(at);
    return ends;
}

void Catalogue::confirmWellFormed()
{
    if (!pendingCheck.valid())
        return;
    const std::optional<XmlFault> fault = pendingCheck.get();
    if (!fault)
        return;
    loaded = false;
    doc.reset();
    if (fault->unreadable)
        throw MenuError(QStringLiteral("Nie można odczytać pliku %1").arg(fileName));
    throw MenuError(QStringLiteral("Plik %1 nie jest poprawnym dokumentem XML (wiersz %2, kolumna %3): %4")
                        .arg(fileName)
                        .arg(fault->line)
                        .arg(fault->column)
                        .arg(fault->message));
}

pugi::xml_node Catalogue::root() const
{
    pugi::xml_node node = doc.first_child();
    if (node)
        node = node.next_sibling();
    if (!node || node.type() != pugi::node_element) {
        // Two or more nodes before the root element would make a comment or a processing
        // instruction the root: an empty tree that looks like a disc without programs.
        const pugi::xml_node element = doc.document_element();
        const QString where = element ? QStringLiteral(" (element główny stoi w wierszu %1)").arg(lineOf(element))
                                      : QString();
        throw MenuError(QStringLiteral("W pliku %1 przed elementem głównym musi stać dokładnie jeden węzeł "
                                       "(komentarz, instrukcja przetwarzania albo deklaracja typu dokumentu)%2")
                            .arg(fileName, where));
    }
    return node;
}

int Catalogue::lineOf(pugi::xml_node node) const
{
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0)
        return 0;
    if (!lineEndsKnown) {
        // Lines are only needed to name a fault, so they are counted then, in the text read
        // afresh (the parsed one has been rewritten in place).
        lineEndsKnown = true;
        const std::optional<QByteArray> again = sourcePath.isEmpty() ? std::nullopt : readAgain(sourcePath, fileName);
        if (!again)
            return 0;
        lineEnds = lineEndsOf(*again);
    }
    return static_cast<int>(std::lower_bound(lineEnds.begin(), lineEnds.end(), static_cast<qsizetype>(offset)) -
                            lineEnds.begin()) + 1;
}

QString Catalogue::caption(pugi::xml_node owner) const
{
    QString result;
    bool ok = false;
    if (const char *leading = leadingText(owner)) {
        result = QString::fromUtf8(leading);
        ok = true;
    } else if (const pugi::xml_node first = owner.first_child();
               first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata) {
        result = QString::fromUtf8(first.value());
        ok = true;
    } else if (first.type() == pugi::node_element) {
        // An element holding exactly one text or CDATA node.
        const pugi::xml_node only = first.first_child();
        if (const char *leading = leadingText(first)) {
            if (!only) {
                result = QString::fromUtf8(leading);
                ok = true;
            }
        } else if (only && !only.next_sibling() && (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata)) {
            result = QString::fromUtf8(only.value());
            ok = true;
        }
    }
    if (!ok || result.isEmpty()) {
        const bool group = QLatin1String(owner.name()) == QLatin1String("cdgroup");
        throw MenuError(QStringLiteral("Katalog %1, wiersz %2: %3 nie ma nazwy (pierwszy węzeł musi być niepustym "
                                       "tekstem albo elementem z samym tekstem)")
                            .arg(fileName)
                            .arg(lineOf(owner))
                            .arg(group ? QStringLiteral("grupa") : QStringLiteral("program")));
    }
    return result;
}

const char *Catalogue::leadingText(pugi::xml_node element)
{
    if (element.type() != pugi::node_element)
        return nullptr;
    const char *value = element.value();
    return *value ? value : nullptr;
}

bool Catalogue::isElement(pugi::xml_node node, const char *name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

QString Catalogue::text(pugi::xml_node element)
{
    const char *leading = leadingText(element);
    const pugi::xml_node first = element.first_child();
    if (!first)
        return leading ? QString::fromUtf8(leading) : QString();
    const auto isText = [](pugi::xml_node child) {
        return child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
    };
    if (!leading && !first.next_sibling())
        return isText(first) ? QString::fromUtf8(first.value()) : QString();
    QByteArray joined = leading;
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        if (isText(child))
            joined += child.value();
    }
    return QString::fromUtf8(joined);
}

QString Catalogue::childText(pugi::xml_node parent, const char *name)
{
    return text(parent.child(name));
}
