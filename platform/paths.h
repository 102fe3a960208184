#pragma once
#include <QString>

namespace platform {

// The program folder: the folder of the running executable, unless KOVAMAR_HOME
// names another. Always ends with "/".
QString programFolder();
// Adds a trailing "/" when missing (an empty text stays empty).
QString withSlash(const QString& folder);
// Turns "\" into "/" (INI values written on other machines use it).
QString normalisedPath(const QString& path);

} // namespace platform
