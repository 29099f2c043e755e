/*
 * Binds the data library by name, starting it once and requiring at least the version set below.
 */
#include "DataInterface.h"

namespace plugin {

namespace {

constexpr const char* soccerLibrary = "brezoldata.dll";
// Major times 256 plus minor: 1.1 gives 257.
constexpr std::uint16_t requiredVersion = 1 * 256 + 1;

} // namespace

// Delegates to the named constructor, so both paths bind the same way.
TDataInterface::TDataInterface() : TDataInterface(soccerLibrary) {}

TDataInterface::TDataInterface(const std::string& libraryName)
    : TDataLibraryBinding(TStarts::Once, requiredVersion) {
    BindDataLibrary(libraryName);
}

} // namespace plugin
