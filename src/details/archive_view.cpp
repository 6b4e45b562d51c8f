// The archive view of the detail panel: a record of the archive database found by the
// archive search, beside the archive's own picture. A record cannot be installed, run,
// browsed or rated and has no similar programs, so those controls stay hidden.
#include "shell/Unit1.h"

#include "rules.h"
#include "shell/controls.h"
#include "shell/paths.h"

#include <QImageReader>
#include <QPainter>
#include <QTreeWidgetItem>

namespace {

constexpr quint32 thumbnailFrame = 0xBD7B62;

QString field(pugi::xml_node record, const char *name)
{
    return Catalogue::text(record.child(name));
}

} // namespace

void TForm1::showArchiveView(QTreeWidgetItem *node)
{
    const QTreeWidgetItem *heading = node->parent();
    const int k = heading ? heading->indexOfChild(node) : -1;
    if (k < 0 || static_cast<size_t>(k) >= archiveData.table.size()) {
        showEmptyView();
        return;
    }
    const pugi::xml_node record = archiveData.table[static_cast<size_t>(k)];
    panelFaults.clear();

    showDetails();

    tytul->setCaption(field(record, "Nazwa"));
    tytul->show();
    Label3->hide();

    // A record without a description empties the box rather than leaving the last one there.
    opis->setPlainText(field(record, "Opis"));
    opis->show();
    background->hide();

    // The archive has one picture for all its records, drawn at the top-left corner on the
    // blank backing; without the file the backing alone is shown.
    QImage surface(zrzut->size(), QImage::Format_RGB32);
    surface.fill(colorBGR(thumbnailFrame));
    QPainter painter(&surface);
    painter.fillRect(QRect(QPoint(0, 0), bgr->size()), Qt::white);
    const QString path = paths::dataFile(base, QStringLiteral("small\\arch.jpg"));
    if (paths::fileExists(path)) {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            panelFaults << QStringLiteral("Nie można odczytać obrazka cdmenu\\small\\arch.jpg: %1").arg(reader.errorString());
        else
            painter.drawImage(QPoint(0, 0), image);
    }
    painter.end();
    zrzut->setPicture(surface);
    zrzut->show();

    require->setCaption(details::shortened(field(record, "System"), details::archiveRequireLimit));
    require->show();

    licencja->setCaption(details::shortened(field(record, "Status"), details::archiveStatusLimit));
    licencja->show();
    if (licencja->caption().isEmpty()) {
        licencja->hide();
        Label5->hide();
    }

    size->setCaption(field(record, "Wielkosc"));
    size->show();
    if (size->caption().isEmpty()) {
        size->hide();
        Label8->hide();
    }

    flaga->hide();
    Label12->hide();

    const QString www = field(record, "WWW");
    FTP->setCaption(details::shortened(www, details::archiveWwwLimit));
    FTP->setHint(www);
    if (www.isEmpty())
        FTP->hide();

    Label4->setCaption(QStringLiteral("Wydanie"));
    rodzaj->setCaption(field(record, "NumerCD"));

    for (QWidget *control : std::initializer_list<QWidget *>{Label7, jezyk, gwRedakcja, gwTwoja, Label9, Label11,
                                                            instaluj, folder, uruchom, lInstaluj, lFolder, lUruchom})
        control->hide();

    // As for a thumbnail: the rest of the record is shown, and one box tells what failed,
    // once for this record however often it is refreshed.
    const QString faults = panelFaults.join(u'\n');
    panelFaults.clear();
    const QString key = faults.isEmpty() ? QString() : QStringLiteral("archive %1\n").arg(k) + faults;
    if (!faults.isEmpty() && key != lastReportedFault)
        reportPanelFault(faults);
    lastReportedFault = key;
}
