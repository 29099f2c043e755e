#pragma once

#include "BlazonProc.h"
#include "HandleTable.h"

#include <memory>
#include <QString>
#include <vector>

// The open blazon files of the library, each reached by a handle that is
// never given twice while the library is loaded.
class TBlazonDataList {
public:
    using Handle = platform::HandleTable<TBlazonProc>::Handle;

    // Only the first call counts; the texts are kept.
    void Start(const QString& text1, const QString& text2);
    // Frees every open file; unsaved changes are lost.
    void Stop();
    bool started() const { return started_; }

    // Opens the blazon file of a league as a new object; 0 when the file
    // cannot be read.
    Handle open(const QString& leagueFileName);
    TBlazonProc* find(Handle handle) const { return handles_.find(handle); }
    void free(Handle handle);
    bool anyOpen() const { return !files_.empty(); }

private:
    bool started_ = false;
    QString text1_;
    QString text2_;
    std::vector<std::unique_ptr<TBlazonProc>> files_;
    platform::HandleTable<TBlazonProc> handles_;
};
