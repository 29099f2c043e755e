/*
 * Writes a statistics sheet window as one HTML page, reading its entries, settings and language
 * through the TFormStatForm it wraps. Write registers the CSS classes, then walks the entries one
 * by one. In the paired modes an odd entry is the home team and the next even entry its opponent,
 * so the pair-level parts (previous meetings, comparison, forecast, game title) run on the even
 * index and read Entry(i - 1) and Entry(i). Each part returns an HTML fragment; Write concatenates
 * them and writes the page once at the end. Blazon tags are cached per team, and forecast bars are
 * drawn as gradient images saved beside the page.
 */
#include "FormSheetHtml.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "FormSheetTexts.h"
#include "FormStatForm.h"
#include "windows/framework/ColorRef.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace formsheet;

namespace {
// Settings numbers read through w_.Settings(): the caps on listed last games, coming games and
// previous meetings, and the pixel size used for blazons and bar heights.
constexpr int lastGamesNumber = 13, nextGamesNumber = 14, previousFixturesNumber = 15,
              imageSizeNumber = 18;
// First argument and base index of GetColor for the forecast bars: bar 1 takes colour index 4,
// bars 2 and 3 the next two.
constexpr int resultColours = 2, winColour = 4;
// Each bar's gradient is drawn in this many vertical bands, from white in band 0 to the full
// colour in band 255.
constexpr int gradientBands = 256;

// The page's classes; a cell takes its class by position.
const char* const htmlClasses[] = {
    "clsTableLine",
    "clsTableRankTitle",
    "clsTableRank1",
    "clsTableRankSelected1",
    "clsTableRank2",
    "clsTableRankSelected2",
    "clsTableTeamTitle",
    "clsTableTeam1",
    "clsTableTeamSelected1",
    "clsTableTeam2",
    "clsTableTeamSelected2",
    "clsTablePointsTitle",
    "clsTablePoints1",
    "clsTablePointsSelected1",
    "clsTablePoints2",
    "clsTablePointsSelected2",
    "clsTableGapTitle",
    "clsTableGap1",
    "clsTableGapSelected1",
    "clsTableGap2",
    "clsTableGapSelected2",
    "clsLastGamesTitle",
    "clsLastGamesDate",
    "clsLastGamesTeamHome",
    "clsLastGamesTeamHomeWin",
    "clsLastGamesTeamHomeTie",
    "clsLastGamesTeamHomeLoss",
    "clsLastGamesTeamAway",
    "clsLastGamesTeamAwayWin",
    "clsLastGamesTeamAwayTie",
    "clsLastGamesTeamAwayLoss",
    "clsLastGamesFixtureHome",
    "clsLastGamesFixtureAway",
    "clsNextGamesTitle",
    "clsNextGamesDate",
    "clsNextGamesTeamHome",
    "clsNextGamesTeamHomeSelected",
    "clsNextGamesTeamAway",
    "clsNextGamesTeamAwaySelected",
    "clsNextGamesPlaceHome",
    "clsNextGamesPlaceHomeSelected",
    "clsNextGamesPlaceAway",
    "clsNextGamesPlaceAwaySelected",
    "clsTableFullTeamRankTitle",
    "clsTableFullTeamNameTitle",
    "clsTableFullTeamDayTitle",
    "clsTableFullTeamWinTitle",
    "clsTableFullTeamTieTitle",
    "clsTableFullTeamLossTitle",
    "clsTableFullTeamGFTitle",
    "clsTableFullTeamGATitle",
    "clsTableFullTeamGapTitle",
    "clsTableFullTeamPointsTitle",
    "clsTableFullTeamRank1",
    "clsTableFullTeamName1",
    "clsTableFullTeamDay1",
    "clsTableFullTeamWin1",
    "clsTableFullTeamTie1",
    "clsTableFullTeamLoss1",
    "clsTableFullTeamGF1",
    "clsTableFullTeamGA1",
    "clsTableFullTeamGap1",
    "clsTableFullTeamPoints1",
    "clsTableFullTeamRank2",
    "clsTableFullTeamName2",
    "clsTableFullTeamDay2",
    "clsTableFullTeamWin2",
    "clsTableFullTeamTie2",
    "clsTableFullTeamLoss2",
    "clsTableFullTeamGF2",
    "clsTableFullTeamGA2",
    "clsTableFullTeamGap2",
    "clsTableFullTeamPoints2",
    "clsPreviousFixturesYear",
    "clsPreviousFixturesDay",
    "clsPreviousFixturesHomeWin",
    "clsPreviousFixturesHomeTie",
    "clsPreviousFixturesHomeLoss",
    "clsPreviousFixturesAwayWin",
    "clsPreviousFixturesAwayTie",
    "clsPreviousFixturesAwayLoss",
    "clsPreviousFixturesTitle",
    "clsPreviousFixturesResume",
    "clsPreviousFixturesBreak",
    "clsBetWinTitle",
    "clsBetTieTitle",
    "clsBetLossTitle",
    "clsBetWinBar",
    "clsBetTieBar",
    "clsBetLossBar",
    "clsBetWinValue",
    "clsBetTieValue",
    "clsBetLossValue",
    "clsBetGameTitle",
};
// Indexes into htmlClasses, which Write registers in table order, so HTMLClass(index) yields the
// matching class and the two must stay aligned. Groups are reached by offset from their base:
// ClsRank + 3 is 4, clsTableRank2.
enum HtmlClass : int {
    ClsLine = 0,
    ClsRank = 1,
    ClsTeam = 6,
    ClsPoints = 11,
    ClsGap = 16,
    ClsLastTitle = 21,
    ClsLastDate = 22,
    ClsLastHome = 23, // then win, tie, loss of the sheet's team at home
    ClsLastAway = 27, // the same away
    ClsLastGoalsHome = 31,
    ClsLastGoalsAway = 32,
    ClsNextTitle = 33,
    ClsNextDate = 34,
    ClsNextHome = 35, // then selected
    ClsNextAway = 37,
    ClsNextPlaceHome = 39,
    ClsNextPlaceAway = 41,
    ClsFullRankTitle = 43,
    ClsFullNameTitle = 44,
    ClsFullHomeRow = 53, // rank, name, then the columns; the visiting row 10 further
    ClsMeetingsYear = 73,
    ClsMeetingsDay = 74,
    ClsMeetingsHome = 75, // win, tie, loss
    ClsMeetingsAway = 78,
    ClsMeetingsTitle = 81,
    ClsMeetingsSummary = 82,
    ClsMeetingsBreak = 83,
    ClsBetTitle = 84, // win, tie, loss
    ClsBetValue = 90, // win, tie, loss
    ClsBetGameTitle = 93,
};

// A comparison column's place among the full-team classes (title 43, rows
// 53 and 63 onwards), or -1.
int FullTeamClass(int code) {
    // The team name has no place here because ComparisonTable writes the name cell (place 1)
    // itself. GoalsForColumn gives 6, so title class 49, home row class 59 and away row class 69,
    // all GF classes.
    switch (code) {
    case RankColumn:
        return 0;
    case PlayedColumn:
        return 2;
    case WonColumn:
        return 3;
    case DrawnColumn:
        return 4;
    case LostColumn:
        return 5;
    case GoalsForColumn:
        return 6;
    case GoalsAgainstColumn:
        return 7;
    case GoalDifferenceColumn:
        return 8;
    case PointsColumn:
        return 9;
    default:
        return -1;
    }
}

// Written literally rather than through HTMLClass, since clsPageMain is not among the registered
// classes.
const std::string pageMainCell = "<td class=\"clsPageMain\">";

} // namespace

TFormSheetHtml::TFormSheetHtml(TFormStatForm& window, const QString& fileName)
    : w_(window), fileName_(fileName) {
    // Read once; it fixes the square blazon size and every bar's height.
    imageSize_ = w_.Settings().GetNumber(imageSizeNumber);
}

// Builds the path, without extension, in the page's folder: /out/sheet.html with entry 4, bar 2
// and value 37 gives /out/sheet_4_2_37.
QString TFormSheetHtml::BarPictureName(const QString& pageFile, int entry, int bar, int value) {
    const QFileInfo page(pageFile);
    return QStringLiteral("%1/%2_%3_%4_%5")
        .arg(page.path(), page.completeBaseName(), QString::number(entry), QString::number(bar),
             QString::number(value));
}

// Entries are 1-based here; i must lie in 1..entry count, as the index is not checked.
const TStatFormTeam& TFormSheetHtml::Entry(int i) const {
    return w_.Sheet().Entries()[std::size_t(i - 1)];
}

// HTMLClass returns the text placed right after "<td ", the class attribute for that index.
std::string TFormSheetHtml::Cell(int htmlClass, const std::string& content) const {
    return "<td " + w_.HTMLClass(std::size_t(htmlClass)) + ">" + content + "</td>";
}

std::string TFormSheetHtml::Encode(const QString& text) const {
    return w_.EncodeHTML(text);
}

std::string TFormSheetHtml::ImageTag(const QString& file, int width, int height,
                                     const QString& alt) const {
    return TFenetreMDI::ImageTag(file, width, height, Encode(alt));
}

// Each team's picture is saved at most once per writer; a failed save is cached as an empty tag
// too, so callers fall back to &nbsp; or to the bare name.
std::string TFormSheetHtml::BlazonTag(int team) {
    const auto known = blazons_.find(team);
    if (known != blazons_.end())
        return known->second;
    const QString file = w_.SaveBlazonPicture(team, imageSize_, imageSize_, fileName_);
    const std::string tag =
        file.isEmpty() ? std::string() : ImageTag(file, imageSize_, imageSize_, w_.TeamName(team));
    blazons_.emplace(team, tag);
    return tag;
}

void TFormSheetHtml::Write() {
    // Registration must come before any Cell call and follow the htmlClasses order, since cells
    // name their class by index.
    for (const char* name : htmlClasses)
        w_.AddHTMLClass(name);
    // Nothing is written when the file cannot be begun.
    if (!w_.BeginHTMLFile(fileName_, w_.Titre_Fenetre()))
        return;
    const TStatFormSheet& sheet = w_.Sheet();
    const int mode = sheet.GetMode();
    const bool twoTeams = mode == TStatFormSheet::TwoTeams;
    const int count = int(sheet.Entries().size());
    std::string page = TFenetreMDI::TableTag();
    if (sheet.SeasonFinished())
        page +=
            "<tr>" + Cell(ClsLine, Encode(w_.Language().GetString(SeasonFinishedText))) + "</tr>";
    // An odd entry opens a nested table and an even entry closes it. In OneTeam mode each entry
    // closes its own table at once; in TwoTeams mode the even entry first adds another nested row
    // for previous meetings and comparison, which the forecast joins before that row is closed.
    for (int i = 1; i <= count; ++i) {
        const bool even = i % 2 == 0;
        if (mode != TStatFormSheet::DayForecast) {
            // An odd entry opens a nested table and row; an even one only a row inside the table
            // its odd partner opened.
            page += even ? "<tr>" : "<tr><td>" + TFenetreMDI::TableTag() + "<tr>";
            page += TeamBlock(i);
            page += even || mode == TStatFormSheet::OneTeam ? "</tr></table></td></tr>" : "</tr>";
            // The pair is complete here, so its shared parts can read both entries.
            if (twoTeams && even)
                page += "<tr><td>" + TFenetreMDI::TableTag() + "<tr>" + PreviousMeetings(i) +
                        Comparison(i);
        } else {
            // GameTitle is empty for odd entries; for even ones it ends in an open row that the
            // forecast fills.
            page += "<tr>" + GameTitle(i);
        }
        // Forecast yields nothing except on even entries of the TwoTeams and DayForecast modes.
        page += Forecast(i);
        if (twoTeams && even)
            page += "</tr></table></td></tr>";
        // Each DayForecast entry ends with a spacer row.
        if (mode == TStatFormSheet::DayForecast)
            page += "</tr><tr>" + Cell(ClsLine, "&nbsp;") + "</tr>";
    }
    page += "</table>";
    w_.WriteOutput(page);
    w_.EndHTMLFile();
}

// Overall ranking and played games always; venue ranking and venue games in TwoTeams mode, coming
// games in OneTeam mode, nothing more otherwise.
std::string TFormSheetHtml::TeamBlock(int i) {
    const TStatFormTeam& entry = Entry(i);
    const int mode = w_.Sheet().GetMode();
    std::string block = Cell(ClsLine, RankTable(entry.overallRows, entry.team)) +
                        Cell(ClsLine, LastGames(entry.team, entry.playedGames));
    if (mode == TStatFormSheet::TwoTeams)
        block += Cell(ClsLine, RankTable(entry.venueRows, entry.team)) +
                 Cell(ClsLine, LastGames(entry.team, entry.venueGames));
    else if (mode == TStatFormSheet::OneTeam)
        block += Cell(ClsLine, NextGames(entry));
    return block;
}

std::string TFormSheetHtml::RankTable(const std::vector<TStatFormRankRow>& rows, int ownTeam) {
    // An empty ranking gives no table at all.
    if (rows.empty())
        return {};
    const TLanguage& language = w_.Language();
    const std::vector<int> codes = TableColumns(language);
    std::string table = "&nbsp;" + TFenetreMDI::TableTag() + "<tr>";
    // Only the rank, team, goal difference and points columns produce cells, in TableColumns'
    // order; other codes are skipped both here and in the rows.
    for (int code : codes) {
        switch (code) {
        case RankColumn:
            table += Cell(ClsRank, "&nbsp;");
            break;
        case TeamColumn:
            // The team column spans two cells, blazon then name, in both the header and the rows.
            table += Cell(ClsTeam, "&nbsp;") + Cell(ClsTeam, "&nbsp;");
            break;
        case GoalDifferenceColumn:
            table += Cell(ClsGap,
                          "&nbsp;" + Encode(language.GetString(GoalDifferenceHeader)) + "&nbsp;");
            break;
        case PointsColumn:
            table +=
                Cell(ClsPoints, "&nbsp;" + Encode(language.GetString(PointsHeader)) + "&nbsp;");
            break;
        default:
            break;
        }
    }
    table += "</tr>";
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const TStatFormRankRow& row = rows[j];
        // Odd rows take the classes ending in 1, even rows those in 2; the
        // sheet's own team their Selected variant.
        const int variant = (j % 2 == 0 ? 1 : 3) + (row.team == ownTeam ? 1 : 0);
        table += "<tr>";
        for (int code : codes) {
            switch (code) {
            case RankColumn:
                // The second row (j = 1) of the sheet's own team takes variant 4, so ClsRank + 4
                // is clsTableRankSelected2; the third row of another team takes 1, clsTableRank1.
                table += Cell(ClsRank + variant, "&nbsp;" + std::to_string(row.rank) + ".&nbsp;");
                break;
            case TeamColumn: {
                const std::string blazon = BlazonTag(row.team);
                // A team with no blazon keeps its cell, filled with &nbsp;, so the columns stay
                // aligned.
                table += Cell(ClsTeam + variant, blazon.empty() ? "&nbsp;" : blazon);
                table +=
                    Cell(ClsTeam + variant, "&nbsp;" + Encode(w_.TeamName(row.team)) + "&nbsp;");
                break;
            }
            case GoalDifferenceColumn:
                table += Cell(ClsGap + variant,
                              "&nbsp;" + Encode(SignedNumber(row.goalDifference)) + "&nbsp;");
                break;
            case PointsColumn:
                table +=
                    Cell(ClsPoints + variant, "&nbsp;" + std::to_string(row.points) + "&nbsp;");
                break;
            default:
                break;
            }
        }
        table += "</tr>";
    }
    return table + "</table>&nbsp";
}

std::string TFormSheetHtml::LastGames(int team, const std::vector<TStatFormGame>& games) {
    // Lists at most the set number of games; a zero or negative setting, or no games, leaves just
    // &nbsp;.
    const int n = std::min(w_.Settings().GetNumber(lastGamesNumber), int(games.size()));
    if (n <= 0)
        return "&nbsp;";
    const TLanguage& language = w_.Language();
    // The title spans the five columns: date, home, away, home goals and away goals.
    std::string table = "&nbsp;" + TFenetreMDI::TableTag() + "<tr><td " +
                        w_.HTMLClass(ClsLastTitle) + " colspan=\"5\">" +
                        Encode(LastGamesTitle(language, n)) + "</td></tr>";
    for (int k = 0; k < n; ++k) {
        // Walks backward from the vector's end, so the last stored game is listed first.
        const TStatFormGame& game = games[games.size() - 1 - std::size_t(k)];
        const int result = TeamResult(game, team);
        // Only the sheet team's cell adds its result to the base class, stepping to the win, tie
        // or loss variant; the opponent keeps the plain home or away class.
        const auto name = [&](int side, int htmlClass) {
            return Cell(side == team ? htmlClass + result : htmlClass,
                        "&nbsp;" + Encode(w_.TeamName(side)) + "&nbsp;");
        };
        table +=
            "<tr>" +
            Cell(ClsLastDate,
                 "&nbsp;" + Encode(language.ShortStringDate(game.day, game.month)) + "&nbsp;") +
            name(game.home, ClsLastHome) + name(game.away, ClsLastAway) +
            Cell(ClsLastGoalsHome, "&nbsp;" + std::to_string(game.homeGoals) + "&nbsp;") +
            Cell(ClsLastGoalsAway, "&nbsp;" + std::to_string(game.awayGoals) + "&nbsp;") + "</tr>";
    }
    return table + "</table>&nbsp;";
}

std::string TFormSheetHtml::NextGames(const TStatFormTeam& entry) {
    // Coming games are listed from the vector's start, at most the set number.
    const int n = std::min(w_.Settings().GetNumber(nextGamesNumber), int(entry.comingGames.size()));
    if (n <= 0)
        return "&nbsp;";
    const TLanguage& language = w_.Language();
    std::string table = "&nbsp;" + TFenetreMDI::TableTag() + "<tr><td " +
                        w_.HTMLClass(ClsNextTitle) + " colspan=\"5\">" +
                        Encode(NextGamesTitle(language, n)) + "</td></tr>";
    // The sheet's own team takes the Selected name class and an empty Selected place cell; its
    // opponent shows its rank, so rank 7 appears as (7).
    const auto side = [&](int team, int rank, int nameClass, int placeClass) {
        const bool own = team == entry.team;
        return Cell(nameClass + (own ? 1 : 0), "&nbsp;" + Encode(w_.TeamName(team)) + "&nbsp;") +
               (own ? Cell(placeClass + 1, "&nbsp;")
                    : Cell(placeClass, "&nbsp;(" + std::to_string(rank) + ")&nbsp;"));
    };
    for (int k = 0; k < n; ++k) {
        const TStatFormGame& game = entry.comingGames[std::size_t(k)];
        table +=
            "<tr>" +
            Cell(ClsNextDate,
                 "&nbsp;" + Encode(language.ShortStringDate(game.day, game.month)) + "&nbsp;") +
            side(game.home, game.homeRank, ClsNextHome, ClsNextPlaceHome) +
            side(game.away, game.awayRank, ClsNextAway, ClsNextPlaceAway) + "</tr>";
    }
    return table + "</table>&nbsp;";
}

std::string TFormSheetHtml::PreviousMeetings(int i) {
    // Meetings come from the pair's first (home) entry, so i must be even and at least 2.
    const std::vector<TStatFormGame>& meetings = Entry(i - 1).previousMeetings;
    const int all = int(meetings.size());
    const int n = std::min(w_.Settings().GetNumber(previousFixturesNumber), all);
    // With nothing to list no cell is written, so the row holds only the comparison.
    if (n <= 0)
        return {};
    const TLanguage& language = w_.Language();
    const auto row = [&](int htmlClass, const QString& text) {
        return "<tr>" + Cell(htmlClass, Encode(text)) + "</tr>";
    };
    const auto summary = [&](int count) {
        return row(ClsMeetingsTitle, MeetingsTitle(language, count)) +
               row(ClsMeetingsSummary, MeetingsResults(language, meetings, count)) +
               row(ClsMeetingsSummary, MeetingsGoals(language, meetings, count)) + "<tr>" +
               Cell(ClsMeetingsBreak, "&nbsp;") + "</tr>";
    };
    std::string block = "<td " + w_.HTMLClass(ClsLine) + ">&nbsp;" + TFenetreMDI::TableTag();
    // When more meetings exist than are listed, a summary over all of them comes before the one
    // over the listed count; 9 meetings with a setting of 5 give summaries for 9 and then for 5.
    if (all > n)
        block += summary(all);
    block += summary(n);
    block += "<tr>" + pageMainCell + "&nbsp;" + TFenetreMDI::TableTag();
    // Classes each side by its own goals: a 2-1 gives the home cell ClsMeetingsHome + 0 (win) and
    // the away cell ClsMeetingsAway + 2 (loss), and a draw takes + 1 on both.
    const auto goals = [&](int own, int other, int htmlClass) {
        return Cell(htmlClass + (own > other    ? 0
                                 : own == other ? 1
                                                : 2),
                    "&nbsp;" + std::to_string(own));
    };
    for (int k = 0; k < n; ++k) {
        // Newest first, taken from the vector's end.
        const TStatFormGame& meeting = meetings[meetings.size() - 1 - std::size_t(k)];
        block +=
            "<tr>" + pageMainCell + "&nbsp;&nbsp;</td>" +
            Cell(ClsMeetingsYear, "&nbsp;" + std::to_string(meeting.firstYear) + "/" +
                                      std::to_string(meeting.lastYear) + " -") +
            Cell(ClsMeetingsDay, "&nbsp;" + Encode(w_.MatchdayOrdinal(meeting.matchday)) + " -") +
            goals(meeting.homeGoals, meeting.awayGoals, ClsMeetingsHome) +
            goals(meeting.awayGoals, meeting.homeGoals, ClsMeetingsAway) + "</tr>";
    }
    // Closes the list table, its cell and row, the summary table and the outer cell opened above.
    return block + "</table></td></tr></table>&nbsp;</td>";
}

std::string TFormSheetHtml::Comparison(int i) {
    // Two rows: overall rankings first, then venue rankings with venue set.
    return "<td " + w_.HTMLClass(ClsLine) + ">" + TFenetreMDI::TableTag() + "<tr>" +
           ComparisonTable(Entry(i - 1).overallRows, Entry(i).overallRows, i, false) + "</tr><tr>" +
           ComparisonTable(Entry(i - 1).venueRows, Entry(i).venueRows, i, true) +
           "</tr></table></td>";
}

std::string TFormSheetHtml::ComparisonTable(const std::vector<TStatFormRankRow>& homeRows,
                                            const std::vector<TStatFormRankRow>& awayRows, int i,
                                            bool venue) {
    const TLanguage& language = w_.Language();
    const std::vector<int> codes = TableColumns(language);
    std::string table = "<td " + w_.HTMLClass(ClsLine) + ">&nbsp;" + TFenetreMDI::TableTag() +
                        "<tr>" + Cell(ClsFullNameTitle, "&nbsp;");
    // The name title cell comes first whatever TableColumns' order, so it lines up with each row's
    // name cell; then come the columns that FullTeamClass places.
    for (int code : codes)
        if (const int place = FullTeamClass(code); place >= 0)
            table += Cell(ClsFullRankTitle + place,
                          "&nbsp;" + Encode(language.GetString(ComparisonHeader(code))) + "&nbsp;");
    table += "</tr>";
    for (int side = 0; side < 2; ++side) {
        const int team = Entry(i - 1 + side).team;
        // A team missing from its ranking still gets a row, with empty cells in every column.
        const TStatFormRankRow* row =
            TStatFormSheet::FindRankRow(team, side == 0 ? homeRows : awayRows);
        // Home row classes start at 53 and away ones at 63; the name cell sits at first + 1, so 54
        // or 64.
        const int first = ClsFullHomeRow + 10 * side;
        table += "<tr>" + Cell(first + 1, "&nbsp;" + Encode(w_.TeamName(team)) + "&nbsp;");
        // Only the away team's cells in the venue table pass true to ComparisonCell.
        for (int code : codes)
            if (const int place = FullTeamClass(code); place >= 0)
                table += Cell(first + place,
                              "&nbsp;" +
                                  (row ? Encode(ComparisonCell(code, *row, venue && side == 1))
                                       : std::string()) +
                                  "&nbsp;");
        table += "</tr>";
    }
    return table + "</table>&nbsp;</td>";
}

std::string TFormSheetHtml::Forecast(int i) {
    const int mode = w_.Sheet().GetMode();
    // Written only by a pair's even entry, only in TwoTeams or DayForecast mode, and only when the
    // home entry carries a forecast.
    if (i % 2 != 0 || (mode != TStatFormSheet::TwoTeams && mode != TStatFormSheet::DayForecast) ||
        !Entry(i - 1).forecast)
        return {};
    const TStatFormTeam& home = Entry(i - 1);
    // All three values come from the home entry: home win, draw and away win.
    const double values[] = {home.homeWin, home.draw, home.AwayWin()};
    // The largest value sets the 100-pixel scale for all three bars.
    const double largest = std::max({values[0], values[1], values[2]});
    std::string block = "<td " + w_.HTMLClass(ClsLine) + ">" + TFenetreMDI::TableTag();
    // Bars 1 to 3 take colours 4 to 6 and the win, tie and loss title and value classes.
    for (int bar = 1; bar <= 3; ++bar)
        block += BarRow(
            i, bar, ColorRefToQColor(w_.Settings().GetColor(resultColours, winColour + bar - 1)),
            values[bar - 1], largest);
    return block + "</table></td>";
}

std::string TFormSheetHtml::BarRow(int i, int bar, const QColor& colour, double value,
                                   double largest) {
    // Negative values are drawn and shown as 0.
    value = std::max(value, 0.0);
    // Scaled to the largest: values 50, 30 and 20 give widths 100, 60 and 40. A largest of 0 gives
    // width 0, so the row has no picture, only its label and value.
    const int width = largest > 0 ? int(std::trunc(value * 100 / largest)) : 0;
    const int height = imageSize_;
    std::string picture;
    if (width > 0) {
        QImage bitmap(width, height, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        {
            // The painter lives in its own scope so it has finished with the image before the
            // image is saved.
            QPainter painter(&bitmap);
            for (int band = 0; band < gradientBands; ++band) {
                // Band edges are integer shares of the width, so consecutive bands tile the bar
                // without overlap. Under 256 pixels many bands collapse and are skipped: at width
                // 100, bands 0 and 1 are empty and band 2 paints column 0.
                const int left = band * width / gradientBands;
                const int right = (band + 1) * width / gradientBands;
                if (right <= left)
                    continue;
                // Linear blend from white at band 0 to the colour at band 255; a channel of 0 at
                // band 128 gives 255 - 32640 / 255 = 127.
                const auto mix = [&](int from, int to) {
                    return from + (to - from) * band / (gradientBands - 1);
                };
                painter.fillRect(left, 0, right - left, height,
                                 QColor(mix(255, colour.red()), mix(255, colour.green()),
                                        mix(255, colour.blue())));
            }
            // Black edges along the bottom and right sides.
            painter.setPen(Qt::black);
            painter.drawLine(1, height - 1, width - 1, height - 1);
            painter.drawLine(width - 1, 1, width - 1, height - 1);
        }
        // Two bars never share a picture: each name holds the entry and the bar.
        const QString file = w_.SaveHTMLPictureAs(
            bitmap, false, BarPictureName(fileName_, i, bar, int(std::trunc(value))));
        // A failed save leaves the picture empty; the row still shows its label and value.
        if (!file.isEmpty())
            picture = ImageTag(file, width, height, QString::number(int(std::trunc(value))));
    }
    // The label's string id follows WinText by bar - 1, just as the classes follow their win base;
    // the value is shown as a percentage through FormatReal(5, 2, value).
    const QString label = w_.Language().GetString(WinText + bar - 1);
    return "<tr>" + Cell(ClsBetTitle + bar - 1, Encode(label) + "&nbsp;") + "<td>&nbsp;" + picture +
           "&nbsp;</td>" +
           Cell(ClsBetValue + bar - 1,
                "&nbsp;" + Encode(w_.Language().FormatReal(5, 2, value)) + "%&nbsp;") +
           "</tr>";
}

std::string TFormSheetHtml::GameTitle(int i) {
    // Only the even entry of a pair writes the title.
    if (i % 2 != 0)
        return {};
    std::string title;
    // Home team, " - ", then the away team, each with its blazon when one exists.
    for (int side = 0; side < 2; ++side) {
        const int team = Entry(i - 1 + side).team;
        if (side == 1)
            title += " - ";
        const std::string blazon = BlazonTag(team);
        if (!blazon.empty())
            title += blazon + "&nbsp;";
        title += Encode(w_.TeamName(team));
    }
    // The title row, a spacer row, then an open row left for Forecast's cell, which Write closes.
    return Cell(ClsBetGameTitle, title) + "</tr><tr>" + Cell(ClsBetGameTitle, "&nbsp;") +
           "</tr><tr>";
}
