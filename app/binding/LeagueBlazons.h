#pragma once

#include "GestBlazons.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

class TLeagueData;

// A team's blazon as the blazon library gives it.
struct TTeamBlazon {
    QImage picture; // null when the team has none
    bool transparent = false;
};

// The blazon file of a league, opened through the blazon binding and
// released when the object goes.
class TLeagueBlazonFile {
public:
    // leagueFile: the full name of the league's file.
    TLeagueBlazonFile(const TGestBlazons& blazons, const TLeagueData& league,
                      const std::string& leagueFile);
    ~TLeagueBlazonFile();
    TLeagueBlazonFile(const TLeagueBlazonFile&) = delete;
    TLeagueBlazonFile& operator=(const TLeagueBlazonFile&) = delete;

    bool IsOpen() const { return opened_; }
    // Team n's blazon (teams count from 1), its temporary bitmap file read
    // and deleted.
    TTeamBlazon Blazon(std::uint16_t team) const;
    // The blazon file's own name, for fetching it from the web.
    std::string FileName() const { return blazons_.GetFileName(handle_); }

    std::uint16_t firstYear = 0;
    std::uint16_t lastYear = 0;
    std::string country;
    std::string name;

private:
    const TGestBlazons& blazons_;
    TGestBlazons::Handle handle_ = 0;
    bool opened_ = false;
};

// Every team's blazon, entry n for team n (entry 0 unused); none at all when
// the blazon file does not open or no team has a blazon.
std::vector<TTeamBlazon> LoadLeagueBlazons(const TGestBlazons& blazons, const TLeagueData& league,
                                           const std::string& leagueFile);
