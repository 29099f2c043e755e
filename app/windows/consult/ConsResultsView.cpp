/*
 * Builds the consult view that matches a view number and paints the results view, either as a
 * table of a played round or as a date-grouped list of its fixtures. The listing predicates decide
 * which positions appear. The two layouts then measure widths and block heights first and draw one
 * column at a time, stepping every column by the same per-game heights so the rows line up. Paint
 * builds the scaled event picture and the card pictures that the scorer and card helpers read, so
 * those helpers rely on Paint having run first. Both layouts end with the exempt line, and frame
 * lines appear only when the window shows borders.
 */
#include "ConsResultsView.h"

#include "ConsAnalysisView.h"
#include "ConsBestPlayersView.h"
#include "ConsCrowdsView.h"
#include "ConsGoalDistributionView.h"
#include "ConsNumbersView.h"
#include "ConsTeamEventsView.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "Cons.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>

using platform::TCanvas;

namespace {

// Text ids read through Window().Text: the expelled and withdrawal texts wrap the name of a team
// whose game is not played, and the exempt text wraps the whole list built by ExemptLine.
constexpr int expelledText = 10202;
constexpr int withdrawalText = 10203;
constexpr int exemptText = 10205;
// Colour group read by SetResultColor, whose items 1, 2 and 3 stand for a win, a draw and a loss
// of the side being drawn.
constexpr int resultColorGroup = 2;

// Turns the int indices used throughout into std::size_t for container subscripts; it does no
// range check.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

// Maps view numbers 1 to 10 to a view object, with one team events class serving numbers 4 to 7
// through its mode argument; any other number returns nullptr, which the caller has to handle.
std::unique_ptr<TConsView> MakeConsView(TCons& window, int view) {
    switch (view) {
    case 1:
        return std::make_unique<TConsResultsView>(window);
    case 2:
        return std::make_unique<TConsNumbersView>(window);
    case 3:
        return std::make_unique<TConsCrowdsView>(window);
    case 4:
        return std::make_unique<TConsTeamEventsView>(window, TConsTeamEventsView::Scorers);
    case 5:
        return std::make_unique<TConsTeamEventsView>(window, TConsTeamEventsView::YellowCards);
    case 6:
        return std::make_unique<TConsTeamEventsView>(window, TConsTeamEventsView::RedCards);
    case 7:
        return std::make_unique<TConsTeamEventsView>(window, TConsTeamEventsView::Passes);
    case 8:
        return std::make_unique<TConsBestPlayersView>(window);
    case 9:
        return std::make_unique<TConsGoalDistributionView>(window);
    case 10:
        return std::make_unique<TConsAnalysisView>(window);
    default:
        return nullptr;
    }
}

// lines_ takes the window's language and is used by DrawScorerLines to compose each scorer line.
TConsResultsView::TConsResultsView(TCons& window) : TConsView(window), lines_(window.Language()) {}

// A game is hidden as soon as either slot is excluded. Team numbers outside 1..TeamCount read as
// state 255. Two sides at 255 are always listed; otherwise at least one state must be at most 127
// and the round must be played. Example: states 255 and 40 in a played round give true, and states
// 200 and 255 give false.
bool TConsResultsView::IsResultListed(int position) const {
    const TConsData& data = Data();
    const int home = data.HomeSlot(position);
    const int away = data.AwaySlot(position);
    if (data.TeamExcluded[at(home)] || data.TeamExcluded[at(away)])
        return false;
    const auto state = [&data](int slot) {
        const int team = data.Team(slot);
        return team >= 1 && team <= data.TeamCount ? data.TeamStates[at(team)].state : 255;
    };
    if (state(home) == 255 && state(away) == 255)
        return true;
    return (state(home) <= 127 || state(away) <= 127) && data.Played();
}

// A fixture is listed when neither team is withdrawn now and neither slot is excluded; the forfeit
// flag is read from the home slot only.
bool TConsResultsView::IsFixtureListed(int position) const {
    const TConsData& data = Data();
    const int home = data.HomeSlot(position);
    const int away = data.AwaySlot(position);
    return !data.WithdrawnNow(data.Team(home)) && !data.WithdrawnNow(data.Team(away)) &&
           !data.TeamExcluded[at(home)] && !data.TeamExcluded[at(away)] &&
           !data.GameForfeited[at(home)];
}

// A listed fixture opens a group when no earlier position is listed or when its date differs from
// that of position - 1, whether or not that position is listed. For a first listed fixture the ||
// short-circuits, so position - 1 is never read there. Each call rescans all earlier positions.
bool TConsResultsView::OpensDateGroup(int position) const {
    if (!IsFixtureListed(position))
        return false;
    const TConsData& data = Data();
    bool firstListed = true;
    for (int earlier = 1; earlier < position; ++earlier)
        firstListed = firstListed && !IsFixtureListed(earlier);
    return firstListed || data.GameDate[at(data.GameOrder[at(position)])] !=
                              data.GameDate[at(data.GameOrder[at(position - 1)])];
}

// Ascending positions that pass IsResultListed; every column of PaintResults walks this same
// vector, which keeps the columns row-aligned.
std::vector<int> TConsResultsView::ListedPositions() const {
    std::vector<int> listed;
    for (int position = 1; position <= Data().GameCount; ++position)
        if (IsResultListed(position))
            listed.push_back(position);
    return listed;
}

// An empty result means the date is not repeated. When not painted, a game whose entry at index 2
// * game is forfeited gets no date. previous is the nearest earlier listed position; a painted
// date is compared with it, otherwise with position - 1, and only when some earlier listed
// position exists. Example: positions 3 and 5 are listed on one date and 4 is unlisted on another;
// painted, 5 gives empty, unpainted, 5 shows its date.
QString TConsResultsView::DateText(int position, bool painted) const {
    const TConsData& data = Data();
    const int game = data.GameOrder[at(position)];
    if (!painted && data.GameForfeited[at(2 * game)])
        return {};
    int previous = position - 1;
    while (previous >= 1 && !IsResultListed(previous))
        --previous;
    const QDate& date = data.GameDate[at(game)];
    const int compared = painted ? previous : position - 1;
    if (previous >= 1 && data.GameDate[at(data.GameOrder[at(compared)])] == date)
        return {};
    return Window().Language().ShortStringDate(std::uint8_t(date.day()),
                                               std::uint8_t(date.month()));
}

// Returns empty only when no game counts as unlisted and TeamCount is even. The count only gates
// that early return; the list itself is built from withdrawn or excluded sides.
QString TConsResultsView::ExemptLine(bool fixturesLayout) const {
    const TConsData& data = Data();
    const TCons& window = Window();
    // The fixtures layout leaves out the games of withdrawn and excluded
    // teams; it does not count a forfeited game.
    const auto unlisted = [&](int position) {
        if (!fixturesLayout)
            return !IsResultListed(position);
        const int home = data.HomeSlot(position);
        const int away = data.AwaySlot(position);
        return data.WithdrawnNow(data.Team(home)) || data.WithdrawnNow(data.Team(away)) ||
               data.TeamExcluded[at(home)] || data.TeamExcluded[at(away)];
    };
    int unlistedCount = 0;
    for (int position = 1; position <= data.GameCount; ++position)
        if (unlisted(position))
            ++unlistedCount;
    if (unlistedCount == 0 && data.TeamCount % 2 == 0)
        return {};
    QString list;
    // With an odd team count, the team in the last slot opens the list.
    if (data.TeamCount % 2 == 1)
        list = window.TeamName(data.Team(data.TeamCount));
    for (int position = 1; position <= data.GameCount; ++position) {
        const int sides[2] = {data.HomeSlot(position), data.AwaySlot(position)};
        for (int side = 0; side < 2; ++side) {
            const int slot = sides[side];
            const int other = sides[1 - side];
            // A side contributes only when its team is withdrawn now or its slot is excluded;
            // exclusion picks the expelled text over the withdrawal text.
            if (!data.WithdrawnNow(data.Team(slot)) && !data.TeamExcluded[at(slot)])
                continue;
            if (!list.isEmpty())
                list += QStringLiteral(", ");
            const int why = data.TeamExcluded[at(slot)] ? expelledText : withdrawalText;
            // The entry names the opponent, followed by the wrapped reason naming the absent team.
            list += window.TeamName(data.Team(other)) + QStringLiteral(" (") +
                    formatWideText(window.Text(why), {window.TeamName(data.Team(slot))}) +
                    QStringLiteral(")");
            // At most one entry per game: once the home side qualifies, the away side is not
            // examined.
            break;
        }
    }
    return formatWideText(window.Text(exemptText), {list});
}

// Order of checks sets priority: a missing score reads as postponed before overturned, and
// overturned before forfeited; empty when none applies.
QString TConsResultsView::StatusText(int slot) const {
    const TConsData& data = Data();
    if (data.Score[at(slot)] == TConsData::NoScore)
        return Window().Text(PostponedText);
    if (data.GameOverturned[at(slot)])
        return Window().Text(OverturnedText);
    if (data.GameForfeited[at(slot)])
        return Window().Text(ByWithdrawalText);
    return {};
}

// Scores are compared as int8_t. Example: for 2-1 the home side gets item 1 and the away side item
// 3; for 1-1 both get item 2.
void TConsResultsView::SetResultColor(TCanvas& canvas, int ownSlot, int otherSlot) const {
    const TConsData& data = Data();
    const auto own = std::int8_t(data.Score[at(ownSlot)]);
    const auto other = std::int8_t(data.Score[at(otherSlot)]);
    const int item = own > other ? 1 : own == other ? 2 : 3;
    canvas.SetFontColor(ColorRefToQColor(Window().Settings().GetColor(resultColorGroup, item)));
}

// The body font shrunk by two points but kept at least 1, italic, black on white. Example: 9
// points become 7, and 2 points become 1 because 0 is rejected.
void TConsResultsView::UseDetailFont(TCanvas& canvas) const {
    TCons& window = Window();
    window.UseBodyFont(canvas);
    canvas.SetFontColor(Qt::black);
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::white);
    QFont font = canvas.Font();
    const int points = font.pointSize() - 2;
    font.setPointSize(points > 0 ? points : 1);
    font.setItalic(true);
    canvas.SetFont(font);
}

void TConsResultsView::UseTeamFont(TCanvas& canvas, int team) const {
    Window().UseBodyFont(canvas);
    // The first style flag is set only for FavoriteTeam.
    canvas.SetFontStyle(team == Window().FavoriteTeam, false, false, false);
}

// Every frame line goes through here, so with ShowBorder off no line is drawn while the layout
// still keeps the space.
void TConsResultsView::Line(TCanvas& canvas, int x1, int y1, int x2, int y2) const {
    if (!Window().ShowBorder)
        return;
    canvas.SetPen(Qt::black);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The event picture is scaled to the height of "A" in the detail font, which is why the detail
// font is set before measuring. The cards use the line height less 2 * PrintScale. Both are
// members read by the draw helpers, so they are built before either layout runs.
void TConsResultsView::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    UseDetailFont(canvas);
    const int h = CanvasTextHeight(canvas, QStringLiteral("A"));
    eventPicture_ = TCons::TransparentOnCorner(window.EventPicture.scaled(h, h));
    window.UseBodyFont(canvas);
    const int cardHeight = window.LineHeight() - int(2 * window.PrintScale());
    for (int kind : {TConsData::Yellow, TConsData::Red})
        cardPictures_[kind] = TConsEventLines::MakeCardPicture(kind, cardHeight);
    if (Data().Played())
        PaintResults(canvas, x, y);
    else
        PaintFixtures(canvas, x, y);
    // Records the final y as the content height.
    window.ExtendContent(0, y);
}

// ScorerLine consumes used goals from first per line; used == 0 ends the loop so it cannot spin.
// On the left, the picture sits at x + Margin and the text follows after picture and gap; on the
// right, the text ends at x - Margin - gap and the picture starts at x - Margin. Width and height
// are computed even with draw false, which PaintResults uses to measure the away column.
int TConsResultsView::DrawScorerLines(TCanvas& canvas, int slot, int x, int y, Side side,
                                      int& height, bool draw) const {
    const TCons& window = Window();
    const std::vector<TConsGoal>& goals = Data().Goals[at(slot)];
    UseDetailFont(canvas);
    const int lh = window.LineHeight();
    const int gap = CanvasTextWidth(canvas, QStringLiteral("  "));
    const int picture = eventPicture_.width();
    int width = 0;
    int line = 0;
    for (std::size_t first = 0; first < goals.size();) {
        int used = 0;
        const QString text = lines_.ScorerLine(goals, first, used);
        if (used == 0)
            break;
        const int top = y + line * lh;
        if (draw) {
            if (side == Left) {
                if (!eventPicture_.isNull())
                    Window().DrawGraphic(canvas, x + window.Margin(), top, eventPicture_);
                canvas.SetTextAlignment(TCanvas::AlignLeft);
                CanvasTextOut(canvas, x + window.Margin() + picture + gap, top, text);
            } else {
                canvas.SetTextAlignment(TCanvas::AlignRight);
                CanvasTextOut(canvas, x - window.Margin() - gap, top, text);
                canvas.SetTextAlignment(TCanvas::AlignLeft);
                if (!eventPicture_.isNull())
                    Window().DrawGraphic(canvas, x - window.Margin(), top, eventPicture_);
            }
        }
        // The whole extent from x, so that no line runs into the next column.
        width = std::max(width, window.Margin() + gap + picture + CanvasTextWidth(canvas, text));
        ++line;
        first += std::size_t(used);
    }
    height = line * lh;
    // Restores the body font and, for the right side, the right alignment the caller was using.
    Window().UseBodyFont(canvas);
    if (side == Right)
        canvas.SetTextAlignment(TCanvas::AlignRight);
    return width;
}

// Draws card, "+", card, "=", red card, placed by the widths of "+" and "+=". Example: card 10,
// "+" 6, "+=" 14 put the pictures at x, x + 16 and x + 34 and the signs at x + 10 and x + 26. The
// caller's alignment is restored.
void TConsResultsView::DrawCardPictures(TCanvas& canvas, int kind, int x, int y) const {
    TCons& window = Window();
    const QImage& card = cardPictures_[kind];
    const int plus = CanvasTextWidth(canvas, QStringLiteral("+"));
    const int both = CanvasTextWidth(canvas, QStringLiteral("+="));
    const std::uint32_t alignment = canvas.TextAlignment();
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    window.DrawGraphic(canvas, x, y, card);
    CanvasTextOut(canvas, x + card.width(), y, QStringLiteral("+"));
    window.DrawGraphic(canvas, x + plus + card.width(), y, card);
    CanvasTextOut(canvas, x + plus + 2 * card.width(), y, QStringLiteral("="));
    window.DrawGraphic(canvas, x + both + 2 * card.width(), y, cardPictures_[TConsData::Red]);
    canvas.SetTextAlignment(alignment);
}

int TConsResultsView::DrawCardLines(TCanvas& canvas, int kind, int slot, int x, int y, Side side,
                                    int& height, bool draw) const {
    TCons& window = Window();
    const std::vector<TConsCard>& cards = Data().Cards[at(slot)][at(kind)];
    UseDetailFont(canvas);
    const int lh = window.LineHeight();
    const int gap = CanvasTextWidth(canvas, QStringLiteral("  "));
    const int cardWidth = cardPictures_[kind].width();
    int width = 0;
    int line = 0;
    for (std::size_t n = 0; n < cards.size(); ++n) {
        // On the canvas a red card after a second yellow shows in the yellow list.
        if (kind == TConsData::Red && !cards[n].flag)
            continue;
        // A second card gets the three-picture block, "+=" plus three card widths; any other card
        // gets a single card width.
        const bool second = TConsEventLines::SecondCard(cards, n);
        const int block =
            second ? CanvasTextWidth(canvas, QStringLiteral("+=")) + 3 * cardWidth : cardWidth;
        const QString text = TConsEventLines::CardLine(cards[n]);
        const int top = y + line * lh;
        if (draw) {
            // On the right, the pictures start at x + cardWidth - Margin - block, and the
            // right-aligned text ends at x + SpaceWidth - Margin - block.
            const int pictureX =
                side == Left ? x + window.Margin() : x + cardWidth - window.Margin() - block;
            if (second)
                DrawCardPictures(canvas, kind, pictureX, top);
            else
                window.DrawGraphic(canvas, pictureX, top, cardPictures_[kind]);
            canvas.SetTextAlignment(side == Left ? TCanvas::AlignLeft : TCanvas::AlignRight);
            CanvasTextOut(canvas,
                          side == Left ? x + window.Margin() + gap + block
                                       : x + window.SpaceWidth - window.Margin() - block,
                          top, text);
        }
        // Measured as a left-side extent even when drawing on the right, matching DrawScorerLines.
        width = std::max(width, window.Margin() + gap + block + CanvasTextWidth(canvas, text));
        ++line;
    }
    height = line * lh;
    window.UseBodyFont(canvas);
    canvas.SetTextAlignment(side == Left ? TCanvas::AlignLeft : TCanvas::AlignRight);
    return width;
}

// Stacks scorer lines, then yellow, then red, each starting below the previous by its returned
// height, and returns the widest. The total height is not returned; row heights come from
// DetailHeight.
int TConsResultsView::DrawDetails(TCanvas& canvas, int slot, int x, int y, Side side,
                                  bool draw) const {
    const TCons& window = Window();
    int width = 0;
    int height = 0;
    if (window.ScorerLinesChecked()) {
        width = std::max(width, DrawScorerLines(canvas, slot, x, y, side, height, draw));
        y += height;
    }
    if (window.CardLinesChecked()) {
        width = std::max(width,
                         DrawCardLines(canvas, TConsData::Yellow, slot, x, y, side, height, draw));
        y += height;
        width =
            std::max(width, DrawCardLines(canvas, TConsData::Red, slot, x, y, side, height, draw));
    }
    return width;
}

// Counts lines without drawing; row heights in PaintResults rest on these counts matching the
// lines the draw helpers produce.
int TConsResultsView::DetailHeight(int slot) const {
    const TCons& window = Window();
    const TConsData& data = Data();
    int lines = 0;
    if (window.ScorerLinesChecked())
        lines += TConsEventLines::ScorerLineCount(data.Goals[at(slot)]);
    if (window.CardLinesChecked())
        lines += TConsEventLines::CardLineCount(data.Cards[at(slot)], true);
    return lines * window.LineHeight();
}

// An overturned or forfeited game adds a status line under the score; a postponed one does not,
// since its status takes the score's place. The taller of the two sides' details is added, and
// PaintResults adds one more line for the team names.
int TConsResultsView::GameBlockHeight(TCanvas& canvas, int position) const {
    const TConsData& data = Data();
    const int home = data.HomeSlot(position);
    int height = 0;
    if (data.GameOverturned[at(home)] || data.GameForfeited[at(home)]) {
        UseDetailFont(canvas);
        height = CanvasTextHeight(canvas, StatusText(home));
    }
    Window().UseBodyFont(canvas);
    return height + std::max(DetailHeight(home), DetailHeight(data.AwaySlot(position)));
}

void TConsResultsView::PaintResults(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    const TConsData& data = Data();
    const int sp = window.SpaceWidth;
    const int margin = window.Margin();
    const int lh = window.LineHeight();
    const int y0 = y;
    const std::vector<int> listed = ListedPositions();
    // Indexed by position and left at 0 for unlisted positions; each column steps y by these
    // heights.
    std::vector<int> blocks(at(data.GameCount) + 1, 0);
    for (int position : listed)
        blocks[at(position)] = lh + GameBlockHeight(canvas, position);
    // totals is true only with played games and a nonzero goal total; it lengthens some vertical
    // lines by one line to frame the totals row.
    const bool totals = data.HasPlayedGames && data.TotalGoals != 0;
    int bottom = y0;
    for (int position : listed)
        bottom += blocks[at(position)];
    Line(canvas, margin, bottom, margin, y0);

    // Dates.
    x = margin + 2 * sp;
    int width = 0;
    y = y0;
    for (int position : listed) {
        const QString date = DateText(position, true);
        window.UpdateMaxWidth(canvas, width, date);
        CanvasTextOut(canvas, x, y, date);
        y += blocks[at(position)];
    }
    // Separator sits 2 * sp past the widest date, and the next column starts 4 * sp past it.
    Line(canvas, x + width + 2 * sp, bottom, x + width + 2 * sp, y0);
    x += width + 4 * sp;

    // Home teams with their scorers and cards.
    width = 0;
    y = y0;
    for (int position : listed) {
        const int home = data.HomeSlot(position);
        UseTeamFont(canvas, data.Team(home));
        const QString name = window.TeamName(data.Team(home));
        window.UpdateMaxWidth(canvas, width, name);
        SetResultColor(canvas, home, data.AwaySlot(position));
        CanvasTextOut(canvas, x, y, name);
        width = std::max(width, DrawDetails(canvas, home, x, y + lh, Left, true));
        y += blocks[at(position)];
    }
    // Leaves room for the gap and event picture, which the detail widths may not already cover.
    width += CanvasTextWidth(canvas, QStringLiteral("  ")) + eventPicture_.width();
    Line(canvas, x + width + 2 * sp, bottom + (totals ? lh : 0), x + width + 2 * sp, y0);
    x += width + 3 * sp;
    // Left end of the horizontal line closing the totals row.
    const int totalsStart = x - sp;

    // Scores.
    window.UseBodyFont(canvas);
    // Starting from the widths of the totals keeps the totals row inside the column; postponed
    // games are skipped when widening.
    int homeWidth = CanvasTextWidth(canvas, QString::number(data.HomeGoals));
    int awayWidth = CanvasTextWidth(canvas, QString::number(data.TotalGoals - data.HomeGoals));
    for (int position : listed) {
        const int home = data.Score[at(data.HomeSlot(position))];
        const int away = data.Score[at(data.AwaySlot(position))];
        if (home != TConsData::NoScore) {
            homeWidth = std::max(homeWidth, CanvasTextWidth(canvas, QString::number(home)));
            awayWidth = std::max(awayWidth, CanvasTextWidth(canvas, QString::number(away)));
        }
    }
    // Home score, dash and away score are centred at one quarter, one half and three quarters of
    // this width, so it holds both numbers, the dash and 4 * sp, widened further by any padded
    // status text.
    width = awayWidth + homeWidth + CanvasTextWidth(canvas, QStringLiteral("-")) + 4 * sp;
    UseDetailFont(canvas);
    for (int position : listed) {
        const QString status = StatusText(data.HomeSlot(position));
        if (!status.isEmpty())
            window.UpdateMaxWidth(canvas, width, QStringLiteral(" %1 ").arg(status));
    }
    y = y0;
    for (int position : listed) {
        const int home = data.HomeSlot(position);
        window.UseBodyFont(canvas);
        canvas.SetTextAlignment(TCanvas::AlignCenter);
        const QString status = StatusText(home);
        // A postponed game shows its status in place of the score; other statuses go one line
        // below it.
        if (data.Score[at(home)] == TConsData::NoScore) {
            UseDetailFont(canvas);
            CanvasTextOut(canvas, x + width / 2, y, status);
        } else {
            CanvasTextOut(canvas, x + width / 2, y, QStringLiteral("-"));
            CanvasTextOut(canvas, x + width / 4, y, QString::number(data.Score[at(home)]));
            CanvasTextOut(canvas, x + 3 * width / 4, y,
                          QString::number(data.Score[at(data.AwaySlot(position))]));
            if (!status.isEmpty()) {
                UseDetailFont(canvas);
                canvas.SetTextAlignment(TCanvas::AlignCenter);
                CanvasTextOut(canvas, x + width / 2, y + lh, status);
            }
        }
        y += blocks[at(position)];
    }
    window.UseBodyFont(canvas);
    canvas.SetTextAlignment(TCanvas::AlignCenter);
    // After the loop y equals bottom, so the totals are drawn on the row under the last game.
    if (data.TotalGoals != 0) {
        CanvasTextOut(canvas, x + width / 4, y, QString::number(data.HomeGoals));
        CanvasTextOut(canvas, x + 3 * width / 4, y,
                      QString::number(data.TotalGoals - data.HomeGoals));
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    x += width;
    Line(canvas, x, bottom + (data.TotalGoals != 0 ? lh : 0), x, y0);

    // Away teams, right-aligned, with their scorers and cards.
    x += 2 * sp;
    const QString total =
        formatWideText(window.Text(TotalText), {QString::number(data.TotalGoals)});
    // The total text is printed from this column's left edge in the totals row, so it sets the
    // minimum width.
    width = CanvasTextWidth(canvas, total);
    for (int position : listed) {
        const int away = data.AwaySlot(position);
        UseTeamFont(canvas, data.Team(away));
        window.UpdateMaxWidth(canvas, width, window.TeamName(data.Team(away)));
        // With draw false only widths are taken, so the y0 passed here does not matter.
        width = std::max(width, DrawDetails(canvas, away, x, y0, Right, false));
    }
    window.UseBodyFont(canvas);
    width += CanvasTextWidth(canvas, QStringLiteral("  ")) + eventPicture_.width();
    // x becomes the right edge, where away names and their details are right-aligned.
    x += width;
    y = y0;
    for (int position : listed) {
        const int away = data.AwaySlot(position);
        UseTeamFont(canvas, data.Team(away));
        SetResultColor(canvas, away, data.HomeSlot(position));
        canvas.SetTextAlignment(TCanvas::AlignRight);
        CanvasTextOut(canvas, x, y, window.TeamName(data.Team(away)));
        DrawDetails(canvas, away, x, y + lh, Right, true);
        y += blocks[at(position)];
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    window.UseBodyFont(canvas);

    // Row lines, the totals row and the frame.
    y = y0;
    // Horizontal lines run from x + 2 * sp back to the left margin, one above the first game and
    // one under each game.
    Line(canvas, x + 2 * sp, y0, margin, y0);
    for (int position : listed) {
        y += blocks[at(position)];
        Line(canvas, x + 2 * sp, y, margin, y);
    }
    if (data.TotalGoals != 0)
        CanvasTextOut(canvas, x - width, y, total);
    Line(canvas, x + 2 * sp, y + (totals ? lh : 0), x + 2 * sp, y0);
    Line(canvas, x + 2 * sp, y, margin, y);
    if (data.TotalGoals != 0)
        Line(canvas, totalsStart, y + lh, x + 2 * sp, y + lh);
    x += sp;
    // Moves below the last row and, when drawn, below the totals row.
    y += lh + (totals ? lh : 0);
    window.ExtendContent(x + 2 * sp, 0);
    PaintExemptLine(canvas, y, false);
}

void TConsResultsView::PaintFixtures(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    const TConsData& data = Data();
    const int margin = window.Margin();
    const int lh = window.LineHeight();
    // The row of each listed game, one more before a new date.
    std::vector<int> rows(at(data.GameCount) + 1, 0);
    std::vector<int> headings;
    int row = 0;
    for (int position = 1; position <= data.GameCount; ++position) {
        if (!IsFixtureListed(position))
            continue;
        if (OpensDateGroup(position)) {
            headings.push_back(position);
            ++row;
        }
        rows[at(position)] = ++row;
    }
    const auto rowY = [&](int r) { return y + (r - 1) * lh; };
    x = margin;
    // Three columns: home name, " - ", away name, each as wide as its widest text, with the next
    // column starting right after it.
    for (int column = 0; column < 3; ++column) {
        int width = 0;
        for (int position = 1; position <= data.GameCount; ++position) {
            if (rows[at(position)] == 0)
                continue;
            const int slot = column == 0 ? data.HomeSlot(position) : data.AwaySlot(position);
            QString text = QStringLiteral(" - ");
            if (column != 1) {
                UseTeamFont(canvas, data.Team(slot));
                text = window.TeamName(data.Team(slot));
            }
            window.UpdateMaxWidth(canvas, width, text);
            CanvasTextOut(canvas, x, rowY(rows[at(position)]), text);
        }
        window.UseBodyFont(canvas);
        x += width;
    }
    window.ExtendContent(x, 0);

    // Headings use the second style flag and show the full date with year, unlike the day and
    // month of DateText.
    canvas.SetFontStyle(false, true, false, false);
    int width = 0;
    for (int position : headings) {
        const QDate& date = data.GameDate[at(data.GameOrder[at(position)])];
        window.UpdateMaxWidth(canvas, width,
                              window.Language().StringDate(std::uint8_t(date.day()),
                                                           std::uint8_t(date.month()), date.year(),
                                                           true, false));
    }
    // Headings are right-aligned at the table's right edge when the widest one is narrower than
    // the table, else left-aligned at the margin; each sits on the row before its first fixture.
    const bool right = width < x - margin;
    canvas.SetTextAlignment(right ? TCanvas::AlignRight : TCanvas::AlignLeft);
    for (int position : headings) {
        const QDate& date = data.GameDate[at(data.GameOrder[at(position)])];
        CanvasTextOut(canvas, right ? x : margin, rowY(rows[at(position)] - 1),
                      window.Language().StringDate(std::uint8_t(date.day()),
                                                   std::uint8_t(date.month()), date.year(), true,
                                                   false));
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    window.ExtendContent(margin + width, 0);
    window.UseBodyFont(canvas);
    // Moves past every row plus one blank line.
    y += lh * (row + 1);
    PaintExemptLine(canvas, y, true);
}

// Draws nothing when ExemptLine is empty; otherwise writes it at the margin with the second style
// flag, widens the content to fit and moves y down two lines.
void TConsResultsView::PaintExemptLine(TCanvas& canvas, int& y, bool fixturesLayout) {
    TCons& window = Window();
    const QString line = ExemptLine(fixturesLayout);
    if (line.isEmpty())
        return;
    window.UseBodyFont(canvas);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    canvas.SetFontStyle(false, true, false, false);
    CanvasTextOut(canvas, window.Margin(), y, line);
    window.ExtendContent(CanvasTextWidth(canvas, line) + window.Margin(), 0);
    y += 2 * window.LineHeight();
    window.UseBodyFont(canvas);
}
