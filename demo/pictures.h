// Pictures of the demo disc: fake program screenshots and the menu's own
// artwork (placeholder thumbnail, archive picture, background).
#pragma once

#include "catalogue.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace demo {

// A believable screenshot of a program window: title bar with `title`,
// menu, toolbar and a content area that fits `kind`. Colours and details
// follow `seed`.
QImage drawScreenshot(const QSize &size, const QString &title, ScreenKind kind, quint64 seed);

// `big` scaled to fill `size` and cut to it, as a thumbnail.
QImage thumbnailOf(const QImage &big, const QSize &size);

// cdmenu/small/default.jpg: shown for programs without a thumbnail.
QImage drawPlaceholder();

// cdmenu/small/arch.jpg: shown next to records of the archive of older discs.
QImage drawArchivePicture();

// cdmenu/bgr.jpg: background of the right-hand area of the menu.
QImage drawBackground();

// Saves as JPEG (quality 85); throws DiscError on failure.
void saveJpeg(const QImage &image, const QString &path);

} // namespace demo
