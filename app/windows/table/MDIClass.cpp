/*
 * Sets up and runs the league table window. The creator reads up to seven parameters, brings each
 * into range and passes them to the setters. SetMatchday then reads those settings, computes the
 * table once through TLeagueTable::Compute, and sets the caption, help topic and popup. The
 * popup's grey-lines, short-table and full-table items toggle flags held by the window, which
 * painting and the exports read back through ShowsShortTable and ShowsFullTable. The table kind,
 * venue, last-N flag and first matchday must be set before SetMatchday, and SetFullTable must come
 * after it, because BuildPopup resets the full-table flag.
 */
#include "MDIClass.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "LeagueDataExpanded.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>

namespace {

constexpr int titleTexts[] = {16100, 16101, 16102};
constexpr int latestMatchdayText = 16103;
constexpr int atMatchdayText = 16104;
constexpr int lastMatchdaysText = 16105;
constexpr int lastMatchesText = 16106;
constexpr int withdrawnNoteText = 16203;
constexpr int expelledNoteText = 16204;
constexpr int greyLinesText = 8103;
constexpr int shortTableText = 16003;
constexpr int fullTableText = 16001;
constexpr int helpTopics[] = {2002, 2003, 2004};

// Settings numbers and options the table reads.
constexpr int lastNCountNumber = 3;
constexpr int halveLastNOption = 12;
constexpr int lastMatchesByDateOption = 13;
constexpr int greyLatestTableOption = 23;
constexpr int greyOtherTableOption = 24;
constexpr int greyGoalsTableOption = 25;

// Colour group 2: the zone colours, by the zone.
constexpr int zoneColorGroup = 2;
// Maps a zone to its item in colour group 2. Zone None gives 0, which RowColor shows as black.
int ZoneColorItem(TLeagueTable::Zone zone) {
    switch (zone) {
    case TLeagueTable::Zone::C1:
        return 7;
    case TLeagueTable::Zone::C3:
        return 8;
    case TLeagueTable::Zone::Intertoto:
        return 9;
    case TLeagueTable::Zone::Upper:
        return 10;
    case TLeagueTable::Zone::DownGame:
        return 11;
    case TLeagueTable::Zone::UpGame:
        return 12;
    case TLeagueTable::Zone::Lower:
        return 13;
    case TLeagueTable::Zone::None:
        break;
    }
    return 0;
}

} // namespace

TMDIClass::TMDIClass(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    LoadLeagueInfo();
    LoadTeamBlazons(false);
}

// The creator calls this after SetMatchday, so this value replaces the default BuildPopup chose.
// ShowsFullTable still requires the popup item to exist.
void TMDIClass::SetFullTable(bool on) {
    fullTable_ = on;
    UpdatePopupChecks();
}

// The popup is null until BuildPopup runs. The short and full items exist only for some tables, so
// each is looked up before its check is set.
void TMDIClass::UpdatePopupChecks() {
    THMIPopupMenu* popup = PopupMenu();
    if (!popup)
        return;
    popup->SetChecked(GreyLinesItem, greyLines_);
    if (popup->FindItem(ShortTableItem))
        popup->SetChecked(ShortTableItem, shortTable_);
    if (popup->FindItem(FullTableItem))
        popup->SetChecked(FullTableItem, fullTable_);
}

// Reads the kind, venue, last-N flag and first matchday stored earlier, so their setters must run
// first.
void TMDIClass::SetMatchday(int matchday) {
    lastMatchday_ = matchday;
    ShownDay = static_cast<std::uint8_t>(matchday);
    LastMatchesView = lastN_;
    const TPrmSoftwareBase& settings = Settings();
    TLeagueTable::Choice choice;
    choice.kind = tableKind_;
    choice.venue = PlaceFilter;
    choice.lastN = lastN_;
    choice.first = firstMatchday_;
    choice.last = matchday;
    choice.lastNCount = settings.GetNumber(lastNCountNumber);
    choice.halveForVenue = settings.GetOption(halveLastNOption);
    choice.byDate = settings.GetOption(lastMatchesByDateOption);
    // The table is final only for the whole season with nothing pending. For example, with first
    // 1, matchday 34 of 34, no last N and no postponed games, the caption leaves out the matchday
    // phrase.
    finalTable_ = firstMatchday_ == 1 && matchday == DayCount && !lastN_ && !HasPostponedGames;
    showBlazons_ = settings.GetShowTeamBlazons(1);
    // With no league, Compute is skipped and table_ keeps its earlier rows.
    if (TLeagueDataExpanded* league = League())
        table_.Compute(*league, choice);
    // The kind is taken back from the computed table, so the caption and help topic follow what
    // Compute produced.
    tableKind_ = table_.Kind();
    RefreshCaption();
    HelpTopic = std::uint32_t(helpTopics[tableKind_]);
    BuildPopup();
    FinishCreate();
}

// Builds the popup from the choice the table was computed with. The grey-lines default comes from
// one of three options: goals tables; the latest league table (matchday 1 to the last played day,
// all games, not last N); or any other league table.
void TMDIClass::BuildPopup() {
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    const TLeagueTable::Choice& c = table_.GetChoice();
    const bool league = c.kind == TLeagueTable::LeagueKind;
    bool grey = false;
    if (!league)
        grey = Settings().GetOption(greyGoalsTableOption);
    else if (c.first == 1 && c.last == LastPlayedDay && c.venue == AllGames && !c.lastN)
        grey = Settings().GetOption(greyLatestTableOption);
    else
        grey = Settings().GetOption(greyOtherTableOption);
    greyLines_ = grey;
    popup->AddItem(
        0, GreyLinesItem, [this](QAction*) { PopupClick(GreyLinesItem); }, 0, 0, greyLinesText);
    // The short item is offered for any league table with a last matchday. The full item is
    // offered only for an all-games league span of more than one matchday. For example, first 1
    // and last 1 gives no full item.
    const bool shortItem = c.last >= 1 && league;
    const bool fullItem =
        c.last > 1 && c.last != c.first && league && c.venue == AllGames && !c.lastN;
    if (shortItem || fullItem)
        popup->AddSeparator(0);
    if (shortItem)
        popup->AddItem(
            0, ShortTableItem, [this](QAction*) { PopupClick(ShortTableItem); }, 0, 0,
            shortTableText);
    if (fullItem) {
        popup->AddItem(
            0, FullTableItem, [this](QAction*) { PopupClick(FullTableItem); }, 0, 0, fullTableText);
    }
    // A new popup starts with the short table off and the full table on whenever it is offered.
    shortTable_ = false;
    fullTable_ = fullItem;
    popup->EndBuild();
    UpdatePopupChecks();
}

// The window keeps the three choices itself and shows them as check marks.
void TMDIClass::PopupClick(int item) {
    if (item == GreyLinesItem) {
        greyLines_ = !greyLines_;
    } else if (item == ShortTableItem) {
        shortTable_ = !shortTable_;
        // Short and full are exclusive: turning one on turns the other off, and turning one off
        // leaves the other unchanged.
        fullTable_ = fullTable_ && !shortTable_;
    } else if (item == FullTableItem) {
        fullTable_ = !fullTable_;
        shortTable_ = shortTable_ && !fullTable_;
    }
    UpdatePopupChecks();
    // The new flags only take effect when the window lays itself out again.
    Relayout();
}

bool TMDIClass::ShowsShortTable() const {
    // The flag alone is not enough; the item must exist in the current popup.
    return shortTable_ && PopupMenu() && PopupMenu()->FindItem(ShortTableItem);
}

bool TMDIClass::ShowsFullTable() const {
    const TLeagueTable::Choice& c = table_.GetChoice();
    // Also needs computed home and away tables and a span of more than one matchday.
    return fullTable_ && table_.HasHomeAwayTables() && PopupMenu() &&
           PopupMenu()->FindItem(FullTableItem) && c.last != 1 && c.last != c.first;
}

QColor TMDIClass::RowColor(int place) const {
    const TLeagueTable::Choice& c = table_.GetChoice();
    // Zone colours apply only to the league table of all games counted from matchday 1; every
    // other table is black.
    if (c.kind != TLeagueTable::LeagueKind || c.venue != AllGames || c.first != 1)
        return Qt::black;
    const int item = ZoneColorItem(table_.ZoneOf(place));
    return item ? ColorRefToQColor(Settings().GetColor(zoneColorGroup, item)) : QColor(Qt::black);
}

QStringList TMDIClass::NotesAt(int position) const {
    const TLanguage& language = Language();
    const int team = table_.TeamAt(position);
    QStringList notes;
    // A team can get both notes. The withdrawn note names the matchday from the team's state,
    // fromDay.
    if (table_.IsTeamShownWithdrawn(position))
        notes << formatWideText(language.GetString(withdrawnNoteText),
                                {TeamName(team), MatchdayOrdinal(table_.State(team).fromDay)});
    if (table_.IsTeamExpelled(position))
        notes << formatWideText(language.GetString(expelledNoteText), {TeamName(team)});
    return notes;
}

QStringList TMDIClass::Notes() const {
    QStringList notes;
    // Walks every position of the page-1 order, so the notes appear in table order.
    for (int position = 1; position <= int(table_.Order(1).size()); ++position)
        notes << NotesAt(position);
    return notes;
}

QString TMDIClass::Titre_Fenetre() const {
    const TLanguage& language = Language();
    const TLeagueTable::Choice& c = table_.GetChoice();
    // The title is built from the kind's title, clamped to 0 to 2, then the venue suffix, then the
    // matchday phrase unless the table is final, then the last-N phrase (matches or matchdays by
    // byDate, with the table's N), then the league suffix.
    QString title =
        language.GetString(titleTexts[std::clamp(tableKind_, 0, 2)]) + PlaceFilterSuffix();
    if (!finalTable_) {
        const bool latest = lastMatchday_ == LastPlayedDay;
        title += formatWideText(language.GetString(latest ? latestMatchdayText : atMatchdayText),
                                {MatchdayOrdinal(lastMatchday_)});
    }
    if (c.lastN)
        title += formatWideText(language.GetString(c.byDate ? lastMatchesText : lastMatchdaysText),
                                {QString::number(table_.N())});
    return title + LeagueSuffix();
}

bool TMDIClass::IsTeamWithdrawn(int position) const {
    // Positions outside 1 to the order's size give false without asking the table for a team.
    if (position < 1 || position > int(table_.Order(1).size()))
        return false;
    return TFenetreMDI::IsTeamWithdrawn(table_.TeamAt(position));
}

TFormMDITmpl* CreateLeagueTableWindow(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TMDIClass(services);
    // Parameters are numbered from 1; any not given reads as 0.
    const auto value = [&](int n) {
        return n <= parameters.count ? parameters.values[std::size_t(n - 1)] : 0;
    };
    const int kind = value(1);
    window->SetTableKind(
        kind >= TLeagueTable::LeagueKind && kind <= TLeagueTable::DefenseKind ? kind : 0);
    const int venue = value(2);
    window->SetPlaceFilter(venue >= AllGames && venue <= AwayGames ? venue : AllGames);
    window->SetLastN(value(3) == 1);
    // A last matchday outside 1 to DayCount falls back to the last played day. With no parameters
    // the window shows kind 0, all games, matchday 1 to the last played day.
    int last = value(5);
    if (last < 1 || last > window->DayCount)
        last = window->LastPlayedDay;
    int first = value(4);
    // A first matchday after the last falls back to 1; for example, P4 10 with P5 5 gives 1 to 5.
    // Using max(last, 1) still allows first 1 when nothing has been played.
    if (first < 1 || first > std::max(last, 1))
        first = 1;
    window->SetFirstMatchday(first);
    window->SetMatchday(last);
    window->SetFullTable(value(7) == 1);
    return window;
}
