// Text rules shared by the window: trimming, shortening, the header line.
#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// Removes leading and trailing characters of code 32 or below (blanks and control characters).
QString trimLow(const QString &s);

// A text longer than `limit` characters becomes its first `keep` characters and `marker`.
// Characters are code points: a character outside the Basic Multilingual Plane (an emoji)
// counts once and is never split.
QString shorten(const QString &s, int limit, int keep, const QString &marker);

// The first `count` characters (code points) of a text; the whole text when it is shorter.
QString leftCharacters(const QString &s, qsizetype count);

// Upper-cases only the letters a to z; every other character stays as it is.
QString asciiUpper(const QString &s);

// The first line of a text file read in the disc's code page (Windows-1250); a UTF-8 byte
// order mark switches to UTF-8. CR LF, LF and CR each end a line; an empty file gives "".
// A UTF-8 sequence cut off at the end of `bytes` (a file read only in part) is dropped.
QString firstLine(const QByteArray &bytes);

// How much of the header file is read: its first line is all that is shown, and one line
// of this length is already many times wider than the window.
inline constexpr qsizetype headerLineReadLimit = 4096;

// The error box shows the message with a full stop added when its last character sorts after ".".
QString errorBoxText(const QString &message);

// Rounds to the nearest whole number, a half going to the even neighbour (0.5 -> 0, 1.5 -> 2).
long long roundHalfEven(double value);

} // namespace text
