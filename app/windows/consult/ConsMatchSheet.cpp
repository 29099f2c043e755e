/*
 * Draws the sheet of one game of the matchday and writes it as HTML: date, teams with score and
 * scorers, place, referee and crowd, and both line-ups with pictures for goals, cards and
 * substitutions. Paint and WriteHTML each build a TConsGameReport for the shown game and share
 * Column, Goals, Cards and ScorerLines. Paint fills pictures_ on entry and empties it on return;
 * GoalColumn and LineUpColumn run once to measure with draw false and once to draw. WriteHTML sets
 * htmlBase_ and empties htmlFiles_, so Image saves each kind of picture at most once per output.
 */
#include "ConsMatchSheet.h"

#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "Cons.h"
#include "ConsEventLines.h"
#include "ConsGameReport.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

using platform::TCanvas;

namespace {

constexpr int scorerAltText = 10242;
constexpr int goalAltText = 11017;    // "Goal (%s)"
constexpr int ownGoalAltText = 11018; // "Goal (aot, %s)"
constexpr int yellowAltText = 11019;
constexpr int redAltText = 11020;
constexpr int outAltText = 11021;
constexpr int inAltText = 11022;
constexpr int htmlPictureSize = 18;
// Depth limit of AddReplacements: a starter's replacement is level 1, so at most three successive
// replacements are followed from one starter.
constexpr int replacementLevels = 3;

const char* const htmlClasses[] = {"clsDate",
                                   "clsTeamHome",
                                   "clsTeamAway",
                                   "clsScorerHomeName",
                                   "clsScorerHomeMinute",
                                   "clsScorerAwayName",
                                   "clsScorerAwayMinute",
                                   "clsGameStadium",
                                   "clsGameCity",
                                   "clsGameReferee",
                                   "clsTeamPlayersTitularName",
                                   "clsTeamPlayersSubstituteName",
                                   "clsTeamPlayersSubstituteMinute",
                                   "clsSeparator",
                                   "clsCrowd",
                                   "clsGameNotPlayed",
                                   "clsPlayerMark"};
enum HtmlClass {
    DateClass,
    HomeTeamClass,
    AwayTeamClass,
    HomeScorerClass,
    HomeMinuteClass,
    AwayScorerClass,
    AwayMinuteClass,
    CityClass,
    StadiumClass,
    RefereeClass,
    StarterClass,
    SubstituteClass,
    SubstituteMinuteClass,
    SeparatorClass,
    CrowdClass,
    NotPlayedClass,
    MarkClass,
};

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The minute followed by the degree sign; the added minutes are attached by
// TConsEventLines::AppendAddedMinutes.
QString MinuteText(int minute, int added) {
    return TConsEventLines::AppendAddedMinutes(QString::number(minute) + TConsEventLines::Degree,
                                               added);
}

// The body font made two points smaller.
void UseSmallerFont(TCanvas& canvas) {
    QFont font = canvas.Font();
    // Kept at one point or more, so a small body font never gives a zero or negative size.
    font.setPointSize(std::max(font.pointSize() - 2, 1));
    canvas.SetFont(font);
}

} // namespace

// Appends, depth first, each player who came on for player, each one directly after the player he
// replaced, with the minute of the change and the came-on flag set.
void TConsMatchSheet::AddReplacements(int team, const std::string& player, int level,
                                      std::vector<Player>& column) const {
    if (level > replacementLevels)
        return;
    const auto& substitutions = window_.Data().Substitutions[at(team)];
    // Substitution entries start at index 1; entries without an incoming player are skipped.
    for (std::size_t n = 1; n < substitutions.size(); ++n) {
        const TConsSubstitution& change = substitutions[n];
        if (change.playerIn.empty() || change.playerOut != player)
            continue;
        column.push_back(
            {change.playerIn, change.number, change.mark, true, change.minute, change.added});
        // Follows whoever later replaced the incoming player: A replaced by B, then B by C, gives
        // A, B, C in the column.
        AddReplacements(team, change.playerIn, level + 1, column);
    }
}

bool TConsMatchSheet::HasReplacement(int team, const std::string& player) const {
    const auto& substitutions = window_.Data().Substitutions[at(team)];
    return std::any_of(substitutions.begin(), substitutions.end(),
                       [&player](const TConsSubstitution& change) {
                           return !change.playerIn.empty() && change.playerOut == player;
                       });
}

std::vector<TConsMatchSheet::Player> TConsMatchSheet::Column(int team) const {
    std::vector<Player> column;
    const auto& lineUp = window_.Data().LineUp[at(team)];
    // Line-up entries start at index 1, and the list ends at the first empty name. Each starter is
    // followed by his chain of replacements.
    for (std::size_t n = 1; n < lineUp.size() && !lineUp[n].name.empty(); ++n) {
        column.push_back({lineUp[n].name, lineUp[n].number, lineUp[n].mark});
        AddReplacements(team, lineUp[n].name, 1, column);
    }
    return column;
}

std::vector<std::pair<int, int>> TConsMatchSheet::Goals(const Player& player, int slot,
                                                        int other) const {
    const auto& own = window_.Data().Goals[at(slot)];
    const auto& others = window_.Data().Goals[at(other)];
    std::vector<std::pair<int, int>> goals;
    // Both goal lists are walked with the same index. A goal found in the player's own side's list
    // is tagged with slot, and one in the other side's list with other, which PlayerCell treats as
    // an own goal.
    for (std::size_t n = 0; n < std::max(own.size(), others.size()); ++n) {
        if (n < own.size() && own[n].scorer == player.name)
            goals.emplace_back(int(n), slot);
        else if (n < others.size() && others[n].scorer == player.name)
            goals.emplace_back(int(n), other);
    }
    return goals;
}

std::vector<std::pair<int, TConsCard>> TConsMatchSheet::Cards(const Player& player,
                                                              int slot) const {
    std::vector<std::pair<int, TConsCard>> cards;
    // Yellow cards count only where their flag is set; red cards always count. Players are matched
    // by shirt number, not by name.
    for (int list : {TConsData::Yellow, TConsData::Red})
        for (const TConsCard& card : window_.Data().Cards[at(slot)][at(list)])
            if (card.number == player.number && (list == TConsData::Red || card.flag))
                cards.emplace_back(list, card);
    return cards;
}

// Splits each line from TConsEventLines::ScorerLine into the scorer's name and the rest of the
// line.
std::vector<std::pair<QString, QString>> TConsMatchSheet::ScorerLines(int slot) const {
    const TConsEventLines lines(window_.Language());
    const auto& goals = window_.Data().Goals[at(slot)];
    std::vector<std::pair<QString, QString>> scorers;
    int used = 0;
    // ScorerLine reports in used how many goals its line covered, so n skips past all of them. A
    // zero ends the loop, which would otherwise never advance.
    for (std::size_t n = 0; n < goals.size(); n += std::size_t(used)) {
        const QString line = lines.ScorerLine(goals, n, used);
        if (used == 0)
            break;
        const QString name = TCons::Wide(goals[n].scorer);
        // The line is taken to begin with the name and one separator, so "Smith 12°, 40°" gives
        // "Smith" and "12°, 40°".
        scorers.emplace_back(name, line.mid(name.size() + 1));
    }
    return scorers;
}

QString TConsMatchSheet::MarkText(int mark) const {
    return window_.MarkText(window_.Data().MarkValue(mark));
}

// Centres the picture vertically on the text line: with a line height of 20, a picture 14 high is
// drawn 3 below y. Nothing is drawn in a measuring pass or for a null picture.
void TConsMatchSheet::DrawPicture(TCanvas& canvas, const QImage& picture, int x, int y, bool draw) {
    if (draw && !picture.isNull())
        canvas.Draw(x, y + (window_.LineHeight() - picture.height()) / 2, picture);
}

void TConsMatchSheet::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = window_;
    const TConsData& data = window.Data();
    // With no game there is nothing to draw.
    if (data.GameCount < 1)
        return;
    // ShownGame is clamped to 1..GameCount, so an out-of-range choice still shows a game.
    const TConsGameReport report(window, std::clamp(window.ShownGame, 1, data.GameCount));
    window.UseBodyFont(canvas);
    window.MeasureFont(canvas);
    const int lineHeight = window.LineHeight();
    const int space = window.SpaceWidth;
    const int margin = window.Margin();
    UseSmallerFont(canvas);
    // Pictures are sized on the smaller font: the height of "A" less two, and at least 2 pixels.
    const int size = std::max(CanvasTextHeight(canvas, QStringLiteral("A")) - 2, 2);
    window.UseBodyFont(canvas);
    // GoalColumn and PlayerLine read pictures_, which is filled here and emptied at the end of
    // Paint.
    pictures_[Ball] = window.EventPicture.isNull()
                          ? QImage()
                          : TCons::TransparentOnCorner(window.EventPicture.scaled(size, size));
    pictures_[YellowCard] = TConsEventLines::MakeCardPicture(TConsData::Yellow, size);
    pictures_[RedCard] = TConsEventLines::MakeCardPicture(TConsData::Red, size);
    pictures_[ArrowOut] = TConsEventLines::MakeArrowPicture(true, size);
    pictures_[ArrowIn] = TConsEventLines::MakeArrowPicture(false, size);
    // PlayerLine sets this during drawing when a player has a mark; at the end it enables the
    // player-marks menu item.
    markSeen_ = false;

    const QString date = report.DateText();
    CanvasTextOut(canvas, x, y, date);
    window.ExtendContent(x + CanvasTextWidth(canvas, date), 0);
    y += 2 * lineHeight;
    const int top = y;
    canvas.SetTextAlignment(TCanvas::AlignRight);
    // The first pass only measures the home column, with x at 0, to learn its width. The second
    // pass draws it right-aligned so it ends at x plus that width, next to the score.
    int measured = top;
    int column = x + GoalColumn(canvas, report.HomeSlot(), true, 0, measured, false);
    int homeEnd = top;
    GoalColumn(canvas, report.HomeSlot(), true, column, homeEnd, true);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    if (report.Played()) {
        column += 2 * space;
        const QString score =
            QStringLiteral("%1 - %2").arg(report.HomeGoals()).arg(report.AwayGoals());
        // The score shares the line of the team names at top.
        CanvasTextOut(canvas, column, top, score);
        column += CanvasTextWidth(canvas, score);
    }
    column += 2 * space;
    int awayEnd = top;
    column += GoalColumn(canvas, report.AwaySlot(), false, column, awayEnd, true);
    // Continues below the taller of the two goal columns.
    y = std::max(homeEnd, awayEnd);
    window.ExtendContent(margin + column, 0);

    if (report.Played()) {
        int left = margin;
        const QString place = report.PlaceText();
        if (!place.isEmpty()) {
            // Place and referee share one line, two lines down, with the referee two spaces after
            // the place; with no place, the referee starts that line.
            y += 2 * lineHeight;
            CanvasTextOut(canvas, left, y, place);
            left += CanvasTextWidth(canvas, place);
            window.ExtendContent(margin + left, y);
        }
        if (const QString referee = report.RefereeText(); !referee.isEmpty()) {
            if (place.isEmpty())
                y += 2 * lineHeight;
            CanvasTextOut(canvas, left + 2 * space, y, referee);
            left += 2 * space + CanvasTextWidth(canvas, referee);
            window.ExtendContent(margin + left, y);
        }
        if (const QString crowd = report.CrowdText(); !crowd.isEmpty()) {
            y += lineHeight;
            CanvasTextOut(canvas, margin, y, crowd);
            window.ExtendContent(margin + CanvasTextWidth(canvas, crowd), y);
        }
        const int lineUpTop = y;
        int bottom = y;
        left = margin;
        bool anyColumn = false;
        // The home column comes first, then the away one. other is passed so that own goals in the
        // opponent's list are found.
        for (const auto& [slot, other] : {std::pair(report.HomeSlot(), report.AwaySlot()),
                                          std::pair(report.AwaySlot(), report.HomeSlot())}) {
            int measuredY = 0;
            // A measuring pass gives the column width. A side without a line-up gives 0 and is
            // skipped without leaving a gap.
            const int width = LineUpColumn(canvas, slot, other, left, measuredY, false);
            if (width <= 0)
                continue;
            anyColumn = true;
            // Each column starts two lines below the last info line, and the columns sit side by
            // side a margin apart.
            y = lineUpTop + 2 * lineHeight;
            LineUpColumn(canvas, slot, other, left, y, true);
            bottom = std::max(bottom, y);
            left += margin + width;
            window.ExtendContent(left, y);
        }
        // Leaves one line below the longest column, or two when neither side has a line-up.
        y = bottom + lineHeight + (anyColumn ? 0 : lineHeight);
    } else {
        // The status is written only once the matchday itself has been played; otherwise only the
        // header shows.
        if (data.Played()) {
            y += lineHeight;
            canvas.SetFontStyle(false, true, false, false);
            const QString status = report.Status();
            CanvasTextOut(canvas, margin, y, status);
            window.ExtendContent(2 * margin + CanvasTextWidth(canvas, status), y);
            // The font style is set back, so later text is drawn normally.
            canvas.SetFontStyle(false, false, false, false);
        }
        y += 2 * lineHeight;
    }
    window.ExtendContent(0, y);
    // The player-marks item is enabled only when a drawn player had a mark; the popup may be
    // absent.
    if (THMIPopupMenu* popup = window.PopupMenu())
        popup->SetEnabled(TCons::PlayerMarksItem, markSeen_);
    pictures_ = {};
}

// Writes the team name, then one smaller-font line per scorer with a ball picture, and returns the
// column width. For the home side (right set), x is the right edge: text ends a margin and two
// blanks left of it, with the ball in between. For the away side, x is the left edge.
int TConsMatchSheet::GoalColumn(TCanvas& canvas, int slot, bool right, int x, int& y, bool draw) {
    TCons& window = window_;
    const QString name = window.TeamName(window.Data().Team(slot));
    if (draw)
        CanvasTextOut(canvas, x, y, name);
    int width = CanvasTextWidth(canvas, name);
    y += window.LineHeight();
    UseSmallerFont(canvas);
    const int blanks = CanvasTextWidth(canvas, QStringLiteral("  "));
    const int margin = window.Margin();
    const int ball = pictures_[Ball].width();
    const auto lines = ScorerLines(slot);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].first + QLatin1Char(' ') + lines[n].second;
        const int lineY = y + int(n) * window.LineHeight();
        if (right) {
            if (draw)
                CanvasTextOut(canvas, x - margin - blanks, lineY, line);
            DrawPicture(canvas, pictures_[Ball], x - margin, lineY, draw);
        } else {
            DrawPicture(canvas, pictures_[Ball], x + margin, lineY, draw);
            if (draw)
                CanvasTextOut(canvas, x + margin + ball + blanks, lineY, line);
        }
        // The width counts the name or the scorer line with its blanks and ball, but not the
        // margin.
        width = std::max(width, CanvasTextWidth(canvas, line) + blanks + ball);
    }
    // Leaves y on the last scorer's line, or back on the name line when the side has no scorer.
    y += (int(lines.size()) - 1) * window.LineHeight();
    // The body font is set back for the caller.
    window.UseBodyFont(canvas);
    return width;
}

// Returns the widest player line and moves y down one line per player; without a line-up it
// returns 0 and leaves y unchanged.
int TConsMatchSheet::LineUpColumn(TCanvas& canvas, int slot, int other, int x, int& y, bool draw) {
    int width = 0;
    for (const Player& player : Column(window_.Data().Team(slot)))
        width = std::max(width, PlayerLine(canvas, player, slot, other, x, y, draw));
    return width;
}

int TConsMatchSheet::PlayerLine(TCanvas& canvas, const Player& player, int slot, int other, int x,
                                int& y, bool draw) {
    TCons& window = window_;
    const int space = window.SpaceWidth;
    int left = x;
    const auto picture = [&](Picture kind) {
        DrawPicture(canvas, pictures_[kind], left, y, draw);
        left += pictures_[kind].width();
    };
    // Players who came on are drawn in blue; the colour is set back to black before returning.
    canvas.SetFontColor(player.CameOn() ? QColor(Qt::blue) : QColor(Qt::black));
    if (player.CameOn()) {
        picture(ArrowIn);
        left += space;
    }
    // Draws one ball per goal, own goals included.
    for (std::size_t n = 0; n < Goals(player, slot, other).size(); ++n) {
        picture(Ball);
        left += space;
    }
    for (const auto& [list, card] : Cards(player, slot)) {
        picture(list == TConsData::Yellow ? YellowCard : RedCard);
        left += space;
    }
    QString name = TCons::Wide(player.name);
    if (player.CameOn())
        name += QLatin1Char(' ') + MinuteText(player.minute, player.added);
    if (draw)
        CanvasTextOut(canvas, left, y, name);
    left += CanvasTextWidth(canvas, name);
    const int team = window.Data().Team(slot);
    const auto& substitutions = window.Data().Substitutions[at(team)];
    // Draws one out-arrow for each substitution that took this player off.
    for (std::size_t n = 1; n < substitutions.size(); ++n)
        if (!substitutions[n].playerIn.empty() && substitutions[n].playerOut == player.name) {
            left += space;
            picture(ArrowOut);
        }
    // markSeen_ changes only in drawing passes, so measuring never enables the menu item. The mark
    // text appears only when ShowPlayerMarks is set, but the item is enabled either way.
    if (window.Data().HasPlayerMark(player.mark)) {
        markSeen_ = markSeen_ || draw;
        if (window.ShowPlayerMarks) {
            const QString mark = QStringLiteral(" (%1)").arg(MarkText(player.mark));
            if (draw)
                CanvasTextOut(canvas, left, y, mark);
            left += CanvasTextWidth(canvas, mark);
        }
    }
    canvas.SetFontColor(Qt::black);
    y += window.LineHeight();
    // The width of the whole line, measured from x.
    return left - x;
}

std::string TConsMatchSheet::Image(Picture picture, const QString& altText) {
    TCons& window = window_;
    // The HTML picture height comes from a setting; values outside 1..100 fall back to 10 pixels.
    const int size = window.Settings().GetNumber(htmlPictureSize);
    const int height = size >= 1 && size <= 100 ? size : 10;
    QImage image;
    switch (picture) {
    case Ball:
        image =
            window.EventPicture.isNull() ? QImage() : window.EventPicture.scaled(height, height);
        break;
    case YellowCard:
    case RedCard:
        image = TConsEventLines::MakeCardPicture(
            picture == YellowCard ? TConsData::Yellow : TConsData::Red, height);
        break;
    default:
        image = TConsEventLines::MakeArrowPicture(picture == ArrowOut, height);
        break;
    }
    // Each kind of picture is saved to a file at most once per WriteHTML, and later calls reuse
    // the name. A null image or an empty returned name gives no tag at all.
    QString& file = htmlFiles_[at(picture)];
    if (file.isEmpty() && !image.isNull())
        file = window.SaveHTMLPicture(image, picture == Ball, htmlBase_, picture);
    if (file.isEmpty())
        return {};
    return window.PictureTag(file, image.width(), image.height(), altText);
}

// Builds one table cell: pictures for coming on, goals and cards, then the name, an out-arrow if
// the player was replaced, the minute he came on and his mark.
std::string TConsMatchSheet::PlayerCell(const Player& player, int slot, int other) {
    TCons& window = window_;
    std::string images;
    if (player.CameOn())
        images += Image(ArrowIn, window.Text(inAltText));
    const auto& goals = window.Data().Goals;
    for (const auto& [index, list] : Goals(player, slot, other)) {
        const TConsGoal& goal = goals[at(list)][at(index)];
        // Goals from the player's own side's list get the goal alt text, and those from the other
        // side's list the own-goal text, each with its minute.
        images +=
            Image(Ball, formatWideText(window.Text(list == slot ? goalAltText : ownGoalAltText),
                                       {MinuteText(goal.minute, goal.added)}));
    }
    for (const auto& [list, card] : Cards(player, slot)) {
        // Cards without a minute get an empty alt text.
        const QString minute = card.minute == 0 ? QString() : MinuteText(card.minute, card.added);
        images +=
            list == TConsData::Yellow
                ? Image(YellowCard, card.minute == 0
                                        ? QString()
                                        : formatWideText(window.Text(yellowAltText), {minute}))
                : Image(RedCard, card.minute == 0
                                     ? QString()
                                     : formatWideText(window.Text(redAltText), {minute}));
    }
    std::string cell = "<td>" + images + "<span " +
                       window.HTMLClass(at(player.CameOn() ? SubstituteClass : StarterClass)) +
                       ">" + (images.empty() ? "" : "&nbsp;") +
                       window.EncodeHTML(TCons::Wide(player.name)) + "&nbsp;</span>";
    // Unlike Paint, the cell gets a single out-arrow however many times the player was taken off.
    if (HasReplacement(window.Data().Team(slot), player.name))
        cell += Image(ArrowOut, window.Text(outAltText));
    if (player.CameOn())
        cell += "<span " + window.HTMLClass(at(SubstituteMinuteClass)) + ">" +
                window.HTMLLine(MinuteText(player.minute, player.added)) + "</span>";
    if (window.Data().HasPlayerMark(player.mark) && window.ShowPlayerMarks)
        cell += "<span " + window.HTMLClass(at(MarkClass)) + "> (" +
                window.EncodeHTML(MarkText(player.mark)) + ")</span>";
    return cell + "</td>";
}

void TConsMatchSheet::WriteHTML(const QString& fileName) {
    TCons& window = window_;
    const TConsData& data = window.Data();
    // Classes are registered before the empty check, so the class list is complete even without a
    // game.
    for (const char* name : htmlClasses)
        window.AddHTMLClass(name);
    if (data.GameCount < 1)
        return;
    // Base name for the picture files that Image saves. htmlFiles_ is emptied so the pictures are
    // saved again for this output.
    htmlBase_ = fileName;
    htmlFiles_ = {};
    const TConsGameReport report(window, std::clamp(window.ShownGame, 1, data.GameCount));
    const auto cls = [&window](int index) { return window.HTMLClass(at(index)); };
    const auto encoded = [&window](const QString& text) { return window.EncodeHTML(text); };
    const std::string separator =
        "<tr><td colspan=\"2\" " + cls(SeparatorClass) + ">&nbsp;</td></tr>";
    std::string html = TFenetreMDI::TableTag() + "<tr><td colspan=\"2\" " + cls(DateClass) + ">" +
                       encoded(report.DateText()) + "</td></tr>" + separator;
    const std::string home = encoded(report.HomeName());
    const std::string away = encoded(report.AwayName());
    // Each side's goals sit on the inner side of its cell, next to the other team.
    if (report.Played())
        html += "<tr><td " + cls(HomeTeamClass) + " nowrap=\"nowrap\">" + home + " " +
                std::to_string(report.HomeGoals()) + "&nbsp;</td><td " + cls(AwayTeamClass) +
                " nowrap=\"nowrap\">&nbsp;" + std::to_string(report.AwayGoals()) + " " + away +
                "</td></tr>";
    else
        html += "<tr><td " + cls(HomeTeamClass) + " nowrap=\"nowrap\">" + home + "&nbsp;</td><td " +
                cls(AwayTeamClass) + " nowrap=\"nowrap\">&nbsp;" + away + "</td></tr>";
    // An unplayed game ends after the team row, with a status row only when the matchday was
    // played. The picture names are dropped as at the normal end.
    if (!report.Played()) {
        if (data.Played())
            html += "<tr><td " + cls(NotPlayedClass) + " nowrap=\"nowrap\">" +
                    encoded(report.Status()) + "</td></tr>";
        window.WriteOutput(html + "</table>");
        htmlFiles_ = {};
        return;
    }
    const auto homeScorers = ScorerLines(report.HomeSlot());
    const auto awayScorers = ScorerLines(report.AwaySlot());
    // The scorers of both sides are paired row by row, and the shorter side gets cells holding
    // only spaces.
    for (std::size_t n = 0; n < std::max(homeScorers.size(), awayScorers.size()); ++n) {
        html += "<tr><td " + cls(HomeScorerClass) + ">&nbsp;";
        if (n < homeScorers.size())
            html += "&nbsp;&nbsp;" + encoded(homeScorers[n].first) + " <span " +
                    cls(HomeMinuteClass) + ">" + window.HTMLLine(homeScorers[n].second) +
                    "</span>&nbsp;" + Image(Ball, window.Text(scorerAltText));
        html += "</td><td " + cls(AwayScorerClass) + ">&nbsp;";
        if (n < awayScorers.size())
            html += Image(Ball, window.Text(scorerAltText)) + "&nbsp;" +
                    encoded(awayScorers[n].first) + " <span " + cls(AwayMinuteClass) + ">" +
                    window.HTMLLine(awayScorers[n].second) + "</span>&nbsp;&nbsp;";
        html += "</td></tr>";
    }
    const bool city = !report.City().isEmpty();
    const bool referee = !report.Referee().isEmpty();
    // The place block and its separators are written only when there is a city, a referee or a
    // crowd. The stadium appears only inside the city or referee row.
    if (city || referee || report.Crowd() != 0) {
        html += separator;
        if (city || referee) {
            html += "<tr><td colspan=\"2\">";
            if (city)
                html += "<span " + cls(CityClass) + ">" + encoded(report.CityText()) + "</span>";
            if (!report.Stadium().isEmpty())
                html +=
                    "<span " + cls(StadiumClass) + "> (" + encoded(report.Stadium()) + ")</span>";
            if (referee)
                html += "<span " + cls(RefereeClass) + ">&nbsp;&nbsp;" +
                        encoded(report.RefereeText()) + "</span>";
            html += "</td></tr>";
        }
        if (report.Crowd() != 0)
            html += "<tr><td colspan=\"2\"><span " + cls(CrowdClass) + ">" +
                    encoded(report.CrowdText()) + "</span></td></tr>";
        html += separator;
    }
    // cells[0] holds the home column and cells[1] the away one; each player cell also gets the
    // opposing slot so that own goals are found.
    std::vector<std::string> cells[2];
    const int sideSlots[2] = {report.HomeSlot(), report.AwaySlot()};
    for (int side = 0; side < 2; ++side)
        for (const Player& player : Column(data.Team(sideSlots[side])))
            cells[side].push_back(PlayerCell(player, sideSlots[side], sideSlots[1 - side]));
    // Each row pairs the nth player of both sides, and a shorter side is padded with empty cells.
    for (std::size_t n = 0; n < std::max(cells[0].size(), cells[1].size()); ++n) {
        html += "<tr>";
        for (const auto& column : cells)
            html += n < column.size() ? column[n] : std::string("<td>&nbsp;</td>");
        html += "</tr>";
    }
    window.WriteOutput(html + "</table>");
    // The saved picture names hold only for this output.
    htmlFiles_ = {};
}
