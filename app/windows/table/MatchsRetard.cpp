/*
 * Shows the games of played matchdays that still have no score, as collected by TPostponedGames
 * when the window is built, and prints them on a canvas or saves them as text or HTML. Each output
 * walks the entries in their stored order. The matchday label is written only on an entry for
 * which StartsGroup is true. All three outputs use the same dd/mm date, group label and " - "
 * before the away team.
 */
#include "MatchsRetard.h"

#include "binding/Language.h"
#include "LeagueDataExpanded.h"
#include "shell/TextFormat.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"

#include <Canvas.h>

#include <algorithm>

namespace {
constexpr int titleText = 51000;
constexpr int groupText = 51100;
constexpr int noGameText = 51200;
constexpr std::uint32_t helpTopic = 2069;
const QString separator = QStringLiteral(" - ");
} // namespace

TMatchsRetard::TMatchsRetard(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    LoadLeagueInfo();
    HelpTopic = helpTopic;
    // Without a league the collection stays empty, and PrintCanvas then prints only the no-game
    // string.
    if (TLeagueDataExpanded* league = League())
        games_.Collect(*league);
    FinishCreate();
}

QString TMatchsRetard::GroupLabel(int matchday) const {
    return formatWideText(Language().GetString(groupText), {MatchdayOrdinal(matchday)});
}

// Day and month, two digits each, day first: day 5 of month 3 gives "05/03"; the year is not
// shown.
QString TMatchsRetard::DateText(const TPostponedGames::Entry& entry) const {
    return QStringLiteral("%1/%2")
        .arg(entry.day, 2, 10, QLatin1Char('0'))
        .arg(entry.month, 2, 10, QLatin1Char('0'));
}

QString TMatchsRetard::Titre_Fenetre() const {
    return formatWideText(Language().GetString(titleText), {MatchdayOrdinal(LastPlayedDay)}) +
           LeagueSuffix();
}

void TMatchsRetard::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const auto& entries = games_.Entries();
    if (entries.empty()) {
        const QString none = Language().GetString(noGameText);
        CanvasTextOut(canvas, x, y, none);
        ExtendContent(x + CanvasTextWidth(canvas, none), y + LineHeight());
        y += LineHeight();
        EndPage(canvas, x, y);
        return;
    }
    // Column edges: the matchday number right-aligned to the first, the rest
    // of the label after it, then the home teams, the away teams, the dates.
    canvas.SetFontStyle(true, false, false, false);
    // Entries are stored by ascending matchday, so the last one has the widest number.
    const int numberWidth = CanvasTextWidth(canvas, QString::number(entries.back().matchday));
    int labelWidth = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int matchday = entries[k].matchday;
        // The label is measured without its leading digits, one for matchdays below 10 and two
        // otherwise: "7th matchday - " is measured as "th matchday - ".
        labelWidth = std::max(
            labelWidth, CanvasTextWidth(canvas, GroupLabel(matchday).mid(matchday < 10 ? 1 : 2)));
    }
    UseBodyFont(canvas);
    int homeWidth = 0;
    int awayWidth = 0;
    for (const auto& entry : entries) {
        homeWidth = std::max(homeWidth, CanvasTextWidth(canvas, TeamName(entry.home)));
        // The away width includes the separator, because the away column is drawn with it in
        // front.
        awayWidth = std::max(awayWidth, CanvasTextWidth(canvas, separator + TeamName(entry.away)));
    }
    const int numberRight = x + numberWidth;
    const int homeX = numberRight + labelWidth;
    const int awayX = homeX + homeWidth;
    const int dateX = awayX + awayWidth + SpaceWidth;
    int right = dateX;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& entry = entries[k];
        if (Printing && y + LineHeight() > PageBottom())
            NewPrintPage(canvas, x, y);
        if (games_.StartsGroup(k)) {
            UseBodyFont(canvas);
            canvas.SetFontStyle(true, false, false, false);
            canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
            // The number ends at numberRight and the rest of the label starts there, so one- and
            // two-digit matchdays read as one text with their digits right-aligned.
            CanvasTextOut(canvas, numberRight, y, QString::number(entry.matchday));
            canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
            CanvasTextOut(canvas, numberRight, y,
                          GroupLabel(entry.matchday).mid(entry.matchday < 10 ? 1 : 2));
        }
        UseBodyFont(canvas);
        CanvasTextOut(canvas, homeX, y, TeamName(entry.home));
        CanvasTextOut(canvas, awayX, y, separator + TeamName(entry.away));
        canvas.SetFontStyle(false, true, false, false);
        const QString date = DateText(entry);
        CanvasTextOut(canvas, dateX, y, date);
        // Date widths are not measured beforehand, so the right edge for ExtendContent is taken
        // row by row.
        right = std::max(right, dateX + CanvasTextWidth(canvas, date));
        y += LineHeight();
    }
    UseBodyFont(canvas);
    ExtendContent(right, y);
    EndPage(canvas, x, y);
}

void TMatchsRetard::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    const auto& entries = games_.Entries();
    int labelWidth = 0;
    int homeWidth = 0;
    int awayWidth = 0;
    for (const auto& entry : entries) {
        // Text widths are counted in characters, and here the label keeps its digits.
        labelWidth = std::max(labelWidth, int(GroupLabel(entry.matchday).size()));
        homeWidth = std::max(homeWidth, int(TeamName(entry.home).size()));
        awayWidth = std::max(awayWidth, int(TeamName(entry.away).size()));
    }
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& entry = entries[k];
        const QString label = games_.StartsGroup(k) ? GroupLabel(entry.matchday) : QString();
        const QString home = TeamName(entry.home);
        const QString away = TeamName(entry.away);
        // Padding comes before the label and after each team name, so labels line up on their
        // right and names on their left; a row that starts no group gets padding only.
        WriteTextLine(SpacePadding(std::uint8_t(labelWidth), label) + label + home +
                      SpacePadding(std::uint8_t(homeWidth), home) + separator + away +
                      SpacePadding(std::uint8_t(awayWidth), away) + QLatin1Char(' ') +
                      DateText(entry));
    }
    EndTextFile();
}

void TMatchsRetard::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // The rows below use HTMLClass 0 for the label cell, 1 for both team cells and 2 for the date.
    for (const char* cls : {"clsDay", "clsGame", "clsDate"})
        AddHTMLClass(cls);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    WriteOutput("<center>" + TableTag());
    const auto& entries = games_.Entries();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& entry = entries[k];
        const QString label = games_.StartsGroup(k) ? GroupLabel(entry.matchday) : QString();
        // Team names and the label go through EncodeHTML; the date holds only digits and a slash.
        WriteOutput("<tr><td " + HTMLClass(0) + ">&nbsp;" + EncodeHTML(label) + "&nbsp;</td><td " +
                    HTMLClass(1) + ">&nbsp;" + EncodeHTML(TeamName(entry.home)) +
                    "&nbsp;</td><td " + HTMLClass(1) + ">&nbsp;-&nbsp;" +
                    EncodeHTML(TeamName(entry.away)) + "&nbsp;</td><td " + HTMLClass(2) +
                    ">&nbsp;" + DateText(entry).toStdString() + "&nbsp;</td></tr>");
    }
    WriteOutput("</table></center>");
    EndHTMLFile();
}

TFormMDITmpl* CreatePostponedGamesWindow(const TWindowServices& services, const TParam&) {
    return new TMatchsRetard(services);
}
