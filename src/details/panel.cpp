// The panel refresh mainmenuClick: it chooses the empty view, the entry view or the archive
// view for the selected tree node and rebuilds the right-hand side of the window from nothing.
#include "shell/Unit1.h"

#include "pictures/jpeg_top_left.h"
#include "rules.h"
#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/errors.h"
#include "shell/paths.h"
#include "shell/text.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <QTreeWidgetItem>

namespace {

constexpr quint32 thumbnailFrame = 0xBD7B62;
// Thumbnail files up to this size are read whole in one go; a larger one is left to
// QImageReader, which reads only the rows the frame shows.
constexpr qint64 quickThumbnailBytes = 16 * 1024 * 1024;

QString childText(pugi::xml_node entry, const char *name)
{
    return Catalogue::text(entry.child(name));
}

} // namespace

void TForm1::mainmenuClick(QObject *)
{
    guard([this] { refreshPanel(); });
    hideReleasedSimilarLabels();
}

void TForm1::refreshPanel()
{
    Label4->setCaption(QStringLiteral("Rodzaj"));
    Label4->setFontStyle(false, false);
    releaseSimilarLabels();

    QTreeWidgetItem *node = mainmenu->currentItem();
    if (!node || !node->parent()) {
        showEmptyView();
        return;
    }
    if (isArchiveHeading(node->parent())) {
        showArchiveView(node);
        return;
    }
    const int slot = items.slotOfNode(node);
    if (slot < 0) {
        for (QWidget *control : detailControls())
            control->hide();
        background->show();
        return;
    }
    showEntryView(slot);
}

void TForm1::showEmptyView()
{
    background->show();
    for (QWidget *control : detailControls())
        control->hide();
}

void TForm1::showEntryView(int slot)
{
    const pugi::xml_node entry = items.element(slot);
    panelFaults.clear();

    selectedEntry = slot;
    std::future<Thumbnail> thumbnail = startThumbnail(entry);
    opis->setDescription(childText(entry, "desc"));
    opis->show();
    background->hide();

    const QString www = childText(entry, "www");
    FTP->setCaption(details::shortened(www, details::wwwLimit));
    FTP->setHint(www);
    FTP->show();

    tytul->setCaption(details::shortened(childText(entry, "name"), details::titleLimit));
    tytul->show();

    licencja->setCaption(details::shortened(childText(entry, "license"), details::licenseLimit));
    licencja->show();

    rodzaj->setCaption(details::categoryHead(childText(entry, "category")));
    rodzaj->show();

    jezyk->setCaption(details::shortened(childText(entry, "lang"), details::langLimit));
    jezyk->show();
    flaga->setVisible(details::showsPolishFlag(jezyk->caption()));

    require->setCaption(details::shortened(childText(entry, "require"), details::requireLimit));
    require->show();

    size->setCaption(childText(entry, "size"));
    size->show();

    QString portal;
    if (const pugi::xml_node bitk = entry.child("bitkwww"))
        portal = Catalogue::text(bitk);
    else if (const pugi::xml_node bitrama = entry.child("bitramawww"))
        portal = Catalogue::text(bitrama);
    Label3->setHint(portal);
    Label3->setVisible(!portal.isEmpty());

    lInstaluj->setHint(childText(entry, "install"));
    lUruchom->setHint(childText(entry, "run"));
    lFolder->setHint(childText(entry, "folder"));
    lInstaluj->setFontColor(lInstaluj->hint().isEmpty() ? 0xA2A2E8 : 0xFFFFFF);
    lUruchom->setFontColor(lUruchom->hint().isEmpty() ? 0x808080 : 0xFFFFFF);
    lFolder->setFontColor(0xFFFFFF);

    showRatings(entry);

    const QTreeWidgetItem *first = mainmenu->topLevelItem(0);
    if (!first || first->text(0) != resultsHeading)
        showSimilarPrograms(entry);

    for (QWidget *control : std::initializer_list<QWidget *>{folder, lFolder, instaluj, lInstaluj, uruchom, lUruchom,
                                                            Label4, Label5, Label6, Label7, Label8, Label11, Label12})
        control->show();

    drawThumbnail(thumbnail);

    // A fault of one part of the entry leaves that part empty; it is reported once, after the
    // panel shows everything else, and not again while the same entry is refreshed.
    const QString faults = panelFaults.join(u'\n');
    panelFaults.clear();
    const QString key = faults.isEmpty() ? QString() : QString::number(slot) + u'\n' + faults;
    if (!faults.isEmpty() && key != lastReportedFault)
        reportPanelFault(faults);
    lastReportedFault = key;
}

void TForm1::prepareThumbnails()
{
    // The first thumbnail would wait for a pool thread to start; it starts here, beside the
    // catalogue's load. (Qt's picture plugins are not loaded ahead: a JPEG thumbnail needs none,
    // and loading them beside the start-up made the start-up 1-2 ms longer.)
    QThreadPool::globalInstance()->start([] {});
}

std::future<TForm1::Thumbnail> TForm1::startThumbnail(pugi::xml_node entry)
{
    auto promise = std::make_shared<std::promise<Thumbnail>>();
    std::future<Thumbnail> decoded = promise->get_future();
    // The file is looked for and read beside the refresh. Only the part that the frame shows
    // is decoded: a larger picture is cut at the frame's right and bottom edges.
    QThreadPool::globalInstance()->start(
        [promise, base = base, small = Catalogue::text(entry.child("img").child("small")), frame = zrzut->size()] {
            Thumbnail thumbnail;
            thumbnail.shownName = QStringLiteral("cdmenu\\small") + small;
            QString path = paths::join(base, QStringLiteral("\\cdmenu\\small") + small);
            if (small.isEmpty() || !paths::fileExists(path)) {
                thumbnail.shownName = QStringLiteral("cdmenu\\small\\default.jpg");
                path = paths::dataFile(base, QStringLiteral("small\\default.jpg"));
            }
            if (paths::fileExists(path)) {
                // A picture too large to be read whole is refused as before, not cut.
                const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
                // A JPEG is decoded here without Qt's plugin, where that gives the same pixels;
                // anything else, or any doubt, goes to QImageReader.
                QFile file(path);
                QByteArray bytes;
                if (file.open(QIODevice::ReadOnly) && file.size() <= quickThumbnailBytes)
                    bytes = file.readAll();
                thumbnail.picture = pictures::jpegTopLeft(bytes, frame, limit);
                if (thumbnail.picture.isNull()) {
                    // Read as it always was: by the file's name (its suffix a hint to the reader).
                    bytes = QByteArray();
                    QImageReader reader;
                    if (file.isOpen() && file.seek(0))
                        reader.setDevice(&file);
                    else
                        reader.setFileName(path);
                    const QSize full = reader.size();
                    const bool readable = limit <= 0 || qint64(full.width()) * full.height() * 4 <= limit;
                    if (full.isValid() && readable && !reader.autoTransform() &&
                        (full.width() > frame.width() || full.height() > frame.height()))
                        reader.setClipRect(QRect(QPoint(0, 0), full.boundedTo(frame)));
                    thumbnail.picture = reader.read();
                    if (thumbnail.picture.isNull())
                        thumbnail.problem = reader.errorString();
                }
            }
            promise->set_value(std::move(thumbnail));
        });
    return decoded;
}

void TForm1::drawThumbnail(std::future<Thumbnail> &decoded)
{
    const Thumbnail thumbnail = decoded.get();
    // The thumbnail lets go of the last surface, so that it is painted over where it lies
    // (memory that is already the program's, where a new surface would be new memory).
    zrzut->setPicture(QImage());
    if (thumbnailSurface.size() != zrzut->size())
        thumbnailSurface = QImage(zrzut->size(), QImage::Format_RGB32);
    QImage &surface = thumbnailSurface;
    surface.fill(colorBGR(thumbnailFrame));
    QPainter painter(&surface);
    painter.fillRect(QRect(QPoint(0, 0), bgr->size()), Qt::white); // the white backing of bgr
    if (!thumbnail.problem.isEmpty())
        panelFaults.prepend(
            QStringLiteral("Nie można odczytać obrazka %1: %2").arg(thumbnail.shownName, thumbnail.problem));
    else if (!thumbnail.picture.isNull())
        painter.drawImage(details::thumbnailOffset(thumbnail.picture.width(), thumbnail.picture.height()),
                          thumbnail.picture);
    painter.end();
    zrzut->setPicture(surface);
    zrzut->show();
}

void TForm1::reportPanelFault(const QString &faults)
{
    dialogs.error(text::errorBoxText(faults));
}
