/*
 * Draws the team's place after each matchday as a line chart with a coloured marker per day, and
 * writes the same data as an HTML grid and as text lines. Shown picks, from the page, the league
 * table or the attack or defence goal table. Place, Shared, Goals and Result read the team
 * statistics for one matchday and the venue; MarkerColour and cellClass turn them into each day's
 * colour or class. Paint draws the place axis, optional league zones, the day axis and grid, the
 * course and the markers, then PaintOpponents and PaintCaption below, each moving y down.
 */
#include "TeamRankingProgressionPage.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesEquipe.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>

namespace {
constexpr int attackPage = 8;
constexpr int defencePage = 9;
constexpr int exemptText = 30800;
constexpr int winText = 30801;
constexpr int goalsScoredText = 30804;
constexpr int noneText = 30806;
constexpr int tieText = 30807;
constexpr int withdrawalText = 30808;
constexpr int notPlayedText = 30809;
constexpr int playedAtHomeText = 30810;
constexpr int playedAwayText = 30811;
constexpr int homeMatchText = 30812;
constexpr int homeResultText = 39320;
constexpr int awayResultText = 39323;
constexpr int resultColours = 2;
constexpr int curveColours = 3;
constexpr int goalColours = 5;
constexpr int greyColours = 6;
constexpr int mostGoalsColoured = 11;
constexpr int xIncrement = 1;
constexpr int yIncrement = 2;
constexpr int horizontalGrid = 6;
constexpr int verticalGrid = 7;
constexpr int hatchSpacing = 6;

// Diagonal lines across a rectangle, rising to the right or falling.
void Hatch(TCanvas& canvas, const QRect& box, const QColor& colour, bool rising) {
    TCanvas::State kept(canvas);
    canvas.SetPen(colour);
    const int left = box.left();
    const int right = box.right();
    const int top = box.top();
    const int bottom = box.bottom();
    const auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    if (rising) {
        // Rising lines are x + y = c in screen coordinates, each clipped to the box by keeping y
        // within top..bottom. Example: a box from 0,0 to 10,4 with c = 6 gives a line from (2, 4)
        // to (6, 0).
        for (int c = left + top; c <= right + bottom; c += hatchSpacing) {
            const int x1 = std::max(left, c - bottom);
            const int x2 = std::min(right, c - top);
            if (x1 <= x2)
                line(x1, c - x1, x2, c - x2);
        }
    } else {
        // Falling lines are y = x - c, clipped the same way.
        for (int c = left - bottom; c <= right - top; c += hatchSpacing) {
            const int x1 = std::max(left, c + top);
            const int x2 = std::min(right, c + bottom);
            if (x1 <= x2)
                line(x1, x1 - c, x2, x2 - c);
        }
    }
}
} // namespace

TTeamRankingProgressionPage::Table TTeamRankingProgressionPage::Shown() const {
    // Pages 8 and 9 pick the attack and defence tables; every other page shows the league.
    return Window().Page == attackPage    ? Table::Attack
           : Window().Page == defencePage ? Table::Defence
                                          : Table::League;
}

int TTeamRankingProgressionPage::Place(int matchday) const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    const auto i = std::size_t(matchday - 1);
    switch (Shown()) {
    case Table::Attack:
        return s.AttackPositions[v][i];
    case Table::Defence:
        return s.DefencePositions[v][i];
    default:
        return s.LeaguePositions[v][i];
    }
}

bool TTeamRankingProgressionPage::Shared(int matchday) const {
    const auto v = std::size_t(Venue() - 1);
    const auto i = std::size_t(matchday - 1);
    // The league table never reports shared places; goal tables record them in
    // ComputeGoalTablePositions.
    return (Shown() == Table::Attack && Stats().AttackShared[v][i]) ||
           (Shown() == Table::Defence && Stats().DefenceShared[v][i]);
}

bool TTeamRankingProgressionPage::OtherVenue(int matchday) const {
    return !InVenue(matchday);
}

int TTeamRankingProgressionPage::Goals(int matchday) const {
    const TTeamStatistics& s = Stats();
    const auto i = std::size_t(matchday - 1);
    // A negative score means the game was not played, which is returned as -1.
    if (s.Scores[i][0] < 0 || s.Scores[i][1] < 0)
        return -1;
    // Scores are stored home first. Attack at home and defence away read score[0]; the other two
    // cases read score[1].
    const bool ownSide = (Shown() == Table::Attack) == s.HomeFlags[i];
    return s.Scores[i][ownSide ? 0 : 1];
}

int TTeamRankingProgressionPage::Result(int matchday) const {
    const TTeamStatistics& s = Stats();
    const auto i = std::size_t(matchday - 1);
    const auto& score = s.Scores[i];
    if (score[0] < 0 || score[1] < 0)
        return 0;
    const int f = s.HomeFlags[i] ? score[0] : score[1];
    const int a = s.HomeFlags[i] ? score[1] : score[0];
    // Results are from the team's side: 1 win, 2 draw, 3 loss, 0 not played.
    return f > a ? 1 : f == a ? 2 : 3;
}

QColor TTeamRankingProgressionPage::Colour(int group, int item) const {
    return ColorRefToQColor(Window().Settings().GetColor(group, item));
}

QColor TTeamRankingProgressionPage::GoalColour(int matchday, int goals) const {
    const TTeamStatistics& s = Stats();
    // From the withdrawal day on, every marker is black, before any goal test.
    if (s.WithdrawalDay != 0 && matchday >= s.WithdrawalDay)
        return Qt::black;
    if (goals < 0)
        return Colour(greyColours, 1);
    // Counts above mostGoalsColoured share the last colour. Attack takes items g + 1 and defence g
    // + 13, so 3 goals conceded give item 16.
    const int g = std::min(goals, mostGoalsColoured);
    return Colour(goalColours, Shown() == Table::Attack ? g + 1 : g + 13);
}

QColor TTeamRankingProgressionPage::MarkerColour(int matchday) const {
    const TTeamStatistics& s = Stats();
    const auto i = std::size_t(matchday - 1);
    // Goal tables grey out games of the other venue and otherwise colour by goals.
    if (Shown() != Table::League)
        return OtherVenue(matchday) ? Colour(greyColours, 2)
                                    : GoalColour(matchday, Goals(matchday));
    // League checks run in this order: withdrawal, excluded opponent, other venue, then result,
    // whose items 4 to 6 follow win, draw and loss.
    if (s.WithdrawalDay != 0 && matchday >= s.WithdrawalDay)
        return Qt::black;
    if (s.OpponentExcluded[i])
        return Colour(greyColours, 1);
    if (OtherVenue(matchday))
        return Colour(greyColours, 2);
    const int result = Result(matchday);
    return result == 0 ? Colour(greyColours, 1) : Colour(resultColours, 3 + result);
}

void TTeamRankingProgressionPage::PaintZones(TCanvas& canvas, int x, int y, int rh,
                                             int width) const {
    const TTeamStatistics& s = Stats();
    const int n = s.T;
    // Place rows are centred on y + (p - 1) * rh, so starting half a row up lines each zone up
    // with whole rows.
    const int top = y - rh / 2;
    bool rising = false;
    const auto zone = [&](int firstRow, int rows, const QColor& colour) {
        const QRect box(x, top + firstRow * rh, width, rows * rh);
        canvas.SetBrush(Qt::white);
        canvas.SetPen(Qt::white);
        canvas.FillRect(box);
        Hatch(canvas, box, colour, rising);
        // The hatch direction alternates so that neighbouring zones can be told apart.
        rising = !rising;
    };
    if (s.TopZone > 0) {
        // Zone2 and Zone3 stack under TopZone and are drawn only when TopZone is positive.
        // BottomZone covers the last rows.
        zone(0, s.TopZone, Colour(resultColours, s.FirstLeague ? 7 : 10));
        if (s.Zone2 > 0)
            zone(s.TopZone, s.Zone2, Colour(resultColours, 8));
        if (s.Zone3 > 0)
            zone(s.TopZone + s.Zone2, s.Zone3, Colour(resultColours, 9));
    }
    if (s.BottomZone > 0)
        zone(n - s.BottomZone, s.BottomZone, Colour(resultColours, 11));
}

void TTeamRankingProgressionPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    const TPrmSoftwareBase& settings = w.Settings();
    const int n = s.T;
    const int days = s.L;
    if (n == 0 || days == 0)
        return;
    w.UseLegendFont(canvas);
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const int xi = std::max(1, settings.GetChartNumber(xIncrement));
    const int yi = std::max(1, settings.GetChartNumber(yIncrement));
    // A row is a line plus one pixel tall when every place is labelled, and about half that
    // otherwise: lh 14 gives 15 or 8.
    const int rh = yi == 1 ? lh + 1 : lh / 2 + 1;
    const int cw = 4 * sw + 1;

    x += CanvasTextWidth(canvas, QString::number(n));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    for (int p = 1; p <= n; p += yi) {
        const QString label = QString::number(p);
        // Labels are bottom-aligned, so moving down half the text height centres each one on its
        // row.
        CanvasTextOut(canvas, x, y + (p - 1) * rh + CanvasTextHeight(canvas, label) / 2, label);
    }
    x += sw;
    const auto columnX = [&](int j) { return x + (j - 1) * cw; };
    const int width = (days - 1) * cw;
    // Zones are drawn only for the league over all games. y moves half a row down so that the
    // first zone, which starts half a row above place 1, begins at the old y.
    if (Shown() == Table::League && Venue() == 1) {
        y += rh / 2;
        PaintZones(canvas, x, y, rh, width);
    }
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::white);
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y + (n - 1) * rh);
    canvas.LineTo(x + width, y + (n - 1) * rh);
    // y is now the bottom row, place T, and place p is drawn (T - p) rows above it.
    y += (n - 1) * rh;
    if (settings.GetOption(horizontalGrid)) {
        canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
        for (int m = 1; m <= n; m += yi) {
            canvas.MoveTo(x, y - m * rh);
            canvas.LineTo(x + width, y - m * rh);
        }
    }
    const bool verticalLines = settings.GetOption(verticalGrid);
    canvas.SetPen(Qt::black, 1, verticalLines ? TCanvas::PenStyle::Dot : TCanvas::PenStyle::Solid);
    canvas.SetTextAlignment(TCanvas::AlignCenter | TCanvas::AlignTop);
    for (int j = xi; j <= days; j += xi) {
        // Day labels sit one row below the bottom axis. Column 1 is the vertical axis and gets no
        // line.
        CanvasTextOut(canvas, columnX(j), y + rh, QString::number(j));
        if (j == 1)
            continue;
        // Grid lines span every place; without them, a tick one row tall is centred on the bottom
        // axis.
        canvas.MoveTo(columnX(j), verticalLines ? y : y - rh / 2);
        canvas.LineTo(columnX(j), verticalLines ? y - (n - 1) * rh : y + rh / 2);
    }
    canvas.SetPen(Qt::black);

    // The course, then a marker on every place.
    const auto placeY = [&](int j) { return y - (n - Place(j)) * rh; };
    canvas.SetPen(Colour(curveColours, 1));
    canvas.MoveTo(columnX(1), placeY(1));
    // The course is drawn before the markers, so the markers cover its joints.
    for (int j = 2; j <= days; ++j)
        canvas.LineTo(columnX(j), placeY(j));
    canvas.SetPen(Qt::black);
    for (int j = 1; j <= days; ++j) {
        canvas.SetBrush(MarkerColour(j));
        const int left = columnX(j) - cw / 2;
        const int top = placeY(j) - rh / 2;
        // A square marks a place shared with other teams and a circle a place held alone, each cw
        // by rh around the point.
        if (Shared(j))
            canvas.Rectangle(left, top, columnX(j) + cw / 2, placeY(j) + rh / 2);
        else
            canvas.Ellipse(left, top, columnX(j) + cw / 2, placeY(j) + rh / 2);
    }
    canvas.SetBrush(Qt::white);
    y += lh;
    w.UseBodyFont(canvas);
    y += w.LineHeight();
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignBottom);
    if (w.ViewMatches)
        PaintOpponents(canvas, x, y, cw);
    // x + days * cw leaves room past the last marker, which reaches half a column right of its
    // day.
    w.ExtendContent(x + days * cw, y);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    if (w.ViewCaption)
        PaintCaption(canvas, y, cw, rh);
    x = w.Margin();
    w.ExtendContent(x, y);
}

void TTeamRankingProgressionPage::PaintOpponents(TCanvas& canvas, int x, int& y, int cw) const {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    w.UseLegendFont(canvas);
    const int lh = w.LineHeight();
    const auto text = [&](int j) {
        const auto i = std::size_t(j - 1);
        return s.NoGameFlags[i] ? w.Text(exemptText) : w.TeamName(s.Opponents[std::size_t(i)]);
    };
    int widest = 0;
    for (int j = 1; j <= s.L; ++j) {
        const auto i = std::size_t(j - 1);
        // Widths are measured with the same style used for drawing, where home opponents and
        // exempt days each set their own flag. Every day is measured, even days of the other venue
        // that are not drawn.
        canvas.SetFontStyle(!s.NoGameFlags[i] && s.HomeFlags[i], s.NoGameFlags[i], false, false);
        w.UpdateMaxWidth(canvas, widest, text(j));
    }
    canvas.SetFontStyle(false, false, false, false);
    // y moves down by the widest name before the names are drawn at it.
    y += widest;
    for (int j = 1; j <= s.L; ++j) {
        const auto i = std::size_t(j - 1);
        const int left = x + (j - 1) * cw + lh / 2;
        // Exempt days are always written, other days only when they belong to the venue. The home
        // flag applies only over all games, and excluded opponents get the last flag.
        if (s.NoGameFlags[i])
            w.TextOutAngle(canvas, left, y, 900, false, true, false, false, text(j));
        else if (InVenue(j))
            w.TextOutAngle(canvas, left, y, 900, Venue() == 1 && s.HomeFlags[i], false, false,
                           s.OpponentExcluded[i], text(j));
    }
    w.UseBodyFont(canvas);
    y += w.LineHeight();
}

void TTeamRankingProgressionPage::PaintCaption(TCanvas& canvas, int& y, int cw, int rh) const {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    const int lh = w.LineHeight();
    int x = w.Margin();
    int widest = 0;
    const auto entry = [&](int left, const QColor& colour, bool square, const QString& text) {
        canvas.SetPen(Qt::black);
        canvas.SetBrush(colour);
        if (square)
            canvas.Rectangle(left, y, left + cw, y + rh);
        else
            canvas.Ellipse(left, y, left + cw, y + rh);
        canvas.SetBrush(Qt::white);
        // Text starts two columns right of the marker and is centred on it vertically. widest is
        // measured from the margin.
        const int textX = left + 2 * cw;
        CanvasTextOut(canvas, textX, y + rh / 2 - lh / 2, text);
        widest = std::max(widest, textX - x + CanvasTextWidth(canvas, text));
        y += lh;
    };
    bool notPlayedSeen = false;
    bool otherVenueSeen = false;
    bool tieSeen = false;
    int mostGoals = -1;
    for (int j = 1; j <= s.L; ++j) {
        const auto i = std::size_t(j - 1);
        // One pass finds which entries apply: unplayed days or excluded opponents, days of the
        // other venue, shared places, and the most goals in the venue's games. Goals are capped
        // like the colours, and mostGoals stays -1 when no game was played.
        notPlayedSeen = notPlayedSeen || Result(j) == 0 || s.OpponentExcluded[i];
        otherVenueSeen = otherVenueSeen || OtherVenue(j);
        tieSeen = tieSeen || Shared(j);
        if (!OtherVenue(j))
            mostGoals = std::max(mostGoals, std::min(Goals(j), mostGoalsColoured));
    }
    if (Shown() == Table::League) {
        for (int result = 1; result <= 3; ++result)
            entry(x, Colour(resultColours, 3 + result), false, w.Text(winText + result - 1));
    } else {
        y += lh;
        const QString caption = w.Text(goalsScoredText + (Shown() == Table::Attack ? 0 : 1));
        CanvasTextOut(canvas, x, y, caption);
        widest = std::max(widest, CanvasTextWidth(canvas, caption));
        // A whole line, and as much again as an entry's text, centred on its
        // lower mark, rises above it: the first entry stays clear of the caption.
        y += lh + std::max(0, lh / 2 - rh / 2);
        const int left = x + w.Margin();
        // One entry per goal count, from 0 up to the most seen, indented by the margin. With
        // matchday 0, GoalColour skips the withdrawal black whenever WithdrawalDay is positive.
        for (int g = 0; g <= mostGoals; ++g)
            entry(left, GoalColour(0, g), false, g == 0 ? w.Text(noneText) : QString::number(g));
        if (tieSeen)
            entry(left, GoalColour(0, 1), true, w.Text(tieText));
    }
    // Withdrawal gets an entry only when its day falls within the played matchdays.
    if (s.WithdrawalDay > 0 && s.L >= s.WithdrawalDay)
        entry(x, Qt::black, false, w.Text(withdrawalText));
    if (notPlayedSeen)
        entry(x, Colour(greyColours, 1), false, w.Text(notPlayedText));
    // Games of the other venue are explained only in home or away views: venue 2 uses
    // playedAwayText and venue 3 playedAtHomeText.
    if (Venue() != 1 && otherVenueSeen)
        entry(x, Colour(greyColours, 2), false,
              w.Text(Venue() == 2 ? playedAwayText : playedAtHomeText));
    y += 2 * lh;
    w.ExtendContent(x + widest, y);
    if (!w.ViewMatches || Venue() != 1)
        return;
    // The key shows the first home and the first away opponent, falling back to team 1 when there
    // is none.
    const auto firstOpponent = [&](bool home) {
        for (int j = 1; j <= s.L; ++j) {
            const auto i = std::size_t(j - 1);
            if (!s.NoGameFlags[i] && s.HomeFlags[i] == home)
                return w.TeamName(s.Opponents[i]);
        }
        return w.TeamName(1);
    };
    PaintHomeAwayKey(canvas, y, firstOpponent(true), firstOpponent(false), homeMatchText);
}

void TTeamRankingProgressionPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    AddHTMLClasses({"clsPageMain", "clsTeamOpponentHome", "clsTeamOpponentAway", "clsRank",
                    "clsPlaceNoTeam", "clsDay", "clsFixtureWin", "clsFixtureTie", "clsFixtureLoss",
                    "clsFixtureNotPlayed", "clsFixtureNone", "clsAttackMore", "clsAttackNotPlayed",
                    "clsDefenseMore", "clsDefenseNotPlayed"});
    // Goal classes follow the 15 named ones: clsAttack0 to 15 take indexes 15 to 30, and
    // clsDefense0 to 15 take indexes 31 to 46.
    for (const char* prefix : {"clsAttack%1", "clsDefense%1"})
        for (int g = 0; g <= 15; ++g)
            w.AddHTMLClass(QString(prefix).arg(g).toStdString());
    w.WriteOutput(w.TableTag());
    int longest = 0;
    // Withdrawn is indexed by team number and checked against its size. Withdrawn teams do not
    // count toward the header height.
    for (int t = 1; t <= s.T; ++t)
        if (!(std::size_t(t) < w.Withdrawn.size() && w.Withdrawn[std::size_t(t)]))
            longest = std::max(longest, int(w.TeamName(t).size()));
    const auto empty = [&](std::size_t cls) { return "<td " + w.HTMLClass(cls) + ">&nbsp;</td>"; };
    const auto cell = [&](std::size_t cls, const std::string& text) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;" + text + "&nbsp;</td>";
    };
    // Opponent names are spelled one character per row, ending on the last row. Example: with
    // longest 6, a 4-letter name is blank in rows 1 and 2 and fills rows 3 to 6.
    for (int r = 1; r <= longest; ++r) {
        std::string line = "<tr>" + empty(0);
        for (int j = 1; j <= s.L; ++j) {
            const auto i = std::size_t(j - 1);
            const std::size_t cls = s.HomeFlags[i] ? 1 : 2;
            const QString name = s.NoGameFlags[i] ? QString() : w.TeamName(s.Opponents[i]);
            const int length = int(name.size());
            if (s.NoGameFlags[i] || length < longest - r + 1)
                line += empty(cls);
            else
                line += cell(cls, w.EncodeHTML(name.mid(r + length - longest - 1, 1)));
        }
        w.WriteOutput(line + "</tr>");
    }
    // League cells use 10 from withdrawal on, 9 for unplayed games, excluded opponents or the
    // other venue, and 6 to 8 for win, draw and loss. Goal cells use the not-played class, the
    // "more" class above 15 goals, or the count's own class.
    const auto cellClass = [&](int j) -> std::size_t {
        const auto i = std::size_t(j - 1);
        if (Shown() == Table::League) {
            if (s.WithdrawalDay != 0 && j >= s.WithdrawalDay)
                return 10;
            const int result = Result(j);
            if (s.OpponentExcluded[i] || OtherVenue(j) || result == 0)
                return 9;
            return std::size_t(5 + result);
        }
        const bool attack = Shown() == Table::Attack;
        const int g = Goals(j);
        if (OtherVenue(j) || g < 0)
            return attack ? 12 : 14;
        if (g > 15)
            return attack ? 11 : 13;
        return std::size_t((attack ? 15 : 31) + g);
    };
    // There is one row per place, and only the cell of the day the team held that place is filled.
    for (int p = 1; p <= s.T; ++p) {
        std::string line = "<tr>" + cell(3, std::to_string(p) + ".");
        for (int j = 1; j <= s.L; ++j) {
            if (Place(j) != p) {
                line += empty(4);
                continue;
            }
            const int g = Goals(j);
            // League cells carry only their class, while goal cells also print the count, left
            // empty when the game was not played.
            line += cell(cellClass(j),
                         Shown() == Table::League || g < 0 ? std::string() : std::to_string(g));
        }
        w.WriteOutput(line + "</tr>");
    }
    // A last row numbers the matchdays.
    std::string line = "<tr>" + empty(5);
    for (int j = 1; j <= s.L; ++j)
        line += cell(5, std::to_string(j));
    w.WriteOutput(line + "</tr></table>");
}

void TTeamRankingProgressionPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    int widest = 0;
    for (int j = 1; j <= s.L; ++j) {
        const auto i = std::size_t(j - 1);
        QString result;
        if (Shown() == Table::League) {
            const int r = Result(j);
            // Unplayed league days show "-". Otherwise the text id depends on home or away and on
            // the result.
            result = r == 0 ? QStringLiteral("-")
                            : w.Text((s.HomeFlags[i] ? homeResultText : awayResultText) + r - 1);
        } else if (const int g = Goals(j); g >= 0) {
            result = QString::number(g);
            widest = std::max(widest, int(result.size()));
            // widest only grows, so each line is padded against the widest count seen up to its
            // day.
            result = SpacePadding(std::uint8_t(widest), result) + result;
        }
        // Places are zero-padded to two digits when there are more than 9 teams; days are always
        // padded to two.
        const QString place =
            QStringLiteral("%1").arg(Place(j), s.T > 9 ? 2 : 1, 10, QLatin1Char('0'));
        const QString opponent = s.NoGameFlags[i] ? QString() : w.TeamName(s.Opponents[i]);
        w.WriteTextLine(QStringLiteral("%1. %2 (%3 - %4)")
                            .arg(j, 2, 10, QLatin1Char('0'))
                            .arg(place, result, opponent));
    }
}
