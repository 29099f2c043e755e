/*
 * Lists, under each team, the players who missed a penalty, both painted on a canvas and written
 * as HTML. The constructor loads the league through the menu and hands the lists built by
 * MissedPenalties to the base form. PlayerLine and PaintEnd draw the screen version.
 * RegisterHTMLClasses, the cell builders and WriteHTMLEnd write the HTML version, where each
 * HTMLClass index is a class name's zero-based position in the registration order.
 */
#include "ClassementPenaltysRates.h"

#include "binding/Language.h"
#include "Canvas.h"
#include "MissedPenalties.h"
#include "windows/framework/CanvasText.h"

namespace {
constexpr std::uint32_t missedPenaltiesHelp = 2014;
constexpr TTeamPlayerListForm::Texts texts{49100, 49200, 49300, 49301};
constexpr int totalText = 49302;
} // namespace

TClassementPenaltysRates::TClassementPenaltysRates(const TWindowServices& services)
    : TTeamPlayerListForm(services, Kind, missedPenaltiesHelp, texts) {
    // When no league comes back the lists are never set, but FinishCreate still runs.
    if (TLeagueDataExpanded* league = CreateMenuAndLoadLeague())
        SetLists(MissedPenalties(*league));
    FinishCreate();
}

QString TClassementPenaltysRates::PlayerLine(const TListedPlayer& player) const {
    // Gives the name, then the miss count in parentheses, then the matchday list from DayList
    // joined by a comma and a space, also in parentheses.
    return QStringLiteral("%1 (%2) (%3)")
        .arg(player.name, QString::number(player.count), DayList(player, QStringLiteral(", ")));
}

void TClassementPenaltysRates::PaintEnd(TCanvas& canvas, int& y) {
    // Leaves one blank line between the last team and the total.
    y += LineHeight();
    const QFont plain = canvas.Font();
    QFont underlined = plain;
    underlined.setUnderline(true);
    // Only the caption is underlined; the plain font is restored before the number is drawn.
    canvas.SetFont(underlined);
    const QString caption = Language().GetString(totalText);
    CanvasTextOut(canvas, Margin(), y, caption);
    const int captionWidth = CanvasTextWidth(canvas, caption);
    canvas.SetFont(plain);
    // The total follows the venue currently selected in PlaceFilter.
    const QString total = QString::number(Lists().Total(PlaceFilter));
    // The number starts two space widths after the end of the caption, which was measured in the
    // underlined font.
    const int totalX = Margin() + 2 * CanvasTextWidth(canvas, QStringLiteral(" ")) + captionWidth;
    CanvasTextOut(canvas, totalX, y, total);
    // Reports the right edge of the total, margin included, and the bottom of its line, so the
    // painted extent covers the total.
    ExtendContent(totalX + CanvasTextWidth(canvas, total) + Margin(), y + LineHeight());
    // Moves y past the total line and one more blank line.
    y += 2 * LineHeight();
}

// The order fixes the HTMLClass indexes: 2 name, 3 count, 4 days, 5 and 6 for a team without a
// miss, 7 and 8 for an excluded team, 9 and 10 for the total.
void TClassementPenaltysRates::RegisterHTMLClasses() {
    for (const char* name :
         {"clsTeamLoved", "clsTeam", "clsPlayerName", "clsMissedPenalties", "clsDay",
          "clsMissedPenaltiesNone", "clsDayNone", "clsMissedPenaltiesEvicted", "clsDayEvicted",
          "clsAmountCaption", "clsAmountNumber"})
        AddHTMLClass(name);
}

// The ordinals, each encoded, joined by a comma and a non-breaking space.
std::string TClassementPenaltysRates::DayListHTML(const TListedPlayer& player) const {
    std::string days;
    for (const int matchday : player.matchdays)
        days += (days.empty() ? "" : ",&nbsp;") + EncodeHTML(MatchdayOrdinal(matchday));
    return days;
}

std::string TClassementPenaltysRates::PlayerCellsHTML(const TListedPlayer& player) {
    // The cells close the row with </tr>, so the row's opening is left to the caller.
    return "<td " + HTMLClass(2) + ">&nbsp;" + EncodeHTML(player.name) + "&nbsp;</td><td " +
           HTMLClass(3) + ">&nbsp;(" + std::to_string(player.count) + ")&nbsp;</td><td " +
           HTMLClass(4) + ">&nbsp;(" + DayListHTML(player) + ")&nbsp;</td></tr>";
}

std::string TClassementPenaltysRates::EmptyCellsHTML(bool expelled) {
    // With expelled set, the evicted classes and text are used; otherwise the none ones. Either
    // way the second cell stays empty.
    return "<td " + HTMLClass(expelled ? 7 : 5) + ">&nbsp;" +
           EncodeHTML(Language().GetString(expelled ? texts.expelled : texts.none)) +
           "&nbsp;</td><td " + HTMLClass(expelled ? 8 : 6) + ">&nbsp;</td></tr>";
}

void TClassementPenaltysRates::WriteHTMLEnd() {
    // The total goes in a separate one-row table after the lists and uses the venue selected at
    // the time of writing.
    WriteOutput("<p /><br />" + TableTag() + "<tr><td " + HTMLClass(9) + ">&nbsp;" +
                EncodeHTML(Language().GetString(totalText)) + "&nbsp;</td><td " + HTMLClass(10) +
                ">&nbsp;" + std::to_string(Lists().Total(PlaceFilter)) +
                "&nbsp;</td></tr></table>");
}

TFormMDITmpl* CreateClassementPenaltysRates(const TWindowServices& services,
                                            const TParam& parameters) {
    auto* window = new TClassementPenaltysRates(services);
    window->ApplyParameters(parameters.values[0], parameters.values[1]);
    return window;
}
