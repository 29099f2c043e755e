/*
 * Loads the data library by file name, accepts it only at interface 4 and the minimum version,
 * then fills a slot table with every export of the binding list for the derived forwarders to read
 * through Bound. Bind always calls Release first, so binding again stops and unloads whatever was
 * bound before. valid_ gates the start and the entity file call, and started_ with the starts mode
 * decides whether StartDataLibrary sends Start again and whether Release sends Stop.
 */
#include "DataLibraryBinding.h"

#include "ExportCall.h"
#include "FileName.h"
#include "LibraryProbe.h"

using namespace exportcall;
using dataexports::boundNames;
using dataexports::slot;

namespace {

constexpr std::uint16_t requiredInterface = 4;

} // namespace

bool TDataLibraryBinding::Bind(const std::string& fileName) {
    Release();
    libraryName_ = fileName;
    // Each binding is judged on its own: a bad library before does not
    // spoil a good one now.
    valid_ = !fileName.empty() && library_.load(platform::fromFileName(fileName));
    if (!valid_)
        return false;
    // A library without the interface export answers 0 and fails here, as does one without the
    // version export whenever a minimum is set.
    if (GetInterfaceNumber() != requiredInterface || !ReachesMinimumVersion()) {
        valid_ = false;
        return false;
    }
    // No lookup happens after a failed test, so the slot table stays all null from Release.
    for (std::size_t i = 0; i < boundNames.size(); ++i) {
        functions_[i] = library_.symbol(boundNames[i]);
        if (!functions_[i])
            valid_ = false;
    }
    return valid_;
}

bool TDataLibraryBinding::ReachesMinimumVersion() const {
    if (minimumVersion_ == 0)
        return true;
    std::uint16_t major = 0, minor = 0, release = 0;
    GetVersion(major, minor, release);
    // The release number takes no part; for example version 2.5 gives 2 * 256 + 5 = 517, which
    // passes a minimum of 517 but fails one of 518.
    return major * 256 + minor >= minimumVersion_;
}

void TDataLibraryBinding::Release() {
    // Stop is read from the slot table, so it must be sent before the table is cleared; when the
    // slot is null, call does nothing. Under EveryCall, Stop goes out whenever the slot is bound,
    // even if no start was sent.
    if (started_ || starts_ == TStarts::EveryCall)
        call(Bound(slot("Stop")));
    started_ = false;
    // Cleared before unloading, so no slot is left holding an address inside the unloaded library.
    functions_.fill(nullptr);
    library_.unload();
}

std::uint16_t TDataLibraryBinding::GetInterfaceNumber() const {
    return LibraryInterfaceNumber(library_);
}

void TDataLibraryBinding::GetVersion(std::uint16_t& major, std::uint16_t& minor,
                                     std::uint16_t& release) const {
    LibraryVersion(library_, major, minor, release);
}

void TDataLibraryBinding::StartDataLibrary(
    void* hostWindow, const std::string& applicationName, const std::string& dataFolder,
    const std::string& authorName, const std::string& authorEMail, const std::string& thirdText,
    const std::string& webBase, const std::string& xmlFolder, const std::string& dtdFolder,
    const std::string& stylesheetFolder, std::uint16_t options, const std::string& entityFile) {
    // The window is kept even when nothing is started.
    hostWindow_ = hostWindow;
    // Under Once, a second call sends nothing; under EveryCall each call sends Start.
    if (!valid_ || (starts_ == TStarts::Once && started_))
        return;
    // The buffers must outlive the call: the two lambdas hand out pointers into them. A name too
    // long for its buffer crosses as an empty text.
    const std::array<TextBuffer, 5> texts = {toBuffer(applicationName), toBuffer(authorName),
                                             toBuffer(authorEMail), toBuffer(thirdText),
                                             toBuffer(webBase)};
    const std::array<NameBuffer, 4> names = {toNameBuffer(dataFolder), toNameBuffer(xmlFolder),
                                             toNameBuffer(dtdFolder),
                                             toNameBuffer(stylesheetFolder)};
    const auto text = [&texts](std::size_t i) { return static_cast<const char*>(texts[i].data()); };
    const auto name = [&names](std::size_t i) { return static_cast<const char*>(names[i].data()); };
    // started_ is true whenever the Start slot was bound and called, whatever the library did.
    started_ = call(Bound(slot("Start")), hostWindow, text(0), name(0), text(1), text(2), text(3),
                    text(4), name(1), name(2), name(3), options);
    if (!entityFile.empty())
        SetWebEntityFileName(entityFile);
}

void TDataLibraryBinding::SetWebEntityFileName(const std::string& fileName) {
    if (!valid_)
        return;
    const NameBuffer buffer = toNameBuffer(fileName);
    call(Bound(slot("SetWebEntityFileName")), static_cast<const char*>(buffer.data()));
}

std::uint16_t TDataLibraryBinding::GetUpperLimit(std::uint16_t entry) const {
    std::uint16_t limit = 0;
    // limit stays 0 when the slot is null, as it is after Release or a failed Bind.
    call(Bound(slot("GetUpperLimit")), entry, &limit);
    return limit;
}
