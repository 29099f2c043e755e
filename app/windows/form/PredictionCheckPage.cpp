/*
 * Draws the prediction check of the sheet for the current popup selection. It shows a notice when
 * no matchday was checked; otherwise it draws a bold average line and then a histogram built from
 * the day checks for the league, or from the selected team's checks. Both x and y are in-out: y
 * ends below what was drawn, and each drawn block widens the window content through ExtendContent.
 */
#include "PredictionCheckPage.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "FormSheetTexts.h"
#include "FormStatForm.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"

using namespace formsheet;

namespace {
constexpr int resultColours = 2, winColour = 4, lossColour = 6;
} // namespace

TPredictionCheckPage::TPredictionCheckPage(TFormStatForm& window, platform::TCanvas& canvas)
    : w_(window), canvas_(canvas) {}

void TPredictionCheckPage::Draw(int& x, int& y) {
    const TPredictionCheck& check = w_.Sheet().Predictions();
    const TLanguage& language = w_.Language();
    const int L = w_.LineHeight();
    if (check.DayChecks().empty()) {
        const QString text = language.GetString(NoBetText);
        CanvasTextOut(canvas_, x, y, text);
        w_.ExtendContent(x + CanvasTextWidth(canvas_, text), y + 2 * L);
        y += 2 * L;
        return;
    }
    const bool league = w_.Selection() == TFormStatForm::LeagueItem;
    // Selections past LeagueItem are team numbers, so LeagueItem + 3 picks team 3.
    const int team = w_.Selection() - TFormStatForm::LeagueItem;
    std::vector<TChaine> labels;
    TChartValues values;
    double sum = 0;
    const auto add = [&](int matchday, int value) {
        labels.push_back({QString::number(matchday), {}, 0, 0});
        values.push_back(value);
    };
    if (league) {
        for (const TStatFormCheck& day : check.DayChecks()) {
            add(day.matchday, day.value);
            sum += day.value;
        }
    } else {
        for (const TStatFormCheck& game : check.TeamChecks()) {
            if (game.team != team)
                continue;
            add(game.matchday, game.value);
            // Team values are 0 or 1, so they are scaled to percent before averaging: 3 right of 4
            // games gives 300 / 4 = 75.00, the same scale as the league's percentages.
            sum += 100 * game.value;
        }
    }
    // A team with no check draws nothing and leaves y unchanged.
    if (values.empty())
        return;
    const QString average = formatWideText(language.GetString(CheckAverageText),
                                           {language.FormatReal(5, 2, sum / values.size())});
    {
        platform::TCanvas::State state(canvas_);
        canvas_.SetFontStyle(true, false, false, false);
        CanvasTextOut(canvas_, x, y, average);
        w_.ExtendContent(x + CanvasTextWidth(canvas_, average), y + L);
    }
    y += 2 * L;

    const TPrmSoftwareBase& settings = w_.Settings();
    TCourbe curve(settings);
    curve.SetScale(w_.PrintScale());
    curve.SetStyle(TCourbe::Histogram);
    curve.SetBackgroundImage(false);
    curve.SetGradient(true);
    curve.SetFixedMaximum(true);
    curve.SetMaximum(league ? 100 : 1);
    TLegende legend;
    legend.ShowValues = 1;
    legend.MaxColor = ColorRefToQColor(settings.GetColor(resultColours, lossColour));
    legend.MinColor = ColorRefToQColor(settings.GetColor(resultColours, winColour));
    legend.ValueFont = SettingsLegendFont(settings);
    legend.AxisFont = legend.ValueFont;
    TAxe axis;
    axis.YIncrement = league ? 2 : 1;
    axis.XStep = L;
    // Both scales make a full bar ten lines tall: 100 percent times L/10 for the league, and 1
    // times 10L for a team.
    axis.YScale = league ? L * 10.0 / 100 : 10.0 * L;
    DrawWindowChart(w_, canvas_, labels, values, curve, legend, axis, y);
}
