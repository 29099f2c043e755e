/*
 * Writes the table window's text, HTML and XML exports. The text export lays out the columns from
 * LeagueColumns or GoalsColumns in padded rows, followed by the notes. The HTML export writes the
 * league table directly from the standings rows, builds goals tables from GoalsColumns headers,
 * and styles cells with classes registered by index. The XML export covers league tables only and
 * runs as two passes of the same writer.
 */
#include "MDIClass.h"

#include "binding/Language.h"

#include <algorithm>
#include <array>

namespace {

constexpr int homeText = 16350;
constexpr int awayText = 16351;
// Indexed by HeaderIndex below.
constexpr int headerTexts[] = {16301, 16302, 16303, 16304, 16305, 16307, 16308, 16309};
enum HeaderIndex { Points, Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst, Difference };

// Class attributes of the HTML export, fetched back by index.
const char* const htmlClasses[] = {"clsLeagueTitleHomeAway",
                                   "clsLeagueTitleHome",
                                   "clsLeagueTitleAway",
                                   "clsLeagueTitleRank",
                                   "clsLeagueTitleTeam",
                                   "clsLeagueTitlePoints",
                                   "clsLeagueTitleDay",
                                   "clsLeagueTitleWin",
                                   "clsLeagueTitleTie",
                                   "clsLeagueTitleLoss",
                                   "clsLeagueTitleScoredGoals",
                                   "clsLeagueTitleConceivedGoals",
                                   "clsLeagueTitleDifferenceGoals",
                                   "clsLeagueWithdrawal",
                                   "clsAttackTitleRank",
                                   "clsAttackTitleTeam",
                                   "clsAttackTitleGoals",
                                   "clsAttackRank",
                                   "clsAttackRankLoved",
                                   "clsAttackTeam",
                                   "clsAttackTeamLoved",
                                   "clsAttackGoals",
                                   "clsAttackGoalsLoved",
                                   "clsAttackWithdrawal",
                                   "clsDefenseTitleRank",
                                   "clsDefenseTitleTeam",
                                   "clsDefenseTitleGoals",
                                   "clsDefenseRank",
                                   "clsDefenseRankLoved",
                                   "clsDefenseTeam",
                                   "clsDefenseTeamLoved",
                                   "clsDefenseGoals",
                                   "clsDefenseGoalsLoved",
                                   "clsDefenseWithdrawal"};
// Indices into htmlClasses. A goals table's classes run from its first index: +0 to +2 are titles,
// +3 rank, +5 team, +7 goals (each +1 for the favourite team), and +9 withdrawal.
constexpr std::size_t leagueWithdrawalClass = 13, attackFirstClass = 14, defenseFirstClass = 24;

std::string Number(int value) {
    return std::to_string(value);
}

// cls is a whole attribute such as class="...". content is inserted as given, so callers encode
// team names themselves.
std::string TableCell(const std::string& cls, const std::string& content) {
    return "<td " + cls + ">&nbsp;" + content + "</td>";
}

// Appended to the cell class name; zone None adds nothing.
const char* ZoneWord(TLeagueTable::Zone zone) {
    switch (zone) {
    case TLeagueTable::Zone::C1:
        return "C1";
    case TLeagueTable::Zone::C3:
        return "C3";
    case TLeagueTable::Zone::Intertoto:
        return "Intertoto";
    case TLeagueTable::Zone::Upper:
        return "Upper";
    case TLeagueTable::Zone::UpGame:
        return "UpGame";
    case TLeagueTable::Zone::Lower:
        return "Lower";
    case TLeagueTable::Zone::DownGame:
        return "DownGame";
    case TLeagueTable::Zone::None:
        break;
    }
    return "";
}

} // namespace

void TMDIClass::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    std::vector<Column> columns =
        table_.Kind() == TLeagueTable::LeagueKind ? LeagueColumns(1, true) : GoalsColumns(true);
    // The full table appends the home and away columns after the page-1 columns, on the same
    // lines.
    if (ShowsFullTable())
        for (int page : {2, 3})
            for (Column& column : LeagueColumns(page, true))
                columns.push_back(std::move(column));
    // Nothing is written if the file cannot be begun.
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    std::vector<int> widths;
    for (const Column& column : columns) {
        int width = int(column.header.size());
        for (const Cell& cell : column.cells)
            width = std::max(width, int((cell.sign + cell.text).size()));
        widths.push_back(width);
    }
    const std::size_t rows = columns.empty() ? 0 : columns.front().cells.size();
    // Row 0 is the header line, and rows 1 to rows are the cells.
    for (std::size_t row = 0; row <= rows; ++row) {
        QString line;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QString text =
                row == 0 ? columns[c].header
                         : columns[c].cells[row - 1].sign + columns[c].cells[row - 1].text;
            line += text.leftJustified(widths[c]) + QLatin1Char(' ');
        }
        WriteTextLine(line);
    }
    // Only goals tables put an empty line between the table and the notes.
    if (table_.Kind() != TLeagueTable::LeagueKind)
        WriteTextLine(QString());
    for (const QString& note : Notes())
        WriteTextLine(note);
    EndTextFile();
}

std::string TMDIClass::HTMLRank(int listing, bool shared) const {
    // Leading zeros and the double dash apply only above nine teams. With 18 teams, listing 3
    // gives "03." and a shared rank gives "--"; with 8 teams these are "3." and "-".
    const bool many = TeamCount > 9;
    if (shared)
        return many ? "--" : "-";
    return (many && listing < 10 ? "0" : "") + Number(listing) + ".";
}

std::string TMDIClass::LeagueCellClass(const char* column, int place, bool favourite) const {
    const TLeagueTable::Choice& c = table_.GetChoice();
    // Zone words are added only for the latest full table: all games, matchday 1 to the last
    // played day, not last N. For example, "Rank" for a C1 zone favourite gives
    // class="clsLeagueRankC1Loved".
    const bool zones = c.venue == AllGames && c.first == 1 && c.last == LastPlayedDay && !c.lastN;
    return std::string("class=\"clsLeague") + column +
           (zones ? ZoneWord(table_.ZoneOf(place)) : "") + (favourite ? "Loved" : "") + "\"";
}

void TMDIClass::WriteHTMLLeagueTable() {
    const TLanguage& language = Language();
    const auto header = [&](std::size_t cls, int text) {
        return "<th " + HTMLClass(cls) + ">&nbsp;" +
               EncodeHTML(language.GetString(headerTexts[text])) + "&nbsp;</th>";
    };
    const bool homeAway = table_.HasHomeAwayTables();
    // The Home and Away banner row depends on ShowsFullTable, while the home and away columns
    // below depend on HasHomeAwayTables alone. The 10 columns cover rank, team, points, six game
    // columns and the difference.
    if (ShowsFullTable())
        WriteOutput("<tr><th " + HTMLClass(0) + " colspan=\"10\">&nbsp;</th><th " + HTMLClass(1) +
                    " colspan=\"6\">&nbsp;" + EncodeHTML(language.GetString(homeText)) +
                    "&nbsp;</th><th " + HTMLClass(2) + " colspan=\"6\">&nbsp;" +
                    EncodeHTML(language.GetString(awayText)) + "&nbsp;</th></tr>");
    std::string row = "<tr><th " + HTMLClass(3) + ">&nbsp;</th><th " + HTMLClass(4) +
                      ">&nbsp;</th>" + header(5, Points);
    const auto gameHeaders = [&] {
        std::string cells;
        // Header classes 6 to 11 follow the header order; for example, Won (2) maps to class 7,
        // clsLeagueTitleWin. The home and away blocks reuse these classes.
        for (int text = Played; text <= GoalsAgainst; ++text)
            cells += header(std::size_t(6 + text - Played), text);
        return cells;
    };
    row += gameHeaders() + header(12, Difference);
    if (homeAway)
        row += gameHeaders() + gameHeaders();
    WriteOutput(row + "</tr>");

    int place = 0;
    for (int position : table_.ListedPositions()) {
        ++place;
        const int team = table_.TeamAt(position);
        const bool favourite = team == FavoriteTeam;
        const auto cls = [&](const char* column) {
            return LeagueCellClass(column, place, favourite);
        };
        const auto games = [&](const TStandingsRow& r) {
            return TableCell(cls("Day"), Number(r.played)) + TableCell(cls("Win"), Number(r.won)) +
                   TableCell(cls("Tie"), Number(r.drawn)) +
                   TableCell(cls("Loss"), Number(r.Lost())) +
                   TableCell(cls("ScoredGoals"), Number(r.goalsFor)) +
                   TableCell(cls("ConceivedGoals"), Number(r.goalsAgainst));
        };
        const TStandingsRow& r = table_.RowAt(1, position);
        const int difference = r.goalsFor - r.goalsAgainst;
        // The difference is written as a sign and its absolute value, so -3 gives "-3", +5 gives
        // "+5" and 0 gives "0".
        std::string line =
            "<tr>" +
            TableCell(cls("Rank"), HTMLRank(place, table_.SharesRankWithPrevious(position))) +
            TableCell(cls("Team"), EncodeHTML(TeamName(team))) +
            TableCell(cls("Points"), Number(r.points)) + games(r) +
            TableCell(cls("DifferenceGoals"), (difference > 0   ? "+"
                                               : difference < 0 ? "-"
                                                                : "") +
                                                  Number(std::abs(difference)));
        if (homeAway)
            line += games(table_.RowAt(2, position)) + games(table_.RowAt(3, position));
        WriteOutput(line + "</tr>");
    }
    WriteOutput("</table>");
}

void TMDIClass::WriteHTMLGoalsTable() {
    const std::size_t first =
        table_.Kind() == TLeagueTable::AttackKind ? attackFirstClass : defenseFirstClass;
    // Without text, the rank-change column is left out, so the three headers take classes first+0
    // to first+2.
    const std::vector<Column> columns = GoalsColumns(false);
    std::string row = "<tr>";
    for (std::size_t c = 0; c < columns.size(); ++c)
        row += "<th " + HTMLClass(first + c) + ">&nbsp;" + EncodeHTML(columns[c].header) +
               "&nbsp;</th>";
    WriteOutput(row + "</tr>");
    const TTeamValues& values = table_.GoalsValues();
    int listing = 0;
    for (int position : table_.GoalsPositions()) {
        ++listing;
        const int team = table_.TeamAt(position);
        const std::size_t loved = team == FavoriteTeam ? 1 : 0;
        // Values are written as plain numbers, with none of the padding or "-" used for the page
        // and the text export.
        WriteOutput("<tr><td " + HTMLClass(first + 3 + loved) + ">&nbsp;" +
                    HTMLRank(listing, table_.SharesRankWithPrevious(position)) + "&nbsp;</td><td " +
                    HTMLClass(first + 5 + loved) + ">&nbsp;" + EncodeHTML(TeamName(team)) +
                    "&nbsp;</td><td " + HTMLClass(first + 7 + loved) + ">&nbsp;" +
                    Number(values[std::size_t(team - 1)]) + "&nbsp;</td></tr>");
    }
    WriteOutput("</table>");
}

void TMDIClass::WriteHTMLNotes() {
    // Notes use the withdrawal class of the table's kind.
    const std::size_t cls = table_.Kind() == TLeagueTable::LeagueKind   ? leagueWithdrawalClass
                            : table_.Kind() == TLeagueTable::AttackKind ? attackFirstClass + 9
                                                                        : defenseFirstClass + 9;
    bool first = true;
    for (int position = 1; position <= int(table_.Order(1).size()); ++position) {
        const QStringList notes = NotesAt(position);
        if (notes.isEmpty())
            continue;
        // A single break and paragraph comes before the first note. Each position with notes gets
        // its own one-cell table, with its notes joined by spaces.
        if (first)
            WriteOutput("<br /><p />");
        first = false;
        WriteOutput(TableTag() + "<tr><td " + HTMLClass(cls) + ">" +
                    EncodeHTML(notes.join(QLatin1Char(' '))) + "</td></tr></table>");
    }
}

void TMDIClass::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // The classes are registered before the file begins, in array order.
    for (const char* cls : htmlClasses)
        AddHTMLClass(cls);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    // This opens the table that WriteHTMLLeagueTable or WriteHTMLGoalsTable closes with
    // "</table>".
    WriteOutput(TableTag());
    if (table_.Kind() == TLeagueTable::LeagueKind)
        WriteHTMLLeagueTable();
    else
        WriteHTMLGoalsTable();
    WriteHTMLNotes();
    EndHTMLFile();
}

void TMDIClass::SaveAsXML(const QString& fileName, int pass) {
    // Other kinds write nothing, in line with CanSaveAsXML.
    if (table_.Kind() != TLeagueTable::LeagueKind)
        return;
    // Any pass other than 1 runs the base class and creates the file, passes every line with write
    // false, then calls itself with pass 1. Pass 1 writes the prolog, repeats the same lines with
    // write true, and closes the file.
    const bool write = pass == 1;
    if (!write) {
        TFormMDITmpl::SaveAsXML(fileName, pass);
        if (!CreateOutputFile(fileName))
            return;
    } else {
        WriteXMLProlog("Soccer", "soccer", std::string());
    }
    const auto line = [&](const std::string& text) { WriteXMLLine(text, write); };
    line("<Soccer>");
    line("<Competition Season=\"" + Number(FirstYear) + "-" + Number(LastYear) + "\">");
    line("<Name xml:lang=\"EN\">" + EncodeXML(TLanguage::AnsiToWide(LeagueName)) + "</Name>");
    line("<Country xml:lang=\"EN\">" + EncodeXML(TranslatedCountry) + "</Country>");
    line("<TeamStandings>");
    for (int position : table_.ListedPositions()) {
        // Withdrawn and expelled teams are left out of the standings, but every team from 1 to
        // TeamCount is still listed below.
        if (table_.IsTeamShownWithdrawn(position) || table_.IsTeamExpelled(position))
            continue;
        // "t" plus the team number matches the uID of the Team elements written after the
        // competition.
        line("<TeamRecord TeamRef=\"t" + Number(table_.TeamAt(position)) + "\">");
        const std::array<std::pair<const char*, int>, 3> standings{
            {{"Full", 1}, {"Home", 2}, {"Away", 3}}};
        for (const auto& [type, page] : standings) {
            // Home and Away standings are written only when the table has home and away pages.
            if (page > 1 && !table_.HasHomeAwayTables())
                continue;
            const TStandingsRow& r = table_.RowAt(page, position);
            line(std::string("<Standing Type=\"") + type + "\">");
            line("<Played>" + Number(r.played) + "</Played>");
            line("<Won>" + Number(r.won) + "</Won>");
            line("<Drawn>" + Number(r.drawn) + "</Drawn>");
            line("<Lost>" + Number(r.Lost()) + "</Lost>");
            line("<For>" + Number(r.goalsFor) + "</For>");
            line("<Against>" + Number(r.goalsAgainst) + "</Against>");
            line("<Points>" + Number(r.points) + "</Points>");
            line("</Standing>");
        }
        line("</TeamRecord>");
    }
    line("</TeamStandings>");
    line("</Competition>");
    for (int team = 1; team <= TeamCount; ++team) {
        line("<Team uID=\"t" + Number(team) + "\">");
        line("<Name>" + EncodeXML(TeamName(team)) + "</Name>");
        line("</Team>");
    }
    line("</Soccer>");
    if (write)
        CloseOutputFile();
    else
        SaveAsXML(fileName, 1);
}
