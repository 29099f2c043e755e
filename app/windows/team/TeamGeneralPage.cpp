/*
 * Lays out a team's general page for the window's venue as painting, HTML and plain text. Each
 * output returns at once without a team and shows only WithdrawalSentence for a withdrawn team;
 * otherwise each writes the places from Places, the wins, draws and losses, the goals and count
 * sentences built by CountSentence. Paint adds a cup picture and, when Animates allows, ranking
 * pictures that PaintRanking draws and records in the window's picture. PaintSentence and
 * PaintCounts move y down and widen the page through ExtendContent.
 */
#include "TeamGeneralPage.h"

#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int rankingText = 30206;
constexpr int leagueTableText = 30207;
constexpr int winsText = 30210;
constexpr int goalsScoredText = 30213;
constexpr int goalsConcededText = 30214;
constexpr int withdrawalText = 30225;
constexpr int withdrawalNoScoreText = 30226;
constexpr int placeGenderText = 4001;
constexpr int winColour = 4;
constexpr int drawColour = 5;
constexpr int lossColour = 6;

// The cup's sentence: qualified once the season is played out.
int CupText(bool second, bool finished) {
    // The four cup texts follow from two flags: a second cup adds 2 and an unfinished season 1, so
    // a second cup with matchdays still to play gives 30203.
    return 30200 + (second ? 2 : 0) + (finished ? 0 : 1);
}
} // namespace

// Places are read at the last matchday L for the venue: league, attack and defence. With no
// matchday all three are 0.
std::array<int, 3> TTeamGeneralPage::Places() const {
    const TTeamStatistics& s = Stats();
    if (s.L == 0)
        return {0, 0, 0};
    const auto v = std::size_t(Venue() - 1);
    const auto d = std::size_t(s.L - 1);
    return {s.LeaguePositions[v][d], s.AttackPositions[v][d], s.DefencePositions[v][d]};
}

// No sentence without a positive withdrawal day. Otherwise the ordinal of the first withdrawal
// matchday goes in, plus, when the withdrawal has a score, WithdrawalState and WithdrawalOwnScore
// printed as signed 8-bit numbers.
QString TTeamGeneralPage::WithdrawalSentence() const {
    const TTeamStatistics& s = Stats();
    if (s.WithdrawalDayInt <= 0)
        return {};
    const QString from = Window().Ordinal(s.WithdrawalFrom[0]);
    if (!s.WithdrawalHasScore())
        return formatWideText(Window().Text(withdrawalNoScoreText), {from});
    return formatWideText(Window().Text(withdrawalText),
                          {from, QString::number(std::int8_t(s.WithdrawalState)),
                           QString::number(std::int8_t(s.WithdrawalOwnScore))});
}

// Picks the none text for 0 and the one text for 1, and formats the count into the many text
// otherwise: 4 gives the many text with 4.
QString TTeamGeneralPage::CountSentence(int count, int noneText, int oneText, int manyText) const {
    if (count == 0)
        return Window().Text(noneText);
    if (count == 1)
        return Window().Text(oneText);
    return formatWideText(Window().Text(manyText), {QString::number(count)});
}

QString TTeamGeneralPage::PenaltiesScored() const {
    return CountSentence(Stats().PenaltyGoals[std::size_t(Venue() - 1)], 30215, 30216, 30217);
}

QString TTeamGeneralPage::PenaltiesConceded() const {
    return CountSentence(Stats().PenaltiesConceded[std::size_t(Venue() - 1)], 30218, 30219, 30220);
}

QString TTeamGeneralPage::MissedPenalties() const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    QStringList days;
    for (int d = 1; d <= s.L; ++d)
        if (s.MissedPenaltyDays[v][std::size_t(d - 1)])
            days << Window().Ordinal(d);
    // The count sentence is followed, in parentheses with a final period, by the ordinals of the
    // venue's matchdays flagged as missed: matchdays 3 and 7 give their two ordinals joined by a
    // comma.
    return CountSentence(s.MissedPenalties[v], 30221, 30221, 30222) + QStringLiteral(" (") +
           days.join(QStringLiteral(", ")) + QStringLiteral(").");
}

QString TTeamGeneralPage::PostponedGames() const {
    return CountSentence(Stats().UnplayedGames[std::size_t(Venue() - 1)], 30223, 30223, 30224);
}

// Animation applies only on venue 1 after a matchday, and needs frames for the current place:
// first place with champion frames, a top-zone place outside the first league or a bottom-zone
// place with move frames, or the last active place (T minus withdrawn teams) with last-place
// frames. With T 20, one withdrawn team and BottomZone 3, lastActive is 19 and the bottom zone
// starts at 17.
bool TTeamGeneralPage::Animates() const {
    const TTeamStatistics& s = Stats();
    const TTeamPicture& picture = Window().Picture();
    if (Venue() != 1 || s.L == 0)
        return false;
    const int p = picture.Place;
    const int lastActive = s.T - s.WithdrawnTeamCount;
    return (p == 1 && picture.ChampionFrames) ||
           (p >= 1 && p <= s.TopZone && !s.FirstLeague && picture.MoveFrames) ||
           (p == lastActive && picture.LastPlaceFrames) ||
           (p > lastActive - s.BottomZone && p <= s.ActiveTeamCount - s.WithdrawnTeamCount &&
            picture.MoveFrames);
}

// Widens the page to the text's end and one line down, then moves y by lines, so 2 leaves a blank
// line.
void TTeamGeneralPage::PaintSentence(TCanvas& canvas, int x, int& y, const QString& text,
                                     int lines) {
    CanvasTextOut(canvas, x, y, text);
    Window().ExtendContent(x + CanvasTextWidth(canvas, text), y + Window().LineHeight());
    y += lines * Window().LineHeight();
}

void TTeamGeneralPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    const int lh = w.LineHeight();
    if (s.Team == 0)
        return;
    // A withdrawn team's page is only the withdrawal sentence, with the page widened to the full
    // content width.
    if (s.IsWithdrawn()) {
        PaintSentence(canvas, x, y, WithdrawalSentence(), 2);
        w.ExtendContent(w.ContentWidth() + w.Margin(), y);
        return;
    }
    TTeamPicture& picture = w.Picture();
    // The cup is stretched to three lines tall keeping its aspect: a 100 × 150 picture with
    // 20-pixel lines becomes 40 × 60. Its text sits on the middle line beside it, and y skips four
    // lines.
    if (picture.HasCup && Venue() == 1 && !picture.Cup.isNull()) {
        const int width =
            int(std::lround(double(picture.Cup.width()) * 3 * lh / picture.Cup.height()));
        const QRect cup(x, y, width, 3 * lh);
        canvas.StretchDraw(cup, picture.Cup);
        const QString text = w.Text(CupText(picture.CupIsSecond, s.L == s.D));
        int textY = y + lh;
        PaintSentence(canvas, cup.right() + 1 + 2 * w.SpaceWidth, textY, text, 1);
        y += 4 * lh;
    }
    PaintRanking(canvas, x, y);
    const auto v = std::size_t(Venue() - 1);
    // Wins, draws and losses take three rows with right-aligned counts; goals take two rows with
    // left-aligned counts, so their third entries go unused.
    PaintCounts(canvas, y, {winsText, winsText + 1, winsText + 2},
                {s.TeamWon[v], s.TeamDrawn[v], s.TeamLost[v]}, {winColour, drawColour, lossColour},
                3, true);
    PaintCounts(canvas, y, {goalsScoredText, goalsConcededText, 0},
                {s.TeamGoalsFor[v], s.TeamGoalsAgainst[v], 0}, {winColour, lossColour, 0}, 2,
                false);
    x = w.Margin();
    canvas.SetBrush(Qt::white);
    // The penalty sentences appear only when FirstGoalGames is positive.
    if (s.FirstGoalGames() > 0) {
        PaintSentence(canvas, x, y, PenaltiesScored(), 1);
        PaintSentence(canvas, x, y, PenaltiesConceded(), 2);
    }
    if (s.MissedPenalties[v] > 0)
        PaintSentence(canvas, x, y, MissedPenalties(), 2);
    if (s.UnplayedGames[v] > 0)
        PaintSentence(canvas, x, y, PostponedGames(), 2);
    w.ExtendContent(x, y);
}

void TTeamGeneralPage::PaintRanking(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const bool animated = Animates();
    const int y0 = y;
    CanvasTextOut(canvas, x, y, w.Text(rankingText));
    // When animated, 1.5 lines follow the title and 2 lines the first label; the ordinals below
    // repeat the same spacing so they stay on their labels' rows.
    y += animated ? int(std::lround(1.5 * lh)) : lh;
    int labelWidth = 0;
    for (int i = 0; i < 3; ++i) {
        const QString label = w.Text(leagueTableText + i);
        CanvasTextOut(canvas, x, y, label);
        labelWidth = std::max(labelWidth, CanvasTextWidth(canvas, label));
        y += (i == 0 && animated) ? 2 * lh : lh;
    }
    // x passes the widest label plus three spaces, then the widest ordinal, the edge the ordinals
    // are right-aligned on.
    x += labelWidth + 3 * sw;
    // y returns to the title row for the ordinal column.
    y = y0;
    const std::array<int, 3> places = Places();
    std::array<QString, 3> ordinals;
    int placeWidth = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // Painted places take the gender of placeGenderText.
        ordinals[i] = w.Ordinal(places[i], placeGenderText);
        placeWidth = std::max(placeWidth, CanvasTextWidth(canvas, ordinals[i]));
    }
    x += placeWidth;
    if (animated) {
        TTeamPicture& picture = w.Picture();
        const int p = picture.Place;
        const int side = 2 * lh;
        int left = x + 2 * sw;
        // Set A is drawn for first place or place ActiveTeamCount; set B for a place at or below T
        // − BottomZone, the last active place, or a top-zone place outside the first league. Each
        // is a square two lines high, one line below the title row, and PositionA and PositionB
        // keep points in the picture.
        if (p == 1 || p == s.ActiveTeamCount) {
            if (const QImage* frame = picture.SetA.Current())
                canvas.StretchDraw(QRect(left, y + lh, side, side), *frame);
            picture.PositionA = QPoint(x, y0);
            left += side + 2 * sw;
        }
        const int lastActive = s.T - s.WithdrawnTeamCount;
        if (p >= s.T - s.BottomZone || p == lastActive ||
            (p > 0 && p <= s.TopZone && !s.FirstLeague)) {
            if (const QImage* frame = picture.SetB.Current())
                canvas.StretchDraw(QRect(left, y + lh, side, side), *frame);
            picture.PositionB = QPoint(left, y + lh);
            left += side;
        }
        w.ExtendContent(left, y + lh + side);
        y += int(std::lround(1.5 * lh));
    } else {
        y += lh;
    }
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t i = 0; i < 3; ++i) {
        CanvasTextOut(canvas, x, y, ordinals[i]);
        y += (i == 0 && animated) ? 2 * lh : lh;
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    w.ExtendContent(x, y);
    y += lh;
}

void TTeamGeneralPage::PaintCounts(TCanvas& canvas, int& y, const std::array<int, 3>& labels,
                                   const std::array<int, 3>& counts,
                                   const std::array<int, 3>& colours, int rows, bool rightAligned) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    // Blocks are sw wide and two-thirds of a line tall, with a gap of 2 × PrintScale between them:
    // with sw 6 and gap 2, three blocks start at 0, 8 and 16 and end at 22 = 3 × 8 − 2, the width
    // given to ExtendContent.
    const int gap = int(2 * w.PrintScale());
    canvas.SetBrush(Qt::white);
    int x = w.Margin();
    int labelWidth = 0;
    int countWidth = 0;
    for (int r = 0; r < rows; ++r) {
        const QString label = w.Text(labels[std::size_t(r)]);
        CanvasTextOut(canvas, x, y + r * lh, label);
        labelWidth = std::max(labelWidth, CanvasTextWidth(canvas, label));
        countWidth =
            std::max(countWidth, CanvasTextWidth(canvas, QString::number(counts[std::size_t(r)])));
    }
    x += labelWidth + sw;
    // Right-aligned counts share their right edge, so x moves to that edge first; left-aligned
    // counts start at x and the blocks then skip countWidth.
    if (rightAligned) {
        x += countWidth;
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    }
    for (int r = 0; r < rows; ++r)
        CanvasTextOut(canvas, x, y + r * lh, QString::number(counts[std::size_t(r)]));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    x += (rightAligned ? 0 : countWidth) + sw;
    for (int r = 0; r < rows; ++r) {
        const int rowY = y + r * lh;
        const int count = counts[std::size_t(r)];
        canvas.SetBrush(w.ResultColor(colours[std::size_t(r)]));
        for (int i = 0; i < count; ++i) {
            const int left = x + i * (sw + gap);
            canvas.Rectangle(left, rowY, left + sw, rowY + (2 * lh) / 3);
        }
        w.ExtendContent(x + std::max(count * (sw + gap) - gap, 0), rowY + lh);
    }
    canvas.SetBrush(Qt::white);
    // One blank line after the rows.
    y += (rows + 1) * lh;
}

void TTeamGeneralPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    // The HTMLClass indexes below count into this list: 7 for the penalty sentences, 8 for
    // PostponedGames, 9 for the withdrawal sentence.
    for (const char* cls :
         {"clsTablePlaceMainTitle", "clsTablePlaceTitle", "clsTablePlaceValue",
          "clsTableFixtureTitle", "clsTableFixtureValue", "clsTableGoalsTitle",
          "clsTableGoalsValue", "clsTablePenalties", "clsDrawnGames", "clsScratch"})
        w.AddHTMLClass(cls);
    const auto sentence = [&](std::size_t cls, const QString& text) {
        w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(cls) + ">&nbsp;" +
                      w.EncodeHTML(text) + "</td></tr></table>");
    };
    if (s.Team == 0)
        return;
    if (s.IsWithdrawn()) {
        sentence(9, WithdrawalSentence());
        return;
    }
    // Each item becomes a row: the text id's label in class titleClass and its value in class
    // titleClass + 1.
    const auto rows = [&](std::size_t titleClass,
                          const std::vector<std::pair<int, QString>>& items) {
        w.WriteOutput(w.TableTag());
        for (const auto& [text, value] : items)
            w.WriteOutput("<tr><td " + w.HTMLClass(titleClass) + ">&nbsp;" +
                          w.EncodeHTML(w.Text(text)) + "&nbsp;</td><td " +
                          w.HTMLClass(titleClass + 1) + ">&nbsp;" + w.EncodeHTML(value) +
                          "&nbsp;</td></tr>");
        w.WriteOutput("</table>");
    };
    w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(0) + ">&nbsp;" +
                  w.EncodeHTML(w.Text(rankingText)) + "&nbsp;</td></tr></table>");
    // In HTML the places take the gender of "matchday" (the painted page
    // takes that of the ranking statistics).
    const std::array<int, 3> places = Places();
    rows(1, {{leagueTableText, w.Ordinal(places[0])},
             {leagueTableText + 1, w.Ordinal(places[1])},
             {leagueTableText + 2, w.Ordinal(places[2])}});
    w.WriteOutput("<p /><br />");
    const auto v = std::size_t(Venue() - 1);
    rows(3, {{winsText, QString::number(s.TeamWon[v])},
             {winsText + 1, QString::number(s.TeamDrawn[v])},
             {winsText + 2, QString::number(s.TeamLost[v])}});
    w.WriteOutput("<p /><br />");
    rows(5, {{goalsScoredText, QString::number(s.TeamGoalsFor[v])},
             {goalsConcededText, QString::number(s.TeamGoalsAgainst[v])}});
    if (s.FirstGoalGames() > 0) {
        w.WriteOutput("<p /><br />");
        sentence(7, PenaltiesScored());
        sentence(7, PenaltiesConceded());
        w.WriteOutput("<br />");
    }
    if (s.MissedPenalties[v] > 0) {
        w.WriteOutput("<p /><br />");
        sentence(7, MissedPenalties());
    }
    if (s.UnplayedGames[v] > 0) {
        w.WriteOutput("<p /><br />");
        sentence(8, PostponedGames());
    }
}

void TTeamGeneralPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    if (s.Team == 0)
        return;
    if (s.IsWithdrawn()) {
        w.WriteTextLine(WithdrawalSentence());
        return;
    }
    // Each block's numbers padded to the widest of them.
    const auto block = [&](int firstText, const std::vector<int>& values) {
        // Every block passes at least one value, so max_element has an element; the width is the
        // digit count of the largest value, so 12, 5 and 9 pad to two characters.
        const int widest = *std::max_element(values.begin(), values.end());
        const auto width = std::uint8_t(QString::number(widest).size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QString number = QString::number(values[i]);
            // Label, a space, then the number right-aligned by padding in front.
            w.WriteTextLine(w.Text(firstText + int(i)) + QLatin1Char(' ') +
                            SpacePadding(width, number) + number);
        }
    };
    const std::array<int, 3> places = Places();
    const auto v = std::size_t(Venue() - 1);
    w.WriteTextLine(w.Text(rankingText));
    // In plain text the places are written as numbers, not ordinals.
    block(leagueTableText, {places[0], places[1], places[2]});
    w.WriteTextLine(QString());
    block(winsText, {s.TeamWon[v], s.TeamDrawn[v], s.TeamLost[v]});
    w.WriteTextLine(QString());
    block(goalsScoredText, {s.TeamGoalsFor[v], s.TeamGoalsAgainst[v]});
    if (s.FirstGoalGames() > 0) {
        w.WriteTextLine(QString());
        w.WriteTextLine(PenaltiesScored());
        w.WriteTextLine(PenaltiesConceded());
    }
    if (s.UnplayedGames[v] > 0) {
        w.WriteTextLine(QString());
        w.WriteTextLine(PostponedGames());
    }
}
