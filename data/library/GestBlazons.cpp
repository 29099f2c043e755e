/*
 * Calls into the blazon library by export name. Each method looks up one export with Export, casts
 * it to the signature it expects and calls it only when the lookup succeeded. A missing export
 * therefore makes a call do nothing or answer false.
 */
#include "GestBlazons.h"

#include "CallerText.h"
#include "LeagueDataTemplate.h"

#include <FileName.h>

bool TGestBlazons::SetLeagueFile(data::TLeagueDataTemplate& league, Handle& handle) const {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    // GetYear fills both season years before they are passed along with the league's file name,
    // team count, country and name.
    league.GetYear(first, second);
    return SetFileName(platform::toFileName(league.GetLeagueFileName()),
                       static_cast<std::uint16_t>(league.GetNumberTeams()), league.GetCountryName(),
                       league.GetLeagueName(), first, second, handle);
}

void TGestBlazons::SetBlazon(Handle handle, std::uint16_t team, const std::string& bitmapFile,
                             bool transparent) const {
    using Function = void (*)(Handle, std::uint16_t, const char*, std::uint16_t);
    if (const auto setBlazon = reinterpret_cast<Function>(Export("SetBlazon")))
        setBlazon(handle, team, CallerName(bitmapFile).text(), transparent ? 1 : 0);
}

void TGestBlazons::RemoveBlazon(Handle handle, std::uint16_t team) const {
    using Function = void (*)(Handle, std::uint16_t);
    if (const auto removeBlazon = reinterpret_cast<Function>(Export("RemoveBlazon")))
        removeBlazon(handle, team);
}

bool TGestBlazons::SaveFile(Handle handle) const {
    const auto saveFile = reinterpret_cast<std::uint16_t (*)(Handle)>(Export("SaveFile"));
    // Only an answer of exactly 1 counts as saved. Any other value, or no export, gives false.
    return saveFile && saveFile(handle) == 1;
}

bool TGestBlazons::GetBitmapFileName(std::string& fileName) const {
    using Function = void (*)(char**, std::uint16_t*);
    const auto getName = reinterpret_cast<Function>(Export("GetBitmapFileName"));
    if (!getName)
        return false;
    CallerName name(fileName);
    std::uint16_t answer = 0;
    getName(name.pointer(), &answer);
    // Any answer but 1 leaves fileName as it was.
    if (answer != 1)
        return false;
    fileName = name.answer();
    return true;
}
