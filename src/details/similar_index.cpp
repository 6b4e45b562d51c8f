/*
 * Builds and serves the per-category candidate lists for similar programs. build fills byCategory
 * from two walks over the catalogue and records the root in builtFor, so a repeat call for the
 * same non-null root returns at once; clear resets both. candidates then looks up a category head.
 */
#include "similar_index.h"

#include "catalogue/catalogue.h"
#include "rules.h"

namespace details {

namespace {

bool isCditem(pugi::xml_node node)
{
    return Catalogue::isElement(node, "cditem");
}

} // namespace

void SimilarIndex::clear()
{
    builtFor = pugi::xml_node();
    byCategory.clear();
}

void SimilarIndex::build(pugi::xml_node root)
{
    // A null root never counts as built, so every call with one clears the index again, leaving it
    // empty.
    if (root == builtFor && root)
        return;
    clear();
    builtFor = root;
    const auto add = [this](pugi::xml_node item) {
        // Each category element adds the item under that element's head, so two elements with the
        // same head list the item twice.
        for (pugi::xml_node cat = item.child("category"); cat; cat = cat.next_sibling("category"))
            byCategory[categoryHead(Catalogue::text(cat))].push_back(item);
    };
    // First walk: the programs of the top-level groups.
    for (pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        if (!Catalogue::isElement(group, "cdgroup"))
            continue;
        for (pugi::xml_node item = group.first_child(); item; item = item.next_sibling()) {
            if (isCditem(item))
                add(item);
        }
    }
    // Second walk: the programs of the groups one level below any child of the root.
    for (pugi::xml_node outer = root.first_child(); outer; outer = outer.next_sibling()) {
        for (pugi::xml_node group = outer.first_child(); group; group = group.next_sibling()) {
            if (!Catalogue::isElement(group, "cdgroup"))
                continue;
            for (pugi::xml_node item = group.first_child(); item; item = item.next_sibling()) {
                if (isCditem(item))
                    add(item);
            }
        }
    }
}

const std::vector<pugi::xml_node> &SimilarIndex::candidates(const QString &category) const
{
    // A function-local static outlives every caller, so the reference returned for an unknown
    // category stays valid.
    static const std::vector<pugi::xml_node> none;
    const auto found = byCategory.constFind(category);
    return found == byCategory.constEnd() ? none : *found;
}

} // namespace details
