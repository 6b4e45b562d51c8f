// Similar programs: up to 12 links to programs of the same category under "Podobne programy:".
#include "shell/Unit1.h"

#include "rules.h"
#include "shell/controls.h"
#include "shell/text.h"

#include <QTreeWidgetItem>
#include <algorithm>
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

    // The twelve labels are made once and shown again for each program: a click then costs
    // new captions, not new widgets. Each label reads its tag when clicked, so one that is
    // shown again for another program leads to that program.
    Label *&link = similarPool[static_cast<size_t>(index)];
    if (!link) {
        link = new Label(this, QStringLiteral("similar%1").arg(index));
        link->setWordWrap(true);
        link->setCursor(Qt::PointingHandCursor);
        Label *const made = link;
        connect(made, &Label::entered, this, [this, made] { linkMouseEnter(made); });
        connect(made, &Label::left, this, [this, made] { linkMouseLeave(made); });
        connect(made, &Label::clicked, this, [this, made] { linkClick(made); });
    }
    if (link->font() != FTP->font())
        link->setFont(FTP->font()); // undoes the underline of a label left while pointed at
    link->setFontColor(linkColour);
    link->resize(240, link->height());
    link->setCaption(details::shortened(text::trimLow(Catalogue::text(candidate.child("name"))), details::similarLimit));

    const int slot = items.slotOfElement(candidate);
    link->tag = slot; // -1: the program is not in the tree, so the link leads nowhere
    link->setTooltipShown(false);
    link->setHint(slot >= 0 ? details::similarHint(Catalogue::text(candidate.child("desc"))) : QString());
    link->setTooltipShown(slot >= 0);

    const int top = index == 0 ? Label12->y() + 15 : similar[static_cast<size_t>(index - 1)]->y() + 15;
    link->move(Label12->x(), top);
    link->show();
    similar[static_cast<size_t>(index)] = link;
    Label12->show();
}

void TForm1::discardSimilarLabels()
{
    // The labels leave the window; they stay made for the next program (a label may be
    // delivering its own click right now, and it stays valid).
    releaseSimilarLabels();
    hideReleasedSimilarLabels();
}

void TForm1::releaseSimilarLabels()
{
    similar.fill(nullptr);
}

void TForm1::hideReleasedSimilarLabels()
{
    for (Label *link : similarPool) {
        if (link && !link->isHidden() && std::find(similar.begin(), similar.end(), link) == similar.end())
            link->hide();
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
