#pragma once

#include "EditedHead.h"
#include "GameRecords.h"
#include "LeagueManagerText.h"
#include "TeamFile.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace leaguemanager205 {

// A goal as its record proves it: a scorer the record does not prove
// leaves the goal out; a minute it does not prove leaves the goal without.
struct Goal {
    std::optional<int> player;
    std::optional<int> minute;
    int kind;
};

// How the league's own rules placed sides that a game's record did not
// prove: the only teams its readings allow without another game on its
// matchday; those two teams, home and away as the season's other meeting of
// theirs proves; or a team read at a side with another game on its matchday
// replaced by the only team without one, as the season's other meetings
// prove, the game then without its result; or so a side of a game read
// against itself.
enum class SidesTaken { no, freeTeams, otherMeeting, teamTwice, teamItself };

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
    // The teams each reading of a damaged record gives (TDamagedRecord).
    std::vector<std::array<std::optional<long long>, 2>> teamReadings;
    SidesTaken sidesTaken = SidesTaken::no;
    // The team read at a side and the team taken there for it
    // (SidesTaken::teamTwice and teamItself, and teamUnprovenWith).
    int teamReplaced = 0;
    int teamTaken = 0;
    // A team read at two sides of its matchday, one of which stood for the
    // only team without a game, nothing proving which (SettleSides): the
    // game (from 1) holding the other of those sides, its own where it read
    // against itself. The team without a game stands at the later of the
    // two sides; the game keeps no result.
    std::optional<int> teamUnprovenWith;
    // Read from a damaged record, which does not prove which side is home.
    bool damaged = false;
    // Read from a damaged record whose readings give its two teams both
    // ways round, nothing placing them (SettleSides): which was at home is
    // unproven.
    bool sidesUnproven = false;
    // Its sides turned round from the way its damaged record reads them, as
    // its teams meet that way at this matchday and game (from 1).
    std::optional<std::pair<int, int>> turnedAs;
};

// The counts of a league file's head that its first lines prove, read
// without the lines after the head: the teams where that many lines after
// the count name a team file each, the matchdays where the first matchday's
// date line stands where the head ends too; 0 for a count not so proven.
// A league no league file holds is refused from them before its records
// are read.
struct THeadCounts {
    int teams = 0;
    int matchdays = 0;
};
THeadCounts ReadHeadCounts(const QByteArray& bytes);

// The league file as read: its facts and games, or nothing for a file that
// cannot be a league.
class LeagueFile {
public:
    explicit LeagueFile(const QByteArray& bytes) : lines_(bytes) {
        MendJoinedHeadLine();
        ReadEditedHeadAgain();
    }

    bool ReadHead();
    const std::string& title() const { return title_; }
    // Why the head cannot be read, where its lines do not stand where its
    // count of teams puts them and more than one edit of a line explains it.
    const std::optional<THeadLineCount>& headUnreadable() const { return headUnreadable_; }

    // The paths of the team files, in the folder of the league file, none
    // where the line names no team file between quotation marks; false for
    // a number of teams no league holds.
    bool ReadTeamFiles(const QString& folder);
    const QStringList& teamFiles() const { return teamFiles_; }
    // By team, the line (from 1) naming its team file, as it reads.
    struct TTeamFileLine {
        int line;
        std::string read;
    };
    const std::vector<TTeamFileLine>& teamFileLines() const { return teamFileLines_; }
    // The first two team file lines (from 1) naming one team file, which no
    // sound file does: a line changed, or one written twice beside another
    // lost, so that a team's line may name another team's file.
    const std::optional<std::pair<int, int>>& teamFileNamedTwice() const {
        return teamFileNamedTwice_;
    }
    // The next team as its file gives it; its scorers whose players the
    // file does not give are left out, counted in `scorersLeftOut`.
    void AddTeam(const Team& team, std::map<std::pair<int, int>, int>& scorersLeftOut);

    // False, reading no record, where `daysFit` refuses the head's count of
    // matchdays.
    bool ReadGames(const std::function<bool(int days)>& daysFit);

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
    // The games and results the file held from there on: those known, which
    // gameCount and resultCount hold too when they are all, and the most
    // the slots not known may hold besides.
    const TUnreadCount& unreadCount() const { return unreadCount_; }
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
    void MendJoinedHeadLine();
    // A head whose lines a whole-line edit moved (a line written twice,
    // lost or joined to the next, or its count of teams unread) read again
    // where one reading of it explains it (ReadEditedHead), else refused.
    void ReadEditedHeadAgain();

    // The matchday blocks of the file, `allSlots` game slots in all (0: as
    // many whole matchdays as run to the end).
    TMatchdayBlocks Blocks(int allSlots) const;

    // The games and results of the file, once the reading of its games
    // ended at the last slot of `read` (at its flags when they stopped the
    // reading, or past the last slot), having read `records`. A sound file
    // is counted whole, with any matchdays after those its head announces.
    // In a damaged one, the records after each
    // damage are found again and read, and of the damaged record what reads.
    // When none are found, the slots from the first one not read as a sound
    // record are left unread, with the slots read as without game just
    // before it, as their flags are where the reading may have lost its
    // place; what they hold is counted where the records after the damage
    // read soundly to the end (a season under way leaves slots without game
    // anywhere after its planned matchdays), else only bounded.
    void CountFile(std::size_t firstDay, const std::vector<TSlotRead>& read, TSlotCount records);

    // Slots `first` to `end` (0-based over all matchdays) from the line
    // being read, each noted in `read` when given, the games and results
    // counted in `records`; false when flags no record has, or a value past
    // what the format holds, stopped the reading.
    bool ReadSlots(std::size_t first, std::size_t end, std::vector<TSlotRead>* read,
                   TSlotCount& records);

    // Side `side` of `game` from its line. A number no team of the league
    // has makes no sound record: CountFile reads the slot again past the
    // damage, or leaves it unread.
    void TeamNumber(Game& game, std::size_t side, const QByteArray& line);

    // The slots of a damaged file whose records were found again: each
    // damaged one takes what of it reads, the others are read again from
    // where the records were found.
    void ReadAround(const std::vector<TDamagedRecord>& damaged);

    // What a damaged record proves: its teams, a side it does not prove
    // left as no team; of a played game, its result when it proves the
    // score, with the date, crowd, scorers and minutes it proves.
    void TakeDamaged(const TDamagedRecord& record);

    TTextReader lines_;
    std::optional<THeadLineCount> headUnreadable_;
    std::vector<TTeamFileLine> teamFileLines_;
    std::optional<std::pair<int, int>> teamFileNamedTwice_;
    std::string title_;
    int teamCount_ = 0;
    int lastDay_ = 0;
    TSlotCount fileCount_;
    std::optional<std::pair<int, int>> unreadFrom_;
    TUnreadCount unreadCount_;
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

} // namespace leaguemanager205
