/*
 * Implements view 10 of the consultation window. With ShownGame set, it hands painting and HTML to
 * sheet_, the match sheet of one game. Otherwise it lists every game of the matchday, building a
 * TConsGameReport for each position in turn, and paints, writes text or writes HTML from it. The
 * three outputs follow the same order: header, date, place, referee, crowd, added time, then the
 * goal and card sections, the line-ups and the mark. The text file lists all yellow cards, while
 * the screen and HTML list only first yellows.
 */
#include "ConsAnalysisView.h"

#include "Canvas.h"
#include "Cons.h"
#include "ConsGameReport.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

using platform::TCanvas;

namespace {

// The order must match HtmlClass, because each enum value indexes this list through HTMLClass.
// rows also relies on each players class coming right after its caption class.
const char* const htmlClasses[] = {
    "clsPageMain",     "clsGame",        "clsGameEvicted",       "clsFixtures",
    "clsFixtureHalfTime", "clsCity",     "clsStadium",           "clsCrowds",
    "clsGoalCaption",  "clsGoalScorers", "clsCardYellowCaption", "clsCardYellowPlayers",
    "clsCardRedCaption", "clsCardRedPlayers", "clsTitularsTeamName", "clsTitularsPlayers",
    "clsGameMark",     "clsReferee",     "clsAdditionnalTime",   "clsDate"};
enum HtmlClass {
    PageClass,
    GameClass,
    EvictedClass,
    FixturesClass,
    HalfTimeClass,
    CityClass,
    StadiumClass,
    CrowdsClass,
    GoalCaptionClass,
    GoalScorersClass,
    YellowCaptionClass,
    YellowPlayersClass,
    RedCaptionClass,
    RedPlayersClass,
    LineUpTeamClass,
    LineUpPlayersClass,
    MarkClass,
    RefereeClass,
    AddedTimeClass,
    DateClass,
};

// Only a to z change, unlike toUpper, which also raises accented letters. The text file uses this
// form.
QString AsciiUpper(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

} // namespace

// Only the all-games analysis can be saved as text, since WriteText has no branch for a single
// match sheet.
bool TConsAnalysisView::CanSaveAsText() const {
    return Window().ShownGame == 0;
}

// The text file gets the ASCII-only upper case and a bare closing bracket between players. The
// screen gets full upper case and a bracket followed by a space.
QString TConsAnalysisView::LineUpLine(const TConsGameReport& report, int slot,
                                      bool textFile) const {
    const int team = Data().Team(slot);
    const QString name = Window().TeamName(team);
    return (textFile ? AsciiUpper(name) : name.toUpper()) + QStringLiteral(": ") +
           report.LineUpText(team, textFile ? QStringLiteral(")") : QStringLiteral(") "));
}

void TConsAnalysisView::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    if (window.ShownGame != 0) {
        sheet_.Paint(canvas, x, y);
        return;
    }
    window.MeasureFont(canvas);
    // right collects the furthest x any text reaches. Together with the final y, it tells
    // ExtendContent how far the content extends.
    int right = 0;
    for (int position = 1; position <= Data().GameCount; ++position)
        PaintGame(canvas, TConsGameReport(window, position), x, y, right);
    canvas.SetFontStyle(false, false, false, false);
    window.ExtendContent(right, y);
}

void TConsAnalysisView::PaintGame(TCanvas& canvas, const TConsGameReport& report, int x, int& y,
                                  int& right) {
    TCons& window = Window();
    const int lineHeight = window.LineHeight();
    const int indent = x + 2 * window.SpaceWidth;
    const auto draw = [&](int left, const QString& text) {
        CanvasTextOut(canvas, left, y, text);
        right = std::max(right, left + CanvasTextWidth(canvas, text));
    };
    // line moves down before it draws, so each detail sits below the previous one, and an empty
    // text takes no line.
    const auto line = [&](const QString& text) {
        if (text.isEmpty())
            return;
        y += lineHeight;
        draw(indent, text);
    };
    canvas.SetFontStyle(true, false, false, false);
    const QString header = report.Header();
    draw(x, header);
    const int headerWidth = CanvasTextWidth(canvas, header);
    // An unplayed game shows its status in italics right after the bold header. Date and place
    // follow only when the game has no score, and two line heights close the game.
    if (!report.Played()) {
        canvas.SetFontStyle(false, true, false, false);
        if (const QString status = report.Status(); !status.isEmpty())
            draw(x + headerWidth, status);
        canvas.SetFontStyle(false, false, false, false);
        if (!report.HasScore()) {
            line(report.DateText());
            line(report.PlaceText());
        }
        y += 2 * lineHeight;
        return;
    }
    canvas.SetFontStyle(false, false, false, false);
    for (const QString& text : {report.DateText(), report.PlaceText(), report.RefereeText(),
                                report.CrowdText(), report.AddedTimeText()})
        line(text);
    for (const TConsGameReport::Section& section :
         {report.Goals(), report.Cards(TConsGameReport::FirstYellows),
          report.Cards(TConsGameReport::Reds)}) {
        // Each shown section puts its caption on a new line, with the home list four spaces past
        // the caption. The away list goes on the next line at the same x, or on the caption's own
        // line when the home list is empty.
        if (!section.shown)
            continue;
        line(section.caption);
        const int listX = x + 4 * window.SpaceWidth + CanvasTextWidth(canvas, section.caption);
        if (!section.home.isEmpty())
            draw(listX, section.home);
        if (!section.away.isEmpty()) {
            if (!section.home.isEmpty())
                y += lineHeight;
            draw(listX, section.away);
        }
    }
    // Line-ups and the mark draw first and then move down, so this step separates them from the
    // last section line. The final step leaves a gap before the next game.
    y += lineHeight;
    for (int slot : {report.HomeSlot(), report.AwaySlot()})
        if (report.HasLineUp(Data().Team(slot))) {
            draw(indent, LineUpLine(report, slot, false));
            y += lineHeight;
        }
    if (const QString mark = report.MarkText(); !mark.isEmpty()) {
        draw(indent, mark);
        y += lineHeight;
    }
    y += lineHeight;
}

void TConsAnalysisView::WriteText() {
    for (int position = 1; position <= Data().GameCount; ++position) {
        // An empty line separates consecutive games.
        if (position > 1)
            Window().WriteTextLine(QString());
        WriteGameText(TConsGameReport(Window(), position));
    }
}

void TConsAnalysisView::WriteGameText(const TConsGameReport& report) {
    TCons& window = Window();
    const auto line = [&window](const QString& text) {
        if (!text.isEmpty())
            window.WriteTextLine(text);
    };
    // An unplayed game gets one line with header and status together, then date and place only
    // when it has no score.
    if (!report.Played()) {
        window.WriteTextLine(report.Header() + report.Status());
        if (!report.HasScore()) {
            line(report.DateText());
            line(report.PlaceText());
        }
        return;
    }
    for (const QString& text : {report.Header(), report.DateText(), report.PlaceText(),
                                report.RefereeText(), report.CrowdText(), report.AddedTimeText()})
        line(text);
    for (const TConsGameReport::Section& section :
         {report.Goals(), report.Cards(TConsGameReport::AllYellows),
          report.Cards(TConsGameReport::Reds)}) {
        if (!section.shown)
            continue;
        // The away list is aligned under the home list with spaces as long as the caption: a
        // 7-character caption puts 7 spaces before it. When the home list is empty, the away list
        // takes the caption instead.
        line(section.home.isEmpty() ? QString() : section.caption + section.home);
        if (!section.away.isEmpty())
            line((section.home.isEmpty() ? section.caption
                                         : QString(section.caption.size(), QLatin1Char(' '))) +
                 section.away);
    }
    for (int slot : {report.HomeSlot(), report.AwaySlot()})
        if (report.HasLineUp(Data().Team(slot)))
            line(LineUpLine(report, slot, true));
    line(report.MarkText());
}

void TConsAnalysisView::WriteHTML(const QString& fileName) {
    TCons& window = Window();
    if (window.ShownGame != 0) {
        sheet_.WriteHTML(fileName);
        return;
    }
    for (const char* name : htmlClasses)
        window.AddHTMLClass(name);
    const std::string table = TFenetreMDI::TableTag();
    std::string index = "<center>" + table;
    // The index links only games that have a score to their anchors #Game1, #Game2 and so on.
    // Every game is still written below in its own table, with paragraph breaks between games.
    for (int position = 1; position <= Data().GameCount; ++position) {
        const TConsGameReport report(window, position);
        if (report.HasScore())
            index += "<tr><td " + window.HTMLClass(PageClass) + ">&nbsp;<a href=\"#Game" +
                     std::to_string(position) + "\">" +
                     window.EncodeHTML(report.HomeName() + QStringLiteral(" - ") + report.AwayName()) +
                     "</a>&nbsp;</td></tr>";
    }
    window.WriteOutput(index + "</table></center><p />");
    for (int position = 1; position <= Data().GameCount; ++position) {
        if (position > 1)
            window.WriteOutput(TFenetreMDI::ParagraphBreak());
        window.WriteOutput(table);
        WriteGameHTML(TConsGameReport(window, position), position);
        window.WriteOutput("</table>");
    }
}

void TConsAnalysisView::WriteGameHTML(const TConsGameReport& report, int position) {
    TCons& window = Window();
    const auto cls = [&window](int index) { return window.HTMLClass(std::size_t(index)); };
    const auto encoded = [&window](const QString& text) { return window.EncodeHTML(text); };
    const std::string table = TFenetreMDI::TableTag();
    const std::string anchor = "<a name=\"Game" + std::to_string(position) + "\">";
    // One page cell stays open at all times. Each block adds a nested table, closes that table and
    // the cell, then reopens a page cell, and the final write closes the last one.
    const std::string page = "<tr><td " + cls(PageClass) + ">";
    std::string html = page + table;
    if (!report.Played()) {
        html += "<tr><td " + cls(GameClass) + ">&nbsp;" + anchor +
                encoded(report.HomeName() + QStringLiteral(" - ") + report.AwayName()) +
                "</a>:&nbsp;</td>";
        // The status cell is written only once the matchday itself is played.
        if (Data().Played())
            html += "<td " + cls(EvictedClass) + ">&nbsp;" + encoded(report.Status()) + "&nbsp;</td>";
        window.WriteOutput(html + "</tr></table></td></tr>");
        return;
    }
    // The winner first; a draw keeps the home team first.
    const bool awayFirst = report.HomeGoals() < report.AwayGoals();
    // With home 1 and away 3, the away team comes first: the row reads away - home, 3 - 1, and the
    // half-time score follows the same order.
    const int first = awayFirst ? report.AwaySlot() : report.HomeSlot();
    const int second = awayFirst ? report.HomeSlot() : report.AwaySlot();
    const auto name = [this](int slot) { return Window().TeamName(Data().Team(slot)); };
    const auto goals = [this](int slot) { return std::to_string(Data().Score[std::size_t(slot)]); };
    html += "<tr><td " + cls(GameClass) + ">" + anchor +
            encoded(name(first) + QStringLiteral(" - ") + name(second)) + "</a>:</td><td " +
            cls(FixturesClass) + ">&nbsp;" + goals(first) + " - " + goals(second) + "</td>";
    // A known half time shows its score in brackets, an unknown one shows "(? - ?)", and any other
    // kind adds no cell.
    if (report.HalfTimeKind() == TConsGameReport::KnownHalfTime)
        html += "<td " + cls(HalfTimeClass) + ">&nbsp;(" +
                std::to_string(report.HalfTimeGoals(first)) + " - " +
                std::to_string(report.HalfTimeGoals(second)) + ")</td>";
    else if (report.HalfTimeKind() == TConsGameReport::UnknownHalfTime)
        html += "<td " + cls(HalfTimeClass) + ">&nbsp;(? - ?)</td>";
    html += "</tr></table></td></tr>";
    const std::string sectionEnd = "&nbsp;</td></tr></table></td></tr>" + page;
    const auto single = [&](int kind, const QString& text) {
        if (!text.isEmpty())
            html += table + "<tr><td " + cls(kind) + ">&nbsp;" + encoded(text) + sectionEnd;
    };
    html += page;
    single(DateClass, report.DateText());
    if (!report.City().isEmpty()) {
        html += table + "<tr><td " + cls(CityClass) + ">&nbsp;" +
                encoded(report.CityText()) +
                "&nbsp;</td>";
        // The stadium is written only beside a city; without a city, neither appears.
        if (!report.Stadium().isEmpty())
            html += "<td " + cls(StadiumClass) + ">&nbsp;(" + encoded(report.Stadium()) +
                    ")&nbsp;</td>";
        html += "</tr></table></td></tr>" + page;
    }
    single(RefereeClass, report.RefereeText());
    single(CrowdsClass, report.CrowdText());
    single(AddedTimeClass, report.AddedTimeText());
    const auto rows = [&](const TConsGameReport::Section& section, int captionClass) {
        if (!section.shown)
            return;
        html += table;
        QString caption = section.caption;
        // Only the first non-empty list's row gets the caption, so a following away row has an
        // empty caption cell.
        for (const QString& list : {section.home, section.away}) {
            if (list.isEmpty())
                continue;
            html += "<tr><td " + cls(captionClass) + ">&nbsp;" + encoded(caption) +
                    "&nbsp;</td><td " + cls(captionClass + 1) + ">&nbsp;" + Window().HTMLLine(list) +
                    "&nbsp;</td></tr>";
            caption.clear();
        }
        html += "</table></td></tr>" + page;
    };
    rows(report.Goals(), GoalCaptionClass);
    rows(report.Cards(TConsGameReport::FirstYellows), YellowCaptionClass);
    rows(report.Cards(TConsGameReport::Reds), RedCaptionClass);
    const int homeTeam = Data().Team(report.HomeSlot());
    const int awayTeam = Data().Team(report.AwaySlot());
    // The line-up table is written when either team has a line-up, with a row only for each team
    // that has one.
    if (report.HasLineUp(homeTeam) || report.HasLineUp(awayTeam)) {
        html += table;
        for (int team : {homeTeam, awayTeam})
            if (report.HasLineUp(team))
                html += "<tr><td " + cls(LineUpTeamClass) + " nowrap=\"nowrap\">&nbsp;" +
                        encoded(window.TeamName(team) + QStringLiteral(": ")) + "&nbsp;</td><td " +
                        cls(LineUpPlayersClass) + ">&nbsp;" +
                        Window().HTMLLine(report.LineUpText(team, QStringLiteral(") "))) + "</td></tr>";
        html += "</table></td></tr>" + page;
    }
    single(MarkClass, report.MarkText());
    // Closes the page cell left open by the last block.
    window.WriteOutput(html + "</td></tr>");
}
