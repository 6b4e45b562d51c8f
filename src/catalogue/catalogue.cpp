#include "catalogue.h"

#include "shell/errors.h"
#include "xml_encoding.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

QString parseProblem(pugi::xml_parse_status status)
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

} // namespace

void Catalogue::load(const QString &path, const QString &shownName)
{
    loaded = false;
    doc.reset();
    utf8.clear();
    lineEnds.clear();
    fileName = shownName;

    QFile file(path);
    if (!file.exists())
        throw MenuError(QStringLiteral("Nie znaleziono pliku %1").arg(shownName));
    if (!file.open(QIODevice::ReadOnly))
        throw MenuError(QStringLiteral("Nie można odczytać pliku %1: %2").arg(shownName, file.errorString()));
    // The file's own bytes go as soon as they are converted (UTF-8 ones are shared, not copied).
    utf8 = xmlEncoding::toUtf8(file.readAll(), shownName);
    file.close();

    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
    const pugi::xml_parse_result result = doc.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), options,
                                                          pugi::encoding_utf8);
    if (!result) {
        const int line = xmlEncoding::lineAt(utf8, static_cast<qsizetype>(result.offset));
        doc.reset();
        throw MenuError(QStringLiteral("Plik %1 nie jest poprawnym dokumentem XML (wiersz %2): %3")
                            .arg(shownName)
                            .arg(line)
                            .arg(parseProblem(result.status)));
    }
    // The document holds its own copy of the text; only where the lines end is kept.
    for (qsizetype at = utf8.indexOf('\n'); at >= 0; at = utf8.indexOf('\n', at + 1))
        lineEnds.push_back(at);
    utf8 = QByteArray();
    loaded = true;
}

pugi::xml_node Catalogue::root() const
{
    pugi::xml_node node = doc.first_child();
    if (node)
        node = node.next_sibling();
    if (!node) {
        throw MenuError(QStringLiteral("W pliku %1 przed elementem głównym musi stać dokładnie jeden węzeł "
                                       "(komentarz, instrukcja przetwarzania albo deklaracja typu dokumentu)")
                            .arg(fileName));
    }
    return node;
}

int Catalogue::lineOf(pugi::xml_node node) const
{
    const ptrdiff_t offset = node.offset_debug();
    if (offset < 0)
        return 0;
    return static_cast<int>(std::lower_bound(lineEnds.begin(), lineEnds.end(), static_cast<qsizetype>(offset)) -
                            lineEnds.begin()) + 1;
}

QString Catalogue::caption(pugi::xml_node owner) const
{
    const pugi::xml_node first = owner.first_child();
    QString result;
    bool ok = false;
    if (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata) {
        result = QString::fromUtf8(first.value());
        ok = true;
    } else if (first.type() == pugi::node_element) {
        const pugi::xml_node only = first.first_child();
        if (only && !only.next_sibling() && (only.type() == pugi::node_pcdata || only.type() == pugi::node_cdata)) {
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

bool Catalogue::isElement(pugi::xml_node node, const char *name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

QString Catalogue::text(pugi::xml_node element)
{
    const pugi::xml_node first = element.first_child();
    if (!first)
        return {};
    const auto isText = [](pugi::xml_node child) {
        return child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
    };
    if (!first.next_sibling())
        return isText(first) ? QString::fromUtf8(first.value()) : QString();
    QByteArray joined;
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
