/*
 * Forwards each league question to the data interface that GetDataInterface returns, passing the
 * stored league handle first. The object keeps only that handle and the file name it was opened
 * with. SetDataFile has to run first, since until then the handle is 0. The destructor frees the
 * handle. Only GetNumberRulesTable adds logic of its own, by clamping the library's count. A macro
 * generates the nine per-event getters that share one signature. The two league dialogs work
 * without the handle, and the creation wizard first has the up/down file wizard installed.
 */
#include "LeagueData.h"

#include "FileName.h"
#include "PrmSoftware.h"
#include "WizardUpDownFile.h"

#include <algorithm>

namespace {

// Settings file: the league equivalence file.
constexpr int leagueEquivalenceFile = 1;
// The data model's limit entry of the number of table rules.
constexpr std::uint16_t rulesLimitEntry = 14;

// Converts the settings' n-th file name to the platform's file name form. Gives an empty string
// when no global settings object exists.
std::string settingsFile(int n) {
    const TPrmSoftware* settings = globalSettings();
    return settings ? platform::toFileName(settings->GetFileName(n)) : std::string();
}

// The interface is looked up anew on every forward; no reference is stored in the object.
TDataInterface& data() {
    return GetDataInterface();
}

} // namespace

TLeagueData::TLeagueData() {
    // No library of its own: the wrapper's binding stays off.
    SetValid(false);
}

TLeagueData::~TLeagueData() {
    // Runs even when SetDataFile was never called or failed, so league_ may still be 0 here.
    data().FreeFile(league_);
}

void TLeagueData::SetDataFile(const std::string& fileName) {
    // The interface writes the new handle into league_ through the reference. On failure the
    // stored name is cleared, so GetDataFileName then reports an empty name.
    fileName_ = data().SetDataFile(fileName, league_) ? fileName : std::string();
    // The equivalence file is passed on whether or not the league opened.
    data().SetLeagueDict(settingsFile(leagueEquivalenceFile));
}

bool TLeagueData::SaveFile() {
    // The base versions of the four virtual operations forward directly; a derived league can
    // replace them.
    return data().SaveFile(league_);
}
int TLeagueData::GetLastDay() {
    return data().GetLastDay(league_);
}
std::uint8_t TLeagueData::GetLovedTeam() {
    return data().GetLovedTeam(league_);
}
void TLeagueData::SetLovedTeam(std::uint8_t team) {
    data().SetLovedTeam(league_, team);
}

void TLeagueData::ReLoadFile() {
    data().ReLoadFile(league_);
}
std::uint16_t TLeagueData::GetFileVersion() const {
    return data().GetFileVersion(league_);
}

void TLeagueData::GetCountryName(std::string& text) const {
    data().GetCountryName(league_, text);
}
void TLeagueData::GetLeagueName(std::string& text) const {
    data().GetLeagueName(league_, text);
}
bool TLeagueData::CheckData(std::int16_t kind) const {
    return data().CheckData(league_, kind);
}
void TLeagueData::GetYear(std::int16_t& firstYear, std::int16_t& lastYear) const {
    data().GetYear(league_, firstYear, lastYear);
}
std::uint8_t TLeagueData::GetNumberTeams() const {
    return data().GetNumberTeams(league_);
}
std::uint8_t TLeagueData::GetNumberGames() const {
    return data().GetNumberGames(league_);
}
std::uint8_t TLeagueData::GetNumberDays() const {
    return data().GetNumberDays(league_);
}
std::uint8_t TLeagueData::GetLateDaysCount() const {
    return data().GetLateDaysCount(league_);
}
std::uint8_t TLeagueData::GetLateDayIndex(std::uint8_t index) const {
    return data().GetLateDayIndex(league_, index);
}
bool TLeagueData::GetExpandedTime() const {
    return data().GetExpandedTime(league_);
}

std::uint8_t TLeagueData::GetPoints(std::uint8_t outcome, std::uint8_t venue) const {
    return data().GetPoints(league_, outcome, venue);
}
bool TLeagueData::IsFirstLeague() const {
    return data().IsFirstLeague(league_);
}
std::int16_t TLeagueData::GetNumberTeamsQualification(std::int16_t zone) const {
    return data().GetNumberTeamsQualification(league_, zone);
}
std::int16_t TLeagueData::GetNumberTeamsBarrage(std::int16_t zone) const {
    return data().GetNumberTeamsBarrage(league_, zone);
}
std::int16_t TLeagueData::GetNumberRulesTable() const {
    // The count is cast to unsigned 16 bits before the comparison. A library count of 20 against a
    // limit of 12 gives 12. A negative count such as -1 becomes 65535 and so is also held to the
    // limit.
    const auto count = static_cast<std::uint16_t>(data().GetNumberRulesTable(league_));
    // GetUpperLimit is asked for the data model's entry that bounds the number of table rules.
    return static_cast<std::int16_t>(std::min(count, data().GetUpperLimit(rulesLimitEntry)));
}
std::int16_t TLeagueData::GetRuleTable(std::int16_t rule) const {
    return data().GetRuleTable(league_, rule);
}
std::uint8_t TLeagueData::GetPointsForfait(std::uint8_t outcome, std::uint8_t venue) const {
    return data().GetPointsForfait(league_, outcome, venue);
}

std::int16_t TLeagueData::GetMarkGame(std::int16_t item) const {
    return data().GetMarkGame(league_, item);
}
std::int16_t TLeagueData::GetDefaultMarkGame() const {
    return data().GetDefaultMarkGame(league_);
}
std::int16_t TLeagueData::GetMarkPlayer(std::int16_t item) const {
    return data().GetMarkPlayer(league_, item);
}
std::int16_t TLeagueData::GetAverageMarkPlayer(std::int16_t item) const {
    return data().GetAverageMarkPlayer(league_, item);
}

void TLeagueData::GetTeamName(std::uint8_t team, std::string& text) const {
    data().GetTeamName(league_, team, text);
}
std::uint8_t TLeagueData::GetTeamOrder(std::uint8_t position) const {
    return data().GetTeamOrder(league_, position);
}
void TLeagueData::GetStadiumName(std::uint8_t team, std::string& text) const {
    data().GetStadiumName(league_, team, text);
}
void TLeagueData::GetCitieName(std::uint8_t team, std::string& text) const {
    data().GetCitieName(league_, team, text);
}
// The four state values come back as bytes through the references. SetWithdrawal takes them as
// int.
void TLeagueData::GetWithdrawal(std::uint8_t team, std::uint8_t& state, std::uint8_t& byte1,
                                std::uint8_t& byte2, std::uint8_t& byte3) const {
    data().GetWithdrawal(league_, team, state, byte1, byte2, byte3);
}
void TLeagueData::SetWithdrawal(std::uint8_t team, int state, int byte1, int byte2, int byte3) {
    data().SetWithdrawal(league_, team, state, byte1, byte2, byte3);
}
int TLeagueData::GetPenaltyPoint(std::uint8_t team) const {
    return data().GetPenaltyPoint(league_, team);
}
void TLeagueData::SetPenaltyPoint(std::uint8_t team, int points) {
    data().SetPenaltyPoint(league_, team, points);
}

void TLeagueData::GetRefereeName(std::uint8_t referee, std::string& text) const {
    data().GetRefereeName(league_, referee, text);
}
std::uint8_t TLeagueData::GetPlayerNumber(std::uint8_t team) const {
    return data().GetPlayerNumber(league_, team);
}
bool TLeagueData::GetPlayerName(std::uint8_t team, std::uint8_t player, std::uint8_t& position,
                                std::string& name) const {
    return data().GetPlayerName(league_, team, player, position, name);
}

// Home and away team numbers are returned through the references for the given matchday and game.
void TLeagueData::GetCalendarMatch(std::int16_t matchday, std::int16_t game, std::uint8_t& homeTeam,
                                   std::uint8_t& awayTeam) const {
    data().GetCalendarMatch(league_, matchday, game, homeTeam, awayTeam);
}
bool TLeagueData::CheckCalendar(std::uint8_t& detail) const {
    return data().CheckCalendar(league_, detail);
}
void TLeagueData::GetMatchDay(std::int16_t matchday, std::int16_t game, std::uint8_t& day,
                              std::uint8_t& month, std::int16_t& year) const {
    data().GetMatchDay(league_, matchday, game, day, month, year);
}
// The goals come back as signed ints, so an unplayed result can be told apart.
void TLeagueData::GetFixtures(std::int16_t matchday, std::int16_t game, int& homeGoals,
                              int& awayGoals) const {
    data().GetFixtures(league_, matchday, game, homeGoals, awayGoals);
}
void TLeagueData::SetFixtures(std::int16_t matchday, std::int16_t game, int homeGoals,
                              int awayGoals) {
    data().SetFixtures(league_, matchday, game, homeGoals, awayGoals);
}
bool TLeagueData::GetOverturnedGame(std::int16_t matchday, std::int16_t game) const {
    return data().GetOverturnedGame(league_, matchday, game);
}
bool TLeagueData::GetWithdrawalGame(std::int16_t matchday, std::int16_t game) const {
    return data().GetWithdrawalGame(league_, matchday, game);
}
void TLeagueData::SetWithdrawalGame(std::int16_t matchday, std::int16_t game, bool value) {
    data().SetWithdrawalGame(league_, matchday, game, value);
}
std::int32_t TLeagueData::GetCrowds(std::int16_t matchday, std::int16_t game) const {
    return data().GetCrowds(league_, matchday, game);
}
std::int16_t TLeagueData::GetMarkMatch(std::int16_t matchday, std::int16_t game) const {
    return data().GetMarkMatch(league_, matchday, game);
}
void TLeagueData::SetMarkMatch(std::int16_t matchday, std::int16_t game, std::int16_t mark) {
    data().SetMarkMatch(league_, matchday, game, mark);
}
std::int16_t TLeagueData::GetRefereeMatch(std::int16_t matchday, std::int16_t game) const {
    return data().GetRefereeMatch(league_, matchday, game);
}
std::int16_t TLeagueData::GetAdditionnalTime(std::int16_t matchday, std::int16_t game,
                                             std::int16_t half) const {
    return data().GetAdditionnalTime(league_, matchday, game, half);
}
// Passes the two team numbers as given; which games change is up to the library.
void TLeagueData::SwapGame(std::int16_t teamA, std::int16_t teamB) {
    data().SwapGame(league_, teamA, teamB);
}

// Defines one const getter per name with the signature (matchday, game, side, n). Each one calls
// the interface method of the same name with league_ put first. A new event getter needs the macro
// line here and a matching declaration in the header.
#define BREZOL_EVENT_FORWARDER(Name)                                                               \
    std::int16_t TLeagueData::Name(std::int16_t matchday, std::int16_t game, std::int16_t side,    \
                                   std::int16_t n) const {                                         \
        return data().Name(league_, matchday, game, side, n);                                      \
    }
// The #undef after the list keeps the macro name from reaching any code that follows.
BREZOL_EVENT_FORWARDER(GetScorerName)
BREZOL_EVENT_FORWARDER(GetScorerType)
BREZOL_EVENT_FORWARDER(GetCardName)
BREZOL_EVENT_FORWARDER(GetCardType)
BREZOL_EVENT_FORWARDER(GetPasseName)
BREZOL_EVENT_FORWARDER(GetMissedPenaltyName)
BREZOL_EVENT_FORWARDER(GetFullPlayer)
BREZOL_EVENT_FORWARDER(GetMarkPlayerMatch)
BREZOL_EVENT_FORWARDER(GetPlayerNoPlay)
#undef BREZOL_EVENT_FORWARDER

void TLeagueData::GetScorerMinute(std::int16_t matchday, std::int16_t game, std::int16_t side,
                                  std::int16_t n, std::int16_t& minute, std::int16_t& added) const {
    // The minute and the added time come back through the last two references.
    data().GetScorerMinute(league_, matchday, game, side, n, minute, added);
}
void TLeagueData::GetCardMinute(std::int16_t matchday, std::int16_t game, std::int16_t side,
                                std::int16_t n, std::int16_t& minute, std::int16_t& added) const {
    data().GetCardMinute(league_, matchday, game, side, n, minute, added);
}
void TLeagueData::GetSubstitute(std::int16_t matchday, std::int16_t game, std::int16_t side,
                                std::int16_t n, std::int16_t& playerOn, std::int16_t& playerOff,
                                std::int16_t& minute, std::int16_t& added) const {
    // The player coming on and the player going off are returned alongside the minute and added
    // time.
    data().GetSubstitute(league_, matchday, game, side, n, playerOn, playerOff, minute, added);
}

bool TLeagueData::DlgEditDay(std::int16_t matchday, bool option1, bool option2, bool option3,
                             bool option4, std::uint16_t options) {
    // The four flags and the options word go to the library unchanged.
    return data().DlgEditDay(league_, matchday, option1, option2, option3, option4, options);
}
bool TLeagueData::DlgSelectPlayer(std::string& teamName, std::string& playerName) {
    return data().DlgSelectPlayer(league_, teamName, playerName);
}
bool TLeagueData::DlgSelectTeam(std::string& teamName) {
    return data().DlgSelectTeam(league_, teamName);
}
bool TLeagueData::DlgSelectGame2(bool secondVariant, std::string& homeTeam, std::string& awayTeam) {
    return data().DlgSelectGame2(league_, secondVariant, homeTeam, awayTeam);
}
bool TLeagueData::DlgEditLeague(std::int16_t firstYear, std::int16_t secondYear,
                                const std::string& country, const std::string& leagueName,
                                std::uint16_t options) {
    // No league handle is passed: the dialog works on the league its arguments describe, not on
    // the one this object holds.
    return data().DlgEditLeague(firstYear, secondYear, country, leagueName, options);
}
bool TLeagueData::DlgWizardCreate(std::int16_t firstYear, std::int16_t secondYear,
                                  const std::string& country, const std::string& leagueName) {
    // The up/down file wizard is installed on the interface before every creation, so the create
    // dialog always finds it set.
    UseWizardUpDownFile(data());
    return data().DlgWizardCreate(firstYear, secondYear, country, leagueName);
}
