/*
 * Writes the results view as plain text and as HTML. WriteText pads the team names to the longest
 * ones, writes a ResultLine per listed game, then the exempt line and the Summary lines. WriteHTML
 * adds the classes in htmlClasses order, so the HtmlClass numbers index them, and counts each
 * game's detail rows. WriteHTMLGame then writes a header row and those detail rows, and
 * HTMLDetailCell hands out one scorer or card line per row through cursors kept by the caller.
 * Picture files are saved on first use into htmlPictures_ and cleared at the start of each export.
 */
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Cons.h"
#include "ConsResultsView.h"
#include "shell/TextFormat.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int scorerAltText = 10242;
constexpr int yellowAltText = 10243;
constexpr int redAltText = 10244;
constexpr int halfTimeStatDay = 1;
constexpr int penaltiesStatDay = 2;
constexpr int cardsStatDay = 3;
// Settings number index for the picture size in pixels; values outside 1 to 100 fall back to 10.
constexpr int htmlPictureSize = 18;
// Picture files beside the page: 1 the scorer's ball, 2 and 3 the cards.
constexpr int eventPictureIndex = 1;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Language text first, first + 1 or first + 2 for none, one or n, with n.
QString CountText(const TCons& window, int first, int count) {
    const int id = count == 0 ? first : count == 1 ? first + 1 : first + 2;
    return formatWideText(window.Text(id), {QString::number(count)});
}

// The HTML classes in the order the writer fetches them.
const char* const htmlClasses[] = {"clsDate",
                                   "clsTeamHomeWin",
                                   "clsTeamHomeWinLoved",
                                   "clsTeamHomeTie",
                                   "clsTeamHomeTieLoved",
                                   "clsTeamHomeLoss",
                                   "clsTeamHomeLossLoved",
                                   "clsTeamHome",
                                   "clsTeamHomeLoved",
                                   "clsTeamAwayWin",
                                   "clsTeamAwayWinLoved",
                                   "clsTeamAwayTie",
                                   "clsTeamAwayTieLoved",
                                   "clsTeamAwayLoss",
                                   "clsTeamAwayLossLoved",
                                   "clsTeamAway",
                                   "clsTeamAwayLoved",
                                   "clsFixture",
                                   "clsFixturePostponed",
                                   "clsFixtureOverturnedWithdrawal",
                                   "clsScorerHome",
                                   "clsScorerAway",
                                   "clsDateTotal",
                                   "clsTeamHomeTotal",
                                   "clsTeamAwayTotal",
                                   "clsFixtureTotal",
                                   "clsExempt"};
// A team cell uses first + 2 × result + loved. For example, the favourite away team on a draw gets
// 9 + 2 + 1 = 12, clsTeamAwayTieLoved.
enum HtmlClass {
    DateClass = 0,
    HomeTeamClass = 1, // win, tie, loss, no score; each then its Loved form
    AwayTeamClass = 9,
    FixtureClass = 17,
    PostponedClass = 18,
    StatusClass = 19,
    ScorerHomeClass = 20,
    ScorerAwayClass = 21,
    DateTotalClass = 22,
    HomeTotalClass = 23,
    AwayTotalClass = 24,
    FixtureTotalClass = 25,
    ExemptClass = 26,
};

} // namespace

QString TConsResultsView::Percent(int part, int total) const {
    return Window().Language().FormatReal(5, 2, total == 0 ? 0.0 : part * 100.0 / total).trimmed();
}

// dateWidth is both in and out. A game without a date is padded with as many spaces as the last
// date written, so the team names stay aligned. For example, homeWidth 10 and "Lyon" add 6 spaces
// after the home name.
QString TConsResultsView::ResultLine(int position, int homeWidth, int awayWidth,
                                     int& dateWidth) const {
    const TCons& window = Window();
    const TConsData& data = Data();
    const int homeSlot = data.HomeSlot(position);
    const int awaySlot = data.AwaySlot(position);
    QString date = DateText(position, false);
    if (date.isEmpty())
        date = QString(dateWidth, QLatin1Char(' '));
    else
        dateWidth = int(date.size());
    const QString home = window.TeamName(data.Team(homeSlot));
    const QString away = window.TeamName(data.Team(awaySlot));
    QString line = QStringLiteral("%1 %2%3 - %4%5")
                       .arg(date, home, QString(std::max(0, homeWidth - int(home.size())), ' '),
                            away, QString(std::max(0, awayWidth - int(away.size())), ' '));
    // Before the day is played the line holds only the date and the names.
    if (!data.Played())
        return line;
    const int homeGoals = data.Score[at(homeSlot)];
    const int awayGoals = data.Score[at(awaySlot)];
    // NoScore in the home score marks a postponed game, which shows no goals.
    if (homeGoals == TConsData::NoScore)
        return line + QStringLiteral(" ") + window.Text(PostponedText);
    line += QStringLiteral(" %1 %2").arg(homeGoals).arg(awayGoals);
    const int game = data.GameOfSlot(homeSlot);
    const bool overturned = data.GameOverturned[at(homeSlot)];
    const bool forfeited = data.GameForfeited[at(homeSlot)];
    // The half-time score needs the setting, goal times, at least one goal, and a game neither
    // overturned nor forfeited. "(?-?)" stands in when the events do not match the score but
    // scorers are known.
    if (window.Settings().GetStatDay(halfTimeStatDay) && data.HasGoalTimes &&
        homeGoals + awayGoals != 0 && !overturned && !forfeited) {
        if (data.EventsMatchScore[at(game)])
            line += QStringLiteral(" (%1 %2)")
                        .arg(data.HalfTimeScore[at(homeSlot)])
                        .arg(data.HalfTimeScore[at(awaySlot)]);
        else if (data.HasScorers)
            line += QStringLiteral(" (?-?)");
    }
    if (overturned)
        line += window.Text(OverturnedText);
    else if (forfeited)
        line += window.Text(ByWithdrawalText);
    // Only in the second half of the calendar: with 38 days, matchday 20 qualifies because 38 / 2
    // = 19 < 20. The first-leg game where today's away team was at home is found, and its score is
    // printed reversed, in today's home-away order. The search stops at that game even when its
    // score is missing.
    if (data.CalendarDays / 2 < data.Matchday && data.FirstLegKnown) {
        for (int g = 1; g <= data.GameCount; ++g) {
            if (data.FirstLegTeams[at(2 * g - 1)] != data.Team(awaySlot))
                continue;
            if (data.FirstLegScore[at(2 * g)] != TConsData::NoScore)
                line += QStringLiteral("(%1 %2)")
                            .arg(data.FirstLegScore[at(2 * g)])
                            .arg(data.FirstLegScore[at(2 * g - 1)]);
            break;
        }
    }
    return line;
}

// Lines in order: goals with home and away shares, the optional first half, a blank line, results,
// optional penalties and cards, and postponed games.
QStringList TConsResultsView::Summary() const {
    const TCons& window = Window();
    const TConsData& data = Data();
    const TPrmSoftwareBase& settings = window.Settings();
    const int goals = data.TotalGoals;
    const int away = goals - data.HomeGoals;
    QString goalsLine = CountText(window, 10210, goals);
    if (goals > 0) {
        goalsLine += formatWideText(
            window.Text(10213), {QString::number(data.HomeGoals), Percent(data.HomeGoals, goals)});
        goalsLine +=
            formatWideText(window.Text(10214), {QString::number(away), Percent(away, goals)});
    }
    QStringList lines{goalsLine};
    if (settings.GetStatDay(halfTimeStatDay) && goals > 0 && data.HasGoalTimes) {
        const int first = data.FirstHalfGoals;
        const int firstAway = first - data.FirstHalfHomeGoals;
        QString line = window.Text(10215);
        // With no first-half goal the base text is used as it is, without a count or shares.
        line += first == 0 ? window.Text(10216) : CountText(window, 10216, first);
        if (first > 0) {
            line += formatWideText(window.Text(10219), {Percent(first, goals)});
            line += formatWideText(window.Text(10220), {QString::number(data.FirstHalfHomeGoals),
                                                        Percent(data.FirstHalfHomeGoals, first)});
            line += formatWideText(window.Text(10221),
                                   {QString::number(firstAway), Percent(firstAway, first)});
        }
        lines << line;
    }
    lines << QString();
    lines << CountText(window, 10222, data.HomeWins) + CountText(window, 10225, data.Draws) +
                 CountText(window, 10228, data.AwayWins);
    if (settings.GetStatDay(penaltiesStatDay) && data.HasGoalTimes)
        lines << CountText(window, 10231, data.PenaltyGoalCount);
    if (settings.GetStatDay(cardsStatDay) && (data.YellowCardCount > 0 || data.RedCardCount > 0))
        lines << CountText(window, 10234, data.YellowCardCount) +
                     CountText(window, 10237, data.RedCardCount);
    if (data.PostponedGames != 0)
        lines << (data.PostponedGames == 1
                      ? window.Text(10240)
                      : formatWideText(window.Text(10241), {QString::number(data.PostponedGames)}));
    return lines;
}

// The widths cover every game, listed or not, so the column layout does not depend on
// IsResultListed.
void TConsResultsView::WriteText() {
    TCons& window = Window();
    const TConsData& data = Data();
    int homeWidth = 0;
    int awayWidth = 0;
    for (int position = 1; position <= data.GameCount; ++position) {
        homeWidth =
            std::max(homeWidth, int(window.TeamName(data.Team(data.HomeSlot(position))).size()));
        awayWidth =
            std::max(awayWidth, int(window.TeamName(data.Team(data.AwaySlot(position))).size()));
    }
    int dateWidth = 0;
    for (int position = 1; position <= data.GameCount; ++position)
        if (IsResultListed(position))
            window.WriteTextLine(ResultLine(position, homeWidth, awayWidth, dateWidth));
    const QString exempt = ExemptLine();
    if (!exempt.isEmpty()) {
        window.WriteTextLine(QString());
        window.WriteTextLine(exempt);
    }
    // The summary follows only once a day has been played.
    if (!data.Played() || data.LastPlayedDay == 0)
        return;
    window.WriteTextLine(QString());
    for (const QString& line : Summary())
        window.WriteTextLine(line);
}

// Builds one row's cell for one side. Scorer lines come first and advance goal by the number of
// goals each line used. Once a line uses none, the card cursor is used instead: yellows first,
// then reds. The result is empty when both cursors are exhausted. Each non-empty cell first writes
// "&nbsp;" straight to the output. On the left side the pictures come before the text, on the
// right after it.
std::string TConsResultsView::HTMLDetailCell(int slot, std::size_t& goal, int& list,
                                             std::size_t& card, Side side) {
    TCons& window = Window();
    const TConsData& data = Data();
    const auto join = [side](const std::string& pictures, const std::string& text) {
        return side == Left ? "&nbsp;" + pictures + "&nbsp;" + text
                            : text + "&nbsp;" + pictures + "&nbsp;";
    };
    if (window.ScorerLinesChecked()) {
        int used = 0;
        const std::string run =
            Window().HTMLLine(lines_.ScorerLineHTML(data.Goals[at(slot)], goal, used));
        if (used > 0) {
            goal += std::size_t(used);
            window.WriteOutput("&nbsp;");
            // The ball picture is scaled and saved once per export. Without a saved file the line
            // is returned without a picture.
            if (htmlPictures_[eventPictureIndex].isEmpty() && !window.EventPicture.isNull())
                htmlPictures_[eventPictureIndex] =
                    window.SaveHTMLPicture(window.EventPicture.scaled(htmlSize_, htmlSize_), true,
                                           htmlBase_, eventPictureIndex);
            const QString& picture = htmlPictures_[eventPictureIndex];
            if (picture.isEmpty())
                return run;
            return join(
                Window().PictureTag(picture, htmlSize_, htmlSize_, window.Text(scorerAltText)),
                run);
        }
    }
    if (!window.CardLinesChecked())
        return {};
    const auto& lists = data.Cards[at(slot)];
    // When the yellows run out, the cursor moves to the start of the reds.
    if (list == TConsData::Yellow && card >= lists[TConsData::Yellow].size()) {
        list = TConsData::Red;
        card = 0;
    }
    if (card >= lists[at(list)].size())
        return {};
    const std::vector<TConsCard>& cards = lists[at(list)];
    const std::string text = Window().HTMLLine(TConsEventLines::CardLine(cards[card]));
    // SecondCard is checked before the cursor moves past this card.
    const bool second = TConsEventLines::SecondCard(cards, card);
    ++card;
    window.WriteOutput("&nbsp;");
    // Both card files are saved on the first card, so the red picture exists for a second yellow
    // even on a day without red cards.
    for (int kind : {TConsData::Yellow, TConsData::Red})
        if (htmlPictures_[kind + 1].isEmpty())
            htmlPictures_[kind + 1] = window.SaveHTMLPicture(
                TConsEventLines::MakeCardPicture(kind, htmlSize_), false, htmlBase_, kind + 1);
    if (htmlPictures_[list + 1].isEmpty())
        return text;
    const QImage sample = TConsEventLines::MakeCardPicture(list, htmlSize_);
    const std::string own =
        Window().PictureTag(htmlPictures_[list + 1], sample.width(), sample.height(),
                            window.Text(list == TConsData::Yellow ? yellowAltText : redAltText));
    if (!second)
        return join(own, text);
    // A second yellow is shown as yellow + yellow = red.
    return join(own + "+" + own + "=" +
                    Window().PictureTag(htmlPictures_[TConsData::Red + 1], sample.width(),
                                        sample.height(), window.Text(redAltText)),
                text);
}

// Writes the header row (date, home team, score, away team), then detailRows[position] detail
// rows, with a cursor set per side: index 0 is home, 1 is away. A side that runs out of lines
// leaves its cell blank. The team result code is 0 win, 1 tie, 2 loss and 3 no score.
void TConsResultsView::WriteHTMLGame(int position, const std::vector<int>& detailRows) {
    TCons& window = Window();
    const TConsData& data = Data();
    const auto cls = [&window](int index) { return window.HTMLClass(at(index)); };
    const auto encoded = [&window](const QString& text) { return window.EncodeHTML(text); };
    const int homeSlot = data.HomeSlot(position);
    const int awaySlot = data.AwaySlot(position);
    const int homeGoals = data.Score[at(homeSlot)];
    const int awayGoals = data.Score[at(awaySlot)];
    const bool played = data.Played() && data.LastPlayedDay != 0;
    const auto teamClass = [&](int first, int slot, int own, int other) {
        int result = 3; // no score
        if (played && homeGoals != TConsData::NoScore)
            result = std::int8_t(own) > std::int8_t(other) ? 0 : own == other ? 1 : 2;
        return cls(first + 2 * result + (data.Team(slot) == window.FavoriteTeam ? 1 : 0));
    };
    window.WriteOutput("<tr><td " + cls(DateClass) + ">&nbsp;" +
                       DateText(position, false).toStdString() + "&nbsp;</td>");
    window.WriteOutput("<td " + teamClass(HomeTeamClass, homeSlot, homeGoals, awayGoals) +
                       ">&nbsp;" + encoded(window.TeamName(data.Team(homeSlot))) + "&nbsp;</td>");
    // The score cell appears only after a played day. Overturned or forfeited games nest a table
    // with the score row above a status row.
    if (played) {
        if (homeGoals == TConsData::NoScore) {
            window.WriteOutput("<td " + cls(PostponedClass) + ">&nbsp;" +
                               encoded(window.Text(PostponedText)));
        } else {
            std::string cell = "<td " + cls(FixtureClass) + ">&nbsp;";
            const bool overturned = data.GameOverturned[at(homeSlot)];
            if (overturned || data.GameForfeited[at(homeSlot)])
                cell += TFenetreMDI::TableTag() + "<tr><td " + cls(FixtureClass) + ">&nbsp;" +
                        std::to_string(homeGoals) + "&nbsp;-&nbsp;" + std::to_string(awayGoals) +
                        "&nbsp;</td></tr><tr><td " + cls(StatusClass) + ">&nbsp;" +
                        encoded(window.Text(overturned ? OverturnedText : ByWithdrawalText)) +
                        "&nbsp;</td></tr></table>";
            else
                cell += std::to_string(homeGoals) + " - " + std::to_string(awayGoals);
            window.WriteOutput(cell);
        }
        window.WriteOutput("&nbsp;</td>");
    }
    window.WriteOutput("<td " + teamClass(AwayTeamClass, awaySlot, awayGoals, homeGoals) +
                       ">&nbsp;" + encoded(window.TeamName(data.Team(awaySlot))) +
                       "&nbsp;</td></tr>");
    std::size_t goals[2] = {0, 0};
    int lists[2] = {TConsData::Yellow, TConsData::Yellow};
    std::size_t cards[2] = {0, 0};
    for (int row = 0; row < detailRows[at(position)]; ++row) {
        window.WriteOutput("<tr><td " + cls(DateClass) + ">&nbsp;</td><td " + cls(ScorerHomeClass) +
                           ">");
        const std::string home = HTMLDetailCell(homeSlot, goals[0], lists[0], cards[0], Left);
        window.WriteOutput(home + "&nbsp;</td><td " + cls(FixtureClass) + ">&nbsp;</td><td " +
                           cls(ScorerAwayClass) + ">&nbsp;");
        const std::string away = HTMLDetailCell(awaySlot, goals[1], lists[1], cards[1], Right);
        if (!away.empty())
            window.WriteOutput(away + "&nbsp;&nbsp;");
        window.WriteOutput("</td></tr>");
    }
    // Closing spacer row using the no-score home and away classes, 7 and 15.
    if (played)
        window.WriteOutput("<tr><td " + cls(DateClass) + ">&nbsp;</td><td " + cls(7) +
                           ">&nbsp;</td><td " + cls(FixtureClass) + ">&nbsp;</td><td " + cls(15) +
                           ">&nbsp;</td></tr>");
}

// Clears the picture names so that each export saves its own files beside fileName. detailRows is
// indexed by position and index 0 is unused. Each entry adds the larger scorer-line count of the
// two sides to the larger card-line count. For example, 2 and 1 scorer lines with 0 and 3 card
// lines give 2 + 3 = 5 rows.
void TConsResultsView::WriteHTML(const QString& fileName) {
    TCons& window = Window();
    const TConsData& data = Data();
    for (const char* name : htmlClasses)
        window.AddHTMLClass(name);
    htmlBase_ = fileName;
    for (QString& picture : htmlPictures_)
        picture.clear();
    const int size = window.Settings().GetNumber(htmlPictureSize);
    htmlSize_ = size >= 1 && size <= 100 ? size : 10;
    std::vector<int> detailRows(at(data.GameCount) + 1, 0);
    for (int position = 1; position <= data.GameCount; ++position) {
        const int sides[2] = {data.HomeSlot(position), data.AwaySlot(position)};
        int scorers = 0;
        int cards = 0;
        for (int slot : sides) {
            if (window.ScorerLinesChecked())
                scorers = std::max(scorers, TConsEventLines::ScorerLineCount(data.Goals[at(slot)]));
            if (window.CardLinesChecked())
                cards =
                    std::max(cards, TConsEventLines::CardLineCount(data.Cards[at(slot)], false));
        }
        detailRows[at(position)] = scorers + cards;
    }
    window.WriteOutput("<center>" + TFenetreMDI::TableTag());
    for (int position = 1; position <= data.GameCount; ++position)
        if (IsResultListed(position))
            WriteHTMLGame(position, detailRows);
    // The totals row is written only when the day was played and at least one goal was scored.
    if (data.Played() && data.LastPlayedDay != 0 && data.TotalGoals != 0) {
        const auto cls = [&window](int index) { return window.HTMLClass(at(index)); };
        window.WriteOutput("<tr><td " + cls(DateTotalClass) + ">&nbsp;</td><td " +
                           cls(HomeTotalClass) + ">&nbsp;</td><td " + cls(FixtureTotalClass) +
                           ">&nbsp;" + std::to_string(data.HomeGoals) + " " +
                           std::to_string(data.TotalGoals - data.HomeGoals) + "&nbsp;</td><td " +
                           cls(AwayTotalClass) + ">&nbsp;" +
                           window.EncodeHTML(formatWideText(window.Text(TotalText),
                                                            {QString::number(data.TotalGoals)})) +
                           "&nbsp;</td></tr>");
    }
    window.WriteOutput("</table></center>");
    // The exempt line gets its own table after the results table.
    const QString exempt = ExemptLine();
    if (!exempt.isEmpty())
        window.WriteOutput("<p />" + TFenetreMDI::TableTag() + "<tr><td " +
                           window.HTMLClass(ExemptClass) + ">" + window.EncodeHTML(exempt) +
                           "</td></tr></table>");
}
