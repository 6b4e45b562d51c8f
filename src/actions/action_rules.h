// The rules of the action buttons, the web links and the enlarged screenshot that need no
// window: the archive test, the unpacker's parameters, what a link may open, where the large
// screenshot is drawn.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QUrl>

namespace actions {

// An install target names a ZIP or RAR archive when its last four characters (the whole text
// when shorter), with a to z upper-cased, are ".ZIP" or ".RAR". The target text is tested as
// the catalogue writes it, not the path it leads to.
bool isArchive(const QString &target);

// The unpacker the disc carries, below the base folder. Windows programs cannot run elsewhere,
// so other systems look for a native build of it in the same folder.
QString unpackerFile();

// The unpacker's parameters for an archive, as one text: the switch, one blank and the
// archive's path, always in double quotes.
QString unpackerParameterText(const QString &archivePath);
inline constexpr const char *unpackerSwitch = "-ext2tofolder";

// The web address behind a link's hint: "http://" is put in front unless the text already
// starts with "http://" or "https://" (any letter case). Invalid (and so opened by nobody)
// when the hint is empty, names another scheme (file:, javascript:, a drive letter, ...) or
// does not give a valid web address; leading and trailing blanks do not count.
QUrl webAddress(const QString &hint);

// The address as an absolute http or https address with a host, or an invalid QUrl. Blanks,
// control characters and backslashes inside an address make it invalid.
QUrl checkedWebAddress(const QString &address);

// Where a picture is drawn centred on an area: half the difference on each axis, a half
// going to the even neighbour. Negative when the picture is larger than the area.
QPoint centredOffset(const QSize &area, const QSize &picture);

} // namespace actions
