// Star ratings: the strip of star pictures, the editors' rating and the reader's stars.
#include "shell/Unit1.h"

#include "feedback/hover_texts.h"
#include "shell/controls.h"
#include "star_rules.h"

#include <QPainter>
#include <QSvgRenderer>

void TForm1::buildStarStrip()
{
    // Each picture is drawn when it is first shown: a program shows two of the eleven.
    gwiazdki.assign(static_cast<size_t>(ratings::stripPictures), QImage());
}

QImage TForm1::starPicture(int halfStars) const
{
    // Any number outside the eleven pictures gives a null image, so an editors' rating of 12 shows
    // nothing.
    if (halfStars < 0 || halfStars >= static_cast<int>(gwiazdki.size()))
        return {};
    // The picture is cached in place, so later calls return the same image without drawing.
    QImage &picture = gwiazdki[static_cast<size_t>(halfStars)];
    if (!picture.isNull())
        return picture;
    // The renderer is created on the first picture drawn and kept for the others.
    if (!starRenderer)
        starRenderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/assets/stars.svg"));
    picture = QImage(ratings::stripWidth, ratings::stripHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        // Each star is 14 wide and starts 14.6 further right. The fifth star ends at 72.4, inside
        // the 73-pixel strip.
        const QRectF box(i * 14.6, 0.5, 14.0, 14.0);
        starRenderer->render(&painter, QStringLiteral("empty"), box);
        // For 7 half stars, stars 0 to 2 are full, star 3 is half and star 4 stays empty.
        if (halfStars >= 2 * (i + 1)) {
            starRenderer->render(&painter, QStringLiteral("full"), box);
        } else if (halfStars == 2 * i + 1) {
            // The clip is saved and restored so that it covers only this half star and not the
            // stars drawn after it.
            painter.save();
            painter.setClipRect(QRectF(box.left(), 0, box.width() / 2, ratings::stripHeight));
            starRenderer->render(&painter, QStringLiteral("full"), box);
            painter.restore();
        }
    }
    return picture;
}

void TForm1::putStars(Picture *control, int picture)
{
    control->setPicture(starPicture(picture));
}

void TForm1::showRatings(pugi::xml_node entry)
{
    bool editorsShown = false;
    if (const pugi::xml_node rating = entry.child("ocenared")) {
        const QString value = Catalogue::text(rating);
        if (const std::optional<int> halfStars = ratings::editorsHalfStars(value)) {
            putStars(gwRedakcja, *halfStars);
            gwRedakcja->setAccessibleDescription(hover::spokenStars(*halfStars));
        } else {
            gwRedakcja->clearPicture();
            gwRedakcja->setAccessibleDescription(QString());
            panelFaults << QStringLiteral("Ocena redakcji programu \u201E%1\u201D nie jest liczbą całkowitą: \u201E%2\u201D")
                               .arg(Catalogue::text(entry.child("name")), value);
        }
        gwRedakcja->show();
        Label9->show();
        editorsShown = true;
    } else {
        gwRedakcja->hide();
        Label9->hide();
    }

    // The reader's stars appear only where the editors' rating does, and they start empty.
    if (editorsShown) {
        putStars(gwTwoja, 0);
        gwTwoja->show();
        Label9->show();
        Label11->show();
    } else {
        gwTwoja->hide();
        Label9->hide();
        Label11->hide();
    }
}

void TForm1::gwTwojaMouseMove(int x, int)
{
    log(QStringLiteral("Wybierz liczbę gwiazdek i kliknij aby przesłać ocenę do redakcji"));
    // The stars are kept in tag for the click, while the picture shows them as whole stars (stars
    // * 2 half stars).
    const int stars = ratings::starsFromX(x);
    gwTwoja->tag = stars;
    putStars(gwTwoja, stars * 2);
}

void TForm1::gwTwojaMouseLeave()
{
    // Only the picture is cleared on leave; tag keeps the last stars.
    putStars(gwTwoja, 0);
    log(QStringLiteral("OK"));
}
