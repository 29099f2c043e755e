/*
 * Keeps the library's open blazon files. open() reads a league's blazon file into a TBlazonProc
 * that files_ owns and registers its address in handles_, which gives the caller a handle. free()
 * and Stop() remove the handle before destroying the object it points to.
 */
#include "BlazonDataList.h"

#include <algorithm>

void TBlazonDataList::Start(const QString& text1, const QString& text2) {
    if (started_)
        return;
    started_ = true;
    text1_ = text1;
    text2_ = text2;
}

void TBlazonDataList::Stop() {
    for (const auto& file : files_)
        handles_.remove(file.get());
    files_.clear();
    started_ = false;
}

TBlazonDataList::Handle TBlazonDataList::open(const QString& leagueFileName) {
    auto file = std::make_unique<TBlazonProc>(leagueFileName);
    // A file that cannot be read is destroyed here without ever being registered, and the caller
    // gets 0.
    if (!file->ReadFile())
        return 0;
    const Handle handle = handles_.add(file.get());
    files_.push_back(std::move(file));
    return handle;
}

void TBlazonDataList::free(Handle handle) {
    TBlazonProc* file = handles_.find(handle);
    if (!file)
        return;
    handles_.remove(handle);
    std::erase_if(files_, [&](const auto& open) { return open.get() == file; });
}
