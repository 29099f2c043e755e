#pragma once

#include "AtomicFile.h"
#include "BuildingName.h"
#include "DataInterface.h"
#include "GameParts.h"
#include "ImportedTexts.h"
#include "LeagueIdentity.h"
#include "LeagueName.h"
#include "LeftOutGames.h"
#include "ProvenSides.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QFile;
class QWidget;
class TLangMgr;

namespace platform {
enum class ReadRefusal;
struct ReadFailure;
} // namespace platform

namespace plugin {

struct TPluginDescription;
class TOpenedLeague;
struct TTargetLeague;

// The conversion engine of a plug-in, created by Start and freed by Stop.
// It owns the plug-in's binding of the data library and starts the data
// library once more for the plug-in's life; what goes wrong inside a
// conversion is told to the user in the plug-in's message box, nothing
// crosses the library boundary.
class TConverter {
public:
    // As the host passes them to Start.
    struct StartTexts {
        std::string dataLibraryFileName;
        std::string dataFolder;
        std::string userName;
        std::string userEMail;
        std::string userText;
    };

    TConverter(const StartTexts& texts, const TLangMgr& langMgr,
               const TPluginDescription& description);
    virtual ~TConverter() = default;
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // SaveAsBrezolant: the chosen foreign file, exactly as named, or every
    // file of the source folder with the plug-in's extension, each by
    // ImportFile.
    virtual void ImportFolder(const std::string& sourceFolder, const std::string& dataFolder,
                              const std::string& fileName);
    // One foreign file into a league by Import, ended by its message box
    // (none when the user cancelled); true when the league was made or
    // updated.
    bool ImportFile(const QString& foreignFileName, const QDateTime& foreignFileTime,
                    const std::string& dataFolder);
    // SaveFromBrezolant: opens the league file, has Export write it into
    // the foreign format and ends with the box of the outcome, which names
    // the file written. The data folder is not used.
    virtual void ExportFile(const std::string& targetFolder, const std::string& dataFolder,
                            const std::string& leagueFileName);

    const StartTexts& texts() const { return texts_; }
    TDataInterface& data() { return data_; }
    // The host's settings key, where the plug-in's parameters live.
    void SetSettingsKey(const std::string& key) { settingsKey_ = key; }
    const std::string& settingsKey() const { return settingsKey_; }

    // Gives an exported file the league file's modification time, so that
    // importing it again leaves the league alone; true when set.
    static bool CopyFileTime(const QString& leagueFileName, const QString& exportFileName);

protected:
    enum class TExportOutcome { Exported, Cancelled, Failed };

    // The converter's import of one file; nothing in an export-only plug-in.
    // False ends the file without a league: by Refuse... with the cause, by
    // Cancel at the user's wish, else for a file that is no file of the
    // foreign program or is damaged.
    virtual bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                        const std::string& dataFolder);
    // The converter's export of `league`, opened from `leagueFileName`: what
    // its format writes, ended by Exported(file) when written. Failed in a
    // converter that does not export.
    virtual TExportOutcome Export(const std::string& targetFolder,
                                  const std::string& leagueFileName, LeagueHandle league);
    // What Export answers when it wrote `file` (the first file of a set).
    TExportOutcome Exported(const QString& file);
    // What Export answers when its format cannot hold the league: the box
    // that ends the export tells `cause` under its error text.
    TExportOutcome RefuseExport(const QString& cause);
    // Writes the export's files, each complete or not at all, and answers
    // Exported with the first; the files of a set are written together, all
    // old or all new. `makeFolder` creates their folder first; the first file
    // takes the modification time of `timeFrom`, a league file, when given. A
    // file that cannot be written ends the export with its name and the cause;
    // a name the system cannot take ends it before anything is written.
    TExportOutcome WriteExport(const std::vector<platform::FileToSave>& files,
                               bool makeFolder = false, const QString& timeFrom = {});
    // The cause, naming its file, that ImportFile shows under its error
    // text; each answers false.
    bool Refuse(const QString& cause);
    bool RefuseMissing(const QString& path);
    // A file that ends before what its own counts announce.
    bool RefuseDamaged(const QString& path);
    bool RefuseUnwritten(const std::string& leagueFileName);
    // The cause of a file whose name, whole, the system cannot take.
    QString NameTooLong(const QString& path) const;
    // A league that could not be created: named by its own file, the one it
    // replaces or the one it was to have, never by its building name.
    bool RefuseUncreated(const TTargetLeague& target);
    // The user cancelled: no box; answers false.
    bool Cancel();
    // The games and results the foreign file holds, which `league` becomes:
    // what the league lacks of them once saved and read back (games with both
    // teams, results the league shows) are the games and results the running
    // Import could not read and left out, which the box that ends the file
    // names in place of plain success. Called before the league is saved,
    // it first takes out of it the games and results that break the rules
    // every league keeps, which the box counts among those left out and
    // names one by one, after taking each side told by UnreadSide that the
    // league's own rule proves, which the box names too. Where the games left
    // out leave a played matchday incomplete, so that the league would not
    // show the results read from it on, the user is asked first: false, as
    // by Cancel, when the user says no, and the league is then not to be
    // saved, and an older copy it updates is read again from its file; the
    // box counts those results apart from the ones not read.
    [[nodiscard]] bool CountSkipped(LeagueHandle league, int fileGames, int fileResults);
    // A side of game `game` of matchday `matchday` (home or away) that read
    // as no team of the league, `asRead` as the file holds it (Windows-1252);
    // its game is in the league with no team at that side.
    void UnreadSide(int matchday, int game, bool home, const QByteArray& asRead);
    // A game read from one of the file's two records of it, the other
    // damaged: `line` names it in the box that ends the import, among the
    // sides the league's own rule proves.
    void NameTaken(const QString& line);
    // A side taken by a reading of the season (such as each pair of teams
    // meeting once at each home) that the file does not prove: `line` names
    // it in the box that ends the import, under a heading that calls it so.
    void NameRead(const QString& line);
    // A game kept without the result its file tells two ways or not
    // readably: `line` names it in the box that ends the import; CountSkipped
    // counts the result among those that could not be read.
    void NameResultLeftOut(const QString& line);
    // A game kept in the league some of whose values (the date, the crowd,
    // a scorer, a minute...) its file does not prove, so that they were left
    // out, `values` saying which: the box that ends the import names the
    // game with its teams and these values, under a heading of its own after
    // the others, while the league holds the game.
    void NameValuesLeftOut(int matchday, int game, const QString& values);
    // Games kept without result, `games` of them (added up over the calls),
    // whose file gives them both as played and as not played, so that it is
    // not known whether it holds their results: none of them among the
    // results told to CountSkipped, the box counts the results left out as
    // those known and up to so many more.
    void CountResultsUnknown(int games);
    // Values of the league itself (the points of a result, its Champions
    // League places) that its file does not prove, `values` saying which:
    // the league keeps its own in their place, which the box that ends the
    // import names.
    void NameLeagueValuesLeftOut(const QString& values);
    // Games left out as their file tells who plays whom two ways: `line`
    // names them in the box that ends the import; CountSkipped counts them
    // among those that could not be read.
    void NameGamesLeftOut(const QString& line);
    // What the foreign file held cannot be counted past a place: its
    // reading stopped at game `game` of matchday `matchday` and the rest was
    // not read, holding up to `mostGames` games and `mostResults` results,
    // or matchday `matchday` of it could not be read. The box that ends the
    // import names the place, with the bound where one is given, after those
    // of CountSkipped, which then count only what was read.
    void CountUnread(int matchday, int game, int mostGames, int mostResults);
    void CountUnreadMatchday(int matchday);
    // The reading stopped at game `game` of matchday `matchday` and the rest
    // was not read, the games and results it held there counted among those
    // told to CountSkipped: the box names the place after its counts.
    void NameUnreadFrom(int matchday, int game);
    const TPluginDescription& description() const { return description_; }
    const TLangMgr& langMgr() const { return langMgr_; }
    // The league a foreign file becomes: the data folder and the file's name
    // less its extension, in `target.name`. A league of that name (any letter
    // case or accents) that is the `incoming` league is opened into
    // `target.league`; false when it is as new as the foreign file or newer,
    // which is then left alone. Another league of that name is replaced only
    // when the user says so: `target.replaced` names its file and no league is
    // opened, so that the caller creates one under `target.name`, then a
    // building name that nothing takes for a league and no sweep removes;
    // false when the user says no, or when no building name can be made.
    bool FindTargetLeague(const QString& foreignFileName, const QDateTime& foreignFileTime,
                          const std::string& dataFolder,
                          const leaguereplacement::TLeagueIdentity& incoming,
                          TTargetLeague& target);
    // The same, for a format that tells its own league by more than what it
    // proposes: `isIncoming` says whether the league held is the file's.
    using TIsIncoming = std::function<bool(const leaguereplacement::TLeagueIdentity& held)>;
    bool FindTargetLeague(const QString& foreignFileName, const QDateTime& foreignFileTime,
                          const std::string& dataFolder,
                          const leaguereplacement::TLeagueIdentity& incoming,
                          const TIsIncoming& isIncoming, TTargetLeague& target);
    // Empties every game of the older copy `league` that the running Import
    // updates, of its teams, date, result and all else it holds, so that the
    // file's games can be written into it. CountSkipped then finds each game
    // of the copy by its teams within its matchday, wherever the file places
    // it: a game whose result the file confirms keeps there all else the
    // copy held, but for what the file gives otherwise (a crowd, scorers for
    // all goals, a date), which the box that ends the import names as
    // replaced; a game the file contradicts (another result, not played, no
    // such game) keeps nothing of the copy's, and the box names what went
    // that the file did not give. A game the file holds nowhere on its
    // matchday stays whole where the file's record there does not prove its
    // game (a side unread that no rule proves, a place CountUnread,
    // NameUnreadFrom or CountUnreadMatchday names as unread, told before
    // CountSkipped), named as kept. A game the file names without a date keeps
    // the copy's (DateLeftOut). The matchdays the copy played meanwhile stay
    // played: CountSkipped leaves played those of the file's results, and the
    // rule that proves a side reads the file alone.
    void EmptyGames(LeagueHandle league);
    // Game `game` of matchday `matchday` as written has no date, its file
    // giving none that it proves: an update keeps the older copy's there.
    void DateLeftOut(int matchday, int game);
    // Game `game` of matchday `matchday` as written is played without a
    // result, its file's record of it being damaged, so that the file does
    // not prove the result: an update keeps there the older copy's game of
    // the same teams whole, its result and all it holds, but for what the
    // file proves in its place (a crowd, scorers for all goals, a date),
    // named as replaced; the box that ends the import names the game as
    // kept for its damaged record.
    void RecordDamaged(int matchday, int game);
    // Game `game` of matchday `matchday` as written holds its two teams,
    // but its file does not prove which was at home: an update finds there
    // the older copy's game of those two teams either way round, and keeps
    // it as the copy holds it.
    void SidesUnproven(int matchday, int game);
    // Teams `team` and `other` of matchday `matchday` as written may each
    // stand at the other's side, the file not proving which of two sides
    // read as `team` stood for `other`, the only team without a game there:
    // an update whose copy holds the games of that matchday that hold either
    // team with the two exchanged takes them so, and keeps them as the copy
    // holds them, named as kept for that.
    void TeamsUnproven(int matchday, int team, int other);
    // Saves the league filled from the foreign file; a league created to
    // replace another then takes the other's file, which is kept first in
    // the folder of replaced leagues, and the box that ends the import names
    // the copy kept. False, with the cause, when the league could not be
    // written (a replaced file read-only, a disk without room or full, named
    // as such); the replaced file is then left as it was.
    bool SaveTargetLeague(TTargetLeague& target);
    // The folder an export writes into: parameter 1, the foreign program's
    // folder, when it names one other than the program folder, else its
    // default when that does; otherwise the folder the host passed (its data
    // folder), else the data folder of Start, else the user's documents, with
    // `subFolder` appended. Never the program folder, which is where the
    // libraries are loaded from and is often not writable. It ends with "/".
    QString ExportFolder(const std::string& targetFolder, const QString& subFolder = {}) const;
    // A foreign file read whole when it is a regular file no larger than its
    // format can hold (`largest` bytes); one that is not regular, whose links
    // go round in a cycle or run longer than the system follows, or that is
    // larger is refused, naming it as the cause of the import's end. Nothing
    // when it cannot be read or is refused; a file that cannot be opened is
    // left without a cause.
    std::optional<QByteArray> ReadForeignFile(const QString& path, qint64 largest);
    // Opens a foreign file for a reader that takes it record by record; false
    // when it is refused as ReadForeignFile refuses, or as missing when it
    // cannot be opened.
    bool OpenForeignFile(QFile& file, const QString& path);
    // The size test alone, for a reader that reads the file through a gate of
    // its own, which refuses what is not a regular file; a file not there is
    // refused as missing, the others as ReadForeignFile refuses them.
    bool FitsItsFormat(const QString& path, qint64 largest);
    // Whether the running Import has named its cause.
    bool Refused() const { return !importCause_.isEmpty(); }
    // The texts the running Import takes into its league, by the one rule of
    // imports: the box that ends the file names those kept in part.
    TImportedTexts& importedTexts() { return importedTexts_; }
    // The team names of a foreign file (8-bit Windows-1252), team 1 first,
    // as the league keeps them.
    std::vector<std::string> HeldTeamNames(const std::vector<QByteArray>& names);
    // The league-name dialog, proposing the country and league of a foreign
    // file's name (8-bit Windows-1252) as the league would keep them, each
    // named in the box that ends the file unless the user typed another.
    // True with the confirmed values after OK.
    bool AskLeagueName(const QString& title, TLeagueNameValues& values,
                       TFormLeagueName::Layout layout = TFormLeagueName::Layout::Standard);
    // True, with the texts named as the cause of the import's end, when one
    // of those taken kept no letter a league can hold; taken before anything
    // is written, so that such a file leaves nothing behind.
    bool TextsRefused();
    // Scorers of game `game` of matchday `matchday` left out, `count` of
    // them, as the file of their team, one of the texts importedTexts() was
    // told could not be read, does not give their players: named in the box
    // that ends the import, after those texts.
    void NameScorersUnread(int matchday, int game, int count);
    // False, with the limit as the cause of the import's end, for a league
    // of more teams or matchdays than a league file holds: to be asked
    // before anything is written.
    bool FitsALeagueFile(const QString& path, int teams, int matchdays);
    QString Text(int id) const;
    // The text with its "%d" replaced by the numbers in order.
    QString Text(int id, std::initializer_list<int> numbers) const;
    // The text with its "%s" replaced by the texts in order.
    QString Text(int id, const QStringList& texts) const;
    // Both: the numbers in the "%d", the texts in the "%s".
    QString Text(int id, std::initializer_list<int> numbers, const QStringList& texts) const;
    // Boxes with one OK button, owned by the plug-in's application window.
    void ShowError(const QString& text) const;
    void ShowInformation(const QString& text) const;

private:
    // The box that ends an export; an exported one names the file and its
    // folder.
    void ShowExportOutcome(TExportOutcome outcome) const;
    QString RefusalCause(const QString& path, platform::ReadRefusal refusal) const;
    // The refusal naming a file or folder that cannot be opened for its name
    // is no UTF-8, or reads as a twin's beside it; empty for any other.
    QString UnopenableCause(std::string_view name) const;
    bool RefuseUnread(const QString& path, const platform::ReadFailure& failure);
    void ShowImportError(const QString& cause) const;
    // The chosen file by ImportFile, or the box naming why it is no file.
    void ImportChosenFile(const QString& path, const std::string& dataFolder);
    // The lines naming what the import left out of the counted league.
    QString SkippedLines(const QString& foreignFileName);
    // The lines naming the texts the import kept in part, then the
    // league's values it left out.
    QString ChangedTextLines() const;
    // The lines naming what an update removed from games its file
    // contradicts.
    QString RemovedLines() const;
    // Holds the league to the rules every league keeps before it is saved
    // (ConverterRules.cpp): takes the sides the league's own rule proves,
    // then leaves out the games and results that break the rules, which
    // `breachLines_` counts under that reason and names one by one, apart
    // from those that could not be read. A result left out that alone made
    // its matchday the last played one takes the matchdays it made played
    // with it.
    void HoldToRules(LeagueHandle league);
    // Each answers the number of games whose events went with their results.
    int LeaveOutBreaches(LeagueHandle league, const leaguerules::LeagueView& view, int lastDay);
    // Names under their heading the games told by NameValuesLeftOut that
    // the league still holds.
    void NameGamesWithValuesLeftOut(const leaguerules::LeagueView& view);
    // Takes game `game` of matchday `matchday` out of the league: its teams,
    // date and, up to the last played matchday `lastDay`, its result with its
    // events (true when it held any).
    bool LeaveOutGame(LeagueHandle league, int matchday, int game, int lastDay);
    // The same for the result and events alone.
    bool LeaveOutResult(LeagueHandle league, int matchday, int game, int lastDay);
    // Takes into the league each side told by UnreadSide that the league's
    // own rule proves, named in `breachLines_`; a game with a side nothing
    // proves is left out.
    int TakeProvenSides(LeagueHandle league, const leaguerules::LeagueView& view, int lastDay);
    // Where the league would hide results read, as a played matchday is
    // incomplete, asks the user: false for no (ConverterRules.cpp).
    bool HiddenResultsAccepted(LeagueHandle league);
    // The date of a game as the library answers it.
    struct GameDate {
        std::uint16_t dayOfMonth = 0;
        std::uint16_t month = 0;
        std::uint16_t year = 0;
        bool operator==(const GameDate&) const = default;
    };
    // The date stored for a game, nothing where it has none (the library
    // answers today's date for both).
    std::optional<GameDate> StoredDate(LeagueHandle league, std::int16_t day, std::int16_t game);
    // A game of the older copy an update empties, as the copy held it: all
    // of it on a played matchday, else its teams and date.
    struct HeldGame {
        std::int16_t day = 0;
        std::int16_t game = 0;
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        std::optional<GameDate> date;
        std::int8_t homeGoals = -1;
        std::int8_t awayGoals = -1;
        std::optional<TGameRecord> record;
    };
    // Finds the copy's games in the league the file made of it, keeping or
    // emptying them as the file confirms or contradicts them
    // (ConverterUpdate.cpp); called first by CountSkipped, for an update
    // only.
    void SettleUpdate(LeagueHandle league);
    // Teams a file does not prove the sides of (TeamsUnproven).
    struct UnprovenTeams {
        int matchday;
        int team;
        int other;
    };
    // Exchanges the two teams of `teams` in the games of their matchday
    // that hold either, where the copy holds those games so.
    void ExchangeAsTheCopyHolds(LeagueHandle league, const UnprovenTeams& teams);
    // The line of the box naming game `game` of matchday `day`, kept as the
    // copy held it where the file does not prove its result.
    QString KeptDamagedLine(LeagueHandle league, std::int16_t day, std::int16_t game,
                            const HeldGame& held) const;
    // Game `held` of the copy, found at game `game` of its matchday with the
    // result the file confirms: all it held written there again, but for
    // the crowd and scorers the file gives; answers the values of the copy's
    // these replaced, as the box names them.
    QStringList KeepConfirmed(LeagueHandle league, const HeldGame& held, std::int16_t game);
    // The games of the copy the file holds nowhere on their matchday (no
    // place in `places`, by game of heldGames_) that stay whole where the
    // file's record does not prove the game there (UnprovenPlace: a side
    // unread that is not among `proven`, a place unread), their
    // places added to `found`; named as kept, those of a place unread in
    // one line from the first.
    std::vector<bool> KeepUnproven(LeagueHandle league,
                                   const std::vector<std::optional<std::int16_t>>& places,
                                   const std::vector<leaguerules::ProvenSide>& proven,
                                   std::set<std::pair<int, int>>& found);
    // Where game `held` of the copy, which the file holds nowhere on its
    // matchday, stays as it was: a game of that matchday whose file's record
    // does not prove it (a side unread that no rule proves, or a place the
    // reading never reached), free and holding what can be the copy's game,
    // its own place first; nothing when none is. `taken` are the places
    // other games of the copy have.
    std::optional<std::int16_t> UnprovenPlace(LeagueHandle league, const HeldGame& held,
                                              const std::vector<leaguerules::UnreadSide>& unproven,
                                              const std::set<std::pair<int, int>>& taken);
    // Writes game `held` of the copy whole at game `game` of its matchday:
    // its teams, date, result and all it holds.
    void WriteHeldGame(LeagueHandle league, const HeldGame& held, std::int16_t game);
    // Empties game `game` of played matchday `day` of its result and all
    // it holds.
    void EmptyResult(LeagueHandle league, std::int16_t day, std::int16_t game);
    // Whether the reading of the file stopped before game `game` of matchday
    // `matchday` (CountUnread, NameUnreadFrom, CountUnreadMatchday).
    bool ReadingStoppedBefore(int matchday, int game) const;
    // The sides told by UnreadSide that the league's own rule proves, as
    // TakeProvenSides takes them.
    std::vector<leaguerules::ProvenSide> ProvenSides(LeagueHandle league);
    // Game `held` of the copy, which the file contradicts at game `game` of
    // its matchday: the copy's crowd and goals the file gives others in
    // place of, as the box names them.
    QStringList ReplacedInContradicted(LeagueHandle league, const HeldGame& held,
                                       std::int16_t game) const;
    // Scorers and own goals as the box names them.
    QStringList GoalsNamed(int scorers, int ownGoals) const;
    // What SettleUpdate removed from a game the file contradicts, that the
    // file did not give: the teams the copy held, and where the file has
    // them, at `game`, the result it gives there.
    struct RemovedParts {
        std::int16_t day = 0;
        std::int16_t game = 0;
        bool found = false;
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        std::int8_t homeGoals = -1;
        std::int8_t awayGoals = -1;
        TGameParts parts;
    };
    // The lines of the box naming what contradicted games lost, each with
    // the file's result there, or its teams as the league holds them once
    // held to the rules (a game left out gone), and what the file replaced
    // of confirmed games, game by game.
    void NameRemoved(LeagueHandle league);
    QString RemovedLine(LeagueHandle league, const RemovedParts& lost) const;
    // The parts of a game named in a line of the box: "a scorer, a card and
    // a referee".
    QString PartsList(const QStringList& parts) const;
    // Empties the events of a game whose result was left out
    // (ConverterEvents.cpp); true when it held any, now gone. Called only
    // for a played matchday, which it would otherwise make played.
    bool LeaveOutEvents(LeagueHandle league, int day, int game);
    // The line of the box that ends the import telling that `games` games
    // lost their events with their results; none for 0.
    void NameEventsLeftOut(int games);
    QString UnreadLines(const QString& foreignFileName) const;

    StartTexts texts_;
    const TLangMgr& langMgr_;
    const TPluginDescription& description_;
    std::string settingsKey_;
    TDataInterface data_;
    // The file the export in progress wrote.
    QString exportedFile_;
    // Why the export in progress failed, naming its file; empty when unsaid.
    QString exportCause_;
    // How the running Import ended when it answered false.
    QString importCause_;
    bool importCancelled_ = false;
    // The copy kept of the league file the running Import replaced.
    QString replacedKept_;
    TImportedTexts importedTexts_;
    // The lines of NameScorersUnread.
    QStringList scorersUnreadLines_;
    // What CountSkipped and CountResultsUnknown were told, and the league
    // file CountSkipped counts in.
    int fileGames_ = 0;
    int fileResults_ = 0;
    int unknownResults_ = 0;
    QString countedLeague_;
    // Where CountUnread and CountUnreadMatchday were told the file went
    // unread (game 0: the whole matchday).
    struct Unread {
        int matchday;
        int game;
        int mostGames = 0;
        int mostResults = 0;
        // What the rest held is counted with what was read.
        bool counted = false;
    };
    std::vector<Unread> unread_;
    // The foreign file the running Import reads, and the lines naming what
    // LeaveOutBreaches took out of its league.
    QString importedFile_;
    QStringList breachLines_;
    std::vector<leaguerules::UnreadSide> unreadSides_;
    // The games HoldToRules took out of their matchdays, as read and why;
    // and the games and results it left out for breaking the rules, which
    // the box counts under that reason alone.
    std::vector<leaguerules::LeftOutGame> leftOutGames_;
    int ruleGames_ = 0;
    int ruleResults_ = 0;
    // The lines of NameTaken, NameRead, NameGamesLeftOut and NameResultLeftOut.
    QStringList takenLines_;
    QStringList readLines_;
    QStringList gamesLeftOutLines_;
    QStringList resultLeftOutLines_;
    // While an update runs, from EmptyGames to CountSkipped: the copy's
    // games, and the games the file gives without a date.
    bool updating_ = false;
    std::vector<HeldGame> heldGames_;
    std::vector<std::pair<int, int>> datesLeftOut_;
    // The games of RecordDamaged, and how many results of the copy's the
    // update kept there, which the file did not give.
    std::vector<std::pair<int, int>> damagedRecords_;
    // The games of SidesUnproven, and the teams of TeamsUnproven.
    std::vector<std::pair<int, int>> sidesUnproven_;
    std::vector<UnprovenTeams> teamsUnproven_;
    int keptResults_ = 0;
    // The games of the copy the update kept where the file holds no game
    // it proves, which are none of the file's.
    int keptGames_ = 0;
    std::vector<RemovedParts> removedParts_;
    // What the file replaced of confirmed games, and the lines naming it and
    // what the update removed from games the file contradicts, by matchday
    // and game.
    struct UpdateLine {
        int day;
        int game;
        QString text;
    };
    std::vector<UpdateLine> replacedLines_;
    QStringList removedLines_;
    // What NameValuesLeftOut was told.
    struct ValuesLeftOut {
        int matchday;
        int game;
        QString values;
    };
    std::vector<ValuesLeftOut> valuesLeftOut_;
    // What NameLeagueValuesLeftOut was told.
    QString leagueValuesLeftOut_;
    // The results read that the league does not show, from matchday
    // `hiddenFrom_` on, as the user accepted.
    int hiddenResults_ = 0;
    int hiddenFrom_ = 0;
};

// Holds a league the converter opened or created and releases it.
class TOpenedLeague {
public:
    explicit TOpenedLeague(TDataInterface& data) : data_(data) {}
    ~TOpenedLeague() {
        if (handle)
            data_.FreeFile(handle);
    }
    TOpenedLeague(const TOpenedLeague&) = delete;
    TOpenedLeague& operator=(const TOpenedLeague&) = delete;

    LeagueHandle handle = 0;

private:
    TDataInterface& data_;
};

// The league a foreign file is imported into.
struct TTargetLeague {
    explicit TTargetLeague(TDataInterface& data) : league(data) {}
    // The building name of a league that replaces another, held until the
    // league built is gone; it outlives the league's handle.
    std::unique_ptr<platform::BuildingName> building;
    TOpenedLeague league;
    // The name the league is created under: the data folder and the foreign
    // file's name less its extension, or the building name of a league that
    // replaces another.
    std::string name;
    // The file of another league that the new league replaces.
    QString replaced;
};

// A folder with its final "/" (an empty text stays empty).
QString WithFinalSlash(QString folder);

// The folder texts the conversions receive: empty stands for the program
// folder, and a folder always ends with "/".
std::string CompletedFolder(const std::string& folder);

} // namespace plugin
