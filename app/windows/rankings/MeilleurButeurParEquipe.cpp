/*
 * Shows each team's best scorers under the team's name, on screen and as HTML. The constructor
 * loads the league and, if one comes back, hands the BestScorers lists to the base form.
 * PaintOrder follows the table's TeamOrder. The HTML builders refer to the registered class names
 * by their zero-based positions.
 */
#include "MeilleurButeurParEquipe.h"

#include "BestScorers.h"
#include "binding/Language.h"

namespace {
constexpr std::uint32_t bestScorerHelp = 2011;
constexpr TTeamPlayerListForm::Texts texts{52100, 52200, 52300, 52301};
} // namespace

TMeilleurButeurParEquipe::TMeilleurButeurParEquipe(const TWindowServices& services)
    : TTeamPlayerListForm(services, Kind, bestScorerHelp, texts) {
    if (TLeagueDataExpanded* league = CreateMenuAndLoadLeague())
        SetLists(BestScorers(*league));
    FinishCreate();
}

std::vector<int> TMeilleurButeurParEquipe::PaintOrder() const {
    std::vector<int> teams;
    // Positions start at 1, so slot 0 of TeamOrder is never read. The loop stops at TeamCount or
    // at the end of TeamOrder, whichever comes first.
    for (int position = 1; position <= TeamCount && position < int(TeamOrder.size()); ++position)
        if (const int team = TeamOrder[std::size_t(position)]; team >= 1 && team <= TeamCount)
            teams.push_back(team);
    return teams;
}

QString TMeilleurButeurParEquipe::PlayerLine(const TListedPlayer& player) const {
    // A name with 5 goals gives "Name (5)".
    return QStringLiteral("%1 (%2)").arg(player.name, QString::number(player.count));
}

// The builders below use positions 2 to 6: name, evicted name, goals, no goals and evicted goals.
void TMeilleurButeurParEquipe::RegisterHTMLClasses() {
    for (const char* name : {"clsTeamLoved", "clsTeam", "clsPlayerName", "clsPlayerEvicted",
                             "clsGoalsNumber", "clsGoalsNone", "clsGoalsEvicted"})
        AddHTMLClass(name);
}

std::string TMeilleurButeurParEquipe::PlayerCellsHTML(const TListedPlayer& player) {
    // Builds a scorer's cells: the name, then the goal count in parentheses, and then closes the
    // row.
    return "<td " + HTMLClass(2) + ">&nbsp;" + EncodeHTML(player.name) + "&nbsp;</td><td " +
           HTMLClass(4) + ">&nbsp;(" + std::to_string(player.count) + ")&nbsp;</td></tr>";
}

std::string TMeilleurButeurParEquipe::EmptyCellsHTML(bool expelled) {
    // Both empty cases put their text in position 3, the evicted-name class; only the second
    // cell's class differs.
    return "<td " + HTMLClass(3) + ">&nbsp;" +
           EncodeHTML(Language().GetString(expelled ? texts.expelled : texts.none)) +
           "&nbsp;</td><td " + HTMLClass(expelled ? 6 : 5) + ">&nbsp;</td></tr>";
}

TFormMDITmpl* CreateMeilleurButeurParEquipe(const TWindowServices& services,
                                            const TParam& parameters) {
    auto* window = new TMeilleurButeurParEquipe(services);
    window->ApplyParameters(parameters.values[0], parameters.values[1]);
    return window;
}
