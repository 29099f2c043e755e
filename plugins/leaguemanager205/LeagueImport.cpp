// The import of one League Manager 2.05 league file and its team files.
#include "GameRecords.h"
#include "LeagueConvert.h"
#include "LeagueManagerText.h"
#include "TeamFile.h"

#include "LeagueName.h"
#include "PluginDescription.h"

#include "CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace leaguemanager205 {

namespace {

constexpr long long byteLimit = 255;
constexpr long long goalLimit = 127;
constexpr int ordinaryGoal = 255;
constexpr int penaltyGoal = 1;
constexpr const char* formatVersion = "2.05";
// A team whose name its file does not give is named by its number.
constexpr int teamNumberText = 14100;
// The values of a game kept that its file does not prove, named in the box
// that ends the import.
constexpr int dateText = 64406;
constexpr int crowdText = 64407;
constexpr int scorerText = 64408;
constexpr int scorersText = 64409;
constexpr int minuteText = 64410;
constexpr int minutesText = 64411;
constexpr int unknownScorersText = 64412;
// The league's values that a file may not prove: the points of a home win,
// draw and defeat, then away, and its Champions League places.
constexpr std::array<int, 6> pointsTexts = {64427, 64428, 64429, 64430, 64431, 64432};
constexpr int championsLeagueText = 64433;

// The largest files the format holds, lines ended by CR LF: a text line of
// up to 255 characters between its quotation marks, a number of up to 6
// digits. A league file has its head for 255 teams and 255 matchdays of
// 127 games, each game with its date, 17 numbers and the lines of 40 goals
// and 15 cards a side; a team file its head and 35 player slots.
constexpr qint64 textLine = 259;
constexpr qint64 numberLine = 8;
constexpr qint64 largestGame = textLine + (17 + 2 * (2 * 40 + 15)) * numberLine;
constexpr qint64 largestLeagueFile =
    (3 + byteLimit + 10) * textLine + byteLimit * (textLine + byteLimit / 2 * largestGame);
constexpr qint64 largestTeamFile = (5 + 35 * 5) * textLine;

// A goal as its record proves it: a scorer the record does not prove
// leaves the goal out; a minute it does not prove leaves the goal without.
struct Goal {
    std::optional<int> player;
    std::optional<int> minute;
    int kind;
};

struct Game {
    // The date line, nothing where a damaged record does not prove it.
    std::optional<std::string> date;
    int home = 0;
    int away = 0;
    int homeGoals = -1;
    int awayGoals = -1;
    std::optional<std::int32_t> crowd = 0;
    std::array<std::vector<Goal>, 2> goals; // home side, away side
    // A damaged record may hold more goals than it proves, their number
    // unknown.
    bool moreGoals = false;
    // The flags said played; its result may still be unread.
    bool played = false;
    // The team lines as the file holds them.
    std::array<QByteArray, 2> sideAsRead;
};

// A line of a damaged record as it reads up to a line end the damage left
// in it.
QByteArray lineAsRead(const QByteArray& line) {
    const qsizetype end = line.indexOf('\r');
    return end < 0 ? line : line.first(end);
}

// A game's own date line: the matchday's for an empty one.
std::optional<std::string> gameDate(const std::string& line,
                                    const std::optional<std::string>& dayDate) {
    return line.size() <= 2 ? dayDate : std::optional(line.substr(0, 255));
}

// A crowd as the league keeps it, whole; the league file holds 32 bits.
std::int32_t crowdOf(long long crowd) {
    return std::int32_t(
        std::clamp(crowd, 0LL, (long long)std::numeric_limits<std::int32_t>::max()));
}

// A played game's result from its goal lines on: score, date, crowd, the
// ten counts and the events; false for a value past what the format holds.
bool readResult(TTextReader& lines, Game& game, const std::optional<std::string>& dayDate) {
    game.played = true;
    const long long homeGoals = lines.Number();
    const long long awayGoals = lines.Number();
    if (homeGoals < 0 || awayGoals < 0 || homeGoals > goalLimit || awayGoals > goalLimit)
        return false;
    game.homeGoals = int(homeGoals);
    game.awayGoals = int(awayGoals);
    game.date = gameDate(lines.Line(), dayDate);
    game.crowd = crowdOf(lines.Number());
    std::array<long long, 10> counts{};
    for (long long& count : counts) {
        count = lines.Number();
        if (count < 0 || count > goalLimit)
            return false;
    }
    // Ordinary then penalty goals of each side, two lines each; own goals
    // and cards one line each, read and dropped.
    for (int list = 0; list < 4; ++list)
        for (long long n = 0; n < counts[std::size_t(list)]; ++n) {
            const int player = int(std::clamp(lines.Number(), 0LL, byteLimit));
            const int minute = int(std::clamp(lines.Number(), 0LL, byteLimit));
            game.goals[std::size_t(list % 2)].push_back(
                {player, minute, list < 2 ? ordinaryGoal : penaltyGoal});
        }
    for (std::size_t list = 4; list < counts.size(); ++list)
        lines.Skip(int(counts[list]));
    return true;
}

// The date a game's date line gives: nothing for one that does not read as
// a date, nor for one a damaged record does not prove; an empty one is the
// format's date of none.
std::optional<TLeagueManagerDate> dateOf(const std::optional<std::string>& line, int firstYear) {
    if (!line)
        return std::nullopt;
    if (WithoutQuotationMarks(*line).empty())
        return ParseLeagueManagerDate(*line, firstYear);
    return ReadLeagueManagerDate(*line, firstYear);
}

// The country, league and years of a title line "Italia Serie A 2001/2002"
// (quotation marks included).
plugin::TLeagueNameValues proposal(const std::string& line) {
    plugin::TLeagueNameValues values;
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space < 2)
        return values;
    values.country = line.substr(1, space - 1);
    const std::string rest = line.substr(space + 1);
    if (rest.size() <= 10)
        return values;
    values.league = rest.substr(0, rest.size() - 11);
    const QByteArray years = QByteArray::fromStdString(rest.substr(rest.size() - 10, 9));
    bool firstOk = false, secondOk = false;
    const uint first = years.left(4).toUInt(&firstOk);
    const uint second = years.mid(5, 4).toUInt(&secondOk);
    if (firstOk && secondOk && first <= 65535 && second <= 65535) {
        values.firstYear = std::uint16_t(first);
        values.secondYear = std::uint16_t(second);
    }
    return values;
}

// The team's texts as the league keeps them, through the one rule of
// imports; those its file `file` does not give are named, a name not read
// stored as `unnamed` in its place.
void TakeTexts(Team& team, int number, const QString& file, const QString& unnamed,
               TImportedTexts& texts) {
    using Kind = TImportedTexts::Kind;
    if (team.nameRead) {
        team.name = texts.TakeBytes({Kind::Team, number}, team.name);
    } else {
        team.name = texts.Take({Kind::Team, number}, unnamed);
        // What was stored is named as standing in for the name.
        texts.Replaced({Kind::Team, number});
        texts.Unread({Kind::Team, number}, file, platform::fromAnsi(team.name));
    }
    if (team.stadiumRead)
        team.stadium = texts.TakeBytes({Kind::Stadium, number}, team.stadium);
    else
        texts.Unread({Kind::Stadium, number}, file);
    for (Player& player : team.players)
        player.name = texts.TakeBytes({Kind::Player, number, player.slot}, player.name);
    for (const int slot : team.unreadSlots)
        texts.Unread({Kind::Player, number, slot}, file);
}

// The scorers of team `number`'s games whose players its file does not
// give, left out of `days`: how many of each game (by matchday and game,
// counted from 1) in `leftOut`. A scorer is his team's by the side he
// scores for.
void leaveOutUnreadScorers(std::vector<std::vector<Game>>& days, int number, const Team& team,
                           std::map<std::pair<int, int>, int>& leftOut) {
    if (team.unreadSlots.empty())
        return;
    const auto unread = [&team](const Goal& goal) {
        return std::find(team.unreadSlots.begin(), team.unreadSlots.end(), goal.player) !=
               team.unreadSlots.end();
    };
    for (std::size_t day = 0; day < days.size(); ++day)
        for (std::size_t slot = 0; slot < days[day].size(); ++slot) {
            Game& game = days[day][slot];
            for (std::size_t side = 0; side < 2; ++side)
                if ((side == 0 ? game.home : game.away) == number)
                    if (const auto count = std::erase_if(game.goals[side], unread); count > 0)
                        leftOut[{int(day) + 1, int(slot) + 1}] += int(count);
        }
}

// The lines of a league file's head after its team files: the points of
// the six results, the Champions League places, a line unused, the
// matchdays and the last one played.
constexpr std::size_t headLinesAfterTeams = 10;

// Whether the first matchday's date line stands where the head's count of
// teams puts it.
bool dateLineAfterHead(const std::vector<QByteArray>& lines) {
    bool ok = false;
    const long long teams = lines.size() > 2 ? lines[2].trimmed().toLongLong(&ok) : 0;
    if (!ok || teams < 1 || teams > byteLimit)
        return false;
    const std::size_t at = 3 + std::size_t(teams) + headLinesAfterTeams;
    return at < lines.size() && QuotedLine(lines[at]);
}

// The league file as read: its facts and games, or nothing for a file that
// cannot be a league.
class LeagueFile {
public:
    explicit LeagueFile(const QByteArray& bytes) : lines_(bytes) { MendJoinedHeadLine(); }

    bool ReadHead() {
        if (lines_.Line() != formatVersion)
            return false;
        title_ = lines_.Line();
        return true;
    }
    const std::string& title() const { return title_; }

    // The paths of the team files, in the folder of the league file; false
    // for a number of teams no league holds.
    bool ReadTeamFiles(const QString& folder) {
        const long long count = lines_.Number();
        if (count < 1 || count > byteLimit)
            return false;
        teamCount_ = int(count);
        for (int i = 1; i <= teamCount_; ++i) {
            const std::string line = lines_.Line();
            teamFiles_ << folder + platform::fromAnsi(line.size() < 3
                                                          ? std::string()
                                                          : line.substr(1, line.size() - 2));
        }
        return true;
    }
    const QStringList& teamFiles() const { return teamFiles_; }
    // The next team as its file gives it; its scorers whose players the
    // file does not give are left out, counted in `scorersLeftOut`.
    void AddTeam(const Team& team, std::map<std::pair<int, int>, int>& scorersLeftOut) {
        teams_.push_back(team);
        leaveOutUnreadScorers(days_, int(teams_.size()), team, scorersLeftOut);
    }

    bool ReadGames() {
        for (std::optional<long long>& value : points_)
            value = lines_.NumberRead();
        if (const std::optional<long long> places = lines_.NumberRead())
            championsLeague_ = int(std::clamp(*places, 0LL, (long long)teamCount_));
        lines_.Skip(1);
        const std::optional<long long> daysRead = lines_.NumberRead();
        lastDay_ = int(std::clamp(lines_.Number(), 0LL, byteLimit));
        // A count of matchdays that does not read is the matchday blocks'
        // own, where they read as sound records to the end of the file.
        const std::optional<TSoundMatchdays> blocks =
            daysRead ? std::nullopt : CountSoundMatchdays(Blocks(0), lines_.Position());
        const long long days = daysRead ? *daysRead : blocks ? blocks->matchdays : 0;
        if (days < 1 || days > byteLimit)
            return false;
        days_.assign(std::size_t(days), std::vector<Game>(std::size_t(teamCount_ / 2)));
        dayDates_.resize(std::size_t(days));
        // Each slot as read, and the games and results of the records read.
        std::vector<TSlotRead> read;
        TSlotCount records;
        const std::size_t firstDay = lines_.Position();
        const std::size_t allSlots = days_.size() * std::size_t(teamCount_ / 2);
        // A stop leaves what of the slots read so far stays to CountFile.
        if (ReadSlots(0, allSlots, &read, records))
            read.push_back({lines_.Position(), records});
        CountFile(firstDay, read, records);
        // The last played matchday is the one of the last game read played.
        for (std::size_t day = 0; day < days_.size(); ++day)
            for (const Game& game : days_[day])
                if (game.played)
                    lastDay_ = int(day) + 1;
        return true;
    }

    int teamCount() const { return teamCount_; }
    int dayCount() const { return int(days_.size()); }
    int lastDay() const { return lastDay_; }
    // The games, played or to play, and the results that the file holds
    // (before unreadFrom, when it gives a place).
    int gameCount() const { return fileCount_.games; }
    int resultCount() const { return fileCount_.results; }
    // The matchday and game from which the file went unread, when what it
    // holds there cannot be known.
    std::optional<std::pair<int, int>> unreadFrom() const { return unreadFrom_; }
    const std::vector<Team>& teams() const { return teams_; }
    const std::vector<std::vector<Game>>& days() const { return days_; }
    // The points of the six results and the Champions League places,
    // nothing for a line that does not read as a number.
    const std::array<std::optional<long long>, 6>& points() const { return points_; }
    std::optional<int> championsLeague() const { return championsLeague_; }
    // Whether the file ends before what its counts announce, its records
    // not found again to its end past a damaged one.
    bool overran() const { return lines_.Overran() && !foundAgain_; }

private:
    // A damaged line end that joined two lines of the head (its line feed
    // changed, its carriage return kept) puts each value after it a line
    // off, and the games with them: such a line is parted again where that
    // puts the first matchday's date line in its place, which it was not.
    void MendJoinedHeadLine() {
        const std::vector<QByteArray>& lines = lines_.Lines();
        if (dateLineAfterHead(lines))
            return;
        const std::size_t head =
            std::min(lines.size(), 3 + std::size_t(byteLimit) + headLinesAfterTeams);
        for (std::size_t at = 0; at < head; ++at)
            if (lines[at].contains('\r')) {
                TTextReader parted = lines_;
                parted.PartJoinedLine(at);
                if (dateLineAfterHead(parted.Lines())) {
                    lines_ = std::move(parted);
                    return;
                }
            }
    }

    // The matchday blocks of the file, `allSlots` game slots in all (0: as
    // many whole matchdays as run to the end).
    TMatchdayBlocks Blocks(int allSlots) const {
        return {lines_.Lines(), teamCount_, teamCount_ / 2, allSlots};
    }

    // The games and results of the file, once the reading of its games
    // ended at the last slot of `read` (at its flags when they stopped the
    // reading, or past the last slot), having read `records`. A sound file
    // is counted whole, with any matchdays after those its head announces.
    // In a damaged one, the records after each
    // damage are found again and read, and of the damaged record what reads.
    // When none are found, what the slots hold from
    // the first one not read as a sound record is not known (a season under
    // way leaves slots without game anywhere after its planned matchdays),
    // nor from the slots read as without game just before it, as their
    // flags are where the reading may have lost its place.
    void CountFile(std::size_t firstDay, const std::vector<TSlotRead>& read, TSlotCount records) {
        if (const std::optional<TSoundMatchdays> whole = CountSoundMatchdays(Blocks(0), firstDay)) {
            fileCount_ = whole->count;
            return;
        }
        const int slotCount = teamCount_ / 2;
        const int allSlots = int(days_.size()) * slotCount;
        if (const std::optional<TRecordsFound> found =
                FindRecordsAgain(Blocks(allSlots), firstDay)) {
            fileCount_ = found->count;
            foundAgain_ = true;
            ReadAround(found->damaged);
            return;
        }
        const std::size_t unsound = FirstUnsoundSlot(Blocks(allSlots), read);
        std::size_t firstUnread = unsound;
        while (firstUnread > 0 &&
               read[firstUnread - 1].before.games == read[firstUnread].before.games)
            --firstUnread;
        if (int(firstUnread) >= allSlots) {
            fileCount_ = records;
            return;
        }
        // What was read from there on may be lines of other values: none of
        // it is taken.
        fileCount_ = read[firstUnread].before;
        unreadFrom_ = std::pair{int(firstUnread) / slotCount + 1, int(firstUnread) % slotCount + 1};
        for (std::size_t slot = firstUnread; slot + 1 < read.size(); ++slot)
            days_[slot / std::size_t(slotCount)][slot % std::size_t(slotCount)] = Game();
    }

    // Slots `first` to `end` (0-based over all matchdays) from the line
    // being read, each noted in `read` when given, the games and results
    // counted in `records`; false when flags no record has, or a value past
    // what the format holds, stopped the reading.
    bool ReadSlots(std::size_t first, std::size_t end, std::vector<TSlotRead>* read,
                   TSlotCount& records) {
        const std::size_t slotCount = std::size_t(teamCount_ / 2);
        for (std::size_t slot = first; slot < end; ++slot) {
            const std::size_t day = slot / slotCount;
            const std::size_t dayStart = lines_.Position();
            if (slot % slotCount == 0)
                dayDates_[day] = lines_.Line().substr(0, 255);
            if (read)
                read->push_back({dayStart, records});
            const long long played = lines_.Number();
            const long long scheduled = lines_.Number();
            Game& game = days_[day][slot % slotCount];
            game = Game();
            game.date = dayDates_[day];
            if (played == 0 && scheduled == 0)
                continue;
            if (!(played == 1 && scheduled == 0) && !(played == 0 && scheduled == 1))
                return false;
            ++records.games;
            for (std::size_t side = 0; side < 2; ++side)
                TeamNumber(game, side, QByteArray::fromStdString(lines_.Line()));
            if (played == 1 && !readResult(lines_, game, dayDates_[day]))
                return false;
            records.results += game.played ? 1 : 0;
        }
        return true;
    }

    // Side `side` of `game` from its line. A number no team of the league
    // has makes no sound record: CountFile reads the slot again past the
    // damage, or leaves it unread.
    void TeamNumber(Game& game, std::size_t side, const QByteArray& line) {
        bool ok = false;
        const long long team = line.trimmed().toLongLong(&ok);
        (side == 0 ? game.home : game.away) = ok ? int(std::clamp(team, 0LL, byteLimit)) : 0;
        game.sideAsRead[side] = line;
    }

    // The slots of a damaged file whose records were found again: each
    // damaged one takes what of it reads, the others are read again from
    // where the records were found.
    void ReadAround(const std::vector<TDamagedRecord>& damaged) {
        const std::size_t slotCount = std::size_t(teamCount_ / 2);
        const std::size_t allSlots = days_.size() * slotCount;
        TSlotCount records;
        for (std::size_t i = 0; i < damaged.size(); ++i) {
            const TDamagedRecord& record = damaged[i];
            TakeDamaged(record);
            lines_.Seek(record.resume);
            const std::size_t next = i + 1 < damaged.size() ? damaged[i + 1].slot : allSlots;
            ReadSlots(record.slot + 1, next, nullptr, records);
        }
    }

    // What a damaged record proves: its teams, a side it does not prove
    // left as no team; of a played game, its result when it proves the
    // score, with the date, crowd, scorers and minutes it proves.
    void TakeDamaged(const TDamagedRecord& record) {
        const std::size_t slotCount = std::size_t(teamCount_ / 2);
        const std::size_t day = record.slot / slotCount;
        if (record.opensMatchday)
            dayDates_[day] = record.date
                                 ? std::optional(lineAsRead(*record.date).left(255).toStdString())
                                 : std::nullopt;
        Game& game = days_[day][record.slot % slotCount];
        game = Game();
        game.date = dayDates_[day];
        if (record.kind == TRecordKind::NoGame)
            return;
        for (std::size_t side = 0; side < 2; ++side)
            if (const std::optional<long long>& team = record.teams[side])
                TeamNumber(game, side, QByteArray::number(*team));
            else
                game.sideAsRead[side] = lineAsRead(record.sidesAsRead[side]);
        if (record.kind == TRecordKind::ToPlay)
            return;
        game.played = true;
        game.date = record.gameDate ? gameDate(record.gameDate->toStdString(), dayDates_[day])
                                    : std::nullopt;
        if (!record.score[0] || !record.score[1])
            return;
        game.homeGoals = int(*record.score[0]);
        game.awayGoals = int(*record.score[1]);
        game.crowd = record.crowd ? std::optional(crowdOf(*record.crowd)) : std::nullopt;
        const auto clamped = [](const std::optional<long long>& value) -> std::optional<int> {
            return value ? std::optional(int(std::clamp(*value, 0LL, byteLimit))) : std::nullopt;
        };
        for (std::size_t list = 0; list < record.goals.size(); ++list) {
            for (const TGoalRead& goal : record.goals[list].goals)
                game.goals[list % 2].push_back({clamped(goal.player), clamped(goal.minute),
                                                list < 2 ? ordinaryGoal : penaltyGoal});
            game.moreGoals = game.moreGoals || record.goals[list].more;
        }
    }

    TTextReader lines_;
    std::string title_;
    int teamCount_ = 0;
    int lastDay_ = 0;
    TSlotCount fileCount_;
    std::optional<std::pair<int, int>> unreadFrom_;
    bool foundAgain_ = false;
    QStringList teamFiles_;
    std::vector<Team> teams_;
    std::array<std::optional<long long>, 6> points_{};
    std::optional<int> championsLeague_;
    std::vector<std::vector<Game>> days_;
    // The date line of each matchday as read, nothing where a damaged
    // record does not prove it.
    std::vector<std::optional<std::string>> dayDates_;
};

// The scorers and minutes a game's file does not prove, left out.
struct ScorersLeftOut {
    int scorers = 0;
    int minutes = 0;
};

// Takes into game `slot` of matchday `day` the scorers of `game` that its
// file proves, each with its minute where the file proves it.
ScorersLeftOut takeScorers(plugin::TDataInterface& data, plugin::LeagueHandle league,
                           std::int16_t day, std::int16_t slot, const Game& game) {
    ScorersLeftOut leftOut;
    for (std::int16_t side = 1; side <= 2; ++side) {
        std::int16_t k = 0;
        for (const Goal& goal : game.goals[std::size_t(side - 1)]) {
            if (!goal.player) {
                ++leftOut.scorers;
                continue;
            }
            ++k;
            data.SetScorerName(league, day, slot, side, k, std::uint16_t(*goal.player));
            if (goal.minute)
                data.SetScorerMinute(league, day, slot, side, k, std::int16_t(*goal.minute));
            else
                ++leftOut.minutes;
            data.SetScorerType(league, day, slot, side, k, std::uint16_t(goal.kind));
        }
    }
    return leftOut;
}

} // namespace

bool TLeagueConvert::Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                            const std::string& dataFolder) {
    const std::optional<QByteArray> bytes = ReadForeignFile(foreignFileName, largestLeagueFile);
    if (!bytes)
        return false;
    // The league file is read whole before the user is asked anything.
    LeagueFile file(*bytes);
    const QString folder = QFileInfo(foreignFileName).absolutePath() + u'/';
    if (!file.ReadHead())
        return false;
    const bool read = file.ReadTeamFiles(folder) && file.ReadGames();
    if (file.overran())
        return RefuseDamaged(foreignFileName);
    if (!read)
        return false;
    if (!FitsALeagueFile(foreignFileName, file.teamCount(), file.dayCount()))
        return false;
    const std::string& title = file.title();
    plugin::TLeagueNameValues values = proposal(title);
    if (!AskLeagueName(platform::fromAnsi(WithoutQuotationMarks(title)), values,
                       plugin::TFormLeagueName::Layout::TallButtons))
        return Cancel();
    if (values.country.empty() || values.league.empty() || values.firstYear == 0 ||
        values.secondYear == 0)
        return false;
    std::map<std::pair<int, int>, int> scorersLeftOut;
    for (const QString& path : file.teamFiles()) {
        const std::optional<QByteArray> team = ReadForeignFile(path, largestTeamFile);
        // A team file refused for its kind or size is named already.
        if (!team)
            return Refused() ? false : RefuseMissing(path);
        std::optional<Team> teamRead = ReadTeamFile(*team);
        if (!teamRead)
            return RefuseDamaged(path);
        const int number = int(file.teams().size()) + 1;
        TakeTexts(*teamRead, number, path, Text(teamNumberText, {number}), importedTexts());
        file.AddTeam(*teamRead, scorersLeftOut);
    }
    if (TextsRefused())
        return false;
    for (const auto& [game, count] : scorersLeftOut)
        NameScorersUnread(game.first, game.second, count);

    plugin::TTargetLeague target(data());
    if (!FindTargetLeague(foreignFileName, foreignFileTime, dataFolder, values, target))
        return false;
    if (!target.league.handle)
        data().CreateDataFile(values.country, values.league, values.firstYear, values.secondYear,
                              std::uint8_t(file.teamCount()), std::uint8_t(file.dayCount()),
                              target.league.handle, target.name);
    else
        EmptyGames(target.league.handle);
    if (!target.league.handle)
        return RefuseUncreated(target);
    const plugin::LeagueHandle l = target.league.handle;

    // A value the file does not prove leaves the league's own, named.
    QStringList leagueValuesLeftOut;
    const std::array<std::pair<std::uint8_t, std::uint8_t>, 6> points = {
        {{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}};
    for (std::size_t i = 0; i < points.size(); ++i)
        if (const std::optional<long long>& value = file.points()[i])
            data().SetPoints(l, points[i].first, points[i].second,
                             std::uint8_t(std::clamp(*value, 0LL, 255LL)));
        else
            leagueValuesLeftOut << Text(pointsTexts[i]);
    // The Champions League places the export writes come back too.
    if (const std::optional<int> places = file.championsLeague())
        data().SetNumberTeamsQualification(l, 1, std::int16_t(*places));
    else
        leagueValuesLeftOut << Text(championsLeagueText);
    if (!leagueValuesLeftOut.isEmpty())
        NameLeagueValuesLeftOut(leagueValuesLeftOut.join(QStringLiteral(", ")));
    for (int i = 1; i <= file.teamCount(); ++i) {
        const Team& team = file.teams()[std::size_t(i - 1)];
        data().SetTeamName(l, std::uint8_t(i), team.name);
        if (!team.stadium.empty())
            data().SetStadiumName(l, std::uint8_t(i), team.stadium);
        for (const Player& player : team.players)
            data().SetPlayerName(l, std::uint8_t(i), std::uint8_t(player.slot), player.name,
                                 std::uint8_t(player.position));
    }
    const int firstYear = values.firstYear;
    for (std::size_t d = 0; d < file.days().size(); ++d)
        for (std::size_t g = 0; g < file.days()[d].size(); ++g) {
            const Game& game = file.days()[d][g];
            const auto day = std::int16_t(d + 1), slot = std::int16_t(g + 1);
            if (game.home == 0 && game.away == 0)
                continue;
            // A game one of whose sides is team 0 is handed over with it and
            // with its events: the league's own rule may prove which team it
            // is, else the game is left out with them, which the box names.
            if (game.home == 0)
                UnreadSide(day, slot, true, game.sideAsRead[0]);
            if (game.away == 0)
                UnreadSide(day, slot, false, game.sideAsRead[1]);
            data().SetCalendarMatch(l, day, slot, std::uint8_t(game.home), std::uint8_t(game.away));
            // What the file does not prove is left out, and named.
            QStringList leftOut;
            // A game without a date has day, month and year 0.
            const std::optional<TLeagueManagerDate> date = dateOf(game.date, firstYear);
            data().SetMatchDay(l, day, slot, std::uint16_t(date ? date->day : 0),
                               std::uint16_t(date ? date->month : 0),
                               std::uint16_t(date ? date->year : 0));
            if (!date)
                leftOut << Text(dateText);
            // An update keeps the older copy's date where the file gives none.
            if (!date || WithoutQuotationMarks(*game.date).empty())
                DateLeftOut(day, slot);
            if (day <= file.lastDay() && game.homeGoals >= 0) {
                data().SetFixtures(l, day, slot, std::int8_t(game.homeGoals),
                                   std::int8_t(game.awayGoals));
                if (game.crowd)
                    data().SetCrowds(l, day, slot, *game.crowd);
                else
                    leftOut << Text(crowdText);
                const ScorersLeftOut scorers = takeScorers(data(), l, day, slot, game);
                if (game.moreGoals)
                    leftOut << Text(unknownScorersText);
                else if (scorers.scorers > 0)
                    leftOut << (scorers.scorers == 1 ? Text(scorerText)
                                                     : Text(scorersText, {scorers.scorers}));
                if (scorers.minutes > 0)
                    leftOut << (scorers.minutes == 1 ? Text(minuteText)
                                                     : Text(minutesText, {scorers.minutes}));
            }
            if (!leftOut.isEmpty())
                NameValuesLeftOut(day, slot, leftOut.join(QStringLiteral(", ")));
        }
    if (!CountSkipped(l, file.gameCount(), file.resultCount()))
        return false;
    if (const std::optional<std::pair<int, int>> unread = file.unreadFrom())
        CountUnread(unread->first, unread->second);
    return SaveTargetLeague(target);
}

} // namespace leaguemanager205
