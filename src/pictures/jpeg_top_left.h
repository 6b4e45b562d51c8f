// The thumbnail's quick way in: the top left part of a JPEG file decoded straight into a
// 32-bit picture, without Qt's image plugin and its conversion of every row.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace pictures {

// The file's top left `most.width()` x `most.height()` pixels (all of them when it is
// smaller), as Format_RGB32, with exactly the pixels QImageReader gives for that clip.
// A null picture when this way cannot vouch for the file: not a colour JPEG, a fault or
// even a warning from the decoder, a picture over `byteLimit` bytes when decoded whole
// (0: no limit), or a build without the JPEG library. The caller then reads the file with
// QImageReader, which reports what is wrong as it always has.
QImage jpegTopLeft(const QByteArray &file, QSize most, qint64 byteLimit);

// Whether this build has the quick way at all.
bool jpegTopLeftBuiltIn();

} // namespace pictures
