/*
 * Wraps a shared library loaded from the program folder and calls its exports by name with fixed
 * signatures. The constructor starts the library only when loading succeeded, and the destructor
 * stops it under the same condition. The other methods call exports directly, so they need
 * loaded() to be true. A handle from Open is passed to SetBlazon, Save and HasBlazon, and Free
 * ends its use.
 */
#include "BlazonLibrary.h"

#include "FileName.h"
#include "TestPaths.h"

namespace datadialogstest {

BlazonLibrary::BlazonLibrary() {
    loaded_ = library_.load(testsupport::programDir() + QStringLiteral("/BrezolBlazon.so"));
    if (loaded_)
        library_.function<void (*)(const char*, const char*)>("Start")("Brezolant", "Ann");
}

BlazonLibrary::~BlazonLibrary() {
    if (loaded_)
        library_.function<void (*)()>("Stop")();
}

std::uint32_t BlazonLibrary::Open(const QString& leagueFile, int teams, const char* country,
                                  const char* league, int firstYear) {
    std::uint32_t handle = 0;
    std::uint16_t ok = 0;
    // The season is passed as firstYear and firstYear + 1, for example 2026 and 2027. Both ok
    // flags are written by the library and not read here.
    library_.function<void (*)(const char*, std::uint16_t, const char*, const char*, std::uint16_t,
                               std::uint16_t, std::uint32_t*, std::uint16_t*)>("SetFileName")(
        platform::toFileName(leagueFile).c_str(), static_cast<std::uint16_t>(teams), country,
        league, static_cast<std::uint16_t>(firstYear), static_cast<std::uint16_t>(firstYear + 1),
        &handle, &ok);
    library_.function<void (*)(std::uint32_t, std::uint16_t*)>("LoadFile")(handle, &ok);
    return handle;
}

void BlazonLibrary::SetBlazon(std::uint32_t handle, int slot, const QString& picture) {
    // The temporary string from toFileName lives until the end of the full expression, so its
    // c_str pointer stays valid for the whole call.
    library_.function<void (*)(std::uint32_t, std::uint16_t, const char*, std::uint16_t)>(
        "SetBlazon")(handle, static_cast<std::uint16_t>(slot),
                     platform::toFileName(picture).c_str(), 0);
}

bool BlazonLibrary::Save(std::uint32_t handle) {
    // Only a return value of exactly 1 counts as saved.
    return library_.function<std::uint16_t (*)(std::uint32_t)>("SaveFile")(handle) == 1;
}

bool BlazonLibrary::HasBlazon(std::uint32_t handle, int slot) {
    std::uint16_t present = 0;
    library_.function<void (*)(std::uint32_t, std::uint16_t, std::uint16_t*)>("CheckBlazon")(
        handle, static_cast<std::uint16_t>(slot), &present);
    // Only 1 counts as a blazon present in that slot.
    return present == 1;
}

void BlazonLibrary::Free(std::uint32_t handle) {
    library_.function<void (*)(std::uint32_t)>("FreeFile")(handle);
}

} // namespace datadialogstest
