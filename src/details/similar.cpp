// Similar programs: up to 12 links to programs of the same category under "Podobne programy:".
#include "shell/Unit1.h"

#include "rules.h"
#include "shell/controls.h"
#include "shell/text.h"

#include <QTreeWidgetItem>
#include <cstring>

namespace {

constexpr int maxSimilar = 12;
constexpr quint32 linkColour = 0x844E01;
constexpr quint32 linkHoverColour = 0xD28002;

} // namespace

void TForm1::showSimilarPrograms(pugi::xml_node entry)
{
    const QString category = rodzaj->caption();
    const QString title = Catalogue::text(entry.child("name"));
    int count = 0;

    const auto consider = [&](pugi::xml_node candidate) {
        for (pugi::xml_node cat = candidate.child("category"); cat; cat = cat.next_sibling("category")) {
            if (details::categoryHead(Catalogue::text(cat)) != category || count >= maxSimilar)
                continue;
            if (Catalogue::text(candidate.child("name")) == title)
                continue; // neither the program on display nor a namesake is listed
            makeSimilarLabel(candidate);
            ++count;
        }
    };

    const pugi::xml_node root = xmldoc.root();
    // Programs of the top-level groups first, then those of the groups nested one level deep.
    for (pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        if (!Catalogue::isElement(group, "cdgroup"))
            continue;
        for (pugi::xml_node item = group.first_child(); item; item = item.next_sibling()) {
            if (Catalogue::isElement(item, "cditem"))
                consider(item);
        }
    }
    for (pugi::xml_node outer = root.first_child(); outer; outer = outer.next_sibling()) {
        for (pugi::xml_node group = outer.first_child(); group; group = group.next_sibling()) {
            if (!Catalogue::isElement(group, "cdgroup"))
                continue;
            for (pugi::xml_node item = group.first_child(); item; item = item.next_sibling()) {
                if (Catalogue::isElement(item, "cditem"))
                    consider(item);
            }
        }
    }
}

void TForm1::makeSimilarLabel(pugi::xml_node candidate)
{
    int index = 0;
    while (index < static_cast<int>(similar.size()) && similar[static_cast<size_t>(index)])
        ++index;
    if (index >= maxSimilar)
        return;

    auto *link = new Label(this, QStringLiteral("similar%1").arg(index));
    link->setFont(FTP->font());
    link->setFontColor(linkColour);
    link->setWordWrap(true);
    link->resize(240, link->height());
    link->setCaption(details::shortened(text::trimLow(Catalogue::text(candidate.child("name"))), details::similarLimit));

    const int slot = items.slotOfElement(candidate);
    link->tag = slot; // -1: the program is not in the tree, so the link leads nowhere
    if (slot >= 0) {
        link->setHint(details::similarHint(Catalogue::text(candidate.child("desc"))));
        link->setTooltipShown(true);
    }

    connect(link, &Label::entered, this, [this, link] { linkMouseEnter(link); });
    connect(link, &Label::left, this, [this, link] { linkMouseLeave(link); });
    connect(link, &Label::clicked, this, [this, link] { linkClick(link); });

    const int top = index == 0 ? Label12->y() + 15 : similar[static_cast<size_t>(index - 1)]->y() + 15;
    link->move(Label12->x(), top);
    link->setCursor(Qt::PointingHandCursor);
    link->show();
    similar[static_cast<size_t>(index)] = link;
    Label12->show();
}

void TForm1::discardSimilarLabels()
{
    for (Label *&link : similar) {
        if (!link)
            continue;
        // The label may be delivering its own click right now: it leaves the window at once
        // but is released only when control is back in the event loop.
        link->disconnect(this);
        link->hide();
        link->deleteLater();
        link = nullptr;
    }
}

std::vector<Label *> TForm1::similarLabels() const
{
    std::vector<Label *> shown;
    for (Label *link : similar) {
        if (link)
            shown.push_back(link);
    }
    return shown;
}

void TForm1::linkMouseEnter(Label *link)
{
    link->setFontColor(linkHoverColour);
    link->setFontStyle(true, true);
    log(QStringLiteral("Kliknij aby przejść do tego programu"));
}

void TForm1::linkMouseLeave(Label *link)
{
    link->setFontColor(linkColour);
    link->setFontStyle(true, false);
    log(QStringLiteral("OK"));
}

void TForm1::linkClick(Label *link)
{
    const int slot = link->tag; // read before the selection changes: the refresh discards the label
    QTreeWidgetItem *node = items.node(slot);
    if (!node)
        return;
    mainmenu->setCurrentItem(node);
    mainmenuClick(this);
}
