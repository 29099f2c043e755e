// The import of one LigaManager '98 file into a new or an older league.
#include "DottedDate.h"
#include "LeagueConvert.h"
#include "LeagueName.h"
#include "Lm98Keys.h"
#include "NameProposal.h"
#include "PluginDescription.h"

#include "CodePage.h"
#include "IniFile.h"

#include <algorithm>
#include <vector>

namespace ligamanager98 {

namespace {

constexpr int calendarErrorText = 63605;
constexpr int playsTwiceText = 63606;
constexpr int playsNoGameText = 63607;

// What a league file can hold: team and matchday numbers, points and zone
// sizes are bytes, goals signed bytes.
constexpr int byteLimit = 255;
constexpr int goalLimit = 127;
constexpr int noScore = -1;

// The largest file the format holds: its options, 255 team names and short
// names, and 255 rounds of 255 games with their dates, teams, goals and
// notes; a text line holds a key and up to 255 characters.
constexpr qint64 textLine = 272;
constexpr qint64 numberLine = 16;
constexpr qint64 largestFile = (64 + 2 * byteLimit) * textLine +
                               byteLimit * (2 * textLine + byteLimit * (textLine + 4 * numberLine));

int toByte(int value) {
    return std::clamp(value, 0, byteLimit);
}

// One foreign file read into one league.
class FileImport {
public:
    FileImport(const QString& fileName, plugin::TDataInterface& data)
        : file_(fileName), data_(data) {}

    // The file's size facts; false for a file that cannot be a league.
    bool ReadOptions() {
        if (file_.readString(keys::options, keys::title).isEmpty())
            return false;
        teams_ = file_.readInteger(keys::options, keys::teamCount, 0);
        matches_ = file_.readInteger(keys::options, keys::matches, 0);
        if (matches_ == 0)
            matches_ = teams_ / 2;
        rounds_ = file_.readInteger(keys::options, keys::rounds, 0);
        return teams_ >= 1 && rounds_ >= 1 && teams_ <= byteLimit && rounds_ <= byteLimit &&
               matches_ >= 1 && matches_ <= byteLimit;
    }

    QString Name() const { return file_.readString(keys::options, keys::name); }
    int teams() const { return teams_; }
    int rounds() const { return rounds_; }

    void WriteSettings(plugin::LeagueHandle league) {
        league_ = league;
        std::uint16_t secondYear = 0;
        data_.GetYear(league_, firstYear_, secondYear);
        const bool firstLeague = Option(keys::champion, 0) == 1;
        data_.SetFirstLeague(league_, firstLeague);
        const std::pair<int, const QString&> points[] = {{keys::win, keys::pointsForWin},
                                                         {keys::draw, keys::pointsForDraw},
                                                         {keys::loss, keys::pointsForLose}};
        const int defaults[] = {3, 1, 0};
        for (int i = 0; i < 3; ++i)
            for (const int venue : {keys::home, keys::away})
                data_.SetPoints(league_, std::uint8_t(points[i].first), std::uint8_t(venue),
                                std::uint8_t(toByte(Option(points[i].second, defaults[i]))));
        if (firstLeague) {
            SetZone(keys::championsLeagueZone,
                    Option(keys::champion, 0) + Option(keys::championsLeague, 0));
            SetZone(keys::uefaZone, Option(keys::uefaCup, 0));
        } else {
            SetZone(keys::promotionZone, Option(keys::uefaCup, 0));
        }
        SetZone(keys::relegationZone, Option(keys::relegation, 0));
        for (int team = 1; team <= teams_; ++team)
            data_.SetTeamName(
                league_, std::uint8_t(team),
                platform::toAnsi(file_.readString(keys::teams, QString::number(team))));
        const int favourite = Option(keys::favouriteTeam, 0);
        if (favourite >= 1 && favourite <= teams_)
            data_.SetLovedTeam(league_, std::uint8_t(favourite));
    }

    // The pairings and dates of every matchday with a date, up to the first
    // matchday where a team does not play exactly once; that one is told in
    // `fault` and ends the calendar.
    bool ReadCalendar(const std::function<QString(int day, const std::vector<int>&)>& fault,
                      QString& message) {
        for (int round = 1; round <= rounds_; ++round) {
            const QString section = keys::round(round);
            const TDottedDate date =
                ParseDottedDate(file_.readString(section, keys::firstDate), firstYear_);
            if (date.day <= 0 || date.month <= 0 || date.year <= 0)
                continue;
            std::vector<int> counts(std::size_t(teams_) + 1, 0);
            for (int game = 1; game <= matches_; ++game)
                for (const int team :
                     {Team(section, keys::homeTeam(game)), Team(section, keys::awayTeam(game))})
                    if (team >= 1 && team <= teams_)
                        ++counts[std::size_t(team)];
            if (std::any_of(counts.begin() + 1, counts.end(), [](int n) { return n != 1; })) {
                message = fault(round, counts);
                return false;
            }
            WriteRound(round);
            lastCalendarRound_ = round;
        }
        return true;
    }

    void WriteResults() {
        int lastPlayed = 0;
        for (int round = 1; round <= lastCalendarRound_; ++round)
            for (int game = 1; game <= matches_; ++game)
                if (Paired(round, game) && Score(round, game).first != noScore)
                    lastPlayed = round;
        for (int round = 1; round <= lastPlayed; ++round)
            for (int game = 1; game <= matches_; ++game)
                if (Paired(round, game)) {
                    const auto [home, away] = Score(round, game);
                    data_.SetFixtures(league_, std::int16_t(round), std::int16_t(game),
                                      std::int8_t(home), std::int8_t(away));
                }
    }

private:
    int Option(const QString& key, int fallback) const {
        return file_.readInteger(keys::options, key, fallback);
    }
    int Team(const QString& section, const QString& key) const {
        return file_.readInteger(section, key, 0);
    }
    void SetZone(int zone, int count) {
        data_.SetNumberTeamsQualification(league_, std::int16_t(zone),
                                          std::int16_t(std::clamp(count, 0, teams_)));
    }
    bool Paired(int round, int game) const {
        const QString section = keys::round(round);
        return Team(section, keys::homeTeam(game)) != 0 && Team(section, keys::awayTeam(game)) != 0;
    }
    // Both goals, or both -1 when either is missing or out of range.
    std::pair<int, int> Score(int round, int game) const {
        const QString section = keys::round(round);
        const int home = file_.readInteger(section, keys::homeGoals(game), noScore);
        const int away = file_.readInteger(section, keys::awayGoals(game), noScore);
        const auto valid = [](int goals) { return goals >= 0 && goals <= goalLimit; };
        if (!valid(home) || !valid(away))
            return {noScore, noScore};
        return {home, away};
    }

    void WriteRound(int round) {
        const QString section = keys::round(round);
        const TDottedDate roundDate =
            ParseDottedDate(file_.readString(section, keys::secondDate), firstYear_);
        for (int game = 1; game <= matches_; ++game) {
            const QString note = file_.readString(section, keys::note(game));
            const bool calledOff = note == keys::calledOff;
            if (!Paired(round, game) && !calledOff)
                continue;
            // The export notes the date of a game played on another day.
            const TDottedDate date =
                IsDottedDate(note) ? ParseDottedDate(note, firstYear_) : roundDate;
            data_.SetCalendarMatch(league_, std::int16_t(round), std::int16_t(game),
                                   std::uint8_t(toByte(Team(section, keys::homeTeam(game)))),
                                   std::uint8_t(toByte(Team(section, keys::awayTeam(game)))));
            data_.SetMatchDay(league_, std::int16_t(round), std::int16_t(game),
                              std::uint16_t(toByte(date.day)), std::uint16_t(toByte(date.month)),
                              std::uint16_t(std::clamp(date.year, 0, 65535)));
        }
    }

    const platform::IniFile file_;
    plugin::TDataInterface& data_;
    plugin::LeagueHandle league_ = 0;
    int teams_ = 0;
    int matches_ = 0;
    int rounds_ = 0;
    std::uint16_t firstYear_ = 0;
    int lastCalendarRound_ = 0;
};

} // namespace

bool TLeagueConvert::Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                            const std::string& dataFolder) {
    if (!FitsItsFormat(foreignFileName, largestFile))
        return false;
    FileImport file(foreignFileName, data());
    if (!file.ReadOptions())
        return false;
    plugin::TOpenedLeague league(data());
    std::string target;
    if (!FindTargetLeague(foreignFileName, foreignFileTime, dataFolder, league, target))
        return false;
    if (!league.handle) {
        const QString name = file.Name();
        plugin::TLeagueNameValues values = ProposeLeagueName(name);
        if (!plugin::TFormLeagueName::Execute(description(), langMgr(),
                                              name.isEmpty() ? foreignFileName : name, values))
            return Cancel();
        if (values.country.empty() || values.league.empty() || values.firstYear == 0 ||
            values.secondYear == 0)
            return false;
        std::string created = target;
        data().CreateDataFile(values.country, values.league, values.firstYear, values.secondYear,
                              std::uint8_t(file.teams()), std::uint8_t(file.rounds()),
                              league.handle, created);
        if (!league.handle)
            return false;
    }

    file.WriteSettings(league.handle);
    QString fault;
    const bool calendar = file.ReadCalendar(
        [this](int round, const std::vector<int>& counts) {
            QString message = Text(calendarErrorText, {round});
            for (std::size_t team = 1; team < counts.size(); ++team) {
                const int n = int(team);
                if (counts[team] > 1)
                    message += QStringLiteral("\n") + Text(playsTwiceText, {n, counts[team]});
                else if (counts[team] == 0)
                    message += QStringLiteral("\n") + Text(playsNoGameText, {n});
            }
            return message;
        },
        fault);
    if (!calendar)
        ShowError(fault);
    file.WriteResults();
    return data().SaveFile(league.handle) && calendar;
}

} // namespace ligamanager98
