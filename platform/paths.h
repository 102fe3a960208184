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

// A folder for this user's runtime files that no other local user can reach:
// `preferred` when it is, or can be created as, a real folder (no link) owned by the
// user with mode 0700; otherwise "<the user's cache folder>/kovamar/<fallbackName>",
// created or narrowed to 0700. Empty, with the reason in `reason`, when neither is safe.
QString privateFolder(const QString& preferred, const QString& fallbackName, QString* reason = nullptr);

}  // namespace platform
