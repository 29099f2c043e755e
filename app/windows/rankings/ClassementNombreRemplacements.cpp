/*
 * Sets up a two-page ranking window. The page captions, titles and flags go to TTeamRankingForm,
 * and the tables are filled from TSubstitutionsRanking before FinishCreate. The factory always
 * opens on page 1 with the requested venue.
 */
#include "ClassementNombreRemplacements.h"

#include "SubstitutionsRanking.h"

namespace {
constexpr std::int32_t playersUsedCaption = 43050;
constexpr std::int32_t substitutionsCaption = 43051;
constexpr std::int32_t playersUsedTitle = 43002;
constexpr std::int32_t substitutionsTitle = 43000;
constexpr std::uint32_t substitutionsHelp = 2020;
// Both pages are written with the style sheet of page 1.
constexpr int styleVariant = 1;
} // namespace

TClassementNombreRemplacements::TClassementNombreRemplacements(const TWindowServices& services)
    : TTeamRankingForm(services, Kind,
                       {{playersUsedCaption, playersUsedTitle, true, false, styleVariant},
                        {substitutionsCaption, substitutionsTitle, false, true, styleVariant}}) {
    CreateMenuAndLoadLeague(substitutionsHelp);
    FillTables<TSubstitutionsRanking>();
    FinishCreate();
}

TFormMDITmpl* CreateClassementNombreRemplacements(const TWindowServices& services,
                                                  const TParam& parameters) {
    auto* window = new TClassementNombreRemplacements(services);
    // The page is fixed to 1, so the only parameter is the venue.
    window->ApplyParameters(1, parameters.values[0]);
    return window;
}
