/*
 * Builds the next-matchdays window: the constructor adds a two-item popup menu that switches
 * between the matches page and the previous-results page. The creator function loads the league,
 * sets the page and the starting matchday, and calls SetDaysCount last. SetDaysCount computes the
 * matchdays into next_ and gathers earlier-season results from catalogue files. Titles, matchday
 * headings and exempt lines are built here from language strings and from what next_ holds, for
 * the painting and HTML code to use.
 */
#include "ProchainesJournees.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "LeagueDataExpanded.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"

#include <algorithm>

namespace {
constexpr int matchesText = 20000, previousText = 20001;
constexpr int nextMatchdayText = 20100, nextMatchdaysText = 20101, firstMatchdayText = 20102,
              firstMatchdaysText = 20103, previousTitleText = 20104;
constexpr int outwardText = 20200, returnText = 20201, withdrawalText = 20203, expelledText = 20204;
constexpr int matchdayHeadingText = 20206;
constexpr std::uint32_t helpTopic = 2001;
constexpr int daysCountNumber = 2, previousLeaguesNumber = 17;
} // namespace

TProchainesJournees::TProchainesJournees(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    // Each menu item's id is the page value itself, so the handler can store it straight in page_
    // and then refresh the checks, caption and layout.
    for (const auto& [item, text] : {std::pair{int(MatchesPage), matchesText},
                                     std::pair{int(PreviousResultsPage), previousText}})
        popup->AddItem(
            0, item,
            [this, item = item](QAction*) {
                page_ = item;
                UpdatePopupChecks();
                RefreshCaption();
                Relayout();
            },
            0, 0, text);
    popup->EndBuild();
}

void TProchainesJournees::SetDaysCount(int count) {
    // League info is reloaded first so that League() and the window's league fields are current
    // before computing; FinishCreate runs only after the data is ready.
    LoadLeagueInfo();
    if (TLeagueDataExpanded* league = League()) {
        next_.Compute(*league, current_, count);
        // Earlier seasons are scanned only when at least one matchday was computed; the menu item
        // for page 101 stays disabled unless results were found.
        if (!next_.Matchdays().empty())
            next_.CollectPreviousResults(PreviousSeasonFiles());
    }
    PopupMenu()->SetEnabled(PreviousResultsPage, next_.HasPreviousResults());
    FinishCreate();
}

// The most recent earlier seasons of the league, oldest first: as many as
// "PreviousLeagues" asks, of which the newest "Saisons passées" are scanned.
std::vector<std::string> TProchainesJournees::PreviousSeasonFiles() const {
    std::vector<std::string> files;
    const TGestLeague* catalogue = Services().catalogue;
    if (!catalogue)
        return files;
    int count = Settings().GetNumber(previousLeaguesNumber);
    // std::max keeps the vector size from going negative; a count of zero or less returns an empty
    // list before any search.
    std::vector<int> indices(std::size_t(std::max(count, 0)));
    bool found = false;
    if (count <= 0 || !catalogue->FindPreviousSeasons(FirstYear, TLanguage::AnsiToWide(Country),
                                                      LeagueName, found, count, indices.data()))
        return files;
    // Only the last "scanned" of the found indices are kept. Example: count 5 and 3 past seasons
    // give n = 2, 3, 4, so indices[2..4].
    const int scanned = std::min(count, Settings().GetPastSeasons());
    for (int n = count - scanned; n < count; ++n) {
        files.push_back(catalogue->GetEntryPath(indices[std::size_t(n)]));
    }
    return files;
}

void TProchainesJournees::UpdatePopupChecks() {
    if (THMIPopupMenu* popup = PopupMenu()) {
        popup->SetChecked(MatchesPage, page_ == MatchesPage);
        popup->SetChecked(PreviousResultsPage, page_ == PreviousResultsPage);
    }
}

QString TProchainesJournees::Text(int id) const {
    return Language().GetString(id);
}

QString TProchainesJournees::Team(int team) const {
    return TeamName(team);
}

QString TProchainesJournees::Place(int team, bool withSpaces) const {
    const int place = next_.PlaceOf(team);
    // The place is zero-padded to two digits: place 7 gives "(07)", then " (07) " with spaces or "
    // (07)" without.
    const QString text = QStringLiteral("(%1)").arg(place, 2, 10, QLatin1Char('0'));
    return withSpaces ? QLatin1Char(' ') + text + QLatin1Char(' ') : QLatin1Char(' ') + text;
}

bool TProchainesJournees::ReturnMatchday(int number, int days) const {
    // A matchday counts as a return one once it passes half the days, using integer division. With
    // 38 days, 19 is outward and 20 is return; with 37 days, 18 is outward and 19 is return.
    return days / 2 < number;
}

bool TProchainesJournees::ShowsFirstLegs(const TNextMatchdays::Matchday& matchday) const {
    return ReturnMatchday(matchday.number, next_.Days()) && matchday.firstLegs &&
           next_.IsHomeAndAway();
}

QString TProchainesJournees::Heading(const TNextMatchdays::Matchday& matchday,
                                     bool previousResults) const {
    QString heading = formatWideText(Text(matchdayHeadingText), {MatchdayOrdinal(matchday.number)});
    int days = next_.Days();
    if (previousResults) {
        // The previous-results page splits outward and return by CalendarDays instead of Days, and
        // appends the date of the matchday's first game.
        days = next_.CalendarDays();
        if (!matchday.games.empty()) {
            const QDate date = matchday.games.front().date;
            heading += QStringLiteral(" - ") + Language().StringDate(std::uint8_t(date.day()),
                                                                     std::uint8_t(date.month()),
                                                                     date.year(), false, true);
        }
    }
    if (next_.IsHomeAndAway())
        heading += Text(ReturnMatchday(matchday.number, days) ? returnText : outwardText);
    return heading;
}

QString TProchainesJournees::ExemptEntries(const TNextMatchdays::Matchday& matchday) const {
    QStringList entries;
    for (std::size_t position : next_.DateOrder(matchday)) {
        const TNextMatchdays::Game& game = matchday.games[position];
        // Invalid team numbers and listed games are skipped. The remaining games name the opponent
        // plus a withdrawal or expulsion text for the team out; the away side is assumed excluded
        // when no other test matches.
        if (game.home < 1 || game.away < 1 || next_.IsListed(game))
            continue;
        if (next_.IsOut(game.home))
            entries << Team(game.away) + formatWideText(Text(withdrawalText), {Team(game.home)});
        else if (next_.IsOut(game.away))
            entries << Team(game.home) + formatWideText(Text(withdrawalText), {Team(game.away)});
        else if (next_.IsExcluded(game.home))
            entries << Team(game.away) + formatWideText(Text(expelledText), {Team(game.home)});
        else
            entries << Team(game.home) + formatWideText(Text(expelledText), {Team(game.away)});
    }
    if (const int exempt = next_.ExemptTeam(matchday))
        entries << Team(exempt);
    return entries.join(QStringLiteral(", "));
}

QString TProchainesJournees::Titre_Fenetre() const {
    const int shown = int(next_.Matchdays().size());
    const bool previous = page_ == PreviousResultsPage;
    QString title;
    // Example: current_ 10 with one matchday shows ordinal 11, while three matchdays show "3" and
    // ordinal 10. Page 101 uses its own texts and gets previousTitleText prepended.
    if (current_ != 0 && shown == 1)
        title = formatWideText(Text(previous ? 20105 : nextMatchdayText),
                               {MatchdayOrdinal(current_ + 1)});
    else if (current_ != 0)
        title = formatWideText(Text(previous ? 20106 : nextMatchdaysText),
                               {QString::number(shown), MatchdayOrdinal(current_)});
    else if (shown == 1)
        title = Text(previous ? 20107 : firstMatchdayText);
    else
        title =
            formatWideText(Text(previous ? 20108 : firstMatchdaysText), {QString::number(shown)});
    if (previous)
        title.prepend(Text(previousTitleText));
    return title + LeagueSuffix();
}

TFormMDITmpl* CreateNextMatchdaysWindow(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TProchainesJournees(services);
    window->LoadLeagueInfo();
    window->SetPage(parameters.values[0]);
    int current = parameters.values[1];
    // A P2 outside 1..DayCount falls back to the last played matchday.
    if (current <= 0 || current > window->DayCount)
        current = window->LastPlayedDay;
    window->SetCurrentDay(current);
    int count = parameters.values[2];
    if (count <= 0)
        count = window->Settings().GetNumber(daysCountNumber);
    // A count of zero or less comes from settings number 2; the result is clamped, so 250 becomes
    // 100.
    window->SetDaysCount(std::clamp(count, 0, 100));
    return window;
}
