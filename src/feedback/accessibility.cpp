// What a screen reader learns about the window: every control a reader can reach has a name
// (its caption, or the text that the status line shows for it) and, where the status line
// explains it, that explanation as its description. Clickable pictures and labels present
// themselves as buttons and links that the screen reader can press.
//
// The status line needs nothing here: Qt reports each new message as a name change of the
// StatusBar object, whose name is the message itself, so StatusBar keeps no name of its own.
#include "shell/Unit1.h"

#include "hover_texts.h"
#include "shell/controls.h"

#include <QAccessibleWidget>
#include <QCheckBox>

namespace {

// A caption label: a link where a click does something, plain text elsewhere.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return label()->isClickable() ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->caption().trimmed();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return label()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && label()->isClickable())
            emit label()->clicked();
    }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
};

// A picture: a button where a click does something, a graphic elsewhere.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        return picture()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && picture()->isClickable())
            emit picture()->clicked();
    }

private:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Label"))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String("Picture"))
        return new PictureAccessible(static_cast<Picture *>(object));
    return nullptr;
}

void describe(QWidget *control, const QString &name, const QString &description = QString())
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

} // namespace

void TForm1::describeControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlAccessible);
        return true;
    }();
    Q_UNUSED(installed);

    // The button pictures are named after their captions, which lie on them.
    describe(instaluj, lInstaluj->caption(), hover::install);
    describe(uruchom, lUruchom->caption(), hover::run);
    describe(folder, lFolder->caption(), hover::browse);
    lInstaluj->setAccessibleDescription(hover::install);
    lUruchom->setAccessibleDescription(hover::run);
    lFolder->setAccessibleDescription(hover::browse);

    // The links keep their changing captions as names.
    FTP->setAccessibleDescription(hover::openWebPage);
    Label3->setAccessibleDescription(hover::openWebPage);
    Label13->setAccessibleDescription(hover::archiveOption);
    Label14->setAccessibleDescription(hover::closeResults);

    describe(zrzut, hover::enlarge);
    describe(zoom, hover::closeEnlargement);
    describe(gwRedakcja, hover::editorsRating);
    describe(gwTwoja, hover::readersRating);
    describe(SearchImg, SearchImg->hint(), hover::searchButton);
    describe(eSearch, hover::searchField);
    describe(cbArchiwum, Label13->caption(), hover::archiveOption);
    describe(mainmenu, hover::treeName);
    describe(opis, hover::descriptionName);
    describe(lClicktest, hover::sponsorName);
    describe(reklama, hover::sponsorName);
}
