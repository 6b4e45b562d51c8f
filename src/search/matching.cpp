#include "matching.h"

#include <array>
#include <cstring>

namespace search {

namespace {

constexpr std::array<unsigned char, 256> makeFoldTable()
{
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[static_cast<size_t>(i)] = static_cast<unsigned char>(i >= 'a' && i <= 'z' ? i - ('a' - 'A') : i);
    return table;
}

constexpr std::array<unsigned char, 256> foldTable = makeFoldTable();

inline unsigned char fold(char c)
{
    return foldTable[static_cast<unsigned char>(c)];
}

// True when text[at..] begins with the upper-cased query, a-z folded in the text.
inline bool equalFoldedAt(std::string_view text, size_t at, std::string_view upperQuery)
{
    for (size_t j = 0; j < upperQuery.size(); ++j) {
        if (fold(text[at + j]) != static_cast<unsigned char>(upperQuery[j]))
            return false;
    }
    return true;
}

} // namespace

int characterCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The second half of a surrogate pair belongs to the character before it.
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++count;
    }
    return count;
}

std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(fold(c));
    return out;
}

bool containsFolded(std::string_view text, std::string_view upperQuery)
{
    const size_t m = upperQuery.size();
    if (m == 0)
        return true;
    if (m > text.size())
        return false;
    const unsigned char first = static_cast<unsigned char>(upperQuery[0]);
    const std::string_view rest = upperQuery.substr(1);
    const size_t last = text.size() - m;
    for (size_t i = 0; i <= last; ++i) {
        if (fold(text[i]) == first && equalFoldedAt(text, i + 1, rest))
            return true;
    }
    return false;
}

bool startsWithFolded(std::string_view text, std::string_view upperQuery)
{
    return upperQuery.size() <= text.size() && equalFoldedAt(text, 0, upperQuery);
}

Query::Query(const QString &text, Mode mode) : upper(asciiUpper(text.toUtf8().toStdString())), searchMode(mode)
{
    prefixOnly = mode == Mode::Quick && characterCount(text) == 1;
}

bool Query::matches(std::string_view text) const
{
    if (upper.empty())
        return false;
    return prefixOnly ? startsWithFolded(text, upper) : containsFolded(text, upper);
}

const char *textElementValue(pugi::xml_node element)
{
    const pugi::xml_node only = element.first_child();
    if (!only || only.type() != pugi::node_pcdata || only.next_sibling())
        return nullptr;
    return only.value();
}

bool isCompared(pugi::xml_node node, Mode mode)
{
    if (node.type() != pugi::node_element)
        return false;
    const char *name = node.name();
    const bool compared = std::strcmp(name, "name") == 0 || (mode == Mode::Full && std::strcmp(name, "desc") == 0);
    if (!compared)
        return false;
    const pugi::xml_node parent = node.parent();
    return parent.type() == pugi::node_element && std::strcmp(parent.name(), "cditem") == 0;
}

CatalogueWalk::CatalogueWalk(pugi::xml_node from, const Query &q) : query(q), start(from), current(from) {}

void CatalogueWalk::advance()
{
    // Document order: the first child, else the next sibling of the node or of its nearest
    // ancestor that has one, never leaving the subtree the walk started from.
    if (const pugi::xml_node child = current.first_child()) {
        current = child;
        return;
    }
    for (pugi::xml_node node = current; node && node != start; node = node.parent()) {
        if (const pugi::xml_node sibling = node.next_sibling()) {
            current = sibling;
            return;
        }
    }
    current = pugi::xml_node();
}

CatalogueWalk::Step CatalogueWalk::next(int budget)
{
    hit = pugi::xml_node();
    while (current) {
        if (sincePause >= budget) {
            sincePause = 0;
            return Step::Paused;
        }
        ++sincePause;
        const pugi::xml_node node = current;
        advance();
        if (!isCompared(node, query.mode()))
            continue;
        const char *value = textElementValue(node);
        if (value && query.matches(value)) {
            hit = node.parent();
            return Step::Hit;
        }
    }
    return Step::Done;
}

} // namespace search
