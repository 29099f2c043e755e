/*
 * Draws the goals of each played matchday as a line chart on matchday axes, with an optional
 * second line for penalty goals, and writes the same figures as an HTML table. Paint sizes the
 * axes from the highest matchday total and draws the curve segment by segment. It then marks the
 * highest and lowest complete matchdays and labels the last matchday separately. Marker pictures
 * come from the window by number and are skipped when empty.
 */
#include "GoalsPerDayPage.h"

#include "binding/PrmSoftwareBase.h"
#include "MatchdayAxes.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int greyGroup = 6;
constexpr int curveGroup = 3;
constexpr int plainMarker = 20;
constexpr int lowestMarker = 22;
constexpr int penaltiesText = 25500;
constexpr int goalsText = 25501;

int Round(double value) {
    return int(std::lround(value));
}
} // namespace

// Matches the curve colour's low 24 bits against the table, ignoring any higher byte; a colour not
// in the table gets the plain marker.
int TGoalsPerDayPage::MaximumMarker(std::uint32_t curveColour) {
    constexpr std::pair<std::uint32_t, int> markers[] = {
        {0x00FFFF, 21}, {0x0000FF, 22}, {0xFF0000, 24}, {0x800000, 25}, {0x000080, 26},
        {0x800080, 27}, {0xFFFF00, 28}, {0xFF00FF, 29}, {0x00FF00, 30}, {0x008000, 31},
        {0x008080, 32}, {0x808000, 33}, {0xC0C0C0, 34}, {0x808080, 34}};
    for (const auto& [colour, marker] : markers)
        if (colour == (curveColour & 0xFFFFFF))
            return marker;
    return plainMarker;
}

void TGoalsPerDayPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    const TPrmSoftwareBase& settings = w.Settings();
    const int days = s.L;
    // Without a played matchday nothing is drawn, and x and y are left unchanged.
    if (days < 1)
        return;
    TMatchdayAxes axes(w, canvas, days);
    const auto& goals = s.GoalsPerDay;
    const int space = axes.spaceWidth;
    const int lh = axes.lineHeight;
    // The highest total covers every played matchday, but the lowest covers only complete ones.
    // The lowest starts at 255, so any complete total below that replaces it.
    const int highest = *std::max_element(goals.begin(), goals.begin() + days);
    int lowest = 255;
    for (int d = 1; d <= days; ++d)
        if (s.DayComplete[std::size_t(d - 1)])
            lowest = std::min(lowest, goals[std::size_t(d - 1)]);

    axes.RoundTop(highest);
    const int u = axes.unit;
    // Points sit half a column into their matchday column.
    axes.pointOffset = axes.column / 2;
    axes.axisColumns = days;
    axes.dayLabelGap = u;
    axes.dayTickHalf = u;
    // Leaves two units of space above the axes.
    y += 2 * u;
    axes.Draw(canvas, x, y);

    const QColor curve1 = ColorRefToQColor(settings.GetColor(curveGroup, 1));
    const QColor grey = ColorRefToQColor(settings.GetColor(greyGroup, 1));
    UseCurvePen(canvas, w, 1);
    const int width = std::max(1, settings.GetChartNumber(3));
    // The curve starts at matchday 1, and each later day adds one segment.
    canvas.MoveTo(axes.X(1), axes.Y(goals[0]));
    for (int d = 2; d <= days; ++d) {
        // A matchday with a game left to play ends its segment in grey.
        UseCurvePen(canvas, w, 1);
        if (!s.DayComplete[std::size_t(d - 1)])
            canvas.SetPen(grey, width, TCanvas::PenStyle::Solid);
        canvas.LineTo(axes.X(d), axes.Y(goals[std::size_t(d - 1)]));
    }
    canvas.SetPen(Qt::black);

    // Markers of the highest and lowest complete matchdays, the last one aside.
    QFont markerFont = canvas.Font();
    // The entry font is kept for restoring after the markers.
    const QFont legendFont = markerFont;
    markerFont.setBold(true);
    // Marker labels use three quarters of chart font 3, rounded and at least 1 point: 11 gives 8.
    markerFont.setPointSize(std::max(1, Round(settings.GetFontSize(3) * 0.75)));
    canvas.SetFont(markerFont);
    canvas.SetTextAlignment(TCanvas::AlignCenter);
    const int side = Round(1.5 * u);
    const int r = Round(0.75 * u);
    const QImage& lowPicture = w.Marker(lowestMarker);
    const QImage& highPicture = w.Marker(MaximumMarker(settings.GetColor(curveGroup, 1)));
    // The loop stops before the last day, which gets the plain marker below. A day that is both
    // highest and lowest gets both markers, with the low label below the point and the high label
    // above it.
    for (int d = 1; d < days; ++d) {
        if (!s.DayComplete[std::size_t(d - 1)])
            continue;
        const int value = goals[std::size_t(d - 1)];
        const QPoint p(axes.X(d), axes.Y(value));
        if (value == lowest) {
            canvas.SetFontColor(Qt::red);
            if (!lowPicture.isNull())
                canvas.StretchDraw(QRect(p.x() - r, p.y() - r, side, side), lowPicture);
            CanvasTextOut(canvas, p.x(), p.y() + r, QString::number(value));
        }
        if (value == highest) {
            canvas.SetFontColor(curve1);
            if (!highPicture.isNull())
                canvas.StretchDraw(QRect(p.x() - r, p.y() - r, side, side), highPicture);
            CanvasTextOut(canvas, p.x(), p.y() - r - lh - 2, QString::number(value));
        }
        w.TouchCanvas(canvas);
    }
    // The plain marker's box starts one unit left of the last point at the height of last + 1, and
    // the value is written to the right of the point in full-size font.
    const int last = goals[std::size_t(days - 1)];
    const QImage& plain = w.Marker(plainMarker);
    if (!plain.isNull())
        canvas.StretchDraw(QRect(axes.X(days) - u, axes.Y(last + 1), 2 * u, 2 * u), plain);
    w.TouchCanvas(canvas);
    markerFont.setPointSize(settings.GetFontSize(3));
    canvas.SetFont(markerFont);
    canvas.SetFontColor(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    const QString lastText = QString::number(last);
    const int lastX = axes.X(days) + u + space;
    CanvasTextOut(canvas, lastX, axes.Y(last) - lh / 2, lastText);
    w.ExtendContent(lastX + CanvasTextWidth(canvas, lastText), y);

    // The penalty curve is drawn with curve pen 2 by the axes' own routine.
    if (s.HasPenaltyGoals)
        axes.DrawLine(canvas, w, 2, s.PenaltyGoalsPerDay);
    canvas.SetFont(legendFont);
    y += lh;
    w.UseBodyFont(canvas);
    // The legend is a segment two columns long in curve pen 2 followed by the caption. It appears
    // only when captions are on and penalty goals exist.
    if (w.ShowCaption && s.HasPenaltyGoals) {
        y += 2 * w.LineHeight();
        UseCurvePen(canvas, w, 2);
        canvas.MoveTo(x, y);
        canvas.LineTo(x + 2 * axes.column, y);
        canvas.SetPen(Qt::white);
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignBottom);
        const int textX = x + 2 * (space + axes.column);
        const QString caption = w.Text(penaltiesText);
        CanvasTextOut(canvas, textX, y, caption);
        canvas.SetTextAlignment(TCanvas::AlignLeft);
        canvas.SetPen(Qt::black);
        w.ExtendContent(textX + CanvasTextWidth(canvas, caption), y);
    }
    y += w.LineHeight();
    w.ExtendContent(x, y);
}

// Registration order fixes the class indexes: 0 corner, 1 goals heading, 2 penalties heading, 3
// day, 4 goals, 5 penalties. The penalties heading and cells appear only when HasPenaltyGoals is
// set.
void TGoalsPerDayPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    for (const char* name : {"clsPageMain", "clsGoalsTitle", "clsPenaltiesTitle", "clsDay",
                             "clsGoals", "clsPenalties"})
        w.AddHTMLClass(name);
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    w.WriteOutput("<center>" + w.TableTag());
    w.WriteOutput("<tr><td " + cls(0) + ">&nbsp;</td><td " + cls(1) + ">&nbsp;" +
                  w.EncodeHTML(w.Text(goalsText)) + "&nbsp;</td>");
    w.WriteOutput(s.HasPenaltyGoals ? "<td " + cls(2) + ">&nbsp;" +
                                          w.EncodeHTML(w.Text(penaltiesText)) + "&nbsp;</td></tr>"
                                    : std::string("</tr>"));
    // One row per played matchday; the counts are written as plain numbers without encoding.
    for (int d = 1; d <= s.L; ++d) {
        const auto i = std::size_t(d - 1);
        w.WriteOutput("<tr><td " + cls(3) + ">&nbsp;" + w.EncodeHTML(w.MatchdayOrdinal(d)) +
                      "&nbsp;</td><td " + cls(4) + ">" + std::to_string(s.GoalsPerDay[i]) +
                      "</td>");
        w.WriteOutput(s.HasPenaltyGoals
                          ? "<td " + cls(5) + ">&nbsp;" + std::to_string(s.PenaltyGoalsPerDay[i]) +
                                "&nbsp;</td></tr>"
                          : std::string("</tr>"));
    }
    w.WriteOutput("</table></center>");
}
