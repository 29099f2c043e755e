/*
 * Builds the compared progressions window. At creation it reads the league, decides whether the
 * season is complete, colours the curve slots, builds the popup and computes the progressions
 * once. Popup clicks go through TeamItemClick and ChartItemClick, which change teamSlots_ or the
 * page; RefreshAfterChoice then re-checks the menu, retitles and relays out. The title is
 * assembled from the filled slots and a text chosen by chart, team count and season state.
 * CreateComparedProgressionsWindow applies parameters filled with defaults, then syncs the menu
 * before FinishCreate.
 */
#include "EvolutionsComparees.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "menus/HMIPopupMenu.h"
#include "shell/factory/ComparedProgressionDefaults.h"
#include "shell/TextFormat.h"
#include "windows/framework/ColorRef.h"
#include "windows/table/LeagueDataExpanded.h"

#include "AsTyped.h"

#include <cmath>

namespace {
constexpr std::uint32_t helpTopic = 2060;
constexpr int firstTitle = 14000;
constexpr int matchdayTitle = 14099;
constexpr int slotText = 14100;
constexpr int noneText = 14199;
constexpr int chartTexts[] = {14101, 14102, 14103, 14104, 14105, 14106};
constexpr int curveColours = 3;
constexpr int postponedGamesCheck = 16;
} // namespace

TEvolutionsComparees::TEvolutionsComparees(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    LoadLeagueInfo();
    TLeagueDataExpanded* league = League();
    // The season counts as complete only when the last played matchday is the league's last and
    // the postponed-games check reports nothing. Without a league it stays false.
    SeasonComplete = league && LastPlayedDay == league->GetNumberDays() &&
                     !league->CheckData(postponedGamesCheck);
    LoadTeamBlazons(false);
    const int n = TeamCount;
    // Both vectors carry an unused entry 0, so slot s reads entry s.
    teamSlots_.assign(std::size_t(n) + 1, 0);
    slotColors_.assign(std::size_t(n) + 1, QColor(Qt::black));
    const double hue = 16711680.0 / (n + 1) + 65280.0 / (n + 1) + 255.0 / (n + 1);
    // Slots 1 to 3 take the configured curve colours. Later slots take a colour that grows in
    // equal steps with the slot number, kept to 24 bits.
    for (int s = 1; s <= n; ++s)
        slotColors_[std::size_t(s)] =
            s <= 3 ? ColorRefToQColor(Settings().GetColor(curveColours, s))
                   : ColorRefToQColor(std::uint32_t(std::lround(hue * s)) & 0xFFFFFFu);
    BuildPopupMenu();
    // The progressions are computed only here, so later choices of team or chart merely repaint.
    if (league)
        progressions_.Compute(*league, LastPlayedDay);
}

int TEvolutionsComparees::SlotTeam(int slot) const {
    return slot >= 1 && slot < int(teamSlots_.size()) ? teamSlots_[std::size_t(slot)] : 0;
}

QColor TEvolutionsComparees::SlotColor(int slot) const {
    return slot >= 1 && slot < int(slotColors_.size()) ? slotColors_[std::size_t(slot)]
                                                       : QColor(Qt::black);
}

void TEvolutionsComparees::SetTeam(int slot, int team, bool shown) {
    const int n = TeamCount;
    if (slot < 1 || slot > n || team < 1 || team > n)
        return;
    teamSlots_[std::size_t(slot)] = std::uint8_t(shown ? team : 0);
}

void TEvolutionsComparees::BuildPopupMenu() {
    CreatePopupMenu();
    THMIPopupMenu& menu = *PopupMenu();
    const int n = TeamCount;
    TLeagueDataExpanded* league = League();
    menu.BeginBuild();
    for (int s = 1; s <= n; ++s) {
        const std::int32_t slotMenu = FirstSlotMenu + s - 1;
        // Each slot gets its own submenu, with id FirstSlotMenu + s - 1, holding one item per
        // team.
        menu.AddTextItem(0, slotMenu, nullptr, 0, {},
                         formatWideText(Language().GetString(slotText), {QString::number(s)}));
        const auto click = [this](std::int32_t id) {
            return [this, id](QAction*) { TeamItemClick(id); };
        };
        // Only slots 3 and above offer "None"; slots 1 and 2 can change team but cannot be emptied
        // from the menu.
        if (s >= 3)
            menu.AddItem(slotMenu, TeamItem(s, 0, n), click(TeamItem(s, 0, n)), 0, 0, noneText);
        for (int t = 1; t <= n; ++t) {
            const std::int32_t id = TeamItem(s, t, n);
            menu.AddTextItem(slotMenu, id, click(id), 0, {}, astyped::caption(TeamName(t)));
            // Excluded teams and teams withdrawn without score are listed but disabled.
            if (league && (league->IsTeamExcluded(t) || league->IsTeamWithdrawnNoScore(t)))
                menu.SetEnabled(id, false);
        }
    }
    const auto chart = [this](std::int32_t id) {
        return [this, id](QAction*) { ChartItemClick(id); };
    };
    menu.AddSeparator(0);
    menu.AddItem(0, PointsItem, chart(PointsItem), 0, 0, chartTexts[0]);
    menu.AddItem(0, GapItem, chart(GapItem), 0, 0, chartTexts[1]);
    menu.AddSeparator(0);
    menu.AddItem(0, RankingMenu, nullptr, 0, 0, chartTexts[2]);
    menu.AddItem(RankingMenu, LeagueItem, chart(LeagueItem), 0, 0, chartTexts[3]);
    menu.AddItem(RankingMenu, AttackItem, chart(AttackItem), 0, 0, chartTexts[4]);
    menu.AddItem(RankingMenu, DefenseItem, chart(DefenseItem), 0, 0, chartTexts[5]);
    menu.EndBuild();
}

namespace {
std::int32_t ChartItem(int chart) {
    switch (chart) {
    case TEvolutionsComparees::GapChart:
        return TEvolutionsComparees::GapItem;
    case TEvolutionsComparees::LeagueChart:
        return TEvolutionsComparees::LeagueItem;
    case TEvolutionsComparees::AttackChart:
        return TEvolutionsComparees::AttackItem;
    case TEvolutionsComparees::DefenseChart:
        return TEvolutionsComparees::DefenseItem;
    default:
        return TEvolutionsComparees::PointsItem;
    }
}
} // namespace

void TEvolutionsComparees::ChartItemClick(std::int32_t item) {
    // League, attack and defence items map by offset onto charts 3 to 5. For example, AttackItem
    // 402 gives 402 - 401 + 3 = 4.
    const int chart = item == PointsItem ? PointsChart
                      : item == GapItem  ? GapChart
                                         : item - LeagueItem + LeagueChart;
    if (chart < PointsChart || chart > DefenseChart)
        return;
    SetPage(chart);
    RefreshAfterChoice();
}

void TEvolutionsComparees::TeamItemClick(std::int32_t item) {
    const int n = TeamCount;
    // Reverses TeamItem. With 20 teams, item 1026 gives offset 26, slot 26 / 21 + 1 = 2 and team
    // 26 % 21 = 5.
    const int offset = item - FirstTeamItem;
    if (offset < 0 || offset >= n * (n + 1))
        return;
    const int slot = offset / (n + 1) + 1;
    const int team = offset % (n + 1);
    bool taken = false;
    // Scans every slot, the clicked one included, so a team already drawn anywhere cannot be
    // picked again.
    for (int s = 1; s <= n; ++s)
        taken = taken || SlotTeam(s) == team;
    if (team != 0 && !taken)
        teamSlots_[std::size_t(slot)] = std::uint8_t(team);
    else if (team == 0 && slot >= 3)
        teamSlots_[std::size_t(slot)] = 0;
    RefreshAfterChoice();
}

void TEvolutionsComparees::RefreshAfterChoice() {
    UpdatePopupChecks();
    RefreshCaption();
    Relayout();
}

void TEvolutionsComparees::UpdatePopupChecks() {
    THMIPopupMenu* menu = PopupMenu();
    if (!menu)
        return;
    const int n = TeamCount;
    for (int chart = PointsChart; chart <= DefenseChart; ++chart)
        menu->SetChecked(ChartItem(chart), chart == Page);
    for (int s = 1; s <= n; ++s) {
        // The gap chart uses only slots 1 and 2, so the submenus of the other slots are disabled
        // there.
        const bool usable = s <= 2 || Page != GapChart;
        menu->SetEnabled(FirstSlotMenu + s - 1, usable);
        for (int t = 0; t <= n; ++t)
            if (t > 0 || s >= 3)
                menu->SetChecked(TeamItem(s, t, n), SlotTeam(s) == t);
    }
}

std::vector<int> TEvolutionsComparees::FilledSlots() const {
    std::vector<int> filled;
    for (int s = 1; s < int(teamSlots_.size()); ++s)
        if (teamSlots_[std::size_t(s)] != 0)
            filled.push_back(s);
    return filled;
}

bool TEvolutionsComparees::TwoTeamTitle() const {
    return Page == GapChart || FilledSlots().size() == 2;
}

int TEvolutionsComparees::TitleTextId() const {
    const int chart = std::clamp(int(Page), int(PointsChart), int(DefenseChart));
    const bool two = TwoTeamTitle();
    // k is 0 for a complete season or 1 for an incomplete one, plus 2 for the two-team form. For
    // example, the league chart with two teams and an incomplete season gives 14000 + 8 + 3 =
    // 14011.
    const int k = SeasonComplete ? (two ? 2 : 0) : (two ? 3 : 1);
    return firstTitle + 4 * (chart - 1) + k;
}

std::vector<int> TEvolutionsComparees::Gaps() const {
    const int a = SlotTeam(1);
    const int b = SlotTeam(2);
    std::vector<int> gaps(std::size_t(progressions_.LastDay()), 0);
    // Without both teams, every gap stays 0, one per matchday.
    if (a != 0 && b != 0)
        for (int k = 1; k <= progressions_.LastDay(); ++k)
            gaps[std::size_t(k - 1)] = progressions_.Points(a, k) - progressions_.Points(b, k);
    return gaps;
}

QString TEvolutionsComparees::Titre_Fenetre() const {
    const std::vector<int> filled = FilledSlots();
    const bool twoTeams = TwoTeamTitle();
    QString first;
    QString second;
    // The two-team form names the first two filled slots; on the gap chart either name may be
    // empty.
    if (twoTeams) {
        first = filled.empty() ? QString() : TeamName(SlotTeam(filled[0]));
        second = filled.size() < 2 ? QString() : TeamName(SlotTeam(filled[1]));
    } else if (!filled.empty()) {
        // The list form puts every team but the last into the first argument, comma separated, and
        // the last into the second. For example, slots holding A, B and C give "A, B" and "C".
        for (std::size_t i = 0; i + 1 < filled.size(); ++i)
            first += (i == 0 ? QString() : QStringLiteral(", ")) + TeamName(SlotTeam(filled[i]));
        if (filled.size() == 1)
            first = TeamName(SlotTeam(filled[0]));
        else
            second = TeamName(SlotTeam(filled.back()));
    }
    const TLanguage& language = Language();
    QString text = formatWideText(language.GetString(TitleTextId()), {first, second});
    // While the season is still running, the title is wrapped in the matchday text with the
    // ordinal of the last played matchday.
    if (!SeasonComplete)
        text = formatWideText(language.GetString(matchdayTitle),
                              {text, MatchdayOrdinal(LastPlayedDay)});
    return text + LeagueSuffix();
}

TFormMDITmpl* CreateComparedProgressionsWindow(const TWindowServices& services,
                                               const TParam& parameters) {
    auto* window = new TEvolutionsComparees(services);
    // Works on a copy, so the defaults can be filled in without touching the caller's parameters.
    TParam p = parameters;
    if (TLeagueDataExpanded* league = window->League())
        FillComparedProgressionDefaults(p, *league, window->Settings());
    for (int slot = 1; slot <= 3; ++slot)
        window->SetTeam(slot, p.values[std::size_t(slot - 1)], true);
    const int chart = p.values[3];
    // Value 3 is the chart, falling back to points when outside 1..5. Value 4, the place filter,
    // is clamped to 1..3.
    window->SetPage(chart >= TEvolutionsComparees::PointsChart &&
                            chart <= TEvolutionsComparees::DefenseChart
                        ? chart
                        : TEvolutionsComparees::PointsChart);
    window->SetPlaceFilter(std::clamp(p.values[4], 1, 3));
    // The checks must follow the slots and page set above and come before FinishCreate.
    window->UpdatePopupChecks();
    window->FinishCreate();
    return window;
}
