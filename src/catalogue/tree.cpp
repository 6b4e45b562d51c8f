// The catalogue tree: the build, buildMenu, the start selection and the tree's events.
#include "shell/Unit1.h"

#include "caption_node.h"

#include "shell/busy_cursor.h"
#include "shell/controls.h"
#include "shell/errors.h"

#include <QTreeWidgetItem>
#include <vector>

namespace {

QTreeWidgetItem *addChild(QTreeWidgetItem *parent, const QString &caption)
{
    auto *item = new CaptionNode(caption);
    parent->addChild(item);
    return item;
}

// Change events are not raised while the tree is emptied or filled.
class BuildingScope {
public:
    explicit BuildingScope(bool &flag) : flag(flag), before(flag) { flag = true; }
    ~BuildingScope() { flag = before; }
    BuildingScope(const BuildingScope &) = delete;
    BuildingScope &operator=(const BuildingScope &) = delete;

private:
    bool &flag;
    bool before;
};

} // namespace

void TForm1::buildTree()
{
    BuildingScope building(treeBuilding);
    const pugi::xml_node root = xmldoc.root();
    // Each group is filled before it joins the tree, so that the tree takes it with all its
    // nodes at once instead of one node at a time; it is expanded once it is in the tree.
    std::vector<QTreeWidgetItem *> expand;
    for (pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        if (!Catalogue::isElement(group, "cdgroup"))
            continue;
        auto *top = new CaptionNode(xmldoc.caption(group));
        expand.clear();
        const auto attach = [&] {
            mainmenu->addTopLevelItem(top);
            for (QTreeWidgetItem *sub : expand)
                sub->setExpanded(true);
        };
        try {
            for (pugi::xml_node child = group.first_child(); child; child = child.next_sibling()) {
                if (Catalogue::isElement(child, "cditem")) {
                    items.add(child, addChild(top, xmldoc.caption(child)));
                } else if (Catalogue::isElement(child, "cdgroup")) {
                    QTreeWidgetItem *sub = addChild(top, xmldoc.caption(child));
                    for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
                        if (Catalogue::isElement(item, "cditem"))
                            items.add(item, addChild(sub, xmldoc.caption(item)));
                    }
                    expand.push_back(sub);
                }
            }
        } catch (...) {
            // What was built before the fault stays: the group goes into the tree as far as it got.
            attach();
            throw;
        }
        attach();
        top->setExpanded(true);
    }
}

void TForm1::refuseMalformedCatalogue()
{
    try {
        xmldoc.confirmWellFormed();
    } catch (const MenuError &) {
        {
            BuildingScope building(treeBuilding);
            mainmenu->clear();
        }
        items.clear();
        similarIndex.clear(); // it points into the document that is gone
        throw;
    }
}

void TForm1::startSelection()
{
    // The selection passes the first node on its way to the second; the panel is refreshed
    // once, for the node where it stays. A tree of fewer than two nodes selects what it has.
    {
        BuildingScope building(treeBuilding);
        if (QTreeWidgetItem *first = mainmenu->nodeAt(0)) {
            mainmenu->setCurrentItem(first);
            first->setExpanded(true);
        }
        if (QTreeWidgetItem *second = mainmenu->nodeAt(1))
            mainmenu->setCurrentItem(second);
    }
    mainmenuClick(this);
}

void TForm1::buildMenu()
{
    guard([this] {
        BusyCursor busy;
        {
            BuildingScope building(treeBuilding);
            mainmenu->clear();
        }
        items.clear();
        buildTree();
        startSelection();
        log(QStringLiteral("OK"));
    });
}

void TForm1::mainmenuChange()
{
    if (treeBuilding)
        return;
    mainmenuClick(mainmenu);
}

void TForm1::treeCollapsed(QTreeWidgetItem *item)
{
    // Collapsing a group that holds the selected node selects the group, as trees do.
    for (QTreeWidgetItem *node = mainmenu->currentItem(); node; node = node->parent()) {
        if (node->parent() == item) {
            mainmenu->setCurrentItem(item);
            return;
        }
    }
}
