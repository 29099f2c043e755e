/*
 * Drawing helpers for the team pages: SetCurvePen turns a curve's line style from the settings
 * into a canvas pen, and DrawTeamChart builds a curve and a legend from the settings and a
 * TTeamChartStyle, then hands them to DrawWindowChart.
 */
#include "TeamChart.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesEquipe.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"

namespace {
constexpr int winColour = 4;
constexpr int lossColour = 6;
constexpr int curveThickness = 3;
} // namespace

void SetCurvePen(platform::TCanvas& canvas, const TPrmSoftwareBase& settings, int curve,
                 const QColor& colour) {
    using Style = platform::TCanvas::PenStyle;
    Style style = Style::Solid;
    // Both dash-dot styles become DashDot, NoPen becomes Clear, and any style without a case stays
    // Solid; the width is the settings' curve thickness, at least 1.
    switch (TPrmSoftwareBase::PenStyleFromLineStyle(settings.GetLineStyle(curve))) {
    case Qt::DashLine:
        style = Style::Dash;
        break;
    case Qt::DotLine:
        style = Style::Dot;
        break;
    case Qt::DashDotLine:
    case Qt::DashDotDotLine:
        style = Style::DashDot;
        break;
    case Qt::NoPen:
        style = Style::Clear;
        break;
    default:
        break;
    }
    canvas.SetPen(colour, std::max(1, settings.GetChartNumber(curveThickness)), style);
}

void DrawTeamChart(TStatistiquesEquipe& window, platform::TCanvas& canvas,
                   const std::vector<TChaine>& labels, const TChartValues& values, TAxe axis,
                   const TTeamChartStyle& style, int& y) {
    const TPrmSoftwareBase& settings = window.Settings();
    TCourbe curve(settings);
    curve.SetScale(window.PrintScale());
    if (style.graphOptions)
        window.ApplyGraphItems(curve);
    // A positive maximum switches the curve to real values capped at that maximum; 0 leaves those
    // settings as the TCourbe was built.
    if (style.realMaximum > 0) {
        curve.SetRealValues(true);
        curve.SetFixedMaximum(true);
        curve.SetRealMaximum(style.realMaximum);
    }
    TLegende legend;
    if (style.resultColours) {
        legend.MinColor = window.ResultColor(lossColour);
        legend.MaxColor = window.ResultColor(winColour);
    }
    legend.ShowValues = style.values ? 1 : 0;
    legend.ShowPercent = style.percentages ? 1 : 0;
    legend.ValueFont = SettingsLegendFont(settings);
    legend.AxisFont = legend.ValueFont;
    DrawWindowChart(window, canvas, labels, values, curve, legend, axis, y);
    // Text after the chart is black, whatever colour the chart drawing left set.
    canvas.SetFontColor(Qt::black);
}
