/*
 * Case-insensitive matching on UTF-8 bytes, in which only a to z are folded to upper case through
 * a 256-entry table. Query upper-cases its text once and chooses a prefix test or a substring
 * test. textElementValue takes an element's single text. ComparedTexts walks a subtree once and
 * collects the name and desc texts of cditem elements. CatalogueWalk then steps through the list
 * chosen for the query's mode, pausing after a given number of texts and stopping at each hit.
 */
#include "matching.h"

#include "catalogue/catalogue.h"

#include <array>
#include <cstring>

namespace search {

namespace {

constexpr std::array<unsigned char, 256> makeFoldTable()
{
    std::array<unsigned char, 256> table{};
    // Only the bytes a to z change. Bytes of 128 and above, the parts of non-ASCII UTF-8
    // characters, are left as they are, so accented letters must match exactly.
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
    // Callers keep at + upperQuery.size() within the text; this function does not check it.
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
    // An empty query is contained in every text.
    if (m == 0)
        return true;
    if (m > text.size())
        return false;
    const unsigned char first = static_cast<unsigned char>(upperQuery[0]);
    const std::string_view rest = upperQuery.substr(1);
    // The last start at which the query still fits: a text of 5 bytes and a query of 2 give starts
    // 0 to 3.
    const size_t last = text.size() - m;
    for (size_t i = 0; i <= last; ++i) {
        if (fold(text[i]) == first && equalFoldedAt(text, i + 1, rest))
            return true;
    }
    return false;
}

bool containsFolded(const char *text, std::string_view upperQuery)
{
    // The same as above on a text that ends with its NUL, without measuring it first: the
    // comparison of a candidate stops at the NUL, since no byte of the query is NUL.
    const size_t m = upperQuery.size();
    if (m == 0)
        return true;
    const unsigned char first = static_cast<unsigned char>(upperQuery[0]);
    for (const char *p = text; *p; ++p) {
        if (fold(*p) != first)
            continue;
        size_t j = 1;
        // p[j] stops the comparison at the text's NUL, so a candidate near the end never reads
        // past it.
        while (j < m && p[j] && fold(p[j]) == static_cast<unsigned char>(upperQuery[j]))
            ++j;
        if (j == m)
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
    // A quick search for one character matches only at the start of a text, and a surrogate pair
    // counts as one character. In quick mode, "a" matches "Audacity" but not "Banana".
    prefixOnly = mode == Mode::Quick && characterCount(text) == 1;
}

bool Query::matches(std::string_view text) const
{
    // An empty query matches nothing here, unlike containsFolded.
    if (upper.empty())
        return false;
    return prefixOnly ? startsWithFolded(text, upper) : containsFolded(text, upper);
}

bool Query::matches(const char *text) const
{
    if (upper.empty())
        return false;
    if (prefixOnly) {
        for (size_t j = 0; j < upper.size(); ++j) {
            // A NUL in the text ends it before the query does, which counts as no match.
            if (!text[j] || fold(text[j]) != static_cast<unsigned char>(upper[j]))
                return false;
        }
        return true;
    }
    return containsFolded(text, upper);
}

const char *textElementValue(pugi::xml_node element)
{
    const pugi::xml_node only = element.first_child();
    // When Catalogue::leadingText gives a text, that text counts only if the element has no child
    // node.
    if (const char *leading = Catalogue::leadingText(element))
        return only ? nullptr : leading;
    // Only a single PCDATA child counts; CDATA, several nodes or a child element give nullptr.
    if (!only || only.type() != pugi::node_pcdata || only.next_sibling())
        return nullptr;
    return only.value();
}

bool isCompared(pugi::xml_node node, Mode mode)
{
    if (node.type() != pugi::node_element)
        return false;
    const char *name = node.name();
    // An element named "name" is compared in every mode, "desc" only in Full mode, and both only
    // when the parent is a cditem element.
    if (name[0] == 'n') {
        if (std::strcmp(name, "name") != 0)
            return false;
    } else if (name[0] != 'd' || mode != Mode::Full || std::strcmp(name, "desc") != 0) {
        return false;
    }
    const pugi::xml_node parent = node.parent();
    return parent.type() == pugi::node_element && std::strcmp(parent.name(), "cditem") == 0;
}

ComparedTexts::ComparedTexts(pugi::xml_node start) : from(start)
{
    pugi::xml_node node = start;
    while (node) {
        // Texts are collected for Full mode, so descriptions are always kept. names holds only the
        // name texts.
        if (isCompared(node, Mode::Full)) {
            if (const char *value = textElementValue(node)) {
                const Text text{value, node.parent()};
                all.push_back(text);
                if (node.name()[0] == 'n')
                    names.push_back(text);
            }
        }
        // Document order: the first child, else the next sibling of the node or of its
        // nearest ancestor that has one, never leaving the subtree the walk started from.
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        pugi::xml_node up = node;
        node = pugi::xml_node();
        // The climb stops at start, so the walk never visits start's own siblings and ends once
        // the subtree is done.
        for (; up && up != start; up = up.parent()) {
            if (const pugi::xml_node sibling = up.next_sibling()) {
                node = sibling;
                break;
            }
        }
    }
}

CatalogueWalk::CatalogueWalk(const ComparedTexts &compared, const Query &q)
    : texts(compared.texts(q.mode())), query(q)
{
}

CatalogueWalk::Step CatalogueWalk::next(int budget)
{
    // hit is cleared on every call, so it holds a node only after a Hit.
    hit = pugi::xml_node();
    while (position < texts.size()) {
        // The budget counts the texts examined since the last pause. With budget 2 and texts A, B
        // and C, none matching, the first call returns Paused after A and B, and the next call
        // examines C and returns Done.
        if (sincePause >= budget) {
            sincePause = 0;
            return Step::Paused;
        }
        ++sincePause;
        // position moves past the text before the test, so the next call goes on after a hit.
        const ComparedTexts::Text &text = texts[position++];
        if (query.matches(text.value)) {
            hit = text.entry;
            return Step::Hit;
        }
    }
    return Step::Done;
}

} // namespace search
