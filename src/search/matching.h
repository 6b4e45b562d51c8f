// The rules of the disc searches, free of any window: which elements a search compares, how
// a text matches a query, and the walk that meets every program entry of the catalogue in
// document order.
//
// Texts are compared as UTF-8 bytes with only the letters a to z folded to capitals. That is
// exact: the bytes of a multi-byte sequence are never ASCII, so a Polish letter such as "ż"
// stays itself and "Ż" stays different from it, as the menu has always compared them.
#pragma once

#include <QString>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// Minimum length, in characters, of the full search's text.
constexpr int fullSearchMinimum = 3;

// Number of characters (code points, not UTF-8 bytes) in a text.
int characterCount(const QString &text);

// Upper-cases only the ASCII letters a to z of UTF-8 bytes.
std::string asciiUpper(std::string_view text);

enum class Mode {
    Full,  // name and description; the query occurs anywhere
    Quick, // name only; a one-character query must begin the name
};

// A search text prepared once for a walk.
class Query {
public:
    Query(const QString &text, Mode mode);

    // True when the ASCII-upper-cased text matches under the query's mode. An empty query
    // matches nothing.
    bool matches(std::string_view text) const;
    // The same for a text that ends with its NUL, as the catalogue document keeps it.
    bool matches(const char *text) const;

    Mode mode() const { return searchMode; }
    const std::string &folded() const { return upper; }

private:
    std::string upper;
    Mode searchMode;
    bool prefixOnly = false;
};

// True when `query` (already upper-cased) occurs in `text` with a-z folded in `text`.
bool containsFolded(std::string_view text, std::string_view upperQuery);
bool containsFolded(const char *text, std::string_view upperQuery);
// True when `text`, with a-z folded, begins with `upperQuery`.
bool startsWithFolded(std::string_view text, std::string_view upperQuery);

// The element's text when it is a text element (its only child is one plain text node; CDATA
// does not count), else nullptr.
const char *textElementValue(pugi::xml_node element);

// True for a node that the search compares: a text element named "name" (and, in the full
// search, "desc") whose parent is a "cditem". Names are compared exactly.
bool isCompared(pugi::xml_node node, Mode mode);

// Every text that a search compares, in document order, each with its program entry: the
// names and descriptions of the cditem elements wherever they stand. The catalogue is read
// once and never changes, so the list is gathered by one walk, each node before its children
// and without recursion (no nesting depth can exhaust the stack), and every later search
// scans the list instead of the whole document. It points into the document, which must
// outlive it unchanged.
class ComparedTexts {
public:
    explicit ComparedTexts(pugi::xml_node start);

    struct Text {
        const char *value;
        pugi::xml_node entry; // the cditem
    };
    // Names and descriptions (full search) or names only (quick search).
    const std::vector<Text> &texts(Mode mode) const { return mode == Mode::Full ? all : names; }
    pugi::xml_node start() const { return from; }

private:
    pugi::xml_node from;
    std::vector<Text> all;
    std::vector<Text> names;
};

// One search over the compared texts. Each call to next() goes on from where the last one
// stopped.
class CatalogueWalk {
public:
    CatalogueWalk(const ComparedTexts &texts, const Query &query);

    enum class Step { Hit, Paused, Done };
    // Tests texts until one matches (Hit: entry() is its cditem), `budget` texts have been
    // tested since the last pause (Paused) or the walk is over (Done).
    Step next(int budget);

    pugi::xml_node entry() const { return hit; }

private:
    const std::vector<ComparedTexts::Text> &texts;
    const Query &query;
    size_t position = 0;
    int sincePause = 0;
    pugi::xml_node hit;
};

} // namespace search
