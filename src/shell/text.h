// Text rules shared by the window: trimming, shortening, the header line.
#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// Removes leading and trailing characters of code 32 or below (blanks and control characters).
QString trimLow(const QString &s);

// A text longer than `limit` characters becomes its first `keep` characters and `marker`.
QString shorten(const QString &s, int limit, int keep, const QString &marker);

// Upper-cases only the letters a to z; every other character stays as it is.
QString asciiUpper(const QString &s);

// The first line of a text file read in the disc's code page (Windows-1250); a UTF-8 byte
// order mark switches to UTF-8. CR LF, LF and CR each end a line; an empty file gives "".
QString firstLine(const QByteArray &bytes);

// The error box shows the message with a full stop added when its last character sorts after ".".
QString errorBoxText(const QString &message);

// Rounds to the nearest whole number, a half going to the even neighbour (0.5 -> 0, 1.5 -> 2).
long long roundHalfEven(double value);

} // namespace text
