#include "DataInterface.h"

#include "CodePage.h"
#include "ExportCall.h"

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
    std::uint16_t number = 0;
    call(PerCall("GetInterfaceNumber"), &number);
    return number;
}

void TDataInterface::GetVersion(std::uint16_t& major, std::uint16_t& minor,
                                std::uint16_t& release) const {
    major = minor = release = 0;
    call(PerCall("GetVersion"), &major, &minor, &release);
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
    const std::array<TextBuffer, 9> texts = {
        toBuffer(applicationName), toBuffer(dataFolder), toBuffer(authorName),
        toBuffer(authorEMail),     toBuffer(thirdText),  toBuffer(webBase),
        toBuffer(xmlFolder),       toBuffer(dtdFolder),  toBuffer(stylesheetFolder)};
    started_ = call(Bound(slot("Start")), hostWindow, texts[0].data(), texts[1].data(),
                    texts[2].data(), texts[3].data(), texts[4].data(), texts[5].data(),
                    texts[6].data(), texts[7].data(), texts[8].data(), options);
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
