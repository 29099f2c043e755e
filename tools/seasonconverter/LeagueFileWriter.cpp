/*
 * Wraps a dynamically loaded data library to write a league file. The constructor loads the
 * library, resolves each export by name into a function pointer, and starts the library only when
 * all of them were found. Create opens one league and keeps its handle in league_. The setters
 * cast their int arguments to the exports' narrower types and pass them along with that handle,
 * and they do nothing while no league is open. Save writes and frees the league and clears the
 * handle, so a new Create may follow; the destructor frees a league still open and stops the
 * library.
 */
#include "LeagueFileWriter.h"

#include <FileName.h>
#include <PathLimits.h>
#include <QFileInfo>

namespace {

// The export's buffer for the league's file name.
constexpr std::size_t BufferSize = platform::nameBufferSize;
// Values passed as the place argument of the points exports; SetPoints and SetPointsForfait write
// each outcome once for each of the two.
enum Place : std::uint8_t { Home = 2, Away = 3 };

} // namespace

// A missing export does not stop the lookups: it clears ready_ and appends its name to error_, so
// the constructor can report every missing name in one message, and a null pointer is returned for
// it.
template <typename Function> Function TLeagueFileWriter::Export(const char* name) {
    const auto function = library_.function<Function>(name);
    if (!function) {
        ready_ = false;
        error_ += QStringLiteral(" %1").arg(QLatin1String(name));
    }
    return function;
}

TLeagueFileWriter::TLeagueFileWriter(const QString& libraryPath) {
    // On a failed load ready_ stays false and nothing is looked up, so Create refuses, the setters
    // find no league and the destructor returns at once.
    if (!library_.load(libraryPath)) {
        error_ = library_.errorString();
        return;
    }
    // Set before the lookups so Export can clear it; afterwards it is true only if every name
    // resolved.
    ready_ = true;
    start_ = Export<decltype(start_)>("Start");
    stop_ = Export<decltype(stop_)>("Stop");
    createDataFile_ = Export<decltype(createDataFile_)>("CreateDataFile");
    setTeamName_ = Export<decltype(setTeamName_)>("SetTeamName");
    setCalendarMatch_ = Export<decltype(setCalendarMatch_)>("SetCalendarMatch");
    setMatchDay_ = Export<decltype(setMatchDay_)>("SetMatchDay");
    setFixtures_ = Export<decltype(setFixtures_)>("SetFixtures");
    setWithdrawalGame_ = Export<decltype(setWithdrawalGame_)>("SetWithdrawalGame");
    setWithdrawal_ = Export<decltype(setWithdrawal_)>("SetWithdrawal");
    setPenaltyPoint_ = Export<decltype(setPenaltyPoint_)>("SetPenaltyPoint");
    setPoints_ = Export<decltype(setPoints_)>("SetPoints");
    setPointsForfait_ = Export<decltype(setPointsForfait_)>("SetPointsForfait");
    setNumberRulesTable_ = Export<decltype(setNumberRulesTable_)>("SetNumberRulesTable");
    setRuleTable_ = Export<decltype(setRuleTable_)>("SetRuleTable");
    setFirstLeague_ = Export<decltype(setFirstLeague_)>("SetFirstLeague");
    setNumberTeamsQualification_ =
        Export<decltype(setNumberTeamsQualification_)>("SetNumberTeamsQualification");
    setPlayerName_ = Export<decltype(setPlayerName_)>("SetPlayerName");
    setStadiumName_ = Export<decltype(setStadiumName_)>("SetStadiumName");
    setCitieName_ = Export<decltype(setCitieName_)>("SetCitieName");
    setRefereeName_ = Export<decltype(setRefereeName_)>("SetRefereeName");
    setCrowds_ = Export<decltype(setCrowds_)>("SetCrowds");
    setRefereeMatch_ = Export<decltype(setRefereeMatch_)>("SetRefereeMatch");
    // The event exports share one signature, so they are typed as EventSetter and later called
    // through SetEvent.
    setScorerName_ = Export<EventSetter>("SetScorerName");
    setScorerMinute_ = Export<EventSetter>("SetScorerMinute");
    setScorerType_ = Export<EventSetter>("SetScorerType");
    setCardName_ = Export<EventSetter>("SetCardName");
    setCardMinute_ = Export<EventSetter>("SetCardMinute");
    setCardType_ = Export<EventSetter>("SetCardType");
    setFullPlayer_ = Export<EventSetter>("SetFullPlayer");
    setPasseName_ = Export<EventSetter>("SetPasseName");
    setMarkPlayerMatch_ = Export<EventSetter>("SetMarkPlayerMatch");
    setMarkPlayer_ = Export<decltype(setMarkPlayer_)>("SetMarkPlayer");
    setMarkGame_ = Export<decltype(setMarkGame_)>("SetMarkGame");
    setMarkMatch_ = Export<decltype(setMarkMatch_)>("SetMarkMatch");
    setMissedPenaltyName_ = Export<EventSetter>("SetMissedPenaltyName");
    setMissedPenaltyMinute_ = Export<EventSetter>("SetMissedPenaltyMinute");
    setAverageMarkPlayer_ = Export<decltype(setAverageMarkPlayer_)>("SetAverageMarkPlayer");
    setSubstitute_ = Export<decltype(setSubstitute_)>("SetSubstitute");
    saveFile_ = Export<decltype(saveFile_)>("SaveFile");
    freeFile_ = Export<decltype(freeFile_)>("FreeFile");
    // Here error_ holds the missing names, each led by a space, for example " Stop SaveFile", and
    // the library path is put in front of them.
    if (!ready_) {
        error_ = QStringLiteral("%1 lacks the exports:%2").arg(libraryPath, error_);
        return;
    }
    // Started only once every export resolved, matching the destructor, which calls stop_ only
    // when ready_ is true.
    start_(nullptr, "", "", "", "", "", "", "", "", "", 0);
}

TLeagueFileWriter::~TLeagueFileWriter() {
    if (!ready_)
        return;
    // A league created but not saved is freed here without being written.
    if (league_)
        freeFile_(league_);
    stop_();
}

bool TLeagueFileWriter::Create(const std::string& country, const std::string& leagueName,
                               int firstYear, int secondYear, int teams, int matchdays,
                               const QString& fileName) {
    if (!ready_)
        return false;
    // An existing file is refused before the library is called, so Create never overwrites one.
    if (QFileInfo::exists(fileName)) {
        error_ = QStringLiteral("%1 exists already").arg(fileName);
        return false;
    }
    // The export takes the name in a fixed buffer it may write back into; names of BufferSize
    // bytes or more are refused so the zero-filled buffer always keeps a terminating zero after
    // the copy.
    const std::string wanted = platform::toFileName(fileName);
    if (wanted.size() >= BufferSize) {
        error_ = QStringLiteral("file name too long");
        return false;
    }
    char buffer[BufferSize] = {};
    wanted.copy(buffer, wanted.size());
    // Stays 0 unless the export hands back a handle, which is how a failed create is recognised.
    std::uint32_t league = 0;
    createDataFile_(country.c_str(), leagueName.c_str(), std::uint16_t(firstYear),
                    std::uint16_t(secondYear), std::int16_t(teams), std::int16_t(matchdays), buffer,
                    &league);
    // The buffer is read back after the call: if there is no handle or the library changed the
    // name, any handle given is freed and league_ is left untouched, so the league only ever gets
    // the exact file name asked for.
    if (league == 0 || platform::fromFileName(buffer) != fileName) {
        if (league)
            freeFile_(league);
        error_ = QStringLiteral("the data library did not create %1").arg(fileName);
        return false;
    }
    league_ = league;
    return true;
}

void TLeagueFileWriter::SetTeamName(int team, const std::string& name) {
    if (!league_)
        return;
    // Like every setter, this one returns early without a created league, and the casts cut each
    // value to the export's width with no range check.
    setTeamName_(league_, std::int16_t(team), name.c_str());
}

void TLeagueFileWriter::SetCalendarMatch(int matchday, int game, int homeTeam, int awayTeam) {
    if (!league_)
        return;
    setCalendarMatch_(league_, std::int16_t(matchday), std::int16_t(game), std::int16_t(homeTeam),
                      std::int16_t(awayTeam));
}

void TLeagueFileWriter::SetMatchDay(int matchday, int game, int dayOfMonth, int month, int year) {
    if (!league_)
        return;
    // The year goes out unsigned 16-bit, while day and month are signed like the other numbers.
    setMatchDay_(league_, std::int16_t(matchday), std::int16_t(game), std::int16_t(dayOfMonth),
                 std::int16_t(month), std::uint16_t(year));
}

void TLeagueFileWriter::SetFixtures(int matchday, int game, int homeGoals, int awayGoals) {
    if (!league_)
        return;
    setFixtures_(league_, std::int16_t(matchday), std::int16_t(game), std::int16_t(homeGoals),
                 std::int16_t(awayGoals));
}

void TLeagueFileWriter::SetWithdrawalGame(int matchday, int game, bool forfeited) {
    if (!league_)
        return;
    // The flag reaches the export as the number 1 or 0.
    setWithdrawalGame_(league_, std::int16_t(matchday), std::int16_t(game), forfeited ? 1 : 0);
}

void TLeagueFileWriter::SetWithdrawal(int team, int state, int ownGoals, int withdrawalDay,
                                      int fromDay) {
    if (!league_)
        return;
    setWithdrawal_(league_, std::int16_t(team), std::int16_t(state), std::int16_t(ownGoals),
                   std::int16_t(withdrawalDay), std::int16_t(fromDay));
}

void TLeagueFileWriter::SetPenaltyPoint(int team, int points) {
    if (!league_)
        return;
    // Here the team is cut to 8 bits, unlike the 16-bit team arguments of the other setters.
    setPenaltyPoint_(league_, std::uint8_t(team), std::int16_t(points));
}

void TLeagueFileWriter::SetPoints(int outcome, int points) {
    if (!league_)
        return;
    // One call per Place, so an outcome scores the same points at home and away; for example
    // SetPoints(1, 3) writes 3 for both places.
    for (const Place place : {Home, Away})
        setPoints_(league_, std::uint8_t(outcome), place, std::int16_t(points));
}

void TLeagueFileWriter::SetPointsForfait(int outcome, int points) {
    if (!league_)
        return;
    // The same two calls per outcome, into the points of forfeited games.
    for (const Place place : {Home, Away})
        setPointsForfait_(league_, std::uint8_t(outcome), place, std::int16_t(points));
}

// The library numbers rule positions from 0.
void TLeagueFileWriter::SetRules(const std::vector<int>& codes) {
    if (!league_)
        return;
    // The count is set before the entries; codes {7, 2} give a count of 2, then position 0 gets 7
    // and position 1 gets 2. An empty vector sets a count of 0 and writes no entry.
    setNumberRulesTable_(league_, std::int16_t(codes.size()));
    for (std::size_t i = 0; i < codes.size(); ++i)
        setRuleTable_(league_, std::int16_t(i), std::int16_t(codes[i]));
}

void TLeagueFileWriter::SetFirstLeague(bool first) {
    if (!league_)
        return;
    setFirstLeague_(league_, first ? 1 : 0);
}

void TLeagueFileWriter::SetNumberTeamsQualification(int zone, int teams) {
    if (!league_)
        return;
    setNumberTeamsQualification_(league_, std::int16_t(zone), std::int16_t(teams));
}

void TLeagueFileWriter::SetPlayerName(int team, int player, const std::string& name, int position) {
    if (!league_)
        return;
    setPlayerName_(league_, std::int16_t(team), std::int16_t(player), name.c_str(),
                   std::uint8_t(position));
}

void TLeagueFileWriter::SetStadiumName(int team, const std::string& name) {
    if (!league_)
        return;
    setStadiumName_(league_, std::int16_t(team), name.c_str());
}

void TLeagueFileWriter::SetCitieName(int team, const std::string& name) {
    if (!league_)
        return;
    setCitieName_(league_, std::int16_t(team), name.c_str());
}

void TLeagueFileWriter::SetRefereeName(int referee, const std::string& name) {
    if (!league_)
        return;
    setRefereeName_(league_, std::int16_t(referee), name.c_str());
}

void TLeagueFileWriter::SetCrowds(int matchday, int game, int crowd) {
    if (!league_)
        return;
    setCrowds_(league_, std::int16_t(matchday), std::int16_t(game), std::int32_t(crowd));
}

void TLeagueFileWriter::SetRefereeMatch(int matchday, int game, int referee) {
    if (!league_)
        return;
    setRefereeMatch_(league_, std::int16_t(matchday), std::int16_t(game), std::int16_t(referee));
}

void TLeagueFileWriter::SetEvent(EventSetter setter, int matchday, int game, int side, int index,
                                 int value) {
    // The league check for all event setters lives here, so SetScorer and the others that go only
    // through SetEvent need none of their own.
    if (!league_)
        return;
    setter(league_, std::int16_t(matchday), std::int16_t(game), std::int16_t(side),
           std::int16_t(index), std::int16_t(value));
}

void TLeagueFileWriter::SetScorer(int matchday, int game, int side, int index, int player,
                                  int minute, int kind) {
    // A scorer takes three calls to the same (matchday, game, side, index) slot: the player, then
    // the minute, then the kind.
    SetEvent(setScorerName_, matchday, game, side, index, player);
    SetEvent(setScorerMinute_, matchday, game, side, index, minute);
    SetEvent(setScorerType_, matchday, game, side, index, kind);
}

void TLeagueFileWriter::SetCard(int matchday, int game, int side, int index, int player, int minute,
                                int kind) {
    // A card fills its slot the same way: player, minute and kind.
    SetEvent(setCardName_, matchday, game, side, index, player);
    SetEvent(setCardMinute_, matchday, game, side, index, minute);
    SetEvent(setCardType_, matchday, game, side, index, kind);
}

void TLeagueFileWriter::SetFullPlayer(int matchday, int game, int side, int index, int player) {
    SetEvent(setFullPlayer_, matchday, game, side, index, player);
}

void TLeagueFileWriter::SetPasse(int matchday, int game, int side, int index, int player) {
    SetEvent(setPasseName_, matchday, game, side, index, player);
}

void TLeagueFileWriter::SetMarkPlayer(int item, int value) {
    if (!league_)
        return;
    setMarkPlayer_(league_, std::int16_t(item), std::int16_t(value));
}

void TLeagueFileWriter::SetMarkGame(int item, int value) {
    if (!league_)
        return;
    setMarkGame_(league_, std::int16_t(item), std::int16_t(value));
}

void TLeagueFileWriter::SetMarkMatch(int matchday, int game, int mark) {
    if (!league_)
        return;
    setMarkMatch_(league_, std::int16_t(matchday), std::int16_t(game), std::int16_t(mark));
}

void TLeagueFileWriter::SetMarkPlayerMatch(int matchday, int game, int side, int place, int mark) {
    SetEvent(setMarkPlayerMatch_, matchday, game, side, place, mark);
}

void TLeagueFileWriter::SetMissedPenalty(int matchday, int game, int side, int index, int player,
                                         int minute) {
    // A missed penalty has only a player and a minute, so it takes two calls.
    SetEvent(setMissedPenaltyName_, matchday, game, side, index, player);
    SetEvent(setMissedPenaltyMinute_, matchday, game, side, index, minute);
}

void TLeagueFileWriter::SetSubstitute(int matchday, int game, int side, int index, int playerOn,
                                      int playerOff, int minute) {
    if (!league_)
        return;
    // A substitution goes through one export carrying both players and the minute together, not
    // through SetEvent.
    setSubstitute_(league_, std::int16_t(matchday), std::int16_t(game), std::int16_t(side),
                   std::int16_t(index), std::int16_t(playerOn), std::int16_t(playerOff),
                   std::int16_t(minute));
}

void TLeagueFileWriter::SetAverageMarkPlayer(int item, int value) {
    // The same no-league rule as the other setters, written as a single condition.
    if (league_)
        setAverageMarkPlayer_(league_, std::int16_t(item), std::int16_t(value));
}

bool TLeagueFileWriter::Save() {
    // Fails without a league; otherwise success is a nonzero answer from the save export.
    const bool saved = league_ && saveFile_(league_) != 0;
    // The league is freed and the handle cleared whether or not saving worked, so afterwards every
    // setter does nothing until the next Create.
    if (league_)
        freeFile_(league_);
    league_ = 0;
    if (!saved)
        error_ = QStringLiteral("the league was not saved");
    return saved;
}
