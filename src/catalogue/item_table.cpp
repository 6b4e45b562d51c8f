/*
 * Stores node–element pairs in a vector by slot, with hashes from each node pointer and each
 * element's internal object back to the first slot holding it; clear empties all three together.
 */
#include "item_table.h"

void ItemTable::clear()
{
    entries.clear();
    byNode.clear();
    byElement.clear();
}

int ItemTable::add(pugi::xml_node element, QTreeWidgetItem *node)
{
    const int slot = count();
    entries.push_back({element, node});
    // The first slot wins, as a scan from slot 0 upwards would find it.
    if (node && !byNode.contains(node))
        byNode.insert(node, slot);
    // Keyed by internal_object, so separate handles to one element share a slot.
    if (element && !byElement.contains(element.internal_object()))
        byElement.insert(element.internal_object(), slot);
    return slot;
}

int ItemTable::slotOfNode(const QTreeWidgetItem *node) const
{
    if (!node)
        return -1;
    return byNode.value(node, -1);
}

int ItemTable::slotOfElement(pugi::xml_node element) const
{
    if (!element)
        return -1;
    return byElement.value(element.internal_object(), -1);
}

pugi::xml_node ItemTable::element(int slot) const
{
    // A -1 from a failed lookup gives a null element here.
    if (slot < 0 || slot >= count())
        return {};
    return entries[static_cast<size_t>(slot)].element;
}

QTreeWidgetItem *ItemTable::node(int slot) const
{
    if (slot < 0 || slot >= count())
        return nullptr;
    return entries[static_cast<size_t>(slot)].node;
}
