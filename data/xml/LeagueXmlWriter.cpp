/*
 * Builds league XML documents in memory and saves each one in a single atomic write. A public
 * write first calls prepareEntities to reset the per-document state. It then appends CRLF-ended
 * lines to body_, while entities_ records the entities the escaped text uses. save then builds the
 * prolog from those entities, the settings' option bits and any DTD or style sheet copied beside
 * the output, and writes prolog plus body. If failed_ is set while the body is built, save writes
 * nothing. refusedCopies_ collects the copies the regular-file read refused, for RefusedCopies to
 * report.
 */
#include "LeagueXmlWriter.h"

#include "Formatted.h"
#include "XmlWords.h"

#include <AtomicFile.h>
#include <CodePage.h>
#include <DataSettings.h>
#include <LeagueDataTemplate.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <RegularFile.h>

namespace data {
namespace {

// Bit flags tested against DataSettings::xmlOptions(), each independent. For example, 1|2 writes a
// DOCTYPE that points at the web base, while 1 alone copies the DTD beside the file.
enum Option : std::uint16_t {
    WriteDoctype = 1,
    DtdOnWeb = 2,
    WriteStylesheet = 4,
    StylesheetOnWeb = 8,
    FirstHalfOnly = 16,
};

const QString LeagueDtd = QStringLiteral("soccer.dtd");
const QString PlayersDtd = QStringLiteral("SoccerTeamPlayers.dtd");
const QString LeagueStylesheet = QStringLiteral("soccer.xls");
// Names the league stores for deleted players and referees; such entries are left out of the
// document but keep their numbers.
const std::string PlayerDeleted = "PLAYERDELETED";
const std::string RefereeDeleted = "REFEREEDELETED";

constexpr std::int16_t Home = 2;
constexpr std::int16_t Away = 3;

// Codes 1 to 9 pick Rules[code-1]; anything else, such as 0 or 12, falls back to the first word
// instead of indexing out of range.
const char* ruleWord(std::int16_t code) {
    return code >= 1 && code <= 9 ? xmlwords::Rules[code - 1] : xmlwords::Rules[0];
}

// Same fallback for positions: 1 to 4 map to Positions[0..3], and any other byte gives
// Positions[0].
const char* positionWord(std::uint8_t code) {
    return code >= 1 && code <= 4 ? xmlwords::Positions[code - 1] : xmlwords::Positions[0];
}

// A DTD or a style sheet: a few kilobytes shipped, a few megabytes at the
// very most.
constexpr qint64 copiedFileLimit = 4 * 1024 * 1024;

} // namespace

// Registers a factory with LeagueXmlOutput so each league object gets a TLeagueXmlWriter bound to
// itself.
void TLeagueXmlWriter::install() {
    LeagueXmlOutput::setFactory(
        [](TLeagueDataTemplate& league) -> std::unique_ptr<LeagueXmlOutput> {
            return std::make_unique<TLeagueXmlWriter>(league);
        });
}

// A file already there as the source counts as copied. A source that is not
// a regular file within the limit is not read, and counts as not copied.
bool TLeagueXmlWriter::copyBeside(const QString& sourceFolder, const QString& outputFolder,
                                  const QString& name) {
    const QString source = QDir(sourceFolder).filePath(name);
    const QString target = QDir(outputFolder).filePath(name);
    // canonicalFilePath is empty for a file that does not exist, so two missing paths compare
    // equal; the exists check keeps that case from passing as already copied.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath() &&
        QFileInfo::exists(target))
        return true;
    platform::ReadFailure failure;
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(source, copiedFileLimit, &failure);
    // A missing source is no refusal: the document simply does not name it.
    if (failure.refusal == platform::ReadRefusal::NotRegular ||
        failure.refusal == platform::ReadRefusal::TooLarge)
        refusedCopies_.push_back({failure.refusal, source, copiedFileLimit});
    // Fails when the read returned nothing for any reason, or when the atomic save failed; the
    // caller then leaves the name out of the prolog.
    return bytes && platform::saveFileAtomically(target, *bytes);
}

void TLeagueXmlWriter::letMessagesRun() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void TLeagueXmlWriter::line(const std::string& text) {
    body_ += text;
    body_ += "\r\n";
}

void TLeagueXmlWriter::prepareEntities() {
    // The entity file is read once per writer; later documents reuse it and only reset the used
    // set.
    if (!entitiesRead_) {
        entities_.load(DataSettings::current().entityFileName());
        entitiesRead_ = true;
    }
    entities_.clearUsed();
    // Clearing body_, the refusals and failed_ here keeps each public write independent of an
    // earlier failed or aborted one.
    body_.clear();
    refusedCopies_.clear();
    failed_ = false;
}

std::string TLeagueXmlWriter::prolog(const QString& outputFolder, const char* root,
                                     const QString& dtdName, const QString& stylesheetName) {
    const DataSettings& settings = DataSettings::current();
    const std::uint16_t options = settings.xmlOptions();
    const std::string webXml = settings.webBase() + "XML/";
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

    // named stays false when no DTD is asked for or copying it failed; the DOCTYPE then carries
    // only the root name, with no SYSTEM identifier.
    bool named = false;
    std::string base;
    if (!dtdName.isEmpty() && (options & WriteDoctype)) {
        if (options & DtdOnWeb) {
            base = webXml;
            named = true;
        } else {
            // A local copy leaves base empty, so the SYSTEM identifier is the bare file name,
            // resolved relative to the document's folder.
            named = copyBeside(settings.dtdFolder(), outputFolder, dtdName);
        }
    }
    if (named)
        text += formatted("<!DOCTYPE %s SYSTEM \"%s%s\"", root, base.c_str(),
                          dtdName.toStdString().c_str());
    else
        text += formatted("<!DOCTYPE %s", root);

    // Read after the body was built, so this lists exactly the entities escape used. With two
    // entities the output is "[", then one ENTITY line each separated by CRLF, then " ]>".
    const auto& used = entities_.used();
    if (used.empty()) {
        text += ">\r\n";
    } else {
        text += "[\r\n";
        for (std::size_t i = 0; i < used.size(); ++i) {
            if (i > 0)
                text += "\r\n";
            text +=
                formatted("<!ENTITY %s \"&#x%s;\" >", used[i]->name.c_str(), used[i]->code.c_str());
        }
        text += " ]>\r\n";
    }

    if (!stylesheetName.isEmpty() && (options & WriteStylesheet)) {
        // linked starts true because a web reference needs no copy; base is cleared so the DTD's
        // web prefix does not carry over to a local style sheet.
        bool linked = true;
        base.clear();
        if (options & StylesheetOnWeb)
            base = webXml;
        else
            linked = copyBeside(settings.stylesheetFolder(), outputFolder, stylesheetName);
        if (linked)
            text += formatted("<?xml-stylesheet type=\"text/xsl\" href=\"%s%s\"?>\r\n",
                              base.c_str(), stylesheetName.toStdString().c_str());
    }
    return text;
}

bool TLeagueXmlWriter::save(const QString& fileName, const char* root, const QString& dtdName,
                            const QString& stylesheetName) {
    // A body that failed midway, or an empty file name, writes nothing, so no existing file is
    // touched.
    if (failed_ || fileName.isEmpty())
        return false;
    // Copies go into the folder that holds the output file, so relative DTD and style-sheet
    // references resolve.
    const QString folder = QFileInfo(fileName).absolutePath();
    // prolog must run after the body is complete, since it declares the entities the body used.
    const std::string document = prolog(folder, root, dtdName, stylesheetName) + body_;
    // The body is dropped once joined, so the writer holds no document text between writes.
    body_.clear();
    return platform::saveFileAtomically(fileName, QByteArray::fromStdString(document));
}

bool TLeagueXmlWriter::WritePlayersXML(std::int16_t team, const QString& fileName) {
    prepareEntities();
    line("<SoccerTeamPlayers>");
    writePlayers(team);
    line("</SoccerTeamPlayers>");
    return save(fileName, "SoccerTeamPlayers", PlayersDtd, {});
}

bool TLeagueXmlWriter::WriteLeagueXML(std::uint16_t kind, std::int32_t first, std::int32_t second,
                                      const QString& fileName) {
    const std::int16_t teams = league_.GetNumberTeams();
    const std::int16_t games = league_.GetNumberGames();
    std::int16_t days = league_.GetNumberDays();
    const auto day = static_cast<std::int16_t>(first);
    const auto game = static_cast<std::int16_t>(second);
    const bool dayValid = first >= 1 && first <= days;
    // Refuses before touching any state. A matchday needs a day in 1..days, a single game also
    // needs second in 1..games, and any kind other than the three is rejected. WholeLeague ignores
    // first and second.
    if ((kind == OneMatchday && !dayValid) ||
        (kind == OneGame && (!dayValid || second < 1 || second > games)) ||
        (kind != WholeLeague && kind != OneMatchday && kind != OneGame))
        return false;

    prepareEntities();
    line("<Soccer>");
    writeCompetition();

    // Teams taking part, each once per game it plays in a matchday document.
    std::vector<std::int16_t> venueTeams;
    std::vector<std::int16_t> teamList;
    std::int16_t home = 0;
    std::int16_t away = 0;
    if (kind == WholeLeague) {
        for (std::int16_t team = 1; team <= teams; ++team)
            venueTeams.push_back(team);
        teamList = venueTeams;
    } else if (kind == OneGame) {
        // A game without both teams set lists no teams; writeGame later skips it too.
        if (gameTeams(day, game, home, away)) {
            venueTeams = {home};
            teamList = {home, away};
        }
    } else {
        for (std::int16_t team = 1; team <= teams; ++team) {
            for (std::int16_t g = 1; g <= games; ++g) {
                league_.GetCalendarMatch(day, g, home, away);
                if (home == team)
                    venueTeams.push_back(team);
                if (home == team || away == team)
                    teamList.push_back(team);
            }
        }
    }
    for (const std::int16_t team : venueTeams)
        writeVenue(team);
    for (const std::int16_t team : teamList)
        writeTeam(team);

    if (kind == WholeLeague) {
        // The list runs from referee 1 up to the league limit and stops at the first empty name.
        // Deleted referees keep their numbers, so the r-references in games still match.
        if (!league_.GetRefereeName(1).empty()) {
            const auto limit =
                static_cast<std::int16_t>(league_.GetLimit(TLeagueDataTemplate::RefereesPerLeague));
            // Deleted referees are left out, as deleted players are.
            for (std::int16_t referee = 1;
                 referee <= limit && !league_.GetRefereeName(referee).empty(); ++referee) {
                if (league_.GetRefereeName(referee) != RefereeDeleted)
                    writeOfficial(referee);
            }
        }
    } else {
        const std::int16_t firstGame = kind == OneGame ? game : 1;
        const std::int16_t lastGame = kind == OneGame ? game : games;
        for (std::int16_t g = firstGame; g <= lastGame; ++g) {
            const std::int16_t referee = league_.GetRefereeMatch(day, g);
            // Only referees the whole-league list would include are written, so a matchday or game
            // document uses the same r numbers.
            if (referee != 0 && refereeListed(referee))
                writeOfficial(referee);
        }
    }

    if (kind == WholeLeague) {
        if (DataSettings::current().xmlOptions() & FirstHalfOnly)
            days = static_cast<std::int16_t>(days / 2);
        // The loops stop at the first game whose rating scale fails; save then writes nothing.
        for (std::int16_t d = 1; d <= days && !failed_; ++d) {
            for (std::int16_t g = 1; g <= games && !failed_; ++g)
                failed_ = !writeGame(d, g);
        }
    } else if (kind == OneGame) {
        failed_ = !writeGame(day, game);
    } else {
        for (std::int16_t g = 1; g <= games && !failed_; ++g)
            failed_ = !writeGame(day, g);
    }
    line("</Soccer>");
    return save(fileName, "Soccer", LeagueDtd, LeagueStylesheet);
}

void TLeagueXmlWriter::writeCompetition() {
    std::uint16_t firstYear = 0;
    std::uint16_t lastYear = 0;
    league_.GetYear(firstYear, lastYear);
    line(formatted("<Competition Season=\"%u-%u\">", unsigned{firstYear}, unsigned{lastYear}));
    line("<Name xml:lang=\"EN\">" + entities_.escape(league_.GetLeagueName()) + "</Name>");
    line("<Country xml:lang=\"EN\">" + entities_.escape(league_.GetCountryName()) + "</Country>");

    const std::int16_t rules = league_.GetNumberRulesTable();
    if (rules > 0) {
        line("<RulesStanding>");
        // Rule positions are 0-based here, unlike teams and days, and each rule code goes through
        // ruleWord's fallback.
        for (std::int16_t position = 0; position < rules; ++position)
            line(formatted("<RuleStanding Rule=\"%s\" />",
                           ruleWord(league_.GetRuleTable(position))));
        line("</RulesStanding>");
    }

    const auto qualification = [this](const char* type, std::int16_t count) {
        line(formatted("<QualificationStanding Type=\"%s\" Value=\"%d\" />", type, count));
    };
    // Only an exact 1 selects the first-league set (qualification slots 1 to 3); any other value
    // writes slot 4 and barrage 1. Both branches then add slot 5 and barrage 2 inside the same
    // element.
    if (league_.IsFirstLeague() == 1) {
        line("<QualificationsStanding Type=\"FirstLeague\">");
        qualification("ChampionsLeague", league_.GetNumberTeamsQualification(1));
        qualification("UEFA", league_.GetNumberTeamsQualification(2));
        qualification("Intertoto", league_.GetNumberTeamsQualification(3));
    } else {
        line("<QualificationsStanding Type=\"Other\">");
        qualification("UpperLeague", league_.GetNumberTeamsQualification(4));
        qualification("UpperLeagueDeciderMatch", league_.GetNumberTeamsBarrage(1));
    }
    qualification("LowerLeague", league_.GetNumberTeamsQualification(5));
    qualification("LowerLeagueDeciderMatch", league_.GetNumberTeamsBarrage(2));
    line("</QualificationsStanding>");

    line("<RulesPoint>");
    constexpr const char* Fixtures[] = {"Win", "Draw", "Defeat"};
    // Writes twelve RulePoint lines: normal points before withdrawal points, Home before Away
    // within each, and win, draw, defeat for result codes 1 to 3.
    for (const bool withdrawal : {false, true}) {
        for (const std::int16_t venue : {Home, Away}) {
            for (std::int16_t result = 1; result <= 3; ++result) {
                const std::int16_t points = withdrawal ? league_.GetPointsForfait(result, venue)
                                                       : league_.GetPoints(result, venue);
                line(formatted("<RulePoint Place=\"%s\" Fixture=\"%s\" Type=\"%s\" Value=\"%d\" />",
                               venue == Home ? "Home" : "Away", Fixtures[result - 1],
                               withdrawal ? "Withdrawal" : "Normal", points));
            }
        }
    }
    line("</RulesPoint>");

    std::string author;
    std::string eMail;
    league_.GetWeb(author, eMail);
    if (!author.empty())
        line("<Stat Type=\"Author-Name\">" + entities_.escape(author) + "</Stat>");
    if (!eMail.empty())
        line("<Stat Type=\"Author-E-Mail\">" + entities_.escape(eMail) + "</Stat>");
    line("</Competition>");
}

void TLeagueXmlWriter::writeVenue(std::int16_t team) {
    const std::string stadium = league_.GetStadiumName(team);
    // A team with no stadium gets no Venue, and writeTeam and writeGame then omit VenueRef, so no
    // reference points at a missing element.
    if (stadium.empty())
        return;
    line(formatted("<Venue uID=\"v%d\"><Name>", team) + entities_.escape(stadium) + "</Name>");
    const std::string city = league_.GetCitieName(team);
    if (!city.empty())
        line("<City>" + entities_.escape(city) + "</City>");
    line("</Venue>");
}

void TLeagueXmlWriter::writeTeam(std::int16_t team) {
    const bool hasVenue = !league_.GetStadiumName(team).empty();
    line(formatted("<Team uID=\"t%d\"", team) +
         (hasVenue ? formatted(" VenueRef=\"v%d\"", team) : std::string()) + ">");
    line("<Name xml:lang=\"EN\">" + entities_.escape(league_.GetTeamName(team)) + "</Name>");
    const std::string city = league_.GetCitieName(team);
    if (!city.empty())
        line("<City>" + entities_.escape(city) + "</City>");
    if (league_.GetPlayerNumber(team) != 0)
        writePlayers(team);
    if (league_.GetLovedTeam() == team)
        line("<Stat Type=\"Selected\">Yes</Stat>");
    line("</Team>");
}

void TLeagueXmlWriter::writePlayers(std::int16_t team) {
    const std::int16_t count = league_.GetPlayerNumber(team);
    for (std::int16_t player = 1; player <= count; ++player) {
        std::uint8_t position = 0;
        std::string name;
        league_.GetPlayerName(team, player, position, name);
        // Deleted players are skipped without renumbering, so the p<team>_<player> ids stay the
        // numbers that games refer to.
        if (name == PlayerDeleted)
            continue;
        line(formatted("<Player uID=\"p%d_%d\" Position=\"%s\">", team, player,
                       positionWord(position)));
        line("<PersonName><Last>" + entities_.escape(name) + "</Last></PersonName>");
        line("</Player>");
        letMessagesRun();
    }
}

bool TLeagueXmlWriter::refereeListed(std::int16_t referee) {
    // True only when names 1 to referee are all set, matching the whole-league list, which stops
    // at the first empty name. With referee 2 unnamed, for example, referee 3 is not written.
    for (std::int16_t number = 1; number <= referee; ++number) {
        if (league_.GetRefereeName(number).empty())
            return false;
    }
    return true;
}

void TLeagueXmlWriter::writeOfficial(std::int16_t referee) {
    // The uID uses the referee's stored number, which OfficialData in each game refers to.
    line(formatted("<MatchOfficial uID=\"r%d\"><PersonName><Last>", referee) +
         entities_.escape(league_.GetRefereeName(referee)) +
         "</Last></PersonName></MatchOfficial>");
}

} // namespace data
