/*
 * Lists, for each of the four player positions, the best mark of the matchday and the players who
 * earned it. It does this on the canvas, as text lines and as HTML rows. All three outputs walk
 * positions 1 to 4 and read the same data: BestMarks gives the stored mark of a position and
 * BestPlayers its players. A stored mark of zero or below means the position has no best player,
 * so the none text is shown instead of a list. PositionText, MarkText and PlayerText build the
 * strings that every output shares.
 */
#include "ConsBestPlayersView.h"

#include "Canvas.h"
#include "Cons.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

using platform::TCanvas;

namespace {

// Positions 1 to 4 map to the consecutive texts that start here, so noneText is the entry right
// after the last position.
constexpr int firstPositionText = 10800; // "Goalkeeper: " ... "Forward: "
constexpr int noneText = 10804;
constexpr int positions = 4;

// The order of these names must match HtmlClass, because HTMLClass is asked for a registered class
// by its index.
const char* const htmlClasses[] = {"clsPageMain", "clsJobName",          "clsJobNumber",
                                   "clsPlayers",  "clsPlayersTeamLoved", "clsPlayersNone"};
enum HtmlClass { PageClass, JobNameClass, JobNumberClass, PlayersClass, LovedClass, NoneClass };

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

QString TConsBestPlayersView::PositionText(int position) const {
    // Position 1 reads the text firstPositionText and position 4 reads the text three entries
    // later.
    return Window().Text(firstPositionText + position - 1);
}

QString TConsBestPlayersView::MarkText(int position) const {
    // A stored mark above zero is put on the league's scale by MarkValue before it is formatted;
    // zero or below gives the literal "0".
    const int stored = Data().BestMarks[at(position)];
    return stored > 0 ? Window().MarkText(Data().MarkValue(stored)) : QStringLiteral("0");
}

QString TConsBestPlayersView::PlayerText(const TConsBestPlayer& player) const {
    return QStringLiteral("%1 (%2)").arg(TCons::Wide(player.name), Window().TeamName(player.team));
}

void TConsBestPlayersView::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    // The position picture is a square two pixels smaller than a line, so it fits inside the
    // heading line it starts.
    const int picture = window.LineHeight() - 2;
    canvas.SetFontStyle(true, false, false, false);
    // The headings are measured in bold, the style they are painted in. The widest one sets a
    // single column where every mark starts.
    int widest = 0;
    for (int position = 1; position <= positions; ++position)
        widest = std::max(widest, CanvasTextWidth(canvas, PositionText(position)));
    canvas.SetFontStyle(false, false, false, false);
    const int markX = x + widest + window.SpaceWidth + picture;
    for (int position = 1; position <= positions; ++position) {
        PaintPositionBlock(canvas, position, x, y, markX);
        y += window.LineHeight();
    }
    // Only the height grows here; each block has already widened the content to its longest mark
    // or player line.
    window.ExtendContent(0, y);
}

void TConsBestPlayersView::PaintPositionBlock(TCanvas& canvas, int position, int x, int& y,
                                              int markX) {
    TCons& window = Window();
    const TConsData& data = Data();
    const int lineHeight = window.LineHeight();
    const int picture = lineHeight - 2;
    const QImage& image = window.PositionPictures[at(position)];
    if (!image.isNull()) {
        canvas.StretchDraw(QRect(x, y, picture, picture), image);
        window.TouchCanvas(canvas);
    }
    canvas.SetFontStyle(true, false, false, false);
    CanvasTextOut(canvas, x + picture + window.SpaceWidth, y, PositionText(position));
    // A stored mark of zero or below is a position without a best player: the none text replaces
    // the mark and no player lines follow.
    const bool none = data.BestMarks[at(position)] <= 0;
    canvas.SetFontStyle(false, none, false, false);
    const QString mark = none ? window.Text(noneText) : MarkText(position);
    CanvasTextOut(canvas, markX, y, mark);
    window.ExtendContent(markX + CanvasTextWidth(canvas, mark), 0);
    canvas.SetFontStyle(false, false, false, false);
    y += lineHeight;
    if (none)
        return;
    // Player lines are indented four spaces under the heading and each moves y down one line. A
    // block is therefore one line plus one per player, and Paint adds the blank line between
    // blocks.
    const int playerX = x + 4 * window.SpaceWidth;
    for (const TConsBestPlayer& player : data.BestPlayers[at(position)]) {
        const QString text = PlayerText(player);
        CanvasTextOut(canvas, playerX, y, text);
        window.ExtendContent(playerX + CanvasTextWidth(canvas, text), 0);
        y += lineHeight;
    }
}

void TConsBestPlayersView::WriteText() {
    TCons& window = Window();
    const TConsData& data = Data();
    for (int position = 1; position <= positions; ++position) {
        // The heading line always carries MarkText, so a position without players reads "0" here
        // and gets the none text on the next line.
        window.WriteTextLine(PositionText(position) + QLatin1Char(' ') + MarkText(position));
        if (data.BestMarks[at(position)] > 0)
            for (const TConsBestPlayer& player : data.BestPlayers[at(position)])
                window.WriteTextLine(PlayerText(player));
        else
            window.WriteTextLine(window.Text(noneText));
        // A blank line separates positions; none follows the last one.
        if (position < positions)
            window.WriteTextLine(QString());
    }
}

void TConsBestPlayersView::WriteHTML(const QString&) {
    TCons& window = Window();
    const TConsData& data = Data();
    for (const char* name : htmlClasses)
        window.AddHTMLClass(name);
    const auto cls = [&window](int index) { return window.HTMLClass(at(index)); };
    const std::string table = TFenetreMDI::TableTag();
    window.WriteOutput(table);
    for (int position = 1; position <= positions; ++position) {
        // Each position takes two rows of the outer table. The first nests a table with the
        // heading and the mark, the second nests the player list.
        std::string block = "<tr><td width=\"100%\" " + cls(PageClass) + ">" + table + "<tr><td " +
                            cls(JobNameClass) + ">&nbsp;" + window.EncodeHTML(PositionText(position)) +
                            "&nbsp;</td><td " + cls(JobNumberClass) + ">&nbsp;" +
                            window.EncodeHTML(MarkText(position)) +
                            "&nbsp;</td></tr></table></td></tr>";
        block += "<tr><td " + cls(PageClass) + ">" + table;
        if (data.BestMarks[at(position)] > 0) {
            // Players of the window's favourite team get the loved class; all others get the plain
            // players class.
            for (const TConsBestPlayer& player : data.BestPlayers[at(position)])
                block += "<tr><td " + cls(player.team == window.FavoriteTeam ? LovedClass : PlayersClass) +
                         ">&nbsp;&nbsp;" + window.EncodeHTML(PlayerText(player)) + "&nbsp;</td></tr>";
        } else {
            block += "<tr><td " + cls(NoneClass) + ">&nbsp;&nbsp;" +
                     window.EncodeHTML(window.Text(noneText)) + "&nbsp;</td></tr>";
        }
        block += "</table></td></tr>";
        // A spacer row goes between positions but not after the last one.
        if (position < positions)
            block += "<tr><td " + cls(PageClass) + ">&nbsp;</td></tr>";
        window.WriteOutput(block);
    }
    window.WriteOutput("</table>");
}
