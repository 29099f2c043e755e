#pragma once

#include "BlazonBinding.h"

#include <cstdint>
#include <string>

namespace data {
class TLeagueDataTemplate;
}

// The data library's blazon binding, through which its editing dialogs show,
// change and save the blazons of the league they edit. Each dialog creates
// one (interface 2, version 1.1) and frees it when it closes. The host starts
// and stops the blazon library: this binding never does.
class TGestBlazons : public TBlazonBinding {
public:
    TGestBlazons() : TBlazonBinding(InterfaceNumber, MinimumMajor, MinimumMinor) {}

    // The blazon file of a league, named after its league file, season,
    // country and league name; false without one.
    bool SetLeagueFile(data::TLeagueDataTemplate& league, Handle& handle) const;

    void SetBlazon(Handle handle, std::uint16_t team, const std::string& bitmapFile,
                   bool transparent) const;
    void RemoveBlazon(Handle handle, std::uint16_t team) const;
    // False when the blazon file could not be written; it then stays whole.
    bool SaveFile(Handle handle) const;
    // A bitmap or GIF picture becomes the name of a bitmap file (a GIF is
    // converted into a temporary one); any other name stays and the answer is
    // false.
    bool GetBitmapFileName(std::string& fileName) const;
};
