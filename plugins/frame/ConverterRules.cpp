// What breaks the rules every league keeps is never taken from a foreign
// file: the league an import filled is held to them before it is saved. A
// side the league's own rule proves is taken, and a game left out that
// would hide more results than its own is asked about first.
#include "Converter.h"

#include "CodePage.h"
#include "HiddenResults.h"
#include "LangMgr.h"
#include "LeagueBreaches.h"
#include "MessageForm.h"
#include "ProvenSides.h"

namespace plugin {

namespace {

// The games and results left out for breaking the rules every league keeps.
constexpr int gamesWithResultsText = 63937;
constexpr int gamesWithoutResultsText = 64480;
constexpr int resultsText = 63938;
constexpr int provenText = 63800;
constexpr int readText = 63806;
constexpr int keptWithoutResultText = 63924;
constexpr int valuesLeftOutText = 64400;
constexpr int gameValuesLeftOutText = 64405;
constexpr int gamesLeftOutText = 64443;
constexpr std::uint16_t highestScoreLimit = 1;

leaguerules::LeagueView viewOf(TDataInterface& data, LeagueHandle league) {
    leaguerules::LeagueView view;
    view.teams = data.GetNumberTeams(league);
    view.days = data.GetNumberDays(league);
    view.games = data.GetNumberGames(league);
    view.highestScore = data.GetUpperLimit(highestScoreLimit);
    view.calendar = [&data, league](int day, int game) {
        std::uint8_t home = 0, away = 0;
        data.GetCalendarMatch(league, std::int16_t(day), std::int16_t(game), home, away);
        return std::pair<int, int>(home, away);
    };
    // The library keeps goals as bytes, 255 standing for none.
    view.result = [&data, league](int day, int game) -> std::optional<std::pair<int, int>> {
        std::int8_t home = -1, away = -1;
        data.GetFixtures(league, std::int16_t(day), std::int16_t(game), home, away);
        if (home == -1 || away == -1)
            return std::nullopt;
        return std::pair<int, int>(std::uint8_t(home), std::uint8_t(away));
    };
    view.teamName = [&data, league](int team) {
        return platform::fromAnsi(data.GetTeamName(league, std::uint8_t(team)));
    };
    return view;
}

// Lines of the box that ends an import: a heading with the frame's lines
// under it, then those the converter named.
QString boxLines(const QString& frameLines, const QStringList& named) {
    return u'\n' + (QStringList{frameLines} + named).join(u'\n');
}

// The last matchday up to `lastDay` where a game has a result; 0 for none.
int lastDayWithResult(const leaguerules::LeagueView& view, int lastDay) {
    for (int day = lastDay; day >= 1; --day)
        for (int game = 1; game <= view.games; ++game)
            if (view.result(day, game))
                return day;
    return 0;
}

} // namespace

bool TConverter::LeaveOutGame(LeagueHandle league, int matchday, int game, int lastDay) {
    const auto day = std::int16_t(matchday);
    const auto slot = std::int16_t(game);
    data_.SetCalendarMatch(league, day, slot, 0, 0);
    data_.SetMatchDay(league, day, slot, 0, 0, 0);
    return LeaveOutResult(league, matchday, game, lastDay);
}

bool TConverter::LeaveOutResult(LeagueHandle league, int matchday, int game, int lastDay) {
    // Past the last played matchday a game holds no result to clear, and
    // setting one, or clearing its events, would make its matchday played.
    if (matchday > lastDay)
        return false;
    data_.SetFixtures(league, std::int16_t(matchday), std::int16_t(game), -1, -1);
    return LeaveOutEvents(league, matchday, game);
}

void TConverter::UnreadSide(int matchday, int game, bool home, const QByteArray& asRead) {
    unreadSides_.push_back({matchday, game, home, platform::fromAnsi(asRead.toStdString())});
}

std::vector<leaguerules::ProvenSide> TConverter::ProvenSides(LeagueHandle league) {
    return leaguerules::ProveSides(viewOf(data_, league), unreadSides_);
}

void TConverter::NameTaken(const QString& line) {
    takenLines_ << line;
}

void TConverter::NameRead(const QString& line) {
    readLines_ << line;
}

void TConverter::NameResultLeftOut(const QString& line) {
    resultLeftOutLines_ << line;
}

void TConverter::NameValuesLeftOut(int matchday, int game, const QString& values) {
    valuesLeftOut_.push_back({matchday, game, values});
}

void TConverter::NameGamesWithValuesLeftOut(const leaguerules::LeagueView& view) {
    QStringList lines;
    for (const ValuesLeftOut& named : valuesLeftOut_) {
        const auto [home, away] = view.calendar(named.matchday, named.game);
        if (home != 0 && away != 0)
            lines << Text(gameValuesLeftOutText, {named.matchday, named.game},
                          {view.teamName(home), view.teamName(away), named.values});
    }
    if (!lines.isEmpty())
        breachLines_ << boxLines(Text(valuesLeftOutText), lines);
}

void TConverter::NameGamesLeftOut(const QString& line) {
    gamesLeftOutLines_ << line;
}

void TConverter::HoldToRules(LeagueHandle league) {
    const leaguerules::LeagueView view = viewOf(data_, league);
    const int lastDay = data_.GetLastDay(league);
    const int lastResult = lastDayWithResult(view, lastDay);
    NameEventsLeftOut(TakeProvenSides(league, view, lastDay) +
                      LeaveOutBreaches(league, view, lastDay));
    NameGamesWithValuesLeftOut(view);
    // A result left out that alone made its matchday the last one played
    // takes the matchdays it made played with it.
    if (lastResult == lastDay) {
        const int played = lastDayWithResult(view, lastDay);
        if (played < lastDay)
            data_.SetLastDay(league, std::uint8_t(played));
    }
}

int TConverter::TakeProvenSides(LeagueHandle league, const leaguerules::LeagueView& view,
                                int lastDay) {
    const std::vector<leaguerules::ProvenSide> proven = leaguerules::ProveSides(view, unreadSides_);
    const std::vector<leaguerules::LeftOutGame> unproven =
        leaguerules::GamesLeftOut(view, unreadSides_, proven);
    leftOutGames_.insert(leftOutGames_.end(), unproven.begin(), unproven.end());
    // A game with a side nothing proves is left out whole.
    int withEvents = 0;
    for (const leaguerules::UnreadSide& side : unreadSides_)
        if (!leaguerules::ProvenFor(proven, side) &&
            LeaveOutGame(league, side.day, side.game, lastDay))
            ++withEvents;
    for (const leaguerules::ProvenSide& taken : proven) {
        const leaguerules::UnreadSide& side = taken.side;
        const auto day = std::int16_t(side.day);
        const auto game = std::int16_t(side.game);
        std::uint8_t home = 0, away = 0;
        data_.GetCalendarMatch(league, day, game, home, away);
        (side.home ? home : away) = std::uint8_t(taken.team);
        data_.SetCalendarMatch(league, day, game, home, away);
    }
    if (!proven.empty() || !takenLines_.isEmpty())
        breachLines_ << boxLines(
            proven.empty() ? Text(provenText)
                           : leaguerules::ProvenSidesText(langMgr_, proven, view, importedFile_),
            takenLines_);
    if (!readLines_.isEmpty())
        breachLines_ << boxLines(Text(readText), readLines_);
    return withEvents;
}

bool TConverter::HiddenResultsAccepted(LeagueHandle league) {
    const leaguerules::HiddenResults hidden = leaguerules::FindHiddenResults(
        viewOf(data_, league), data_.CheckCalendar(league), data_.GetLastDay(league));
    if (hidden.results == 0)
        return true;
    // Yes hides results: Enter answers No, which writes nothing.
    if (ShowMessageForm(
            langMgr_,
            leaguerules::HiddenResultsQuestion(langMgr_, hidden, importedFile_, leftOutGames_),
            mtConfirmation, MessageButton::Yes | MessageButton::No, 0,
            MessageButton::No) != ModalResult::Yes)
        return false;
    hiddenResults_ = hidden.results;
    hiddenFrom_ = hidden.fromDay;
    return true;
}

int TConverter::LeaveOutBreaches(LeagueHandle league, const leaguerules::LeagueView& view,
                                 int lastDay) {
    const std::vector<leaguerules::Breach> breaches = leaguerules::FindBreaches(view);
    // The games and results a converter left out as its file tells them two
    // ways: counted among those that could not be read, each named.
    if (!gamesLeftOutLines_.isEmpty())
        breachLines_ << boxLines(Text(gamesLeftOutText), gamesLeftOutLines_);
    if (!resultLeftOutLines_.isEmpty())
        breachLines_ << boxLines(Text(keptWithoutResultText), resultLeftOutLines_);
    if (breaches.empty())
        return 0;
    const std::vector<leaguerules::LeftOutGame> games = leaguerules::GamesLeftOut(view, breaches);
    leftOutGames_.insert(leftOutGames_.end(), games.begin(), games.end());
    // Each game is named once, under the rule it breaks and what leaving it
    // out cost: the game with its result, the game alone, or its result
    // alone; the count heads the games it counts.
    std::vector<leaguerules::Breach> withResults, withoutResults, results;
    for (const leaguerules::Breach& breach : breaches)
        (breach.kind == leaguerules::BreachKind::ScoreBeyondLimit ? results
         : view.result(breach.day, breach.game)                   ? withResults
                                                                  : withoutResults)
            .push_back(breach);
    ruleGames_ += int(withResults.size() + withoutResults.size());
    ruleResults_ += int(withResults.size() + results.size());
    const auto name = [&](const std::vector<leaguerules::Breach>& named, const QString& heading) {
        if (!named.empty())
            breachLines_ << u'\n' + leaguerules::BreachText(langMgr_, heading, named, view,
                                                            importedFile_);
    };
    name(withResults, Text(gamesWithResultsText, {int(withResults.size())}, {importedFile_}));
    name(withoutResults,
         Text(gamesWithoutResultsText, {int(withoutResults.size())}, {importedFile_}));
    name(results, Text(resultsText, {view.highestScore, int(results.size())}, {importedFile_}));
    int withEvents = 0;
    for (const leaguerules::Breach& breach : breaches) {
        const bool eventsLeftOut = breach.kind != leaguerules::BreachKind::ScoreBeyondLimit
                                       ? LeaveOutGame(league, breach.day, breach.game, lastDay)
                                       : LeaveOutResult(league, breach.day, breach.game, lastDay);
        withEvents += eventsLeftOut ? 1 : 0;
    }
    return withEvents;
}

} // namespace plugin
