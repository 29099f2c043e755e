/*
 * Shows one league record across seasons as a chart, and exports it to HTML as a two-column table.
 * The constructor builds the graph popup menu and starts as a line chart. SetRecordKind must run
 * next, because it creates history_, which every other method dereferences. TLeagueHistory is
 * built from the open league and the earlier seasons that EarlierSeasons finds in the catalogue,
 * and it supplies the chart entries. PrintCanvas turns those entries into labels and values, picks
 * the curve options and axis scale for the record kind, and passes them to DrawWindowChart.
 */
#include "FormHistory.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Resource.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"
#include "windows/table/LeagueDataExpanded.h"

#include <cmath>

namespace {
constexpr int titleText = 54100; // + kind - 1
constexpr int noDataText = 54199;
constexpr int previousLeaguesNumber = 17;
// These are the settings colour group and items for the legend: the loss colour marks the minimum
// and the win colour the maximum.
constexpr int resultColours = 2, winColour = 4, lossColour = 6;
constexpr int extremeBitmap = 20;
// Help topics of record kinds 1 to 26.
constexpr std::uint32_t helpTopics[] = {2031, 2035, 2036, 2037, 2038, 2032, 2033, 2034, 2050,
                                        2051, 2053, 2054, 2039, 2040, 2030, 2043, 2055, 2052,
                                        2042, 2041, 2044, 2045, 2046, 2047, 2048, 2049};
} // namespace

TFormHistory::TFormHistory(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    LoadLeagueInfo();
    CreatePopupMenu();
    AddGraphItems(false);
    PopupMenu()->EndBuild();
    EnableGraphItems(true);
    // Style 1 is the line chart; SetRecordKind may switch it to bars.
    GraphStyle = 1;
    UpdateGraphItems();
}

TFormHistory::~TFormHistory() = default;

void TFormHistory::SetRecordKind(int kind) {
    // An out-of-range kind falls back to GoalsPerGame, which keeps helpTopics[kind - 1] in range.
    if (kind < 1 || kind > TLeagueHistory::KindCount)
        kind = TLeagueHistory::GoalsPerGame;
    HelpTopic = helpTopics[kind - 1];
    // League() is dereferenced without a check; CreateHistoryWindow builds the window only after
    // openLeague succeeds.
    history_ = std::make_unique<TLeagueHistory>(*League(), EarlierSeasons(), kind);
    // The record kinds are drawn as bars.
    if (kind >= TLeagueHistory::WorstAttack) {
        GraphStyle = 2;
        UpdateGraphItems();
    }
    FinishCreate();
}

// The most recent earlier seasons: setting 17 counts the open one too.
std::vector<THistorySeason> TFormHistory::EarlierSeasons() const {
    std::vector<THistorySeason> seasons;
    const TGestLeague* catalogue = Services().catalogue;
    // Example: a setting of 5 asks for 4 earlier seasons; a setting of 0 or 1 gives none.
    int count = Settings().GetNumber(previousLeaguesNumber) - 1;
    if (!catalogue || count <= 0)
        return seasons;
    std::vector<int> indices(std::size_t(count), 0);
    bool found = false;
    // The catalogue fills indices with the entries of earlier seasons for the same country and
    // league, searching from FirstYear. A failed search yields no earlier seasons.
    if (!catalogue->FindPreviousSeasons(FirstYear, TLanguage::AnsiToWide(Country), LeagueName,
                                        found, count, indices.data()))
        return seasons;
    for (int n = 0; n < count; ++n) {
        const int index = indices[std::size_t(n)];
        THistorySeason season;
        season.fileName = catalogue->GetEntryPath(index);
        season.firstYear = catalogue->GetEntryYear(index, true);
        season.lastYear = catalogue->GetEntryYear(index, false);
        seasons.push_back(season);
    }
    return seasons;
}

QString TFormHistory::Titre_Fenetre() const {
    return Language().GetString(titleText + history_->RecordKind() - 1) + LeagueSuffix();
}

QString TFormHistory::ValueText(double value) const {
    // Real kinds show two decimals; the other kinds are rounded to the nearest integer.
    return TLeagueHistory::IsRealKind(history_->RecordKind())
               ? Language().FormatRealTrimmed(5, 2, value)
               : QString::number(std::lround(value));
}

void TFormHistory::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const std::vector<TLeagueHistory::ChartEntry> entries = history_->ChartEntries();
    // With no entries the page holds only the no-data text and a blank line.
    if (entries.empty()) {
        const QString text = Language().GetString(noDataText);
        CanvasTextOut(canvas, x, y, text);
        y += 2 * LineHeight();
        ExtendContent(x + CanvasTextWidth(canvas, text), y);
        EndPage(canvas, x, y);
        return;
    }
    const int kind = history_->RecordKind();
    const bool real = TLeagueHistory::IsRealKind(kind);
    std::vector<TChaine> labels;
    TChartValues values;
    double largest = 0;
    for (const TLeagueHistory::ChartEntry& entry : entries) {
        TChaine label;
        label.Text = entry.label;
        // The holders' names, when there are any, go in the label's extra lines under the season.
        if (!entry.holders.isEmpty())
            label.Extra << entry.holders;
        labels.push_back(label);
        values.push_back(entry.value);
        largest = std::max(largest, entry.value);
    }
    // The rate kinds get an axis that reaches at least 100.
    if (kind >= TLeagueHistory::HomeWinRate && kind <= TLeagueHistory::NoGoalRate)
        largest = std::max(largest, 100.0);
    const TPrmSoftwareBase& settings = Settings();
    TCourbe curve(settings);
    curve.SetScale(PrintScale());
    curve.SetStyle(GraphStyle == 1 ? TCourbe::Line : TCourbe::Histogram);
    curve.SetRealValues(real);
    curve.SetAverageLine(true);
    // Extremes are highlighted for every kind except these two, and for BestDefense the highlight
    // is reversed.
    curve.SetHighlightExtremes(kind != TLeagueHistory::NoHomeDefeat &&
                               kind != TLeagueHistory::NoAwayWin);
    curve.SetReverseHighlight(kind == TLeagueHistory::BestDefense);
    QImage extreme;
    // GoalsPerGame bars use bitmap 20 for both extremes, but only when the resource service exists
    // and loads it.
    if (kind == TLeagueHistory::GoalsPerGame && Services().resource &&
        Services().resource->LoadBitmap(extremeBitmap, extreme)) {
        curve.SetBarBitmap(true, extreme);
        curve.SetBarBitmap(false, extreme);
    }
    curve.SetFixedMaximum(true);
    TLegende legend;
    legend.MinColor = ColorRefToQColor(settings.GetColor(resultColours, lossColour));
    legend.MaxColor = ColorRefToQColor(settings.GetColor(resultColours, winColour));
    legend.ShowValues = GraphValues ? 1 : 0;
    legend.ValueFont = SettingsLegendFont(settings);
    legend.AxisFont = legend.ValueFont;
    // The grid step and the top of the value axis; the chart is ten lines high.
    int step = 1;
    double top = 0;
    if (largest > 0) {
        // Real values step by 10 from 10 upward and by 1 below that. Integers step by 10 above 9
        // and by 2 otherwise.
        step = real ? (largest >= 10 ? 10 : 1) : (largest > 9 ? 10 : 2);
        const double steps = largest / step;
        // When largest is a whole number of steps it becomes the top; otherwise the top is rounded
        // up. Examples: integer 23 with step 10 gives 30, and integer 8 with step 2 stays 8. Real
        // steps are rounded to the nearest whole number and one is added, so 2.7 with step 1 gives
        // 4.
        top = steps == std::floor(steps)
                  ? largest
                  : (real ? std::round(steps) + 1 : std::floor(steps) + 1) * step;
    }
    TAxe axis = LineHeightAxis(LineHeight(), top);
    axis.YIncrement = step;
    // The integer maximum truncates the top; the real maximum keeps it exact.
    curve.SetMaximum(int(top));
    curve.SetRealMaximum(top);
    DrawWindowChart(*this, canvas, labels, values, curve, legend, axis, y);
    EndPage(canvas, x, y);
}

void TFormHistory::SaveAsHTML(const QString& fileName) {
    PrepareHTMLExport(fileName);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    const std::vector<TLeagueHistory::ChartEntry> entries = history_->ChartEntries();
    if (entries.empty()) {
        WriteOutput(EncodeHTML(Language().GetString(noDataText)));
    } else {
        std::string page = TableTag();
        // Each row holds a season's label and its formatted value; holders are not exported.
        for (const TLeagueHistory::ChartEntry& entry : entries)
            page += "<tr><td>" + EncodeHTML(entry.label) + "</td><td>" +
                    EncodeHTML(ValueText(entry.value)) + "</td></tr>";
        WriteOutput(page + "</table>");
    }
    EndHTMLFile();
}

TFormMDITmpl* CreateHistoryWindow(const TWindowServices& services, const TParam& parameters) {
    // No window is made without an open league: a missing callback or a false result returns null.
    if (!services.openLeague || !services.openLeague())
        return nullptr;
    // The unique_ptr frees the window if SetRecordKind throws, and release hands ownership to the
    // caller.
    auto window = std::make_unique<TFormHistory>(services);
    window->SetRecordKind(parameters.values[0]);
    return window.release();
}
