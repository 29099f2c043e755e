#pragma once

#include <QTemporaryDir>

namespace platform {

// A private temporary folder, empty when made. It lies in a folder named
// after the application in the system's temporary folder, beside a mark its
// process keeps locked while it lives. The lock goes with the process,
// however it ends: a folder whose mark nobody holds belongs to a process that
// no longer runs.
class MarkedTempFolder {
public:
    MarkedTempFolder();
    ~MarkedTempFolder();
    MarkedTempFolder(const MarkedTempFolder&) = delete;
    MarkedTempFolder& operator=(const MarkedTempFolder&) = delete;
    QString path() const { return path_; }

private:
    // The folder of the mark and of the private folder, removed with them.
    QTemporaryDir root_;
    QString path_;
    int mark_ = -1;
};

// Removes this user's temporary folders of the application whose process no
// longer runs; a folder without a mark, or another user's, is left alone.
void removeAbandonedTempFolders();

} // namespace platform
