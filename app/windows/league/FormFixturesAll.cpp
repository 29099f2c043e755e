/*
 * Builds the all-fixtures window and its text and HTML exports. The constructor loads the league
 * and fills fixtures_ once, and both exports then walk its matchdays in order. For each matchday
 * an export writes a heading, then for each listed game a date line when StartsDate reports a
 * change of date, then the game with its score if it has one. Unlisted games are skipped
 * everywhere, both in the width measurement and in the date-change test. Heading, LongDate,
 * StartsDate and ResultColour are shared with the drawing code.
 */
#include "FormFixturesAll.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "shell/TextFormat.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/ColorRef.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
constexpr int titleText = 39400;
constexpr int headingText = 39410;
constexpr std::uint32_t helpTopic = 2028;
const QString separator = QStringLiteral(" - ");

// The longest home and away names of a matchday's listed games, in characters.
std::pair<int, int> NameLengths(const TFormFixturesAll& window,
                                const TAllFixtures::Matchday& matchday) {
    int home = 0;
    int away = 0;
    for (const auto& game : matchday.games) {
        // Unlisted games are left out, so they never widen a column of the text export.
        if (!game.Listed())
            continue;
        // Lengths are counted in QString characters and become the padding widths of the home and
        // away columns.
        home = std::max(home, int(window.TeamName(game.home).size()));
        away = std::max(away, int(window.TeamName(game.away).size()));
    }
    return {home, away};
}
} // namespace

TFormFixturesAll::TFormFixturesAll(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    LoadLeagueInfo();
    HelpTopic = helpTopic;
    LoadTeamBlazons(false);
    // Without an open league fixtures_ is never computed. Otherwise it is filled from the games up
    // to LastPlayedDay, with GameCount and FavoriteTeam passed along.
    if (TLeagueDataExpanded* league = League())
        fixtures_.Compute(*league, LastPlayedDay, GameCount, FavoriteTeam);
    // FinishCreate runs last, once the help topic, the blazons and the fixtures are in place.
    FinishCreate();
}

QString TFormFixturesAll::Titre_Fenetre() const {
    return QStringLiteral("%1 %2 - %3 - %4")
        .arg(Language().GetString(titleText), TranslatedCountry, TLanguage::AnsiToWide(LeagueName),
             TGestLeague::FormatSeason(FirstYear, LastYear, true));
}

QString TFormFixturesAll::Heading(int matchday) const {
    const TLanguage& language = Language();
    // The heading string is a format that takes one argument, the matchday's ordinal.
    return formatWideText(language.GetString(headingText), {MatchdayOrdinal(matchday)});
}

QString TFormFixturesAll::LongDate(const QDate& date) const {
    return Language().StringDate(std::uint8_t(date.day()), std::uint8_t(date.month()), date.year(),
                                 false, false);
}

bool TFormFixturesAll::StartsDate(const TAllFixtures::Matchday& matchday, std::size_t index) {
    // Walks back from the game before index to the nearest listed game. Because k-- > 0 tests
    // before it decrements, the loop never runs for index 0 and the unsigned counter can't wrap.
    // Example: games that are listed, unlisted and listed, with equal dates; for index 2 the loop
    // skips 1, compares with 0 and returns false.
    for (std::size_t k = index; k-- > 0;)
        if (matchday.games[k].Listed())
            return matchday.games[k].date != matchday.games[index].date;
    // No listed game comes before it, so the first listed game of a matchday always opens a date
    // line.
    return true;
}

QColor TFormFixturesAll::ResultColour(int goals, int opponentGoals) const {
    // Judged from the team's own side: 1 is a win, 2 a draw and 3 a loss. Example: a 2-1 score
    // gives 1 to the home team and 3 to the away team. Each item picks a colour from settings
    // group 2.
    const int item = goals > opponentGoals ? 1 : goals == opponentGoals ? 2 : 3;
    return ColorRefToQColor(Settings().GetColor(2, item));
}

void TFormFixturesAll::SaveAsText(const QString& fileName) {
    // The base class runs first, then the file is opened. If it can't be opened, nothing is
    // written.
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    bool first = true;
    for (const auto& matchday : fixtures_.Matchdays()) {
        // A blank line separates matchdays, with none before the first.
        if (!first)
            WriteTextLine(QString());
        first = false;
        WriteTextLine(Heading(matchday.number));
        // Widths are measured per matchday, so columns line up within a matchday but not across
        // matchdays.
        const auto [homeWidth, awayWidth] = NameLengths(*this, matchday);
        for (std::size_t k = 0; k < matchday.games.size(); ++k) {
            const auto& game = matchday.games[k];
            if (!game.Listed())
                continue;
            if (StartsDate(matchday, k))
                WriteTextLine(QStringLiteral("  ") + LongDate(game.date));
            const QString home = TeamName(game.home);
            const QString away = TeamName(game.away);
            // Each line is a two-space indent, the home name padded by the home width, the
            // separator, then the away name padded by the away width. The widths are narrowed to
            // uint8 for SpacePadding.
            QString line = QStringLiteral("  ") + home +
                           SpacePadding(std::uint8_t(homeWidth), home) + separator + away +
                           SpacePadding(std::uint8_t(awayWidth), away);
            // A game without a score ends after the padded away name.
            if (game.HasScore())
                line += QStringLiteral("  %1 - %2").arg(game.homeGoals).arg(game.awayGoals);
            WriteTextLine(line);
        }
    }
    EndTextFile();
}

void TFormFixturesAll::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // The registration order sets the class indices used below: 0 for the matchday heading, 1 for
    // the date, 2 for the favourite team, 3 for any other team and 4 for the score cells.
    for (const char* cls : {"clsDay", "clsDate", "clsTeamLoved", "clsTeam", "clsFixture"})
        AddHTMLClass(cls);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    // The favourite team's cell takes class 2 and every other team class 3. The away cell gets
    // "-&nbsp;" before the name as the separator.
    const auto teamCell = [&](int team, const std::string& before) {
        return "<td " + HTMLClass(team == FavoriteTeam ? 2 : 3) + ">&nbsp;" + before +
               EncodeHTML(TeamName(team)) + "&nbsp;</td>";
    };
    bool first = true;
    for (const auto& matchday : fixtures_.Matchdays()) {
        // Each matchday is its own table, with a paragraph break between tables.
        if (!first)
            WriteOutput(ParagraphBreak());
        first = false;
        // Rows hold four cells (home, away, home goals, away goals), so the heading and date rows
        // span four columns.
        WriteOutput(TableTag() + "<tr><td colspan=\"4\" " + HTMLClass(0) + ">" +
                    EncodeHTML(Heading(matchday.number)) + "</td></tr>");
        for (std::size_t k = 0; k < matchday.games.size(); ++k) {
            const auto& game = matchday.games[k];
            if (!game.Listed())
                continue;
            if (StartsDate(matchday, k))
                WriteOutput("<tr><td colspan=\"4\" " + HTMLClass(1) + ">" +
                            EncodeHTML(LongDate(game.date)) + "</td></tr>");
            std::string row = "<tr>" + teamCell(game.home, {}) + teamCell(game.away, "-&nbsp;");
            const std::string fixture = HTMLClass(4);
            // An unscored game still gets two blank score cells, so every row keeps four cells.
            if (game.HasScore())
                row += "<td " + fixture + ">" + std::to_string(game.homeGoals) + "</td><td " +
                       fixture + ">&nbsp;" + std::to_string(game.awayGoals) + "</td>";
            else
                row += "<td " + fixture + ">&nbsp;</td><td " + fixture + ">&nbsp;</td>";
            WriteOutput(row + "</tr>");
        }
        WriteOutput("</table>");
    }
    EndHTMLFile();
}

// The parameters are ignored; the window needs only the services.
TFormMDITmpl* CreateAllFixturesWindow(const TWindowServices& services, const TParam&) {
    return new TFormFixturesAll(services);
}
