/*
 * Builds the window of four team rankings, with one table per venue for each matchday, filled from
 * TResultTables, and composes its title from the shown page and matchday. The constructor hands
 * the page captions and final titles to TTeamRankingForm, loads the league, fills the tables and
 * then calls FinishCreate. CreateAutreClassement applies the matchday, page and venue parameters
 * to the new window.
 */
#include "AutreClassement.h"

#include "binding/Language.h"
#include "ResultTables.h"
#include "shell/TextFormat.h"

namespace {
constexpr std::int32_t pageCaptions[] = {55000, 55001, 55002, 55003};
// The final title of each page; the last-matchday one and the other one follow it.
constexpr std::int32_t finalTitles[] = {55100, 55103, 55106, 55109};
constexpr std::int32_t matchdayCaption = 55004;
constexpr std::int32_t matchdayWord = 4000;
constexpr std::uint32_t resultTablesHelp = 2005;
} // namespace

TAutreClassement::TAutreClassement(const TWindowServices& services)
    : TTeamRankingForm(services, Kind,
                       {{pageCaptions[0], finalTitles[0], true, false},
                        {pageCaptions[1], finalTitles[1], true, false},
                        {pageCaptions[2], finalTitles[2], true, false},
                        {pageCaptions[3], finalTitles[3], true, false}}) {
    SetBarsFromMinimum(true);
    CreateMenuAndLoadLeague(resultTablesHelp, matchdayCaption);
    // Without a league no table is filled, but FinishCreate still runs.
    if (TLeagueDataExpanded* league = League()) {
        const TResultTables tables(*league);
        // Only matchdays that both the result tables and the form hold are filled, for each page
        // from 1 to Pages and each venue.
        for (int matchday = 1; matchday <= std::min(tables.Matchdays(), MatchdayTables());
             ++matchday)
            for (int page = 1; page <= TResultTables::Pages; ++page)
                for (int venue = 1; venue <= VenueCount; ++venue)
                    FillTable(page, venue, tables.Values(page, venue, matchday), matchday);
    }
    FinishCreate();
}

QString TAutreClassement::Titre_Fenetre() const {
    const int matchday = ShownMatchday();
    // ShownPage runs from 1 to 4 and picks the final title; page 2 gives 55103.
    const std::int32_t finalTitle = finalTitles[ShownPage() - 1];
    // The plain final title is used only on the last calendar day with no postponed games.
    if (matchday == CalendarDays && !HasPostponedGames)
        return Language().GetString(finalTitle) + PlaceFilterSuffix() + LeagueSuffix();
    // The ordinal agrees in gender with the word for matchday.
    const bool feminine = Language().IsFeminine(Language().GetStringAnsi(matchdayWord));
    const QString ordinal = Language().OrdinalNumber(matchday, feminine);
    // On page 1 the last played day gives 55101, and any other matchday gives 55102.
    const std::int32_t title = matchday == LastPlayedDay ? finalTitle + 1 : finalTitle + 2;
    return formatWideText(Language().GetString(title), {ordinal}) + PlaceFilterSuffix() +
           LeagueSuffix();
}

TFormMDITmpl* CreateAutreClassement(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TAutreClassement(services);
    window->SetMatchday(parameters.values[0]);
    window->ApplyParameters(parameters.values[1], parameters.values[2]);
    return window;
}
