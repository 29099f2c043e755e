/*
 * Forwards Start, Stop and FreeFile to the blazon library's exports, and calls each one only when
 * its export is found. ReportRefusal tells the handler about an oversized blazon file once per
 * name. A file-scope pointer holds the program's binding for globalBlazons.
 */
#include "GestBlazons.h"

#include "BlazonFileBound.h"
#include "CallerText.h"
#include "FileName.h"
#include "RegularFile.h"

namespace {

TGestBlazons* currentBlazons = nullptr;

} // namespace

void TGestBlazons::Start(const std::string& applicationName, const std::string& userName) const {
    if (const auto start = reinterpret_cast<void (*)(const char*, const char*)>(Export("Start")))
        start(CallerText(applicationName).text(), CallerText(userName).text());
}

void TGestBlazons::Stop() const {
    if (const auto stop = reinterpret_cast<void (*)()>(Export("Stop")))
        stop();
}

void TGestBlazons::FreeFile(Handle handle) const {
    if (const auto freeFile = reinterpret_cast<void (*)(Handle)>(Export("FreeFile")))
        freeFile(handle);
}

void TGestBlazons::ReportRefusal(const std::string& leagueFile) const {
    if (!refused_)
        return;
    const QString blazonFile = picture::blazonFileNameOf(platform::fromFileName(leagueFile));
    const std::optional<qint64> size = platform::regularFileSize(blazonFile);
    // The handler fires only when the file exists with a size above the limit and its name is new
    // to named_, so repeated openings report once.
    if (size && *size > picture::blazonFileLimit && named_.insert(blazonFile).second)
        refused_(blazonFile);
}

TGestBlazons* globalBlazons() {
    return currentBlazons;
}

void setGlobalBlazons(TGestBlazons* blazons) {
    currentBlazons = blazons;
}
