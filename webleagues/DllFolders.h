#pragma once

#include <QString>

// The temporary folder of the library's downloaded files and the small path
// routines it needs. Folders end with "/", the separator here.
namespace dllfolders {

// A private folder, created once per base and process, inside the first
// existing folder of: $TMPDIR, /tmp, the program folder, as the platform's
// temporary folder is found (platform::temporaryFolder(): a $TMPDIR whose
// name is no UTF-8 is passed over); a full path ending with "/". Empty when
// no private folder can be made.
QString GetTemporaryFolder();
// The temporary folder when the host's 256-byte text buffers hold it with a
// file name after it; else a private folder in /tmp, else the process's
// private temporary folder, so that no path of a download or report is ever
// cut.
QString GetDownloadFolder();
// The folder the private one is made in, expanded to a full path.
QString GetTemporaryBase();
// Removes the private folders of runs that no longer run, from the folders
// they are made in.
void RemoveAbandonedFolders();

bool FolderExists(const QString& path);
// The path with "/" appended, unless it is empty or ends with one.
QString WithTrailingBackslash(const QString& path);
// The path without its final "/", unless it is the root "/".
QString WithoutTrailingBackslash(const QString& path);
// The value of an environment variable, empty when it is not set.
QString ReadEnvironmentVariable(const char* name);

} // namespace dllfolders
