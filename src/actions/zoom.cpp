// The enlarged screenshot: a click on the thumbnail shows the entry's large screenshot over
// the whole window on black; a click on it, or Esc, returns to the thumbnail view.
#include "shell/Unit1.h"

#include "action_rules.h"
#include "shell/controls.h"
#include "shell/errors.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QImageReader>
#include <QPainter>
#include <QStatusBar>
#include <functional>
#include <utility>

namespace {

// Reports each control of the window that is made ready to be shown.
class PolishWatcher : public QObject {
public:
    PolishWatcher(QObject *window, std::function<void()> onPolished)
        : QObject(window), polished(std::move(onPolished))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished)
            polished();
        return false;
    }

private:
    std::function<void()> polished;
};

} // namespace

void TForm1::zrzutClick(QObject *)
{
    guard([this] { enlargeScreenshot(); });
}

void TForm1::enlargeScreenshot()
{
    // The thumbnail belongs to the entry view; any other view leaves the click alone.
    const int slot = items.slotOfNode(mainmenu->currentItem());
    if (slot < 0 || slot != selectedEntry)
        return;
    const pugi::xml_node entry = items.element(slot);
    opis->setPlainText(Catalogue::text(entry.child("desc")));
    opis->show();

    // The large screenshot has the thumbnail's name under "big". An entry without a thumbnail
    // name would name the folder itself; there is nothing to enlarge then.
    const QString small = Catalogue::text(entry.child("img").child("small"));
    const QString path = paths::join(base, QStringLiteral("\\cdmenu\\big") + small);
    if (small.isEmpty() || !paths::fileExists(path))
        return;
    QImageReader reader(path);
    const QImage screenshot = reader.read();
    if (screenshot.isNull())
        throw MenuError(
            QStringLiteral("Nie można odczytać obrazka cdmenu\\big%1: %2").arg(small, reader.errorString()));

    const QRect client = rect();
    zoom->setGeometry(client);
    // The enlargement keeps one surface the size of the window and paints every picture over it.
    QImage surface = zoom->picture();
    if (surface.size() != client.size())
        surface = QImage(client.size(), QImage::Format_RGB32);
    surface.fill(Qt::black);
    QPainter painter(&surface);
    painter.drawImage(actions::centredOffset(client.size(), screenshot.size()), screenshot);
    painter.end();
    zoom->setPicture(surface);

    eSearch->hide();
    cbArchiwum->hide();
    opis->hide();
    mainmenu->hide();
    zoom->show();
    bringZoomToFront();
}

void TForm1::zoomClick()
{
    mainmenu->show();
    opis->show();
    zoom->hide();
    eSearch->show();
    // The tree had the keyboard before the enlargement took it away.
    if (!focusWidget() || !focusWidget()->isVisible())
        mainmenu->setFocus();
}

void TForm1::bringZoomToFront()
{
    // As in the window's design, pictures and labels lie under the windowed controls: the
    // enlargement covers every picture and label, and the status bar stays over its lowest rows.
    zoom->raise();
    const QObjectList controls = children();
    for (QObject *child : controls) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && control != zoom && !control->isWindow() && !qobject_cast<Label *>(control) &&
            !qobject_cast<Picture *>(control))
            control->raise();
    }
}

void TForm1::keepZoomOnTop()
{
    // Labels made while the enlargement is shown (similar programs) go under it as well.
    installEventFilter(new PolishWatcher(this, [this] {
        if (zoom && zoom->isVisible())
            bringZoomToFront();
    }));
}
