#pragma once

#include <QString>

namespace platform {

// The one gate for file names made from outside texts: league texts, server
// answers, archive entries. A safe name has no control characters, no folder
// parts, no leading dot (which would hide it, or make "." and ".."), no
// leading colon (which Qt reads as a resource, outside any folder), fits a
// folder entry, and is not empty.

// The longest file name, in bytes of its name on disk.
constexpr int maximumFileNameBytes = 255;

// The text made safe: control characters, "/" and "\" become "_", so does a
// leading dot or colon; a name too long loses the end of its stem, keeping its
// extension; an empty one becomes "_".
QString safeFileName(const QString& text);

// Whether the text is a safe name as it stands; names that are not are refused
// where nothing may be changed.
bool isSafeFileName(const QString& text);

// Whether a league file may be installed under the name as it stands: a safe
// one, or that of a hidden league file (a leading dot before a safe name),
// which the data folder's scan lists as it lists the others.
bool isInstallName(const QString& text);

} // namespace platform
