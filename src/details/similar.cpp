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

    // The index holds the candidates of each category in the order of the walks over the
    // catalogue; it is built on first use and kept, as the catalogue never changes.
    similarIndex.build(xmldoc.root());
    for (const pugi::xml_node candidate : similarIndex.candidates(category)) {
        if (count >= maxSimilar)
            break;
        if (Catalogue::text(candidate.child("name")) == title)
            continue; // neither the program on display nor a namesake is listed
        makeSimilarLabel(candidate);
        ++count;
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
    // Moving the selection refreshes the panel through the tree's change event; only a label
    // of the program already selected needs a refresh of its own.
    if (mainmenu->currentItem() != node)
        mainmenu->setCurrentItem(node);
    else
        mainmenuClick(this);
}
