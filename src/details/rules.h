// Rules of the detail panel that need no widget.
#pragma once

#include <QPoint>
#include <QString>

namespace details {

// Limits of the shortening rule for the panel's captions: longer than `limit` characters
// becomes the first `keep` characters followed by `marker`.
struct Limit {
    int limit;
    int keep;
    const char *marker;
};
inline constexpr Limit wwwLimit{33, 30, "..."};
inline constexpr Limit titleLimit{51, 51, "[..]"};
inline constexpr Limit licenseLimit{33, 30, "..."};
inline constexpr Limit langLimit{33, 30, "..."};
inline constexpr Limit requireLimit{25, 22, "..."};
inline constexpr Limit similarLimit{33, 30, "..."};
// The archive view's own limits.
inline constexpr Limit archiveRequireLimit{33, 30, "..."};
inline constexpr Limit archiveStatusLimit{33, 33, "..."};
inline constexpr Limit archiveWwwLimit{33, 33, "..."};

QString shortened(const QString &s, const Limit &limit);

// The category as the panel shows it: the text up to its first "/".
QString categoryHead(const QString &category);

// The flag shows when the (shortened) languages caption holds "polski" or "PL".
bool showsPolishFlag(const QString &languagesCaption);

// Where a thumbnail of w x h pixels is drawn on the 400 x 300 picture: centred, halves
// rounded to even, and at 0 along a side where the picture is as large or larger.
QPoint thumbnailOffset(int width, int height);

// Tooltip of a similar-program label: the first 50 characters of the description, each
// ". " broken into ".\r\n", then "...".
QString similarHint(const QString &description);

} // namespace details
