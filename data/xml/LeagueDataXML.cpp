/*
 * Imports a league from a Soccer XML document into a TLeagueData. ImportLeague creates a new
 * league sized from the Team elements and the last match Day. ReadLeague writes into an existing
 * league of matching size, but only after documentFits has read the whole document into a scratch
 * league and checked its texts and rules. Both go through readLeague, which reads the rules, teams
 * and officials and then every game slot, registering uIDs as references that ClearReferences
 * drops afterwards. texts_ collects the converted names, so that textsAccepted can refuse the
 * import.
 */
#include "LeagueDataXML.h"

#include "LeagueDataPlayersXML.h"
#include "LeagueRulesCheck.h"
#include "XmlWords.h"

#include <FileName.h>
#include <LangMgr.h>
#include <NameTooLong.h>
#include <PathLimits.h>
#include <WindowMessage.h>

namespace data {
namespace {

using namespace xmlnodes;

const QString LeagueDtd = QStringLiteral("soccer.dtd");
constexpr int WrongTeamsText = 3102;
constexpr int WrongDaysText = 3103;
constexpr std::uint32_t ProgressMessage = 1030;

constexpr const char* Places[] = {"Home", "Away"};
constexpr const char* Fixtures[] = {"Win", "Draw", "Defeat"};
constexpr const char* PointTypes[] = {"Normal", "Withdrawal"};
constexpr const char* Qualifications[] = {"ChampionsLeague", "UEFA", "Intertoto", "UpperLeague",
                                          "LowerLeague"};
constexpr const char* Barrages[] = {"UpperLeagueDeciderMatch", "LowerLeagueDeciderMatch"};

// The code of a word: its place in the list from 1, 0 when it is not there.
template <typename Words> int wordCode(const std::optional<std::string>& word, const Words& words) {
    int code = 1;
    for (const char* candidate : words) {
        if (word == candidate)
            return code;
        ++code;
    }
    return 0;
}

QString textOf(const xmlNode* parent, const char* name) {
    return unicodeText(child(parent, name));
}

// Takes the Day of the last element in document order, not the largest Day; it is 0 when there are
// no elements or that Day is no number.
int lastDay(const std::vector<xmlNode*>& games) {
    return games.empty() ? 0 : number(attribute(games.back(), "Day")).value_or(0);
}

} // namespace

TLeagueDataXML::TLeagueDataXML(const TLangMgr& langMgr, ImportMessageSink show)
    : XmlImport(langMgr, std::move(show)) {}

bool TLeagueDataXML::LoadFromFile(const QString& fileName) {
    fileName_ = fileName;
    return load(fileName, "Soccer", LeagueDtd);
}

int TLeagueDataXML::CountTeams() const {
    return validated() ? static_cast<int>(elements("Team").size()) : 0;
}

int TLeagueDataXML::CountMatchdays() const {
    if (!validated())
        return 0;
    // Example: a last MatchData on day 34 and a last MatchBoxScore on day 33 give 34 matchdays.
    return std::max(lastDay(elements("MatchData")), lastDay(elements("MatchBoxScore")));
}

bool TLeagueDataXML::countsFit(const TLeagueData& league, int teams, int days) {
    const bool teamsFit =
        teams >= 1 &&
        teams <= static_cast<int>(league.GetLimit(TLeagueDataTemplate::TeamsPerLeague));
    const bool daysFit =
        days >= 1 && days <= static_cast<int>(league.GetLimit(TLeagueDataTemplate::DaysPerLeague));
    // Both counts must lie between 1 and the league's limits.
    return countsAccepted(teamsFit, daysFit);
}

bool TLeagueDataXML::countsAccepted(bool teamsFit, bool daysFit) {
    if (teamsFit && daysFit)
        return true;
    QStringList texts;
    // When both counts are wrong, both texts are shown in one message, one per line.
    if (!teamsFit)
        texts << langMgr_.GetString(WrongTeamsText);
    if (!daysFit)
        texts << langMgr_.GetString(WrongDaysText);
    show_(texts.join(u'\n'));
    return false;
}

bool TLeagueDataXML::ImportLeague(QObject* progressWindow, std::unique_ptr<TLeagueData>& league,
                                  QString& fileName,
                                  std::function<bool(const QString&)> fileNameTaken) {
    if (!validated())
        return false;
    std::uint16_t firstYear = 0;
    std::uint16_t lastYear = 0;
    const xmlNode* named = nullptr;
    // Each Competition overwrites the years, and named always ends as the last Competition, so the
    // country and name come from it.
    for (const xmlNode* competition : elements("Competition")) {
        const std::string season = attribute(competition, "Season").value_or(std::string());
        if (const auto dash = season.find('-'); dash != std::string::npos) {
            const auto first = number(season.substr(0, dash));
            const auto last = number(season.substr(dash + 1));
            // Example: Season "2001-2002" gives 2001 and 2002. A Season without a dash, or whose
            // first part lies outside 0 to 65535, leaves both years as they were; a bad second
            // part leaves only lastYear unchanged.
            if (first && *first >= 0 && *first <= UINT16_MAX) {
                firstYear = static_cast<std::uint16_t>(*first);
                if (last && *last >= 0 && *last <= UINT16_MAX)
                    lastYear = static_cast<std::uint16_t>(*last);
            }
        }
        named = competition;
    }
    // texts_ is cleared so that textsAccepted judges only the texts of this import.
    texts_.Clear();
    const std::string country =
        texts_.Take({TImportedTexts::Kind::Country}, textOf(named, "Country"));
    const std::string name = texts_.Take({TImportedTexts::Kind::League}, textOf(named, "Name"));

    auto created = std::make_unique<TLeagueData>(progressWindow);
    created->SetFileNameTaken(std::move(fileNameTaken));
    const int teams = CountTeams();
    const int days = CountMatchdays();
    // The counts are checked against the limits of the new object before any file is created.
    if (!countsFit(*created, teams, days))
        return false;
    QString createdName;
    if (!created->CreateFile(country, name, firstYear, lastYear, static_cast<std::int16_t>(teams),
                             static_cast<std::int16_t>(days), createdName))
        return false;
    // Refused whole before anything is read or written: a cut name is another file.
    if (const QString made = created->GetLeagueFileName();
        !platform::fitsTheSystem(platform::toFileName(made))) {
        show_(NameTooLongText(langMgr_, made));
        return false;
    }
    const bool read = readLeague(*created, progressWindow);
    // References are dropped whether or not the read succeeded.
    created->ClearReferences();
    if (!read || !textsAccepted())
        return false;
    // The outputs are set only on success; on any failure the created league is destroyed with the
    // unique_ptr.
    fileName = created->GetLeagueFileName();
    league = std::move(created);
    return true;
}

bool TLeagueDataXML::ReadLeague(TLeagueData& league) {
    if (!validated())
        return false;
    const int days = CountMatchdays();
    // The team count must match the league exactly, while the document may have fewer matchdays
    // than the league but not more.
    if (!countsAccepted(CountTeams() == league.GetNumberTeams(),
                        days >= 1 && days <= league.GetNumberDays()) ||
        !documentFits(league))
        return false;
    // texts_ is cleared again because documentFits filled it during the scratch read; the real
    // read fills it anew.
    texts_.Clear();
    const bool read = readLeague(league, league.OwnerWindow());
    league.ClearReferences();
    return read;
}

// The whole document is read into a league of the same size before anything
// is written, so that a refused text or game leaves the league as it was.
bool TLeagueDataXML::documentFits(TLeagueData& league) {
    // The scratch league gets the target's team and day counts, with empty names and years 0.
    TLeagueData scratch;
    QString name;
    if (!scratch.CreateFile({}, {}, 0, 0, league.GetNumberTeams(), league.GetNumberDays(), name))
        return false;
    texts_.Clear();
    // readLeague always returns true, so only the texts and the rule check decide the result here.
    readLeague(scratch, nullptr);
    scratch.ClearReferences();
    return textsAccepted() && KeepsLeagueRules(scratch, langMgr_, fileName_, show_, gamesLeftOut_);
}

void TLeagueDataXML::readTexts(TLeagueData& league, const std::function<void()>& beforeTeam) {
    const auto& teamElements = elements("Team");
    // Team elements are matched to teams by document order. The count checks before every call
    // make teamElements hold exactly GetNumberTeams() entries.
    for (std::int16_t team = 1; team <= league.GetNumberTeams(); ++team) {
        beforeTeam();
        readTeam(league, team, teamElements[static_cast<std::size_t>(team - 1)]);
    }
    readOfficials(league);
}

void TLeagueDataXML::readRules(TLeagueData& league, const xmlNode* competition) {
    const auto ruleLimit =
        static_cast<std::int16_t>(league.GetLimit(TLeagueDataTemplate::RankingRules));
    // Unknown rule words are skipped, and rules past the limit are dropped; the number kept is
    // stored afterwards.
    std::int16_t rules = 0;
    for (const xmlNode* rule : descendants(child(competition, "RulesStanding"), "RuleStanding")) {
        const int code = wordCode(attribute(rule, "Rule"), xmlwords::Rules);
        if (code != 0 && rules < ruleLimit)
            league.SetRuleTable(rules++, static_cast<std::int16_t>(code));
    }
    league.SetNumberRulesTable(rules);

    for (const xmlNode* point : descendants(child(competition, "RulesPoint"), "RulePoint")) {
        const int place = wordCode(attribute(point, "Place"), Places);
        const int fixture = wordCode(attribute(point, "Fixture"), Fixtures);
        const int type = wordCode(attribute(point, "Type"), PointTypes);
        const auto value = number(attribute(point, "Value"));
        if (place == 0 || fixture == 0 || type == 0 || !value)
            continue;
        // Home and Away have codes 1 and 2 and are stored as venues 2 and 3.
        const auto venue = static_cast<std::int16_t>(place + 1);
        const auto points = static_cast<std::int16_t>(*value);
        // Type Normal (code 1) sets the regular points, and Withdrawal (code 2) the forfeit
        // points.
        if (type == 1)
            league.SetPoints(static_cast<std::int16_t>(fixture), venue, points);
        else
            league.SetPointsForfait(static_cast<std::int16_t>(fixture), venue, points);
    }

    const auto qualifications =
        descendants(child(competition, "QualificationsStanding"), "QualificationStanding");
    // The Type of the first zone's parent element decides whether the league is a first league;
    // without that attribute the setting stays as it was.
    if (!qualifications.empty()) {
        if (const auto kind = attribute(qualifications.front()->parent, "Type"))
            league.SetFirstLeague(*kind == "FirstLeague" ? 1 : 0);
    }
    for (const xmlNode* zone : qualifications) {
        const auto type = attribute(zone, "Type");
        const auto value = static_cast<std::int16_t>(number(attribute(zone, "Value")).value_or(0));
        // A zone type is looked up first among the qualifications (codes 1 to 5) and then among
        // the barrages (codes 1 and 2); other types are ignored, and a missing Value stores 0.
        if (const int code = wordCode(type, Qualifications))
            league.SetNumberTeamsQualification(static_cast<std::int16_t>(code), value);
        else if (const int barrage = wordCode(type, Barrages))
            league.SetNumberTeamsBarrage(static_cast<std::int16_t>(barrage), value);
    }
}

void TLeagueDataXML::readTeam(TLeagueData& league, std::int16_t team, const xmlNode* element) {
    // The first number of a reference is 1 for teams, 2 for players, 3 for officials and 4 for
    // venues, each keyed by the element's uID.
    league.AddReference(attribute(element, "uID").value_or(std::string()), {1, 0, team});
    using Kind = TImportedTexts::Kind;
    league.SetTeamName(team, texts_.Take({Kind::Team, team}, textOf(element, "Name")));
    if (const xmlNode* stat = child(element, "Stat"); stat && text(stat) == "Yes")
        league.SetLovedTeam(team);

    // Existing players are marked deleted before the document's players are written with numbers
    // from 1.
    league.MarkAllPlayersDeleted(team);
    const auto playerLimit =
        static_cast<std::int16_t>(league.GetLimit(TLeagueDataTemplate::PlayersPerTeam));
    std::int16_t number = 0;
    for (const xmlNode* player : children(element, "Player")) {
        // A player without a name is skipped: an empty name would end the
        // team's list of players.
        const QString name = textOf(child(player, "PersonName"), "Last");
        // Skipped players take no number, so the numbers stay consecutive; players past the limit
        // are dropped.
        if (name.isEmpty() || number >= playerLimit)
            continue;
        ++number;
        league.SetPlayerName(team, number,
                             static_cast<std::uint8_t>(positionCode(attribute(player, "Position"))),
                             texts_.Take({Kind::Player, team, number}, name));
        league.AddReference(attribute(player, "uID").value_or(std::string()), {2, number, team});
    }

    const xmlNode* venue = nullptr;
    const auto venueRef = attribute(element, "VenueRef");
    // The venue is the first Venue whose uID equals the team's VenueRef; when no Venue matches,
    // venue stays null.
    for (const xmlNode* candidate : elements("Venue")) {
        if (venueRef && attribute(candidate, "uID") == venueRef) {
            venue = candidate;
            break;
        }
    }
    league.SetStadiumName(team, texts_.Take({Kind::Stadium, team}, textOf(venue, "Name")));
    league.SetCitieName(team, texts_.Take({Kind::City, team}, textOf(venue, "City")));
    // The reference is added only when a Venue matched, and that match required venueRef to hold a
    // value.
    if (venue)
        league.AddReference(*venueRef, {4, 0, team});
}

void TLeagueDataXML::readOfficials(TLeagueData& league) {
    league.MarkAllRefereesDeleted();
    const auto limit =
        static_cast<std::int16_t>(league.GetLimit(TLeagueDataTemplate::RefereesPerLeague));
    std::int16_t number = 0;
    for (const xmlNode* official : elements("MatchOfficial")) {
        const auto uid = attribute(official, "uID");
        // Officials without a uID, and those past the limit, are skipped without taking a number.
        if (!uid || number >= limit)
            continue;
        ++number;
        league.SetRefereeName(number, texts_.Take({TImportedTexts::Kind::Referee, 0, number},
                                                  textOf(child(official, "PersonName"), "Last")));
        league.AddReference(*uid, {3, 0, number});
    }
}

bool TLeagueDataXML::readLeague(TLeagueData& league, QObject* progressWindow) {
    const std::int16_t days = league.GetNumberDays();
    const std::int16_t games = league.GetNumberGames();
    const std::int16_t teams = league.GetNumberTeams();
    // One step for each game slot and each team, computed in intptr_t so the int16 product cannot
    // overflow. Example: 34 days of 9 games plus 18 teams give 324 steps.
    const std::intptr_t total = std::intptr_t{days} * games + teams;
    std::intptr_t step = 0;
    const auto progress = [&] {
        platform::sendWindowMessage(progressWindow, ProgressMessage, step++, total);
    };

    for (const xmlNode* competition : elements("Competition"))
        readRules(league, competition);

    readTexts(league, progress);
    // Every matchday is cleared before any game is read.
    for (std::int16_t day = days; day >= 1; --day)
        league.ClearMatchday(day);

    games_.clear();
    boxScores_.clear();
    // Games and box scores are indexed by uID; elements without a uID go under the empty key.
    for (const xmlNode* game : elements("MatchData"))
        games_.emplace(attribute(game, "uID").value_or(std::string()), game);
    for (const xmlNode* game : elements("MatchBoxScore"))
        boxScores_.emplace(attribute(game, "uID").value_or(std::string()), game);
    // The per-read state is reset here because one object can read twice: ReadLeague calls
    // documentFits on a scratch league and then reads the real one.
    gameScaleStored_ = playerScaleStored_ = false;
    unreadSides_.clear();
    unreadScores_.clear();
    unreadGames_.clear();
    for (std::int16_t day = 1; day <= days; ++day) {
        for (std::int16_t game = 1; game <= games; ++game) {
            progress();
            readGame(league, day, game);
        }
    }
    takeProvenSides(league);
    readNotes_ = repairNotes(league);
    // A final message with 0 and 0 follows the last progress step.
    platform::sendWindowMessage(progressWindow, ProgressMessage, 0, 0);
    return true;
}

} // namespace data
