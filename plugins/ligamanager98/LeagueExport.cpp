// The export of a league as a new LigaManager '98 file.
#include "DottedDate.h"
#include "LeagueConvert.h"
#include "Lm98Keys.h"
#include "NameProposal.h"
#include "PluginDescription.h"

#include "CodePage.h"
#include "FileName.h"
#include "IniFile.h"
#include "ProcessTempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace ligamanager98 {

namespace {

constexpr const char* exportTitle = "LigaManager '98 Free 2.2a";
// Short team names are the first five characters of the full name; a shorter name is kept whole.
constexpr int shortNameLength = 5;

// The export's name: the league file's name cut back to its last "." (kept),
// then the foreign extension, in the target folder.
QString exportFileName(const std::string& targetFolder, const std::string& leagueFileName,
                       const char* extension) {
    // Only the name part of the league file is kept; its folder is dropped.
    QString name = QFileInfo(platform::fromFileName(leagueFileName)).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Liga.dat" gives "Liga.", "a.b.c" gives "a.b.", and "Liga", without a dot, gives "Liga.";
    // the extension follows.
    name = dot < 0 ? name + u'.' : name.left(dot + 1);
    // The folder is joined without a separator of its own; Export first passes it through
    // plugin::CompletedFolder.
    return platform::fromFileName(targetFolder) + name + QString::fromLatin1(extension);
}

// Writes the league's facts into a file that starts empty.
class LeagueWriter {
public:
    // The writer holds references only, so the data interface and the IniFile must outlive it.
    LeagueWriter(plugin::TDataInterface& data, plugin::LeagueHandle league, platform::IniFile& file)
        : data_(data), league_(league), file_(file) {}

    void WriteOptions() {
        const int teams = data_.GetNumberTeams(league_);
        const int days = data_.GetNumberDays(league_);
        std::uint16_t firstYear = 0, secondYear = 0;
        data_.GetYear(league_, firstYear, secondYear);
        const bool firstLeague = data_.IsFirstLeague(league_);
        const int championsLeague = Zone(keys::championsLeagueZone);
        Option(keys::title, QString::fromLatin1(exportTitle));
        Option(keys::name, LeagueNameText({data_.GetCountryName(league_),
                                           data_.GetLeagueName(league_), firstYear, secondYear}));
        Option(keys::teamCount, teams);
        Option(keys::matches, data_.GetNumberGames(league_));
        Option(keys::rounds, days);
        // The table range covers every round, 1 to the number of days.
        Option(keys::fromTable, 1);
        Option(keys::toTable, days);
        // The selected team is written as the team count, which is the last team.
        Option(keys::selectedTeam, teams);
        Option(keys::favouriteTeam, data_.GetLovedTeam(league_));
        Option(keys::actual, data_.GetLastDay(league_));
        // Only the home points are read; the file has one value per result.
        Option(keys::pointsForWin, data_.GetPoints(league_, keys::win, keys::home));
        Option(keys::pointsForDraw, data_.GetPoints(league_, keys::draw, keys::home));
        Option(keys::pointsForLose, data_.GetPoints(league_, keys::loss, keys::home));
        Option(keys::minusPoints, 1);
        // The file counts the champion apart from the other Champions League
        // places, and a lower league's promotion places in "UC".
        Option(keys::champion, firstLeague ? 1 : 0);
        // A first league with a Champions League zone of 4 writes champion 1 and championsLeague
        // 3, while a lower league writes champion 0 and the whole zone. std::max keeps an empty
        // zone at 0 rather than -1.
        Option(keys::championsLeague,
               firstLeague ? std::max(0, championsLeague - 1) : championsLeague);
        Option(keys::uefaCup, Zone(firstLeague ? keys::uefaZone : keys::promotionZone));
        Option(keys::relegation, Zone(keys::relegationZone));
        for (int team = 1; team <= teams; ++team) {
            // Team names are converted from the ANSI code page, and teams are numbered from 1 as
            // keys.
            const QString name = platform::fromAnsi(data_.GetTeamName(league_, std::uint8_t(team)));
            file_.writeString(keys::teams, QString::number(team), name);
            file_.writeString(keys::shortTeams, QString::number(team), name.left(shortNameLength));
        }
    }

    void WriteRounds() {
        const int days = data_.GetNumberDays(league_);
        const int games = data_.GetNumberGames(league_);
        for (int day = 1; day <= days; ++day) {
            const QString section = keys::round(day);
            // The date of game 1 stands for the round and is written as both its first and its
            // second date.
            const QString first = Date(day, 1);
            file_.writeString(section, keys::firstDate, first);
            file_.writeString(section, keys::secondDate, first);
            for (int game = 1; game <= games; ++game) {
                std::uint8_t home = 0, away = 0;
                data_.GetCalendarMatch(league_, std::int16_t(day), std::int16_t(game), home, away);
                std::int8_t homeGoals = 0, awayGoals = 0;
                data_.GetFixtures(league_, std::int16_t(day), std::int16_t(game), homeGoals,
                                  awayGoals);
                file_.writeInteger(section, keys::homeTeam(game), home);
                file_.writeInteger(section, keys::awayTeam(game), away);
                file_.writeInteger(section, keys::homeGoals(game), homeGoals);
                file_.writeInteger(section, keys::awayGoals(game), awayGoals);
                const QString date = Date(day, game);
                // Only a game whose date differs from game 1's gets a note. The import takes a
                // note that reads as a dotted date for that game's date.
                if (date != first)
                    file_.writeString(section, keys::note(game), date);
            }
        }
    }

private:
    int Zone(int zone) const {
        return data_.GetNumberTeamsQualification(league_, std::int16_t(zone));
    }
    void Option(const QString& key, int value) { file_.writeInteger(keys::options, key, value); }
    void Option(const QString& key, const QString& value) {
        file_.writeString(keys::options, key, value);
    }
    // This formats whatever the league returns: 7, 1 and 1973 give "07.01.1973".
    QString Date(int day, int game) const {
        std::uint16_t dayOfMonth = 0, month = 0, year = 0;
        data_.GetMatchDay(league_, std::int16_t(day), std::int16_t(game), dayOfMonth, month, year);
        return FormatDottedDate(dayOfMonth, month, year);
    }

    plugin::TDataInterface& data_;
    plugin::LeagueHandle league_;
    platform::IniFile& file_;
};

} // namespace

TLeagueConvert::TExportOutcome TLeagueConvert::Export(const std::string& targetFolder,
                                                      const std::string& leagueFileName,
                                                      plugin::LeagueHandle league) {
    // The file is made whole in the private temporary folder, then replaces
    // any file of that name at once: nothing of an older file stays, and a
    // failed write leaves it as it was.
    QTemporaryFile draft(platform::processTempFolder() + QStringLiteral("/export-XXXXXX.l98"));
    if (!draft.open())
        return TExportOutcome::Failed;
    // The IniFile writes to the draft by its name while the draft stays open.
    platform::IniFile file(draft.fileName());
    // The writes between beginUpdate and endUpdate are judged only by endUpdate's result.
    file.beginUpdate();
    LeagueWriter writer(data(), league, file);
    writer.WriteOptions();
    writer.WriteRounds();
    // The draft is opened again by name, after endUpdate, to read back the bytes that were
    // written.
    QFile written(draft.fileName());
    const QString target = exportFileName(plugin::CompletedFolder(targetFolder), leagueFileName,
                                          description().extension);
    // On failure nothing goes to the target folder, and the draft is removed with draft.
    if (!file.endUpdate() || !written.open(QIODevice::ReadOnly))
        return TExportOutcome::Failed;
    return WriteExport({{target, written.readAll()}}, true,
                       platform::fromFileName(data().GetLeagueFileName(league)));
}

} // namespace ligamanager98
