// The candidates for similar programs, by category, built once per catalogue: a refresh then
// visits only the programs of the category on display instead of the whole catalogue.
#pragma once

#include <QHash>
#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace details {

class SimilarIndex {
public:
    // Builds the index for the catalogue whose root element is `root`, unless it is built already.
    void build(pugi::xml_node root);
    void clear();

    // The candidates whose category, up to its first "/", is `category`, in the order of the
    // two walks: the programs of the top-level groups, then those of the groups nested one
    // level deep. A program with several matching category elements appears once for each.
    const std::vector<pugi::xml_node> &candidates(const QString &category) const;

private:
    pugi::xml_node builtFor;
    QHash<QString, std::vector<pugi::xml_node>> byCategory;
};

} // namespace details
