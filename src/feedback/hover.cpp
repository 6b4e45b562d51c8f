// Hover feedback: while the pointer is over a control the status line says what a click on
// it does, and links, button captions, the results link and the tree change colour.
#include "shell/Unit1.h"

#include "hover_texts.h"
#include "shell/controls.h"

#include <QTextCursor>

namespace {

constexpr quint32 linkColour = 0x844E01;
constexpr quint32 linkHoverColour = 0xD28002;
constexpr quint32 buttonHoverColour = 0xA2A2E8;
constexpr quint32 white = 0xFFFFFF;
constexpr quint32 yellow = 0x00FFFF;
constexpr quint32 treeHoverColour = 0xE4E4E4;

// A button has something to act on when its caption label's hint holds a target.
bool hasTarget(const Label *caption)
{
    return !caption->hint().isEmpty();
}

} // namespace

void TForm1::FTPMouseEnter(Label *link)
{
    link->setFontColor(linkHoverColour);
    link->setFontStyle(true, true);
    log(hover::openWebPage);
}

void TForm1::FTPMouseLeave(Label *link)
{
    link->setFontColor(linkColour);
    link->setFontStyle(true, false);
    log(hover::ok);
}

// Without a target the install and run buttons keep their dimmed caption and say nothing.
void TForm1::instalujMouseEnter()
{
    if (!hasTarget(lInstaluj))
        return;
    lInstaluj->setFontColor(buttonHoverColour);
    log(hover::install);
}

void TForm1::instalujMouseLeave()
{
    if (hasTarget(lInstaluj))
        lInstaluj->setFontColor(white);
    log(hover::ok);
}

void TForm1::lInstalujMouseEnter()
{
    instalujMouseEnter();
}

void TForm1::lInstalujMouseLeave()
{
    instalujMouseLeave();
}

void TForm1::lUruchomMouseEnter()
{
    if (!hasTarget(lUruchom))
        return;
    lUruchom->setFontColor(buttonHoverColour);
    log(hover::run);
}

void TForm1::lUruchomMouseLeave()
{
    if (hasTarget(lUruchom))
        lUruchom->setFontColor(white);
    log(hover::ok);
}

// The browse button explains itself even when the program has no folder of its own.
void TForm1::lFolderMouseEnter()
{
    if (hasTarget(lFolder))
        lFolder->setFontColor(buttonHoverColour);
    log(hover::browse);
}

void TForm1::lFolderMouseLeave()
{
    if (hasTarget(lFolder))
        lFolder->setFontColor(white);
    log(hover::ok);
}

void TForm1::gwRedakcjaMouseEnter()
{
    log(hover::editorsRating);
}

void TForm1::gwRedakcjaMouseLeave()
{
    log(hover::ok);
}

void TForm1::zrzutMouseEnter()
{
    log(hover::enlarge);
}

void TForm1::zrzutMouseLeave()
{
    log(hover::ok);
}

void TForm1::zoomMouseEnter()
{
    log(hover::closeEnlargement);
}

void TForm1::zoomMouseLeave()
{
    log(hover::ok);
}

void TForm1::opisMouseEnter()
{
}

// The description box never keeps a selection; the status line stays as it is.
void TForm1::opisMouseLeave()
{
    QTextCursor cursor = opis->textCursor();
    cursor.clearSelection();
    opis->setTextCursor(cursor);
}

void TForm1::mainmenuMouseEnter()
{
    setTreeBackground(treeHoverColour);
}

void TForm1::mainmenuMouseLeave()
{
    setTreeBackground(white);
}

void TForm1::eSearchMouseEnter()
{
    log(hover::searchField);
}

void TForm1::eSearchMouseLeave()
{
    log(hover::ok);
}

void TForm1::SearchImgMouseEnter()
{
    log(hover::searchButton);
}

void TForm1::SearchImgMouseLeave()
{
    log(hover::ok);
}

void TForm1::cbArchiwumMouseEnter()
{
    log(hover::archiveOption);
}

void TForm1::cbArchiwumMouseLeave()
{
    log(hover::ok);
}

void TForm1::Label14MouseEnter()
{
    log(hover::closeResults);
    Label14->setFontColor(yellow);
}

void TForm1::Label14MouseLeave()
{
    log(hover::ok);
    Label14->setFontColor(white);
}

// Only the empty part of the tree changes; the selected node keeps its grey.
void TForm1::setTreeBackground(quint32 bgr)
{
    QPalette p = mainmenu->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Base, colorBGR(bgr));
    mainmenu->setPalette(p);
}
