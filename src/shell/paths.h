// Where the disc's files are. The catalogue writes Windows paths ("\small\x.jpg",
// "Programy\Setup.EXE"); these functions turn them into real paths on this machine.
#pragma once

#include <QString>

namespace paths {

// The folder of the executable, without a trailing separator: everything after the last
// "\" or "/" is cut, then one trailing "\" and then one trailing "/" are removed.
// "D:\menu.exe" gives "D:", "/media/cdrom/bitrama-dvd" gives "/media/cdrom".
QString baseFolderFromExecutable(const QString &executablePath);

// Base folder + relative Windows path as a path of this platform: backslashes become the
// platform's separator, doubled separators collapse, and where the file system tells letter
// case apart, a component that does not exist as written is matched ignoring case. The time
// grows with the number of components, and each folder is listed at most once while it
// does not change.
QString join(const QString &baseFolder, const QString &relative);

// A file of the disc's data folder: base folder + "\cdmenu\" + name.
QString dataFile(const QString &baseFolder, const QString &name);

// True when the path names an existing regular file.
bool fileExists(const QString &path);

// How many folder listings the case-insensitive lookup has made in this process.
int folderListings();

} // namespace paths
