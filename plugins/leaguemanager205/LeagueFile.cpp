#include "LeagueFile.h"
#include "MatchdaySides.h"

#include "CodePage.h"

#include <algorithm>
#include <limits>

namespace leaguemanager205 {

namespace {

constexpr long long byteLimit = 255;
constexpr long long goalLimit = 127;
constexpr int ordinaryGoal = 255;
constexpr int penaltyGoal = 1;
constexpr const char* formatVersion = "2.05";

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

// The scorers of team `number`'s games whose players its file does not
// give, left out of `days`: how many of each game (by matchday and game,
// counted from 1) in `leftOut`. A scorer is his team's by the side he
// scores for. A scorer in a slot the file leaves empty is none a file
// writes: his record holds a damaged line, which may have changed unseen
// what no other line checks, so that every goal of his game is kept
// without scorer and minute, and the game without its crowd.
void leaveOutUnreadScorers(std::vector<std::vector<Game>>& days, int number, const Team& team,
                           std::map<std::pair<int, int>, int>& leftOut) {
    const auto unread = [&team](const Goal& goal) {
        return std::find(team.unreadSlots.begin(), team.unreadSlots.end(), goal.player) !=
               team.unreadSlots.end();
    };
    const auto filled = [&team](int slot) {
        return std::any_of(team.players.begin(), team.players.end(),
                           [slot](const Player& player) { return player.slot == slot; });
    };
    for (std::size_t day = 0; day < days.size(); ++day)
        for (std::size_t slot = 0; slot < days[day].size(); ++slot) {
            Game& game = days[day][slot];
            for (std::size_t side = 0; side < 2; ++side)
                if ((side == 0 ? game.home : game.away) == number) {
                    if (const auto count = std::erase_if(game.goals[side], unread); count > 0)
                        leftOut[{int(day) + 1, int(slot) + 1}] += int(count);
                    if (std::none_of(
                            game.goals[side].begin(), game.goals[side].end(),
                            [&](const Goal& goal) { return goal.player && !filled(*goal.player); }))
                        continue;
                    game.crowd.reset();
                    for (std::vector<Goal>& goals : game.goals)
                        for (Goal& goal : goals)
                            goal.player = goal.minute = std::nullopt;
                }
        }
}

// The lines of a league file's head after its team files: the points of
// the six results, the Champions League places, a line unused, the
// matchdays and the last one played.
constexpr std::size_t headLinesAfterTeams = 10;

// The head's count of teams, nothing where it is no number of teams.
std::optional<std::size_t> teamsOfHead(const std::vector<QByteArray>& lines) {
    bool ok = false;
    const long long teams = lines.size() > 2 ? lines[2].trimmed().toLongLong(&ok) : 0;
    if (!ok || teams < 1 || teams > byteLimit)
        return std::nullopt;
    return std::size_t(teams);
}

// Whether the first matchday's date line stands where the head's count of
// teams puts it.
bool dateLineAfterHead(const std::vector<QByteArray>& lines) {
    const std::optional<std::size_t> teams = teamsOfHead(lines);
    if (!teams)
        return false;
    const std::size_t at = 3 + *teams + headLinesAfterTeams;
    return at < lines.size() && QuotedLine(lines[at]);
}

// Whether a line of the head names a team file: a name between quotation
// marks.
bool namesTeamFile(const QByteArray& line) {
    return line.size() >= 3 && QuotedLine(line);
}

} // namespace

THeadCounts ReadHeadCounts(const QByteArray& bytes) {
    // The lines of the largest head and the date line after it, no more.
    qsizetype end = 0;
    for (std::size_t line = 0;
         line <= 3 + std::size_t(byteLimit) + headLinesAfterTeams && end < bytes.size(); ++line) {
        const qsizetype next = bytes.indexOf('\n', end);
        end = next < 0 ? bytes.size() : next + 1;
    }
    const std::vector<QByteArray> lines = TTextReader(bytes.first(end)).Lines();
    const std::optional<std::size_t> teams = teamsOfHead(lines);
    if (!teams || lines.front() != formatVersion || lines.size() < 3 + *teams ||
        !std::all_of(lines.begin() + 3, lines.begin() + std::ptrdiff_t(3 + *teams), namesTeamFile))
        return {};
    THeadCounts counts{int(*teams), 0};
    // The matchdays are the last but one line of the head.
    const std::size_t daysLine = 3 + *teams + headLinesAfterTeams - 2;
    bool ok = false;
    const long long days = dateLineAfterHead(lines) ? lines[daysLine].trimmed().toLongLong(&ok) : 0;
    if (ok && days >= 1 && days <= byteLimit)
        counts.matchdays = int(days);
    return counts;
}

bool LeagueFile::ReadHead() {
    if (lines_.Line() != formatVersion)
        return false;
    title_ = lines_.Line();
    return true;
}

bool LeagueFile::ReadTeamFiles(const QString& folder) {
    const long long count = lines_.Number();
    if (count < 1 || count > byteLimit)
        return false;
    teamCount_ = int(count);
    const std::size_t firstLine = lines_.Position();
    if (const auto twice =
            FileNamedTwice(lines_.Lines(), firstLine,
                           std::min(lines_.Lines().size(), firstLine + std::size_t(teamCount_))))
        teamFileNamedTwice_ = std::pair{int(twice->first) + 1, int(twice->second) + 1};
    for (int i = 1; i <= teamCount_; ++i) {
        const int number = int(lines_.Position()) + 1;
        const std::string line = lines_.Line();
        teamFileLines_.push_back({number, line});
        if (!namesTeamFile(QByteArray::fromStdString(line)))
            teamFiles_ << QString();
        else
            teamFiles_ << folder + platform::fromAnsi(line.substr(1, line.size() - 2));
    }
    return true;
}

void LeagueFile::AddTeam(const Team& team, std::map<std::pair<int, int>, int>& scorersLeftOut) {
    teams_.push_back(team);
    leaveOutUnreadScorers(days_, int(teams_.size()), team, scorersLeftOut);
}

bool LeagueFile::ReadGames(const std::function<bool(int days)>& daysFit) {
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
    if (days < 1 || days > byteLimit || !daysFit(int(days)))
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
    SettleSides(days_, teamCount_);
    // The last played matchday is the one of the last game read played.
    for (std::size_t day = 0; day < days_.size(); ++day)
        for (const Game& game : days_[day])
            if (game.played)
                lastDay_ = int(day) + 1;
    return true;
}

void LeagueFile::MendJoinedHeadLine() {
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

void LeagueFile::ReadEditedHeadAgain() {
    THeadReadAgain again = ReadEditedHead(lines_.Lines());
    if (again.lines)
        lines_ = TTextReader(std::move(*again.lines));
    headUnreadable_ = again.unreadable;
}

TMatchdayBlocks LeagueFile::Blocks(int allSlots) const {
    return {lines_.Lines(), teamCount_, teamCount_ / 2, allSlots};
}

void LeagueFile::CountFile(std::size_t firstDay, const std::vector<TSlotRead>& read,
                           TSlotCount records) {
    if (const std::optional<TSoundMatchdays> whole = CountSoundMatchdays(Blocks(0), firstDay)) {
        fileCount_ = whole->count;
        return;
    }
    const int slotCount = teamCount_ / 2;
    const int allSlots = int(days_.size()) * slotCount;
    if (const std::optional<TRecordsFound> found = FindRecordsAgain(Blocks(allSlots), firstDay)) {
        fileCount_ = found->count;
        foundAgain_ = true;
        ReadAround(found->damaged);
        return;
    }
    const std::size_t unsound = FirstUnsoundSlot(Blocks(allSlots), read);
    std::size_t firstUnread = unsound;
    while (firstUnread > 0 && read[firstUnread - 1].before.games == read[firstUnread].before.games)
        --firstUnread;
    if (int(firstUnread) >= allSlots) {
        fileCount_ = records;
        return;
    }
    // What was read from there on may be lines of other values: none of
    // it is taken.
    fileCount_ = read[firstUnread].before;
    unreadFrom_ = std::pair{int(firstUnread) / slotCount + 1, int(firstUnread) % slotCount + 1};
    unreadCount_ =
        CountUnreadSlots(Blocks(allSlots), read[firstUnread].line, int(firstUnread), int(unsound));
    if (unreadCount_.most.games == 0 && unreadCount_.most.results == 0)
        fileCount_ += unreadCount_.known;
    // The slot where the reading stopped too: it may hold what it read of
    // a record.
    for (std::size_t slot = firstUnread; slot < std::min(read.size(), std::size_t(allSlots));
         ++slot)
        days_[slot / std::size_t(slotCount)][slot % std::size_t(slotCount)] = Game();
}

bool LeagueFile::ReadSlots(std::size_t first, std::size_t end, std::vector<TSlotRead>* read,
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

void LeagueFile::TeamNumber(Game& game, std::size_t side, const QByteArray& line) {
    bool ok = false;
    const long long team = line.trimmed().toLongLong(&ok);
    (side == 0 ? game.home : game.away) = ok ? int(std::clamp(team, 0LL, byteLimit)) : 0;
    game.sideAsRead[side] = line;
}

void LeagueFile::ReadAround(const std::vector<TDamagedRecord>& damaged) {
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

void LeagueFile::TakeDamaged(const TDamagedRecord& record) {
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
    game.damaged = true;
    for (std::size_t side = 0; side < 2; ++side)
        if (const std::optional<long long>& team = record.teams[side])
            TeamNumber(game, side, QByteArray::number(*team));
        else
            game.sideAsRead[side] = lineAsRead(record.sidesAsRead[side]);
    if (!record.teams[0] || !record.teams[1])
        game.teamReadings = record.teamReadings;
    if (record.kind == TRecordKind::ToPlay)
        return;
    game.played = true;
    game.date =
        record.gameDate ? gameDate(record.gameDate->toStdString(), dayDates_[day]) : std::nullopt;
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

} // namespace leaguemanager205
