#pragma once

#include "ReplacedLeagues.h"

struct TRecordLeagueInfo;

// What installing or downloading a league does to the data folder's league
// file of the same name; the install, with the copy of it kept before it is
// replaced, comes with ReplacedLeagues.h.
namespace leaguereplacement {

enum class Kind {
    none,  // no league of that name on this computer
    same,  // the same league, not newer here
    older, // the same league, newer here than the one to install
    other, // another league: other title, country or years
};

Kind Classify(const TRecordLeagueInfo* local, const TRecordLeagueInfo& incoming);

} // namespace leaguereplacement
