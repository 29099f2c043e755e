#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace platform {

// File and folder names cross every library boundary, and are kept in our own
// files, as the file system's own bytes (UTF-8), whatever their script: a name
// never goes through a code page, which would turn what the page lacks into
// '?' and lose the file. Texts inside files keep the code page their format
// fixes (CodePage.h).
QString fromFileName(std::string_view bytes);
std::string toFileName(const QString& name);

// A name kept in a file of ours (the settings, the plug-ins' folders) or
// handed over in a peer's 8-bit text: new values are the file system's bytes;
// bytes that are no UTF-8 are Windows-1252, as earlier versions and 8-bit
// peers wrote them.
QString fromUtf8OrAnsi(std::string_view bytes);

// Whether the bytes read as UTF-8, with no sequence broken or cut.
bool isUtf8(std::string_view bytes);

// A name as a message shows it: what reads as UTF-8 as it reads, every other
// byte as "\xHH", so that a name of another system's encoding is named, not
// turned into U+FFFD; so are the bytes of a control character, which would
// break or hide the line.
QString shownFileName(std::string_view bytes);

// A file of `folder` as a message shows it (shownFileName): the folder, a
// slash, and the name's bytes as the disk holds them.
QString shownFilePath(const QString& folder, std::string_view name);

// The names a refusal of a name that cannot be opened here names, as a
// message shows them (shownFileName); none for any other name. A name whose
// bytes are no UTF-8 is named itself. A name holding U+FFFD (as a file
// dialog's listing hands over one whose bytes are no UTF-8) is named as the
// one on the disk whose bytes are no UTF-8 and read as it once each stray
// byte is U+FFFD, when it leads nowhere itself; when it leads to a file or
// folder too, beside such a twin (made under the decoded name by an earlier
// version), which of the two is meant cannot be told: it is named first, as
// given, then the twin, and neither is opened.
QStringList unopenableNames(std::string_view bytes);

// The file of one page of a picture whose pages are named by a pattern
// ("folder/name%d.bmp"): the pattern's last "%d" is the page number; a "%d"
// of the folder or before it is part of the name.
QString pageFileName(const QString& pattern, int page);

} // namespace platform
