// Binds the program nodes that the tree shows to the catalogue entries behind them.
// Slots are filled in the order the nodes are added; lookups both ways take constant time
// and find every entry, however many there are.
#pragma once

#include <QHash>
#include <pugixml.hpp>
#include <vector>

class QTreeWidgetItem;

class ItemTable {
public:
    void clear();
    // Adds the pair at slot count() and returns that slot.
    int add(pugi::xml_node element, QTreeWidgetItem *node);

    int count() const { return static_cast<int>(entries.size()); }
    // Slot of the tree node itself (not one with the same caption); -1 when absent.
    int slotOfNode(const QTreeWidgetItem *node) const;
    // Slot of the catalogue element itself (not one with equal content); -1 when absent.
    int slotOfElement(pugi::xml_node element) const;

    pugi::xml_node element(int slot) const;
    QTreeWidgetItem *node(int slot) const;

private:
    struct Slot {
        pugi::xml_node element;
        QTreeWidgetItem *node;
    };
    std::vector<Slot> entries;
    QHash<const void *, int> byNode;
    QHash<const void *, int> byElement;
};
