#pragma once

#include <QStringList>

#include <vector>

// The locks of the single-instance claim: an advisory lock of each whole file
// (flock), which the system lets go of when its holder ends, however it ends.
// So no file a crash left stands for a holder, an empty one included, and no
// start waits on one. The files are made when missing and never removed: a
// start that removed one could leave two holders of two files under one name.
// Qt's QLockFile takes the same lock on its file while it holds it.
class TClaimLock {
public:
    TClaimLock() = default;
    ~TClaimLock();
    TClaimLock(const TClaimLock&) = delete;
    TClaimLock& operator=(const TClaimLock&) = delete;

    // Locks every file of `paths` in their order, waiting at most `timeoutMs`
    // in all for the holders before; whether all are held (a file that cannot
    // be opened is not).
    bool Lock(const QStringList& paths, int timeoutMs);
    // Lets go of every file held.
    void Unlock();

private:
    std::vector<int> descriptors_;
};
