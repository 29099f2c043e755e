#include "DataInterface.h"

#include "CodePage.h"
#include "ExportCall.h"
#include "LibraryProbe.h"

using namespace exportcall;
using dataexports::boundNames;
using dataexports::slot;

namespace plugin {

namespace {

constexpr const char* soccerLibrary = "brezoldata.dll";
constexpr std::uint16_t requiredInterface = 4;
constexpr std::uint16_t requiredVersion = 1 * 256 + 1;

} // namespace

TDataInterface::TDataInterface() : TDataInterface(soccerLibrary) {}

TDataInterface::TDataInterface(const std::string& libraryName) {
    BindDataLibrary(libraryName);
}

TDataInterface::~TDataInterface() {
    Unbind();
}

void TDataInterface::Unbind() {
    if (started_)
        call(Bound(slot("Stop")));
    started_ = false;
    functions_.fill(nullptr);
    library_.unload();
}

bool TDataInterface::BindDataLibrary(const std::string& libraryName) {
    Unbind();
    libraryName_ = libraryName;
    valid_ = !libraryName.empty() && library_.load(platform::fromAnsi(libraryName));
    if (!valid_)
        return false;
    std::uint16_t major = 0, minor = 0, release = 0;
    GetVersion(major, minor, release);
    if (GetInterfaceNumber() != requiredInterface || major * 256 + minor < requiredVersion) {
        valid_ = false;
        return false;
    }
    // Every export that exists is bound, even when another one is missing.
    for (std::size_t i = 0; i < boundNames.size(); ++i) {
        functions_[i] = library_.symbol(boundNames[i]);
        if (!functions_[i])
            valid_ = false;
    }
    return valid_;
}

std::uint16_t TDataInterface::GetInterfaceNumber() const {
    return LibraryInterfaceNumber(library_);
}

void TDataInterface::GetVersion(std::uint16_t& major, std::uint16_t& minor,
                                std::uint16_t& release) const {
    LibraryVersion(library_, major, minor, release);
}

void TDataInterface::StartDataLibrary(void* hostWindow, const std::string& applicationName,
                                      const std::string& dataFolder, const std::string& authorName,
                                      const std::string& authorEMail, const std::string& thirdText,
                                      const std::string& webBase, const std::string& xmlFolder,
                                      const std::string& dtdFolder,
                                      const std::string& stylesheetFolder, std::uint16_t options,
                                      const std::string& entityFile) {
    hostWindow_ = hostWindow;
    if (!valid_ || started_)
        return;
    started_ =
        dataexports::startDataLibrary(Bound(slot("Start")), hostWindow,
                                      {applicationName, dataFolder, authorName, authorEMail,
                                       thirdText, webBase, xmlFolder, dtdFolder, stylesheetFolder},
                                      options);
    if (!entityFile.empty())
        SetWebEntityFileName(entityFile);
}

void TDataInterface::SetWebEntityFileName(const std::string& fileName) {
    if (!valid_)
        return;
    const TextBuffer buffer = toBuffer(fileName);
    call(Bound(slot("SetWebEntityFileName")), buffer.data());
}

std::uint16_t TDataInterface::GetUpperLimit(std::uint16_t item) const {
    std::uint16_t limit = 0;
    call(Bound(slot("GetUpperLimit")), item, &limit);
    return limit;
}

} // namespace plugin
