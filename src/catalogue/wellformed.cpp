#include "wellformed.h"

#include "plain_xml.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The reader's complaint in the menu's language; the reader library's own English wording
// is kept for the rare ones a catalogue can hardly produce.
QString problem(XML_Error code)
{
    switch (code) {
    case XML_ERROR_NO_MEMORY:
        return QStringLiteral("za mało pamięci");
    case XML_ERROR_SYNTAX:
        return QStringLiteral("błąd składni");
    case XML_ERROR_NO_ELEMENTS:
        return QStringLiteral("brak elementu głównego");
    case XML_ERROR_INVALID_TOKEN:
        return QStringLiteral("niedozwolony znak lub znacznik (samotny znak & trzeba zapisać jako &amp;, a < jako &lt;)");
    case XML_ERROR_UNCLOSED_TOKEN:
        return QStringLiteral("niedomknięty znacznik");
    case XML_ERROR_PARTIAL_CHAR:
        return QStringLiteral("niepełny znak na końcu pliku");
    case XML_ERROR_TAG_MISMATCH:
        return QStringLiteral("znacznik zamykający nie pasuje do otwierającego albo brak zamknięcia elementu");
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return QStringLiteral("powtórzony atrybut");
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return QStringLiteral("tekst lub drugi element po zamknięciu elementu głównego");
    case XML_ERROR_PARAM_ENTITY_REF:
        return QStringLiteral("odwołanie do encji parametrycznej w niedozwolonym miejscu");
    case XML_ERROR_UNDEFINED_ENTITY:
        return QStringLiteral("niezdefiniowana encja (dozwolone są &amp; &lt; &gt; &quot; &apos; i odwołania do znaków)");
    case XML_ERROR_RECURSIVE_ENTITY_REF:
        return QStringLiteral("encja odwołuje się do samej siebie");
    case XML_ERROR_ASYNC_ENTITY:
        return QStringLiteral("encja nie zamyka elementów, które otwiera");
    case XML_ERROR_BAD_CHAR_REF:
        return QStringLiteral("odwołanie do niedozwolonego znaku");
    case XML_ERROR_BINARY_ENTITY_REF:
        return QStringLiteral("odwołanie do encji nieprzetwarzanej");
    case XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF:
        return QStringLiteral("odwołanie do encji zewnętrznej w atrybucie");
    case XML_ERROR_MISPLACED_XML_PI:
        return QStringLiteral("deklaracja XML nie stoi na samym początku pliku");
    case XML_ERROR_UNKNOWN_ENCODING:
    case XML_ERROR_INCORRECT_ENCODING:
        return QStringLiteral("błędne kodowanie znaków");
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return QStringLiteral("niedomknięta sekcja CDATA");
    case XML_ERROR_XML_DECL:
        return QStringLiteral("błędna deklaracja XML");
    case XML_ERROR_PUBLICID:
        return QStringLiteral("niedozwolony znak w identyfikatorze publicznym");
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
        return QStringLiteral("encje rozwijają się do zbyt długiego tekstu");
    default:
        return QString::fromUtf8(XML_ErrorString(code));
    }
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

struct Outcome {
    bool ok = true;
    XML_Error code = XML_ERROR_NONE;
    qsizetype offset = 0; // byte offset of the fault
    int line = 0;
    int column = 0;
};

// One pass of the reader over a text given in pieces.
class Reader {
public:
    Reader() : parser(XML_ParserCreate("UTF-8"))
    {
        // The encoding given here overrides the one the declaration names: the text is UTF-8.
        // Parameter entities and the external subset are never read: nothing leaves the file.
        if (parser)
            XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    }

    // False once the text is known to be faulty.
    bool feed(const char *data, qsizetype n, bool last)
    {
        if (!parser)
            return false;
        // The reader takes its input in int-sized pieces.
        constexpr qsizetype most = 1 << 24;
        do {
            const qsizetype now = std::min(n, most);
            n -= now;
            if (XML_Parse(parser.get(), data, static_cast<int>(now), last && n == 0 ? XML_TRUE : XML_FALSE) !=
                XML_STATUS_OK)
                return false;
            data += now;
        } while (n > 0);
        return true;
    }

    Outcome fault() const
    {
        if (!parser)
            return Outcome{false, XML_ERROR_NO_MEMORY, 0, 0, 0};
        Outcome outcome;
        outcome.ok = false;
        outcome.code = XML_GetErrorCode(parser.get());
        outcome.offset = static_cast<qsizetype>(XML_GetCurrentByteIndex(parser.get()));
        outcome.line = static_cast<int>(XML_GetCurrentLineNumber(parser.get()));
        outcome.column = static_cast<int>(XML_GetCurrentColumnNumber(parser.get())) + 1;
        return outcome;
    }

private:
    std::unique_ptr<XML_ParserStruct, ParserFree> parser;
};

Outcome parse(const QByteArray &utf8)
{
    Reader reader;
    return reader.feed(utf8.constData(), utf8.size(), true) ? Outcome{} : reader.fault();
}

// The reader knows the name characters of the fourth edition of XML 1.0; the fifth edition
// allows many more (any letter-like character from U+00C0 up). A document it refuses is read
// a second time with every such character replaced by a stand-in that the reader takes as a
// name character of the same kind. Stand-ins are unique per character, so names that differ
// still differ: "À" or "·" followed by five letters a to z that spell the code point.

bool isNameStart(char32_t c)
{
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameOnly(char32_t c)
{
    return c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

void appendStandIn(QByteArray &out, char32_t c, bool start)
{
    out.append(start ? "\xC3\x80" : "\xC2\xB7"); // U+00C0 or U+00B7
    char letters[5];
    for (int i = 4; i >= 0; --i) {
        letters[i] = static_cast<char>('a' + c % 26);
        c /= 26;
    }
    out.append(letters, 5);
}

// Decodes one UTF-8 sequence at p[i]; 0 bytes when it is not a valid one.
int decodeAt(const unsigned char *p, qsizetype i, qsizetype n, char32_t &c)
{
    const unsigned char b = p[i];
    int follow = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        follow = 1;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        follow = 2;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        follow = 3;
        c = b & 0x07;
    } else {
        return 0;
    }
    if (i + follow >= n)
        return 0;
    for (int k = 1; k <= follow; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i + k] & 0x3F);
    }
    if ((follow == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (follow == 3 && (c < 0x10000 || c > 0x10FFFF)))
        return 0;
    return follow + 1;
}

// A character reference "&#...;" at p[i]: its length in bytes, 0 when there is none.
int charReferenceAt(const unsigned char *p, qsizetype i, qsizetype n, char32_t &c)
{
    if (i + 3 >= n || p[i] != '&' || p[i + 1] != '#')
        return 0;
    qsizetype k = i + 2;
    const bool hex = p[k] == 'x';
    if (hex)
        ++k;
    const qsizetype digits = k;
    unsigned long value = 0;
    for (; k < n && k - digits < 8; ++k) {
        const unsigned char d = p[k];
        if (d >= '0' && d <= '9')
            value = value * (hex ? 16 : 10) + (d - '0');
        else if (hex && d >= 'a' && d <= 'f')
            value = value * 16 + (d - 'a' + 10);
        else if (hex && d >= 'A' && d <= 'F')
            value = value * 16 + (d - 'A' + 10);
        else
            break;
    }
    if (k == digits || k >= n || p[k] != ';' || value > 0x10FFFF)
        return 0;
    c = static_cast<char32_t>(value);
    return static_cast<int>(k + 1 - i);
}

struct StandIns {
    QByteArray text;
    // Pairs (offset in text, offset in the original) at the end of every replacement.
    std::vector<std::pair<qsizetype, qsizetype>> marks;

    qsizetype originalOffset(qsizetype offset) const
    {
        auto it = std::upper_bound(marks.begin(), marks.end(), std::make_pair(offset, std::numeric_limits<qsizetype>::max()));
        if (it == marks.begin())
            return offset;
        --it;
        return it->second + (offset - it->first);
    }
};

StandIns withStandIns(const QByteArray &utf8)
{
    StandIns result;
    result.text.reserve(utf8.size() + utf8.size() / 4);
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    // Character references in the literals of an entity declaration become part of the
    // document when the entity is used, so a name may be spelled by them.
    bool inEntityDeclaration = false;
    unsigned char quote = 0;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        char32_t c = 0;
        int length = 0;
        if (b < 0x80) {
            if (quote == 0 && b == '<' && n - i >= 8 && std::memcmp(p + i, "<!ENTITY", 8) == 0) {
                inEntityDeclaration = true;
            } else if (inEntityDeclaration) {
                if (quote == 0 && (b == '"' || b == '\''))
                    quote = b;
                else if (quote != 0 && b == quote)
                    quote = 0;
                else if (quote == 0 && b == '>')
                    inEntityDeclaration = false;
                else if (quote != 0 && b == '&')
                    length = charReferenceAt(p, i, n, c);
            }
            if (length == 0 || c < 0x80 || !(isNameStart(c) || isNameOnly(c))) {
                result.text.append(static_cast<char>(b));
                ++i;
                continue;
            }
        } else {
            length = decodeAt(p, i, n, c);
            if (length == 0 || !(isNameStart(c) || isNameOnly(c))) {
                const int copy = length == 0 ? 1 : length;
                result.text.append(utf8.constData() + i, copy);
                i += copy;
                continue;
            }
        }
        appendStandIn(result.text, c, isNameStart(c));
        i += length;
        result.marks.emplace_back(result.text.size(), i);
    }
    return result;
}

// Line and column (1-based, in characters) of a byte offset; CR LF, LF and CR end a line.
std::pair<int, int> position(const QByteArray &utf8, qsizetype offset)
{
    const char *p = utf8.constData();
    offset = std::min(offset, utf8.size());
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const char b = p[i];
        if (b == '\n' || (b == '\r' && (i + 1 >= utf8.size() || p[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(b) & 0xC0) != 0x80 && b != '\r') {
            ++column;
        }
    }
    return {line, column};
}

} // namespace

namespace {

// The second reading, with stand-ins for the newer name characters, of a text the first
// reading refused.
std::optional<XmlFault> recheck(const QByteArray &utf8Xml, Outcome outcome)
{
    if (outcome.code != XML_ERROR_NO_MEMORY) {
        const StandIns standIns = withStandIns(utf8Xml);
        if (!standIns.marks.empty()) {
            const Outcome second = parse(standIns.text);
            if (second.ok)
                return std::nullopt;
            outcome = second;
            const auto [line, column] = position(utf8Xml, standIns.originalOffset(second.offset));
            outcome.line = line;
            outcome.column = column;
        }
    }
    return XmlFault{outcome.line, outcome.column, problem(outcome.code)};
}

} // namespace

std::optional<XmlFault> checkWellFormed(const QByteArray &utf8Xml)
{
    PlainXmlReader plain;
    if (plain.feed(utf8Xml.constData(), utf8Xml.size()) && plain.finish())
        return std::nullopt;
    const Outcome outcome = parse(utf8Xml);
    if (outcome.ok)
        return std::nullopt;
    return recheck(utf8Xml, outcome);
}

std::optional<XmlFault> checkWellFormed(const xmlEncoding::Transcoder &text,
                                        const std::function<void(qsizetype)> &doneWith,
                                        const std::function<std::optional<QByteArray>()> &readAgain)
{
    // A megabyte of the file at a time: the whole text at once would be one more copy of a
    // large catalogue.
    constexpr qsizetype piece = 1 << 20;
    QByteArray scratch;
    const qsizetype total = text.sourceSize();
    qsizetype from = 0;
    // The quick reading first, letting the file's bytes go as it reads them; a file in a
    // single-byte code page is read in its own bytes, with no conversion. Where it cannot vouch
    // for the text, the full reader reads it from the start: from the bytes, where they are all
    // kept, or else from the file read again.
    const std::optional<std::array<char32_t, 128>> highBytes = text.highBytes();
    PlainXmlReader plain = highBytes ? PlainXmlReader(*highBytes) : PlainXmlReader();
    bool ok = true;
    do {
        const qsizetype count = std::min(piece, total - from);
        const QByteArrayView bytes = highBytes ? text.sourcePiece(from, count) : text.piece(from, count, scratch);
        from += count;
        ok = plain.feed(bytes.data(), bytes.size());
        if (doneWith)
            doneWith(from);
    } while (ok && from < total);
    if (ok && plain.finish())
        return std::nullopt;
    if (doneWith) {
        if (const std::optional<QByteArray> again = readAgain ? readAgain() : std::nullopt) {
            const Outcome outcome = parse(*again);
            return outcome.ok ? std::nullopt : recheck(*again, outcome);
        }
        XmlFault lost;
        lost.unreadable = true;
        return lost;
    }

    Reader reader;
    from = 0;
    ok = true;
    do {
        const qsizetype count = std::min(piece, total - from);
        const QByteArrayView utf8 = text.piece(from, count, scratch);
        from += count;
        ok = reader.feed(utf8.data(), utf8.size(), from == total);
    } while (ok && from < total);
    return ok ? std::nullopt : recheck(text.text(), reader.fault());
}
