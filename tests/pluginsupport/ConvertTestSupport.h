#pragma once

#include "Converter.h"
#include "LeagueFileWriter.h"
#include "ModalAnswerer.h"

#include "LangMgr.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace plugintest {

// The converter of the plug-in the test is linked with, over the real data
// library, on a private data folder and configuration folder ("config" of
// the test's folder), with English texts.
class ConvertTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString DataFolder() const { return folder_.filePath(QStringLiteral("data")); }
    std::string DataFolderText() const { return DataFolder().toStdString() + "/"; }
    // A small league file of the data folder, named <name>.chp: 4 teams over
    // 6 matchdays, two of them played (the second game of matchday 2 is a day
    // later and without a score), or none; team 1 has players in slots 1, 2
    // and 4, a stadium, and matchday 1 a crowd of 80000 and scorers. Its
    // country is Testland unless `country` is given.
    QString WriteSmallLeague(const QString& name, bool firstLeague = true, bool played = true,
                             const char* country = "Testland");
    // The es-2015-16 season as a league file of the data folder.
    QString WriteRealSeason(const QString& name);
    // The es-2025-26 season with its events (scorers, own goals, cards...).
    QString WriteFullSeason(const QString& name);
    // Exports the league once for each folder stored as parameter 1 under
    // the settings key "Test/Key" (nothing: no settings key at all), the data
    // folder passed as the target; answers the folders with which the file
    // `name` was not written into the data folder, or was written into the
    // program folder.
    QStringList ExportsBesideTheDataFolder(const QString& league, const QString& name,
                                           const std::vector<std::optional<QString>>& folders);
    // A foreign file of the test's folder.
    QString WriteForeign(const QString& name, const QByteArray& text) const;
    // Imports `chosen` into the data folder once for each cut of the file
    // `cut` to its first 10 %, 20 % ... 90 % and 99 % (whole again after);
    // answers the boxes of each import by percent. No import may add a file
    // to the data folder; `held`, when given, is a league of the data folder
    // older than the files and open as the host holds it, which each must
    // leave as it was, in its file and in memory.
    std::map<int, QStringList> ImportEachCut(const QString& chosen, const QString& cut,
                                             const QString& held = {});
    // Imports a link to /dev/zero and a FIFO named `name` (see
    // NonRegularFiles), given to the converter and chosen in the host: each
    // must end with the one box naming it as not a regular file (after the
    // converter's dialog, if it asks first), unread and without waiting, the
    // data folder left empty.
    void ExpectNonRegularFilesRefused(const QString& name);
    // The same for a cycle of links and a chain of more links than the
    // system follows (see LinksLeadingNowhere), each named as such.
    void ExpectLinksLeadingNowhereRefused(const QString& name);

    // Imports `foreign`, a file of another league than `held`, the data
    // folder's league of its base name (made older than the file), answering
    // the question that names both ("Season - Country - League") first No,
    // then by Enter, then Yes. No, and Enter, must leave the data folder byte-identical, with
    // nothing new and no box after the question; Yes must keep `held` byte-identical in "Replaced
    // leagues", name that copy in the box that ends the import and put the file's league, `title`
    // as HeldFacts gives it, in its place, with no other file left behind.
    void ExpectAnotherLeagueReplacedOnlyOnYes(const QString& foreign, const QString& held,
                                              const QString& heldLeague,
                                              const QString& incomingLeague, const QString& title);

    // Imports `foreign`, a file of another league than `held` that no league
    // file can hold, answering Yes to the question of replacing `held`: the
    // box that ends it must name `held`, the league's own file, and leave
    // the data folder as it was.
    void ExpectAnUncreatedReplacementNamedByItsLeagueFile(const QString& foreign,
                                                          const QString& held);

    // Round trips of `league`, a league file of the data folder, under each
    // name of the scripts table and a plain one, the control: the league
    // copied to a league file of that name, exported into a folder of that
    // name (given to the converter and stored as its folder under the
    // settings key "Test/Key"), the export's file of `extension` (with the
    // files of its base name beside it) renamed after the script, imported
    // into an empty folder of that name. Each must end with "League
    // successfully created" and a league of the control's facts and events.
    void ExpectRoundTripsInEveryScript(const QString& league, const QString& extension);

    // Gives game `game` of matchday `day` of the league file a result of its
    // own, `homeGoals`:0, a scorer (player 1 of the home side) and a crowd of
    // 100, as a user would; whether the league was saved.
    bool EnterAGameByHand(const QString& leagueFile, std::int16_t day, std::int16_t game,
                          std::int8_t homeGoals);

    // Two games of an older copy of a league, each given its result: one
    // that the foreign file confirms (the same teams and result), one that
    // it contradicts; whether the format carries crowds and scorers; and the
    // lines the box that ends the update adds to that of a new league, naming
    // what the games the file contradicts lost.
    struct UpdatedGames {
        std::pair<std::int16_t, std::int16_t> confirmed;
        std::pair<std::int16_t, std::int16_t> contradicted;
        bool carriesCrowdAndScorers;
        QStringList removed;
    };
    // Gives both games of `games` a scorer, a crowd, a card, a referee and a
    // line-up player by hand, then imports `foreign` over `held`, an older
    // copy of its league in the data folder (made older than the file here),
    // and into an empty folder of its own: the update must end with the box
    // of the new league and the lines of `games.removed`, and hold every game
    // as the new league does (teams, date, result, crowd, scorers, cards,
    // line-ups and referee), but the confirmed game, which keeps besides what
    // the user gave it that the format does not carry.
    void ExpectAnUpdateHoldingTheFilesGamesOnly(const QString& foreign, const QString& held,
                                                const UpdatedGames& games);

    // For a converter that makes a new league of every file: imports
    // `foreign` into the data folder, empty before, gives that league a
    // result, a scorer and a crowd of the user's own on its first game, and
    // imports `foreign` again. The second import must end with the same box,
    // leave the older league byte-identical and add one league holding every
    // game as the first import made it, nothing of the older league's.
    void ExpectANewLeagueBesideAnOlderCopy(const QString& foreign);

    // What a user gives a game by hand: a crowd and a scorer where given,
    // with `events` a card, a referee, a line-up player, a player's mark and
    // the game's, and added time; an own goal, the forfeit and overturned
    // marks, a date.
    struct HandValues {
        std::int32_t crowd = 0;
        struct Scorer {
            std::int16_t side;
            std::int16_t player;
            std::int16_t minute;
        };
        std::vector<Scorer> scorers;
        bool events = false;
        bool ownGoal = false;
        bool forfeit = false;
        bool overturned = false;
        std::optional<QDate> date;
    };
    // Whether the league file was saved with them.
    bool EnterByHand(const QString& leagueFile, std::int16_t day, std::int16_t game,
                     const HandValues& values);
    // What game `game` of matchday `day` of the league file holds besides
    // its teams, date, result, crowd and goals (EventsOfGame), and its crowd
    // and goals (CrowdAndGoals), each as one line.
    QString EventsOfGame(const QString& leagueFile, std::int16_t day, std::int16_t game);
    QString CrowdAndGoals(const QString& leagueFile, std::int16_t day, std::int16_t game);
    // Every value game `game` of matchday `day` of the league file holds,
    // one line: teams, date, result, crowd, each entry of each event list
    // of both sides and each value of the game, as the data library stores
    // them.
    QString GameValues(const QString& leagueFile, std::int16_t day, std::int16_t game);
    // Game `game` of the update, found where the older copy held its game
    // `copyGame` of the same matchday (0: none of the copy's), and whether
    // the file gives it its crowd and goals.
    struct UpdatedGame {
        std::int16_t day;
        std::int16_t game;
        std::int16_t copyGame;
        bool crowdAndGoalsOfTheFile;
    };
    // Imports `foreign` into an empty folder of its own and over `held`, an
    // older copy of its league in the data folder (made older than the file
    // here): the update's box must be the fresh import's with `lines`
    // added, each game of `games` hold what the copy's game held or what
    // the fresh import holds there, and, with `datesOfTheFile`, every game
    // its teams, date and result as the fresh import.
    void ExpectAnUpdateKeeping(const QString& foreign, const QString& held,
                               const std::vector<UpdatedGame>& games, const QStringList& lines,
                               bool datesOfTheFile = true);

    // Makes `held`, a league of the data folder, older than the foreign
    // file, then imports `foreign` into the empty folder "fresh" of the
    // test's folder and over `held`: the boxes that end the two imports.
    QStringList ImportFreshThenOver(const QString& foreign, const QString& held);

    plugin::TDataInterface& data() { return convert_->data(); }

    testsupport::TempFolder folder_;
    TLangMgr langMgr_;
    std::unique_ptr<plugin::TConverter> convert_;
    std::unique_ptr<TLeagueFileWriter> writer_;
    ModalAnswerer answers_;

private:
    // Imports `path` given to the converter, then chosen in the host: each
    // must end with the one box naming `cause` (after the converter's
    // dialog, if it asks first), the data folder left empty. Whether the
    // converter took the file.
    bool ExpectRefused(const QString& path, const QString& cause);

    QByteArray oldConfig_;
};

// The box that ends an export, naming the file written and its folder.
QString ExportedBox(const QString& file);

// Makes a file `size` bytes long, its start kept (sparse: no disk taken),
// and answers the box refusing it as larger than the format of `program`.
QString Enlarged(const QString& path, qint64 size, const QString& program);

// The box that ends a file's import without a league: the error text, then
// the cause.
QString ImportError(const QString& cause);
// The lines naming the texts a league file cannot hold: those stored in
// part, which follow the box of a league made, and those that refuse the
// import, its cause.
QString ChangedTexts(const QStringList& lines);
QString RefusedTexts(const QStringList& lines);
// The lines naming the texts longer than their field, stored cut to it,
// which follow those stored in part.
QString CutTexts(const QStringList& lines);
// The cause given for a file that is no file of `program`, or is damaged.
QString NotAFileOf(const QString& file, const QString& program);
// The cause given for a file that ends before what its counts announce.
QString EndsEarly(const QString& file);
// The cause given for a file that is a device, a FIFO, a socket or a folder.
QString NotRegular(const QString& file);
// The cause given for a file named through a cycle of links or too many.
QString TooManyLinks(const QString& file);
// The box that ends an import that left games or results of `file` out,
// and kept `hidden` results read that the league does not show as matchday
// `day` is incomplete.
QString CreatedWithSkipped(const QString& file, int games, int results, int hidden = 0,
                           int day = 0);
// The same, where the file gives `unknown` games both as played and as not
// played, which may hold results or none: `results` are those known left
// out, and there may be up to `unknown` more (none: CreatedWithSkipped).
QString CreatedWithResultsUnknown(const QString& file, int games, int results, int unknown,
                                  int hidden = 0, int day = 0);
// The lines of that box naming a side of game `game` of matchday `day`
// read as `asRead`, which names no team, taken as `team`, the only team
// without a game that matchday.
QString TakenSide(const QString& file, int day, int game, const QString& asRead,
                  const QString& team);
// The line of that box naming where the reading of `file` stopped, with
// the most games and results it may have held from there; the same where
// what it held there is counted with the rest; and the line naming a
// matchday of it that could not be read.
QString UnreadFrom(const QString& file, int matchday, int game, int mostGames, int mostResults);
QString UnreadCounted(const QString& file, int matchday, int game);
QString UnreadMatchday(const QString& file, int matchday);
// The cause given for a file whose league is as new as the file or newer.
QString NotOlder(const QString& league, const QString& file);

// Counted from the text of the es-2025-26 season itself: its games with a
// score, the goals of their scores, and the own goals among the scorers.
struct SeasonTextCounts {
    int games = 0;
    int goals = 0;
    int ownGoals = 0;
};
SeasonTextCounts FullSeasonTextCounts();
// Its first game: the score and the own goals among its scorers.
struct SeasonTextGame {
    int homeGoals = 0;
    int awayGoals = 0;
    int ownGoals = 0;
};
SeasonTextGame FullSeasonFirstGame();

// A league's facts, one line each, for comparing two leagues: its title,
// sizes, settings, team names and every game's pairing, date and score.
QStringList HeldFacts(plugin::TDataInterface& data, const QString& leagueFile);
// Its people and events: stadiums, players, crowds and scorers of the games.
QStringList EventFacts(plugin::TDataInterface& data, const QString& leagueFile);

} // namespace plugintest
