/*
 * Opens a league's blazon file through the blazon library and turns each team's blazon into an
 * image. The constructor asks the library for the file using the league's years, country, name and
 * team count, and reports a refusal. The destructor frees the handle. Blazon reads the temporary
 * bitmap file the library writes for one team, then deletes it. LoadLeagueBlazons opens the file
 * once and collects every team's blazon through it.
 */
#include "LeagueBlazons.h"

#include "LeagueData.h"

#include "FileName.h"

#include <QFile>

TLeagueBlazonFile::TLeagueBlazonFile(const TGestBlazons& blazons, const TLeagueData& league,
                                     const std::string& leagueFile)
    : blazons_(blazons) {
    std::int16_t first = 0;
    std::int16_t last = 0;
    league.GetYear(first, last);
    firstYear = static_cast<std::uint16_t>(first);
    lastYear = static_cast<std::uint16_t>(last);
    league.GetCountryName(country);
    league.GetLeagueName(name);
    // The library fills handle_ through the reference, and opened_ keeps its answer for IsOpen and
    // Blazon.
    opened_ = blazons.SetFileName(leagueFile, league.GetNumberTeams(), country, name, firstYear,
                                  lastYear, handle_);
    if (!opened_)
        blazons.ReportRefusal(leagueFile);
}

TLeagueBlazonFile::~TLeagueBlazonFile() {
    // Runs whether or not the file opened.
    blazons_.FreeFile(handle_);
}

TTeamBlazon TLeagueBlazonFile::Blazon(std::uint16_t team) const {
    TTeamBlazon blazon;
    std::string bitmapFile;
    // A closed file or a refused team yields a default blazon: a null picture, not transparent.
    if (!opened_ || !blazons_.GetBlazon(handle_, team, blazon.transparent, bitmapFile))
        return {};
    const QString path = platform::fromFileName(bitmapFile);
    blazon.picture = QImage(path);
    // The bitmap file is deleted once read, whether or not QImage could load it.
    QFile::remove(path);
    return blazon;
}

std::vector<TTeamBlazon> LoadLeagueBlazons(const TGestBlazons& blazons, const TLeagueData& league,
                                           const std::string& leagueFile) {
    const int teams = league.GetNumberTeams();
    // One entry more than the team count, so team n sits at index n.
    std::vector<TTeamBlazon> loaded(static_cast<std::size_t>(teams) + 1);
    const TLeagueBlazonFile file(blazons, league, leagueFile);
    bool any = false;
    for (int team = 1; file.IsOpen() && team <= teams; ++team) {
        loaded[static_cast<std::size_t>(team)] = file.Blazon(static_cast<std::uint16_t>(team));
        any = any || !loaded[static_cast<std::size_t>(team)].picture.isNull();
    }
    // With 18 teams and no picture loaded, the caller gets an empty vector rather than 19 null
    // entries.
    return any ? loaded : std::vector<TTeamBlazon>();
}
