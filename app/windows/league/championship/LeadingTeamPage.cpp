/*
 * Turns LeaderPerDay, one team number per played matchday, into runs of consecutive matchdays with
 * the same leader name, and into the number of matchdays each team led. Paint draws the runs as
 * bands of alternating colour, each matchday's label right-aligned and the team name centred in
 * its band. It then draws a caption and a chart of the lead counts through DrawChart. WriteHTML
 * writes the runs as nested tables and the counts as a table. Both outputs use Runs and
 * LeadCounts, so their order matches.
 */
#include "LeadingTeamPage.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/DrawChart.h"

#include <algorithm>

namespace {
// Settings colour group and item used for the first, third, fifth and later odd bands.
constexpr int greyGroup = 6;
constexpr int greyItem = 1;
constexpr int matchdayWord = 9003;
constexpr int chartCaption = 25400;
} // namespace

std::vector<TLeadingTeamPage::Run> TLeadingTeamPage::Runs() const {
    std::vector<Run> runs;
    const auto& leaders = Stats().LeaderPerDay;
    for (std::size_t d = 0; d < leaders.size(); ++d) {
        // Runs are compared by team name, not number, and a merged run keeps the team of its first
        // day. Leaders 3, 3, 5, 3 give runs {1,2,3}, {3,1,5} and {4,1,3}.
        if (!runs.empty() && Window().TeamName(runs.back().team) == Window().TeamName(leaders[d])) {
            ++runs.back().length;
            continue;
        }
        runs.push_back({int(d) + 1, 1, leaders[d]});
    }
    return runs;
}

std::vector<std::pair<int, int>> TLeadingTeamPage::LeadCounts() const {
    std::vector<std::pair<int, int>> counts;
    // Each team 1..N is counted over LeaderPerDay; teams that never led are left out.
    for (int team = 1; team <= Stats().N; ++team) {
        const auto led = std::count(Stats().LeaderPerDay.begin(), Stats().LeaderPerDay.end(), team);
        if (led > 0)
            counts.emplace_back(team, int(led));
    }
    // stable_sort on the descending count keeps ascending team numbers among ties. (2,4), (5,4),
    // (1,7) become (1,7), (2,4), (5,4).
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts;
}

void TLeadingTeamPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const int margin = x;
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const QFont normal = canvas.Font();
    QFont bold = normal;
    bold.setBold(true);
    const auto useFont = [&](bool isBold) { canvas.SetFont(isBold ? bold : normal); };
    useFont(true);
    // Row height is the height of a bold digit; matchday d takes the row at y + (d - 1) * r.
    const int r = CanvasTextHeight(canvas, QStringLiteral("1"));
    const auto dayText = [&](int d) { return w.MatchdayOrdinal(d) + " " + w.Text(matchdayWord); };
    int w1 = 0;
    // The label column width is the widest label over matchdays 1..L.
    for (int d = 1; d <= Stats().L; ++d)
        w.UpdateMaxWidth(canvas, w1, dayText(d));
    const std::vector<Run> runs = Runs();
    int w2 = 0;
    for (const Run& run : runs) {
        // The favourite team's name is measured in bold, as it is drawn.
        useFont(run.team == w.FavoriteTeam);
        w.UpdateMaxWidth(canvas, w2, w.TeamName(run.team));
    }
    // Columns are a blank, the day labels ending at labelRight, two blanks, the names, and two
    // blanks of padding before the band's right edge.
    const int labelRight = margin + space + w1;
    const int nameLeft = labelRight + 2 * space;
    const int right = nameLeft + w2 + 2 * space;
    const QColor grey = ColorRefToQColor(w.Settings().GetColor(greyGroup, greyItem));
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const Run& run = runs[n];
        // Band colour alternates by run index, starting with the settings colour.
        const QColor colour = n % 2 == 0 ? grey : QColor(Qt::white);
        const int top = y + (run.first - 1) * r;
        canvas.SetBrush(colour);
        canvas.SetPen(colour);
        canvas.Rectangle(margin, top, right, top + run.length * r);
        useFont(true);
        for (int d = run.first; d < run.first + run.length; ++d)
            CanvasTextOut(canvas, labelRight - CanvasTextWidth(canvas, dayText(d)), y + (d - 1) * r,
                          dayText(d));
        useFont(run.team == w.FavoriteTeam);
        const QString name = w.TeamName(run.team);
        // The name is centred between nameLeft and one blank short of right, and placed on the
        // band's middle row: a 3-day run puts it at top + r, a 2-day run at top + r/2.
        CanvasTextOut(canvas,
                      nameLeft + (right - space - nameLeft - CanvasTextWidth(canvas, name)) / 2,
                      top + ((run.length - 1) * r) / 2, name);
    }
    // Restores a black pen and white brush after the band colours.
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::white);
    useFont(false);
    w.ExtendContent(right, y + Stats().L * r);
    // Leaves one empty row below the L matchday rows.
    y += (Stats().L + 1) * r;

    const QString caption = w.Text(chartCaption);
    {
        TCanvas::State state(canvas);
        QFont underlined = normal;
        underlined.setUnderline(true);
        canvas.SetFont(underlined);
        CanvasTextOut(canvas, margin, y, caption);
    }
    w.ExtendContent(margin + CanvasTextWidth(canvas, caption), y + w.LineHeight());
    y += 2 * w.LineHeight();
    const auto counts = LeadCounts();
    // With no counts the caption is still drawn, but no chart follows.
    if (counts.empty())
        return;
    std::vector<TChaine> labels;
    TChartValues values;
    for (const auto& [team, led] : counts) {
        labels.push_back({w.TeamName(team), {}, std::uint8_t(team == w.FavoriteTeam), 0});
        values.push_back(led);
    }
    // counts is sorted descending, so the front holds the largest count. It is at least 1 because
    // only counts above zero are kept, so the divisions below never divide by zero.
    const int most = counts.front().second;
    TCourbe curve(w.Settings());
    curve.SetScale(w.PrintScale());
    w.ApplyGraphItems(curve);
    TLegende legend;
    const TPrmSoftwareBase& settings = w.Settings();
    // Both legend fonts take settings font 3.
    for (QFont* font : {&legend.ValueFont, &legend.AxisFont})
        TLegende::SetFont(*font, settings.GetFontName(3), settings.GetFontSize(3),
                          settings.GetFontBold(3), settings.GetFontItalic(3), false, false);
    legend.ShowValues = w.GraphValues ? 1 : 0;
    TAxe axis;
    // The largest count spans ten line heights, with a label every tenth of it. With most 25:
    // YIncrement 2 and 0.4 line heights per matchday. With most 7: YIncrement 1.
    axis.YIncrement = std::max(1, most / 10);
    axis.XStep = w.LineHeight();
    axis.YScale = double(w.LineHeight()) * 10.0 / most;
    TChartArea area;
    area.Left = 2 * margin;
    area.Top = y;
    useFont(true);
    DrawChart(canvas, labels, values, curve, legend, axis, area, w.Language());
    useFont(false);
    w.ExtendContent(area.Right, area.Bottom);
    y = area.Bottom + w.LineHeight();
    w.ExtendContent(x, y);
}

void TLeadingTeamPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    for (const char* name :
         {"clsTeamNameLine1", "clsTeamNameLine2", "clsTeamLovedNameLine1", "clsTeamLovedNameLine2",
          "clsCaptionTitle", "clsCaptionDaysNumber", "clsCaptionTeamNameLoved",
          "clsCaptionTeamName", "clsDayLine1", "clsDayLine2"})
        w.AddHTMLClass(name);
    w.WriteOutput("<center>\n" + w.TableTag());
    // style alternates 1, 2, 1, … because 3 - style swaps the two values. The band cell uses class
    // style - 1 (clsTeamNameLine1/2), day rows class 7 + style (clsDayLine1/2), and the name class
    // style + 1 for the favourite team, otherwise style - 1.
    int style = 1;
    for (const Run& run : Runs()) {
        const bool loved = run.team == w.FavoriteTeam;
        w.WriteOutput("<tr><td " + w.HTMLClass(std::size_t(style - 1)) + ">" + w.TableTag());
        for (int d = run.first; d < run.first + run.length; ++d)
            w.WriteOutput("<tr><td " + w.HTMLClass(std::size_t(7 + style)) + ">&nbsp;" +
                          w.EncodeHTML(w.MatchdayOrdinal(d) + " " + w.Text(matchdayWord)) +
                          "&nbsp;</td></tr>");
        w.WriteOutput("</table><td " + w.HTMLClass(std::size_t(loved ? style + 1 : style - 1)) +
                      ">&nbsp;" + w.EncodeHTML(w.TeamName(run.team)) + "&nbsp;</td></tr>");
        style = 3 - style;
    }
    w.WriteOutput("</table></center><p />");
    w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(4) + ">" +
                  w.EncodeHTML(w.Text(chartCaption)) + "</td></tr></table>");
    w.WriteOutput("<p /><center>" + w.TableTag());
    // A count equal to the previous row's is left blank, so tied teams share one number. Starting
    // at -1 makes the first row always show its count.
    int previous = -1;
    for (const auto& [team, led] : LeadCounts()) {
        w.WriteOutput("<tr><td " + w.HTMLClass(5) + ">&nbsp;" +
                      (led != previous ? std::to_string(led) : std::string()) + "&nbsp;</td><td " +
                      w.HTMLClass(team == w.FavoriteTeam ? 6 : 7) + ">&nbsp;" +
                      w.EncodeHTML(w.TeamName(team)) + "&nbsp;</td></tr>");
        previous = led;
    }
    w.WriteOutput("</table></center>");
}
