#include "plain_xml.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr qsizetype largestCutConstruct = 1 << 20; // longer ones are left to the full reader
constexpr size_t mostAttributes = 32;

bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Bytes where a run of plain characters stops: the control characters XML does not allow, every
// byte from 0x80 up (checked as UTF-8 one character at a time) and the given ASCII characters.
using StopTable = std::array<bool, 256>;

StopTable stopsAt(const char *specials)
{
    StopTable table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b >= 0x80;
    for (const char *s = specials; *s; ++s)
        table[static_cast<unsigned char>(*s)] = true;
    return table;
}

// The runs of each kind of construct, in the order of PlainXmlReader::Run.
const std::array<StopTable, 6> utf8Stops = {stopsAt("<&]"), stopsAt("\"<&"), stopsAt("'<&"), stopsAt("-"),
                                            stopsAt("]"), stopsAt("?")};

// Length of the UTF-8 character at p[i] (a byte from 0x80 up) when it is one that XML allows;
// 0 when it is not, -1 when the piece ends inside it.
int charLength(const unsigned char *p, qsizetype i, qsizetype n)
{
    const unsigned char b = p[i];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0; // no overlong forms
        else if (b == 0xED)
            high = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (i + k >= n)
            return -1;
        const unsigned char c = p[i + k];
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
            return 0;
    }
    if (b == 0xEF && p[i + 1] == 0xBF && p[i + 2] >= 0xBE)
        return 0; // U+FFFE and U+FFFF
    return length;
}

bool isXmlChar(unsigned long c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Runs over plain characters from p[i] up to a stop of `stops` that is not a valid
// character; returns where it stopped, or -1 at a character XML does not allow. `cut` is set
// when the piece ends inside a character. In a single-byte code page, the high bytes that stand
// for allowed characters are no stops, so a high byte that stops the run is not allowed.
qsizetype runOf(const StopTable &stops, bool singleByte, const unsigned char *p, qsizetype i, qsizetype n, bool &cut)
{
    cut = false;
    for (;;) {
        while (i < n && !stops[p[i]])
            ++i;
        if (i == n || p[i] < 0x80)
            return i < n && p[i] < 0x20 && !isSpace(p[i]) ? -1 : i;
        if (singleByte)
            return -1;
        const int length = charLength(p, i, n);
        if (length == 0)
            return -1;
        if (length < 0) {
            cut = true;
            return i;
        }
        i += length;
    }
}

// A reference "&...;" at p[i]: the offset after it, i when the piece ends inside it, -1 when it
// is not one of the predefined entities or a reference to a character XML allows.
qsizetype readReference(const unsigned char *p, qsizetype i, qsizetype n)
{
    constexpr qsizetype longest = 12; // "&#x10FFFF;" and a little room
    qsizetype end = i + 1;
    while (end < n && end - i <= longest && p[end] != ';')
        ++end;
    if (end >= n)
        return end - i <= longest ? i : -1;
    if (p[end] != ';')
        return -1;
    const auto *name = reinterpret_cast<const char *>(p + i + 1);
    const size_t length = static_cast<size_t>(end - i - 1);
    const auto is = [&](const char *entity) { return length == std::strlen(entity) && std::memcmp(name, entity, length) == 0; };
    if (is("amp") || is("lt") || is("gt") || is("quot") || is("apos"))
        return end + 1;
    if (length < 2 || name[0] != '#')
        return -1;
    const bool hex = name[1] == 'x';
    size_t k = hex ? 2 : 1;
    if (k == length)
        return -1;
    unsigned long value = 0;
    for (; k < length; ++k) {
        const char d = name[k];
        int digit = -1;
        if (d >= '0' && d <= '9')
            digit = d - '0';
        else if (hex && d >= 'a' && d <= 'f')
            digit = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F')
            digit = d - 'A' + 10;
        if (digit < 0)
            return -1;
        value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
        if (value > 0x10FFFF)
            return -1;
    }
    return isXmlChar(value) ? end + 1 : -1;
}

qsizetype nameEnd(const unsigned char *p, qsizetype i, qsizetype n)
{
    while (i < n && isNameChar(p[i]))
        ++i;
    return i;
}

qsizetype spacesEnd(const unsigned char *p, qsizetype i, qsizetype n)
{
    while (i < n && isSpace(p[i]))
        ++i;
    return i;
}

bool startsWith(const unsigned char *p, qsizetype i, qsizetype n, const char *literal)
{
    const auto length = static_cast<qsizetype>(std::strlen(literal));
    return n - i >= length && std::memcmp(p + i, literal, static_cast<size_t>(length)) == 0;
}

// The piece ends in the middle of `literal`.
bool isCutPrefix(const unsigned char *p, qsizetype i, qsizetype n, const char *literal)
{
    const auto length = static_cast<qsizetype>(std::strlen(literal));
    return n - i < length && std::memcmp(p + i, literal, static_cast<size_t>(n - i)) == 0;
}

} // namespace

PlainXmlReader::PlainXmlReader() : stops(utf8Stops) {}

PlainXmlReader::PlainXmlReader(const std::array<char32_t, 128> &highBytes) : stops(utf8Stops), singleByte(true)
{
    for (StopTable &table : stops) {
        for (int b = 0x80; b < 0x100; ++b)
            table[b] = !isXmlChar(highBytes[b - 0x80]);
    }
}

bool PlainXmlReader::feed(const char *data, qsizetype n)
{
    if (failed)
        return false;
    qsizetype from = 0;
    // A construct that the last piece cut is completed from the start of this one, in steps
    // that grow with it, so that a long one costs no more than twice its length.
    while (!pending.empty() && from < n) {
        const qsizetype before = static_cast<qsizetype>(pending.size());
        const qsizetype take = std::min(n - from, std::max<qsizetype>(4096, before));
        pending.append(data + from, static_cast<size_t>(take));
        const qsizetype done = read(pending.data(), before + take, false);
        if (done < 0) {
            failed = true;
            return false;
        }
        if (done >= before) {
            // Read on into this piece: the rest of it is read where it lies.
            from += done - before;
            pending.clear();
            break;
        }
        from += take;
        pending.erase(0, static_cast<size_t>(done));
        if (static_cast<qsizetype>(pending.size()) > largestCutConstruct) {
            failed = true;
            return false;
        }
    }
    if (!pending.empty())
        return true; // the whole piece went into the construct, which is still not complete
    const qsizetype done = read(data + from, n - from, false);
    if (done < 0 || n - from - done > largestCutConstruct) {
        failed = true;
        return false;
    }
    pending.assign(data + from + done, static_cast<size_t>(n - from - done));
    return true;
}

bool PlainXmlReader::finish()
{
    if (failed)
        return false;
    const qsizetype rest = static_cast<qsizetype>(pending.size());
    if (rest > 0 || atStart) {
        if (read(pending.data(), rest, true) != rest)
            failed = true;
        pending.clear();
    }
    return !failed && place == Place::Epilog;
}

qsizetype PlainXmlReader::read(const char *data, qsizetype n, bool last)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    qsizetype at = 0;
    if (atStart) {
        // The declaration, if any, stands at the very start.
        if (n < 5 && !last)
            return 0;
        if (startsWith(p, 0, n, "<?xml")) {
            at = readDeclaration(p, n);
            if (at <= 0)
                return at < 0 || last ? -1 : 0;
        }
        atStart = false;
    }
    while (at < n) {
        qsizetype next;
        if (p[at] == '<') {
            next = readMarkup(p, at, n);
        } else if (place == Place::Root) {
            next = readText(p, at, n, last);
        } else {
            // Outside the root element only white space.
            next = spacesEnd(p, at, n);
            if (next == at)
                return -1;
        }
        if (next < 0)
            return -1;
        if (next == at)
            break; // the piece ends inside a construct
        at = next;
    }
    return at;
}

qsizetype PlainXmlReader::readText(const unsigned char *p, qsizetype at, qsizetype n, bool last)
{
    qsizetype i = at;
    for (;;) {
        bool cut = false;
        i = runOf(stops[Text], singleByte, p, i, n, cut);
        if (i < 0 || i == n || cut)
            return cut && last ? -1 : i;
        if (p[i] == '<')
            return i;
        if (p[i] == '&') {
            const qsizetype after = readReference(p, i, n);
            if (after <= i)
                return after < 0 || last ? -1 : i;
            i = after;
            continue;
        }
        // ']': "]]>" may not stand in text.
        if (i + 2 >= n && !last)
            return i;
        if (i + 2 < n && p[i + 1] == ']' && p[i + 2] == '>')
            return -1;
        ++i;
    }
}

qsizetype PlainXmlReader::readMarkup(const unsigned char *p, qsizetype at, qsizetype n)
{
    if (at + 1 >= n)
        return at;
    const unsigned char kind = p[at + 1];
    if (kind == '/')
        return readEndTag(p, at, n);
    if (isNameStart(kind))
        return readStartTag(p, at, n);

    const StopTable *run = nullptr;
    const char *close = nullptr;
    qsizetype i = at;
    if (kind == '!') {
        if (isCutPrefix(p, at, n, "<!--") || isCutPrefix(p, at, n, "<![CDATA["))
            return at;
        if (startsWith(p, at, n, "<!--")) {
            run = &stops[Comment];
            close = "-->";
            i = at + 4;
        } else if (startsWith(p, at, n, "<![CDATA[") && place == Place::Root) {
            run = &stops[Cdata];
            close = "]]>";
            i = at + 9;
        } else {
            return -1; // a document type declaration and the like: the full reader's work
        }
    } else if (kind == '?') {
        // A processing instruction whose target is a plain name, not one starting "xml".
        i = nameEnd(p, at + 2, n);
        if (i >= n)
            return at;
        if (i == at + 2 || !isNameStart(p[at + 2]) ||
            (i - at - 2 >= 3 && (p[at + 2] | 0x20) == 'x' && (p[at + 3] | 0x20) == 'm' && (p[at + 4] | 0x20) == 'l'))
            return -1;
        if (p[i] == '?') {
            if (i + 1 >= n)
                return at;
            return p[i + 1] == '>' ? i + 2 : -1;
        }
        if (!isSpace(p[i]))
            return -1;
        run = &stops[Instruction];
        close = "?>";
    } else {
        return -1;
    }

    // The body of a comment, CDATA section or processing instruction, up to its close.
    const auto closeLength = static_cast<qsizetype>(std::strlen(close));
    for (;;) {
        bool cut = false;
        i = runOf(*run, singleByte, p, i, n, cut);
        if (i < 0)
            return -1;
        if (i == n || cut || n - i < closeLength)
            return at;
        if (std::memcmp(p + i, close, static_cast<size_t>(closeLength)) == 0)
            return i + closeLength;
        if (close[0] == '-' && p[i + 1] == '-')
            return -1; // "--" inside a comment
        ++i;
    }
}

qsizetype PlainXmlReader::readStartTag(const unsigned char *p, qsizetype at, qsizetype n)
{
    if (place == Place::Epilog)
        return -1; // a second root element
    const qsizetype nameFrom = at + 1;
    const qsizetype nameTo = nameEnd(p, nameFrom, n);
    qsizetype i = nameTo;
    struct Span {
        qsizetype start;
        qsizetype length;
    };
    Span attributes[mostAttributes]; // left unset: filled as they come
    size_t attributeCount = 0;
    for (;;) {
        const qsizetype k = spacesEnd(p, i, n);
        if (k >= n)
            return at;
        if (p[k] == '>' || p[k] == '/') {
            if (p[k] == '/') {
                if (k + 1 >= n)
                    return at;
                if (p[k + 1] != '>')
                    return -1;
            }
            if (p[k] == '>') {
                nameStarts.push_back(openNames.size());
                openNames.append(reinterpret_cast<const char *>(p + nameFrom), static_cast<size_t>(nameTo - nameFrom));
                place = Place::Root;
                return k + 1;
            }
            if (nameStarts.empty())
                place = Place::Epilog; // the root element was empty
            return k + 2;
        }
        // An attribute, after white space.
        if (k == i || !isNameStart(p[k]) || attributeCount == mostAttributes)
            return -1;
        const qsizetype attributeEnd = nameEnd(p, k, n);
        if (attributeEnd >= n)
            return at;
        const qsizetype length = attributeEnd - k;
        for (size_t a = 0; a < attributeCount; ++a) {
            if (attributes[a].length == length && std::memcmp(p + attributes[a].start, p + k, static_cast<size_t>(length)) == 0)
                return -1; // the same attribute twice
        }
        attributes[attributeCount++] = {k, length};
        qsizetype v = spacesEnd(p, attributeEnd, n);
        if (v >= n)
            return at;
        if (p[v] != '=')
            return -1;
        v = spacesEnd(p, v + 1, n);
        if (v >= n)
            return at;
        if (p[v] != '"' && p[v] != '\'')
            return -1;
        const unsigned char quote = p[v];
        const StopTable &valueStops = stops[quote == '"' ? DoubleQuoted : SingleQuoted];
        ++v;
        for (;;) {
            bool cut = false;
            v = runOf(valueStops, singleByte, p, v, n, cut);
            if (v < 0)
                return -1;
            if (v == n || cut)
                return at;
            if (p[v] == quote)
                break;
            if (p[v] == '<')
                return -1;
            const qsizetype after = readReference(p, v, n);
            if (after < 0)
                return -1;
            if (after == v)
                return at;
            v = after;
        }
        i = v + 1;
    }
}

qsizetype PlainXmlReader::readEndTag(const unsigned char *p, qsizetype at, qsizetype n)
{
    const qsizetype nameFrom = at + 2;
    const qsizetype end = nameEnd(p, nameFrom, n);
    const qsizetype close = spacesEnd(p, end, n);
    if (close >= n)
        return at;
    if (p[close] != '>' || nameStarts.empty())
        return -1;
    const size_t start = nameStarts.back();
    const auto length = static_cast<size_t>(end - nameFrom);
    if (openNames.size() - start != length || std::memcmp(openNames.data() + start, p + nameFrom, length) != 0)
        return -1;
    openNames.resize(start);
    nameStarts.pop_back();
    if (nameStarts.empty())
        place = Place::Epilog;
    return close + 1;
}

qsizetype PlainXmlReader::readDeclaration(const unsigned char *p, qsizetype n)
{
    // <?xml version="1.0" [encoding="name"] [standalone="yes|no"] ?>, read once it is whole.
    constexpr qsizetype longest = 512;
    qsizetype end = 5;
    for (;; ++end) {
        if (end >= longest)
            return -1;
        if (end + 1 >= n)
            return 0;
        if (p[end] == '?' && p[end + 1] == '>')
            break;
    }
    qsizetype i = 5;
    const auto pseudoAttribute = [&](const char *name, auto &&valueIsFine) {
        const qsizetype spaces = spacesEnd(p, i, end);
        if (spaces == i || !startsWith(p, spaces, end, name))
            return false;
        qsizetype v = spacesEnd(p, spaces + static_cast<qsizetype>(std::strlen(name)), end);
        if (v >= end || p[v] != '=')
            return false;
        v = spacesEnd(p, v + 1, end);
        if (v >= end || (p[v] != '"' && p[v] != '\''))
            return false;
        const unsigned char quote = p[v];
        qsizetype close = v + 1;
        while (close < end && p[close] != quote)
            ++close;
        if (close >= end || !valueIsFine(p + v + 1, close - v - 1))
            return false;
        i = close + 1;
        return true;
    };
    const auto equals = [](const char *literal) {
        return [literal](const unsigned char *value, qsizetype length) {
            return length == static_cast<qsizetype>(std::strlen(literal)) &&
                   std::memcmp(value, literal, static_cast<size_t>(length)) == 0;
        };
    };
    const auto encodingName = [](const unsigned char *value, qsizetype length) {
        if (length == 0 || !((value[0] | 0x20) >= 'a' && (value[0] | 0x20) <= 'z'))
            return false;
        for (qsizetype k = 1; k < length; ++k) {
            const unsigned char c = value[k];
            if (!(isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'))
                return false;
        }
        return true;
    };
    if (!pseudoAttribute("version", equals("1.0")))
        return -1;
    const qsizetype afterVersion = i;
    if (!pseudoAttribute("encoding", encodingName))
        i = afterVersion;
    const qsizetype afterEncoding = i;
    if (!pseudoAttribute("standalone", [&](const unsigned char *value, qsizetype length) {
            return equals("yes")(value, length) || equals("no")(value, length);
        }))
        i = afterEncoding;
    return spacesEnd(p, i, end) == end ? end + 2 : -1;
}
