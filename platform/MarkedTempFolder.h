#pragma once

#include <QTemporaryDir>

namespace platform {

// A private temporary folder, empty when made. It lies in a folder named
// after its maker, a name, "-" and six letters or digits, beside a mark its
// process keeps locked while it lives. The lock goes with the process,
// however it ends: a folder whose mark nobody holds belongs to a process that
// no longer runs.
class MarkedTempFolder {
public:
    // Named after the application, in the temporary folder (temporaryFolder()).
    MarkedTempFolder();
    // Named `name`, in the folder `base`.
    MarkedTempFolder(const QString& base, const QString& name);
    ~MarkedTempFolder();
    MarkedTempFolder(const MarkedTempFolder&) = delete;
    MarkedTempFolder& operator=(const MarkedTempFolder&) = delete;
    // Empty when its folder could not be made.
    QString path() const { return path_; }

private:
    // The folder of the mark and of the private folder, removed with them.
    QTemporaryDir root_;
    QString path_;
    int mark_ = -1;
};

// Removes this user's folders of `base` made under `name` whose process no
// longer runs, whole, whatever names they hold; a folder without a mark, or
// another user's, is left alone, and so is every other name.
void removeAbandonedTempFolders(const QString& base, const QString& name);
// Those of the application in the temporary folder.
void removeAbandonedTempFolders();

} // namespace platform
