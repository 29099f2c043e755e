/*
 * Writes the player summary as plain text lines or as one HTML output, built from the page's own
 * Lines, LatestLines and StreakSentence so that text, HTML and the painted page show the same
 * facts. In HTML, every summary class is first added in array order, and each cell then picks its
 * class by position. A fact line's value class is the class after its title, or the one after that
 * for a non-zero count. Three tables can follow one another: the fact lines; the latest match,
 * goal or conceded lines when there are any; and the streak sentence when it is not empty.
 */
#include "PlayerSummaryPage.h"
#include "StatistiquesJoueur.h"

#include <array>
#include <string>

namespace {
// The summary's HTML classes, in the order the rows take them by position.
constexpr std::array<const char*, 45> summaryClasses = {
    "clsInfoPlayerNameTitle",
    "clsInfoPlayerNameText",
    "clsInfoPlayerTeamTitle",
    "clsInfoPlayerTeamText",
    "clsInfoPlayerJobTitle",
    "clsInfoPlayerJobText",
    "clsGoalsScoredTitle",
    "clsGoalsScoredNone",
    "clsGoalsScoredMore",
    "clsGoalsConceivedTitle",
    "clsGoalsConceivedNone",
    "clsGoalsConceivedMore",
    "clsPassesTitle",
    "clsPassesNone",
    "clsPassesMore",
    "clsCardsYellowTitle",
    "clsCardsYellowNone",
    "clsCardsYellowMore",
    "clsCardsRedTitle",
    "clsCardsRedNone",
    "clsCardsRedMore",
    "clsGamesPlayedTitle",
    "clsGamesPlayedNone",
    "clsGamesPlayedMore",
    "clsGamesTitularTitle",
    "clsGamesTitularNone",
    "clsGamesTitularMore",
    "clsGamesSubstituteTitle",
    "clsGamesSubstituteNone",
    "clsGamesSubstituteMore",
    "clsFixtureTitularTitle",
    "clsFixtureTitularText",
    "clsFixtureSubstituteTitle",
    "clsFixtureSubstituteText",
    "clsMarkTitle",
    "clsMarkText",
    "clsLastGamePlayedTitle",
    "clsLastGamePlayedText",
    "clsLastGoalScoredTitle",
    "clsLastGoalScoredText",
    "clsLastGoalConceivedTitle",
    "clsLastGoalConceivedText",
    "clsLastGoalScored",
    "clsNumberGamesNoScoredGoal",
    "clsLastGoalConsecutelyScored",
};
// The title class of each fact line (1 to 14); its value classes follow it.
constexpr std::array<int, 15> titleClass = {0, 0, 2, 4, 6, 9, 12, 15, 18, 21, 24, 27, 30, 32, 34};
// Title positions in the latest-lines table; each value class is the position right after its
// title.
constexpr int latestMatchClass = 36;
constexpr int latestGoalClass = 38;
constexpr int latestConcededClass = 40;
// The streak table's empty first cell; the sentence's cell takes sinceClass or runClass.
constexpr int streakClass = 42;
constexpr int sinceClass = 43;
constexpr int runClass = 44;
// Label ids of the latest goal and latest conceded lines, matched against line.label to choose
// their classes.
constexpr int latestGoalText = 6239;
constexpr int latestConcededText = 6240;
} // namespace

void TPlayerSummaryPage::WriteText() {
    TStatistiquesJoueur& w = Window();
    const QString blank = QStringLiteral(" ");
    for (const Line& line : Lines(Output::Text)) {
        QString text = w.Text(line.label) + blank + line.value;
        if (line.number == 9)
            text += line.extra;
        else if (!line.extra.isEmpty())
            text += blank + line.extra;
        w.WriteTextLine(text);
    }
    for (const Line& line : LatestLines(Output::Text))
        w.WriteTextLine(w.Text(line.label) + blank + line.value);
    // Only the HTML output uses the since flag.
    bool since = false;
    const QString streak = StreakSentence(since);
    if (!streak.isEmpty())
        w.WriteTextLine(streak);
}

void TPlayerSummaryPage::WriteHTML() {
    TStatistiquesJoueur& w = Window();
    // Adding the classes in array order makes the positions used below refer to the same entries.
    for (const char* name : summaryClasses)
        w.AddHTMLClass(name);
    const auto cls = [&w](int position) { return w.HTMLClass(std::size_t(position)); };
    const auto row = [&](int title, int value, int label, const QString& text) {
        return "<tr><td " + cls(title) + ">" + w.EncodeHTML(w.Text(label)) + "</td><td " +
               cls(value) + ">&nbsp;" + w.EncodeHTML(text) + "</td></tr>";
    };
    std::string html = w.TableTag();
    for (const Line& line : Lines(Output::Html)) {
        const int title = titleClass[std::size_t(line.number)];
        const int value = line.count < 0 ? title + 1 : title + (line.none ? 1 : 2);
        html += row(title, value, line.label, line.value);
    }
    html += "</table>";
    const std::vector<Line> latest = LatestLines(Output::Html);
    if (!latest.empty()) {
        html += w.ParagraphBreak() + w.TableTag();
        for (const Line& line : latest) {
            // Labels other than the latest goal and conceded ones, meaning the last match line,
            // take latestMatchClass.
            const int title = line.label == latestGoalText       ? latestGoalClass
                              : line.label == latestConcededText ? latestConcededClass
                                                                 : latestMatchClass;
            html += row(title, title + 1, line.label, line.value);
        }
        html += "</table>";
    }
    bool since = false;
    const QString streak = StreakSentence(since);
    if (!streak.isEmpty())
        html += (since ? std::string("<p /><p />") : w.ParagraphBreak()) + w.TableTag() +
                "<tr><td " + cls(streakClass) + ">&nbsp;</td><td " +
                cls(since ? sinceClass : runClass) + ">" + w.EncodeHTML(streak) +
                "</td></tr></table>";
    w.WriteOutput(html);
}
