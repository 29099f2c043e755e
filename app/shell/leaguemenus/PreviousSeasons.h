#pragma once

class TGestLeague;
class TLeagueData;
class TPrmSoftwareBase;

// How many earlier seasons of the open league the catalogue holds (at most
// the settings' number of previous leagues); found tells whether the season
// just before is among them.
int countPreviousSeasons(const TGestLeague& catalogue, const TLeagueData& league,
                         const TPrmSoftwareBase& settings, bool& found);
