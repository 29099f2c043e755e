/*
 * Shows, for one rank of the league, attack or defence table, which team held that rank after each
 * played matchday. The constructor builds a TRankHolders from the open league and then the popup.
 * The popup's table and rank items both call Select, which stores the table in Page and the rank
 * in rank_, updates the checks and caption, and relays out the window. PrintCanvas reads Page and
 * rank_ through holders_->At and draws one line per played matchday. Each line is a row of columns
 * placed left to right, and each column is measured before it is drawn.
 */
#include "StatistiquesClassement.h"

#include "binding/Language.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {
constexpr std::uint32_t helpTopic = 2006;
constexpr int tableText = 53000, tableCaptions = 53001, rankingText = 53004;
constexpr int titleTexts = 53100; // league, attack, defence
constexpr int matchdayText = 53200, expelledText = 53201, withdrawalText = 53202;
} // namespace

// holders_ must exist before BuildPopup, because the rank items number 1..holders_->TeamCount();
// Page 1 opens on the league table, with rank_ at its default of 1.
TStatistiquesClassement::TStatistiquesClassement(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    Page = 1;
    LoadLeagueInfo();
    holders_ = std::make_unique<TRankHolders>(*League());
    BuildPopup();
    FinishCreate();
}

TStatistiquesClassement::~TStatistiquesClassement() = default;

void TStatistiquesClassement::BuildPopup() {
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    popup->BeginBuild();
    // A parentless header item with child ids TableMenu + 1..3, for example 102 for table 2, whose
    // captions are tableCaptions + 0..2.
    popup->AddItem(0, TableMenu, nullptr, 0, 0, tableText);
    for (int table = 1; table <= 3; ++table)
        popup->AddItem(
            TableMenu, TableMenu + table, [this, table](QAction*) { Select(table, rank_); }, 0, 0,
            tableCaptions + table - 1);
    popup->AddSeparator(0);
    popup->AddItem(0, RankMenu, nullptr, 0, 0, rankingText);
    // Rank items RankMenu + 1..TeamCount() are labelled with their number and keep the current
    // table when chosen.
    for (int rank = 1; rank <= holders_->TeamCount(); ++rank)
        popup->AddTextItem(
            RankMenu, RankMenu + rank, [this, rank](QAction*) { Select(Page, rank); }, 0, QString(),
            QString::number(rank));
    popup->EndBuild();
}

// Unlike SetTable this does not clamp the table, and it relays out because the rank, and so every
// line, can change.
void TStatistiquesClassement::Select(int table, int rank) {
    Page = std::uint8_t(table);
    rank_ = rank;
    UpdatePopupChecks();
    RefreshCaption();
    Relayout();
}

// Out-of-range tables such as 0 or 4 fall back to 1; no relayout is done.
void TStatistiquesClassement::SetTable(int table) {
    Page = std::uint8_t(table >= 1 && table <= 3 ? table : 1);
    UpdatePopupChecks();
    RefreshCaption();
}

void TStatistiquesClassement::UpdatePopupChecks() {
    THMIPopupMenu* popup = PopupMenu();
    // With no popup created there are no items to check.
    if (!popup)
        return;
    for (int table = 1; table <= 3; ++table)
        popup->SetChecked(TableMenu + table, table == Page);
    for (int rank = 1; rank <= holders_->TeamCount(); ++rank)
        popup->SetChecked(RankMenu + rank, rank == rank_);
}

QString TStatistiquesClassement::Titre_Fenetre() const {
    if (Page < 1 || Page > 3)
        return LeagueSuffix();
    // Text titleTexts + Page - 1 gets the rank as an ordinal; for example table 2 and rank 3 use
    // text 53101 with the ordinal of 3.
    return formatWideText(Language().GetString(titleTexts + Page - 1), {MatchdayOrdinal(rank_)}) +
           LeagueSuffix();
}

QString TStatistiquesClassement::FlagText(int team, int matchday) const {
    // Exclusion is tested first, so an expelled team shows the expelled text even on a withdrawal
    // matchday.
    if (holders_->IsOut(team))
        return Language().GetString(expelledText);
    if (holders_->IsWithdrawnAt(team, matchday))
        return Language().GetString(withdrawalText);
    return {};
}

void TStatistiquesClassement::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const int L = LineHeight();
    const int S = SpaceWidth;
    const int last = holders_->LastPlayed();
    const int teams = holders_->TeamCount();
    // Falls back to the league table when Page is out of range.
    const int table = Page >= 1 && Page <= 3 ? Page : 1;
    const auto cell = [&](int d) { return holders_->At(table, d, rank_); };
    const auto style = [&](int d, bool italic) {
        canvas.SetFontStyle(cell(d).team == FavoriteTeam, italic, false, false);
    };
    const auto lineY = [&](int d) { return y + (d - 1) * L; };
    // A column of one text per line; right-aligned ones end at x + the widest.
    const auto column = [&](const std::function<QString(int)>& text, bool right,
                            const std::function<bool(int)>& italic) {
        // One pass measures the widest entry and a second pass draws, so right-aligned entries
        // share one right edge and the next column starts after the widest.
        int width = 0;
        for (int d = 1; d <= last; ++d) {
            style(d, italic(d));
            width = std::max(width, CanvasTextWidth(canvas, text(d)));
        }
        for (int d = 1; d <= last; ++d) {
            style(d, italic(d));
            const QString t = text(d);
            CanvasTextOut(canvas, right ? x + width - CanvasTextWidth(canvas, t) : x, lineY(d), t);
        }
        x += width;
    };
    const auto plain = [](int) { return false; };
    const auto withdrawn = [&](int d) { return holders_->IsWithdrawnAt(cell(d).team, d); };
    column([](int d) { return QString::number(d); }, true, plain);
    // Removes as many leading characters as the matchday number has digits, for example 2 for
    // matchday 12, so the number already drawn in the first column is not repeated.
    column(
        [&](int d) {
            return formatWideText(Language().GetString(matchdayText), {MatchdayOrdinal(d)})
                .mid(QString::number(d).size());
        },
        false, plain);
    x += 2 * S;
    column([&](int d) { return TeamName(cell(d).team); }, false, plain);
    x += 2 * S;
    // A flagged team shows its flag text, in italics, instead of its value.
    column(
        [&](int d) {
            const QString flag = FlagText(cell(d).team, d);
            return flag.isEmpty() ? QString::number(cell(d).value) : flag;
        },
        true, [&](int d) { return !FlagText(cell(d).team, d).isEmpty(); });
    x += 2 * S;
    // On a matchday where the holder is withdrawn, both brackets are left blank.
    column([&](int d) { return withdrawn(d) ? QString() : QStringLiteral("( "); }, false, plain);
    // Rank 1 has no team above it; for example above 40 and value 37 gives 3.
    if (rank_ > 1)
        column([&](int d) { return QString::number(std::abs(cell(d).above - cell(d).value)); },
               true, plain);
    // The last rank has no team below, and the separator appears only when both gaps are shown.
    if (rank_ < teams) {
        if (rank_ > 1)
            column([](int) { return QStringLiteral(" ; "); }, false, plain);
        // When the team below carries a flag, its flag text replaces the lower gap.
        const auto belowFlag = [&](int d) {
            return FlagText(holders_->At(table, d, rank_ + 1).team, d);
        };
        column(
            [&](int d) {
                const QString flag = belowFlag(d);
                return flag.isEmpty() ? QString::number(std::abs(cell(d).value - cell(d).below))
                                      : flag;
            },
            true, [&](int d) { return !belowFlag(d).isEmpty(); });
    }
    column([&](int d) { return withdrawn(d) ? QString() : QStringLiteral(" )"); }, false, plain);
    canvas.SetFontStyle(false, false, false, false);
    // Lines end at y + last * L; the extra line leaves a blank line below the table.
    y += (last + 1) * L;
    ExtendContent(x, y);
    EndPage(canvas, x, y);
}

TFormMDITmpl* CreateRankHoldersWindow(const TWindowServices& services, const TParam& parameters) {
    // No window is made unless an openLeague callback is set and returns true; ownership of the
    // window passes to the caller.
    if (!services.openLeague || !services.openLeague())
        return nullptr;
    auto window = std::make_unique<TStatistiquesClassement>(services);
    window->SetTable(parameters.values[0]);
    return window.release();
}
