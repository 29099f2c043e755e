// The import of one LigaManager '98 file into a new or an older league.
#include "CodePage.h"
#include "DottedDate.h"
#include "LeagueConvert.h"
#include "LeagueName.h"
#include "Lm98File.h"
#include "Lm98Keys.h"
#include "NameProposal.h"
#include "PluginDescription.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ligamanager98 {

namespace {

constexpr int calendarOfFileText = 63561;
constexpr int calendarErrorText = 63605;
constexpr int playsTwiceText = 63606;
constexpr int playsNoGameText = 63607;
constexpr int theDateText = 64406;

// The largest file the format holds: its options, 255 team names and short
// names, and 255 rounds of 255 games with their dates, teams, goals and
// notes; a text line holds a key and up to 255 characters.
constexpr qint64 textLine = 272;
constexpr qint64 numberLine = 16;
constexpr qint64 largestFile = (64 + 2 * byteLimit) * textLine +
                               byteLimit * (2 * textLine + byteLimit * (textLine + 4 * numberLine));

constexpr int lastMonth = 12;

int toByte(int value) {
    return std::clamp(value, 0, byteLimit);
}

// Writes a file that passed its checks into a new or an older league.
class LeagueWriter {
public:
    LeagueWriter(const TLm98File& file, const std::vector<std::string>& teamNames,
                 plugin::TDataInterface& data, plugin::LeagueHandle league)
        : file_(file), teamNames_(teamNames), data_(data), league_(league) {
        std::uint16_t secondYear = 0;
        data_.GetYear(league_, firstYear_, secondYear);
    }

    void WriteSettings() {
        const bool firstLeague = file_.champion == 1;
        data_.SetFirstLeague(league_, firstLeague);
        const int results[] = {keys::win, keys::draw, keys::loss};
        for (std::size_t i = 0; i < file_.points.size(); ++i)
            for (const int venue : {keys::home, keys::away})
                data_.SetPoints(league_, std::uint8_t(results[i]), std::uint8_t(venue),
                                std::uint8_t(toByte(file_.points[i])));
        if (firstLeague) {
            SetZone(keys::championsLeagueZone, file_.champion + file_.championsLeague);
            SetZone(keys::uefaZone, file_.uefaCup);
        } else {
            SetZone(keys::promotionZone, file_.uefaCup);
        }
        SetZone(keys::relegationZone, file_.relegation);
        for (int team = 1; team <= file_.teams; ++team)
            data_.SetTeamName(league_, std::uint8_t(team), teamNames_[std::size_t(team - 1)]);
        if (file_.favourite >= 1 && file_.favourite <= file_.teams)
            data_.SetLovedTeam(league_, std::uint8_t(file_.favourite));
    }

    // The pairings and dates of every taken round. A league holds of a date
    // its day and month, the year following from the month of the season's
    // first game: where that game holds no date, it is given that month
    // alone (the earliest month of the first year the file dates), which
    // leaves it without a date.
    void WriteCalendar() {
        for (std::size_t r = 0; r < file_.rounds.size(); ++r)
            if (file_.rounds[r].taken)
                WriteRound(int(r) + 1, file_.rounds[r]);
        if (!firstGameDated_ && firstYearMonth_ <= lastMonth)
            data_.SetMatchDay(league_, 1, 1, 0, std::uint16_t(firstYearMonth_), firstYear_);
    }

    // The results up to the last round played that the calendar reaches.
    void WriteResults() {
        const int lastPlayed = LastPlayedRound(file_);
        for (int r = 1; r <= lastPlayed; ++r) {
            const std::vector<TGameRow>& games = file_.rounds[std::size_t(r - 1)].games;
            for (std::size_t g = 0; g < games.size(); ++g)
                if (games[g].paired()) {
                    const auto [home, away] = games[g].score();
                    data_.SetFixtures(league_, std::int16_t(r), std::int16_t(g + 1),
                                      std::int8_t(home), std::int8_t(away));
                }
        }
    }

private:
    void SetZone(int zone, int count) {
        data_.SetNumberTeamsQualification(league_, std::int16_t(zone),
                                          std::int16_t(std::clamp(count, 0, file_.teams)));
    }

    void WriteRound(int r, const TRound& round) {
        const TDottedDate roundDate = ParseDottedDate(round.secondDate, firstYear_);
        for (std::size_t g = 0; g < round.games.size(); ++g) {
            const TGameRow& game = round.games[g];
            if (!game.paired() && game.note != keys::calledOff)
                continue;
            const auto slot = std::int16_t(g + 1);
            data_.SetCalendarMatch(league_, std::int16_t(r), slot, std::uint8_t(toByte(game.home)),
                                   std::uint8_t(toByte(game.away)));
            // The export notes the date of a game played on another day; a
            // date the file does not prove is none.
            const TDottedDate date = game.dateUnproven ? TDottedDate{}
                                     : IsDottedDate(game.note)
                                         ? ParseDottedDate(game.note, firstYear_)
                                         : roundDate;
            data_.SetMatchDay(league_, std::int16_t(r), slot, std::uint16_t(toByte(date.day)),
                              std::uint16_t(toByte(date.month)),
                              std::uint16_t(std::clamp(date.year, 0, 65535)));
            if (game.dateUnproven)
                continue;
            firstGameDated_ = firstGameDated_ || (r == 1 && g == 0);
            if (date.year == firstYear_ && date.month >= 1)
                firstYearMonth_ = std::min(firstYearMonth_, date.month);
        }
    }

    const TLm98File& file_;
    const std::vector<std::string>& teamNames_;
    plugin::TDataInterface& data_;
    const plugin::LeagueHandle league_;
    std::uint16_t firstYear_ = 0;
    bool firstGameDated_ = false;
    int firstYearMonth_ = lastMonth + 1;
};

} // namespace

bool TLeagueConvert::Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                            const std::string& dataFolder) {
    if (!FitsItsFormat(foreignFileName, largestFile))
        return false;
    const std::optional<TLm98File> file = ReadLm98File(foreignFileName);
    if (!file)
        return false;
    // A file whose calendar cannot be built is refused whole: a league made
    // or updated from part of it would pass for the whole.
    if (const std::optional<TCalendarFault> fault = FindCalendarFault(*file))
        return Refuse(CalendarFaultText(foreignFileName, *fault));
    const std::vector<std::string> teamNames = HeldTeamNames(file->teamNames);
    if (TextsRefused())
        return false;
    // An existing league of the file's name is updated only when it is the
    // league the file names itself: the one whose export writes that Name.
    // The proposal cannot tell, for it splits a country of two words.
    plugin::TLeagueNameValues values = ProposeLeagueName(file->name);
    plugin::TTargetLeague target(data());
    const auto namedByTheFile = [&file](const plugin::TLeagueNameValues& held) {
        return LeagueNameText(held).trimmed() == platform::fromAnsi(file->name.toStdString());
    };
    if (!FindTargetLeague(foreignFileName, foreignFileTime, dataFolder, values, namedByTheFile,
                          target))
        return false;
    plugin::LeagueHandle& league = target.league.handle;
    if (league) {
        EmptyGames(league);
    } else {
        if (!AskLeagueName(file->name.isEmpty() ? foreignFileName
                                                : platform::fromAnsi(file->name.toStdString()),
                           values))
            return Cancel();
        if (TextsRefused())
            return false;
        if (values.country.empty() || values.league.empty() || values.firstYear == 0 ||
            values.secondYear == 0)
            return false;
        std::string created = target.name;
        data().CreateDataFile(values.country, values.league, values.firstYear, values.secondYear,
                              std::uint8_t(file->teams), std::uint8_t(file->rounds.size()), league,
                              created);
        if (!league)
            return RefuseUncreated(target);
    }

    LeagueWriter writer(*file, teamNames, data(), league);
    writer.WriteSettings();
    writer.WriteCalendar();
    writer.WriteResults();
    for (std::size_t r = 0; r < file->rounds.size(); ++r)
        for (std::size_t g = 0; g < file->rounds[r].games.size(); ++g)
            if (file->rounds[r].taken && file->rounds[r].games[g].dateUnproven) {
                NameValuesLeftOut(int(r) + 1, int(g) + 1, Text(theDateText));
                DateLeftOut(int(r) + 1, int(g) + 1);
            }
    // A result the file holds but does not prove leaves an update the older
    // copy's game.
    for (int r = 1; r <= LastPlayedRound(*file); ++r) {
        const TRound& round = file->rounds[std::size_t(r - 1)];
        for (std::size_t g = 0; g < round.games.size(); ++g)
            if (round.taken && round.games[g].paired() && round.games[g].holdsResult(true) &&
                round.games[g].score().first == noScore)
                RecordDamaged(r, int(g) + 1);
    }
    const auto [games, results] = HeldGamesAndResults(*file);
    if (!CountSkipped(league, games, results))
        return false;
    for (std::size_t r = 0; r < file->rounds.size(); ++r)
        if (file->rounds[r].unread)
            CountUnreadMatchday(int(r) + 1);
    return SaveTargetLeague(target);
}

// The cause of a refused calendar: its file, its round, then a line for each
// team that does not play exactly once.
QString TLeagueConvert::CalendarFaultText(const QString& foreignFileName,
                                          const TCalendarFault& fault) const {
    QString message = Text(calendarOfFileText, {foreignFileName}) + u'\n' +
                      Text(calendarErrorText, {fault.round});
    for (std::size_t team = 1; team < fault.counts.size(); ++team) {
        const int n = int(team);
        if (fault.counts[team] > 1)
            message += u'\n' + Text(playsTwiceText, {n, fault.counts[team]});
        else if (fault.counts[team] == 0)
            message += u'\n' + Text(playsNoGameText, {n});
    }
    return message;
}

} // namespace ligamanager98
