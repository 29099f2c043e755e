/*
 * Builds the scorers-per-team window: one table column with its title, a help topic and an
 * empty-save text, its tables filled from TScorersPerTeam.
 */
#include "FormScorerTeam.h"

#include "ScorersPerTeam.h"

namespace {
constexpr std::int32_t finalTitle = 22110;
constexpr std::int32_t noScorerText = 22202;
constexpr std::uint32_t helpTopic = 2012;
} // namespace

TFormScorerTeam::TFormScorerTeam(const TWindowServices& services)
    : TTeamRankingForm(services, Kind, {{0, finalTitle, true, false}}) {
    CreateMenuAndLoadLeague(helpTopic);
    SetEmptySaveText(noScorerText);
    FillTables<TScorersPerTeam>();
    FinishCreate();
}

// Yields no window unless an openLeague callback is set and returns true.
TFormMDITmpl* CreateScorerTeamWindow(const TWindowServices& services, const TParam&) {
    return services.openLeague && services.openLeague() ? new TFormScorerTeam(services) : nullptr;
}
