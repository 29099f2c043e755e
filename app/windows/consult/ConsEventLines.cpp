/*
 * Builds the text and small pictures for the scorer and card lines shown under a game. A run of
 * one scorer's neighbouring goals becomes one line, with penalty and own-goal texts from the
 * language and added minutes in brackets, and each card becomes its own line. The counting methods
 * give how many such lines a side needs, so a caller can size its space before drawing them with
 * the line builders.
 */
#include "ConsEventLines.h"

#include "binding/Language.h"
#include "Cons.h"
#include "shell/TextFormat.h"

#include <QPainter>

#include <algorithm>
#include <set>

namespace {

constexpr int penaltyText = 10208; // "%s p.k."
constexpr int ownGoalText = 10209; // "%s a.o.t."

} // namespace

// Added minutes follow whatever text is passed; e.g. the text "Name (45°" with added 2 gives "Name
// (45° (+2)", and added 0 returns the text untouched.
QString TConsEventLines::AppendAddedMinutes(const QString& text, int added) {
    return added == 0 ? text : QStringLiteral("%1 (+%2)").arg(text, QString::number(added));
}

// Kinds other than 1 and 2 leave the text as it is; for those two, the language string wraps the
// given text through formatWideText.
QString TConsEventLines::KindText(const QString& text, int kind) const {
    if (kind == 1)
        return formatWideText(language_.GetString(penaltyText), {text});
    if (kind == 2)
        return formatWideText(language_.GetString(ownGoalText), {text});
    return text;
}

// On the canvas a further goal's kind text holds its minute only; in HTML it
// takes in the whole line so far.
QString TConsEventLines::ScorerRun(const std::vector<TConsGoal>& goals, std::size_t first,
                                   int& used, bool wholeText) const {
    used = 0;
    // An index past the list or an entry with an empty scorer ends the goals, so the result is
    // empty and used stays 0.
    if (first >= goals.size() || goals[first].scorer.empty())
        return {};
    const TConsGoal& start = goals[first];
    QString line = QStringLiteral("%1 (%2%3")
                       .arg(TCons::Wide(start.scorer), QString::number(start.minute), Degree);
    line = KindText(AppendAddedMinutes(line, start.added), start.kind);
    used = 1;
    // The run ends at the first goal of another scorer or at the end of the list; e.g. goals A 12,
    // A 78 penalty, B 30 from index 0 give used 2 and a line for A only.
    for (std::size_t n = first + 1; n < goals.size() && goals[n].scorer == start.scorer; ++n) {
        const TConsGoal& goal = goals[n];
        const QString minute = QStringLiteral("%1%2").arg(goal.minute).arg(Degree);
        // The two forms differ only in how far the kind text reaches. On the canvas it wraps just
        // this goal's minute, with the added minutes after it; in HTML it wraps the whole line so
        // far, after the added minutes.
        if (wholeText)
            line = KindText(AppendAddedMinutes(line + QStringLiteral(", ") + minute, goal.added),
                            goal.kind);
        else
            line = AppendAddedMinutes(line + QStringLiteral(", ") + KindText(minute, goal.kind),
                                      goal.added);
        ++used;
    }
    // The bracket opened after the scorer's name closes once, after the last goal of the run.
    return line + QStringLiteral(")");
}

QString TConsEventLines::ScorerLine(const std::vector<TConsGoal>& goals, std::size_t first,
                                    int& used) const {
    return ScorerRun(goals, first, used, false);
}

QString TConsEventLines::ScorerLineHTML(const std::vector<TConsGoal>& goals, std::size_t first,
                                        int& used) const {
    return ScorerRun(goals, first, used, true);
}

QString TConsEventLines::CardLine(const TConsCard& card) {
    const QString name = TCons::Wide(card.player);
    // A card without a minute shows only the player's name.
    if (card.minute == 0)
        return name;
    if (card.added == 0)
        return QStringLiteral("%1 (%2%3)").arg(name, QString::number(card.minute), Degree);
    return QStringLiteral("%1 (%2%3 (+%4))")
        .arg(name, QString::number(card.minute), Degree, QString::number(card.added));
}

int TConsEventLines::ScorerLineCount(const std::vector<TConsGoal>& goals) {
    int lines = 0;
    // Counting stops at the first empty scorer, and each change of scorer starts a new line, the
    // same runs ScorerRun builds.
    for (std::size_t n = 0; n < goals.size() && !goals[n].scorer.empty(); ++n)
        if (n == 0 || goals[n].scorer != goals[n - 1].scorer)
            ++lines;
    return lines;
}

int TConsEventLines::CardLineCount(const std::array<std::vector<TConsCard>, 3>& cards,
                                   bool distinct) {
    // With distinct set, a yellow card counts only when its player's number has not been seen yet,
    // so a player with two yellows gives one line; red cards always count one line each.
    std::set<int> players;
    int lines = 0;
    for (const TConsCard& card : cards[TConsData::Yellow])
        if (!distinct || players.insert(card.number).second)
            ++lines;
    return lines + static_cast<int>(cards[TConsData::Red].size());
}

bool TConsEventLines::SecondCard(const std::vector<TConsCard>& cards, std::size_t index) {
    // Only cards before index are searched, and players are matched by name, so the first card of
    // a player gives false.
    return std::any_of(cards.begin(), cards.begin() + std::ptrdiff_t(index),
                       [&cards, index](const TConsCard& earlier) {
                           return earlier.player == cards[index].player;
                       });
}

QImage TConsEventLines::MakeCardPicture(int kind, int height) {
    // Heights below 2 are raised to 2, and the width is three quarters of the height, also at
    // least 2; e.g. height 16 gives a 12 by 16 picture.
    const int h = std::max(height, 2);
    const int w = std::max(h * 3 / 4, 2);
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Any kind other than Yellow is drawn red.
    const QColor colour = kind == TConsData::Yellow ? QColor(Qt::yellow) : QColor(Qt::red);
    // The colour fills all but the last column and row, where the two black lines then draw the
    // shadow, starting one pixel in from the top and the left.
    painter.fillRect(0, 0, w - 1, h - 1, colour);
    painter.setPen(Qt::black);
    painter.drawLine(w - 1, 1, w - 1, h);
    painter.drawLine(1, h - 1, w, h - 1);
    return picture;
}

QImage TConsEventLines::MakeArrowPicture(bool out, int height) {
    // The arrow needs at least 3 pixels each way; e.g. height 12 gives width 9 and the tip at (7,
    // 6).
    const int h = std::max(height, 3);
    const int w = std::max(h * 3 / 4, 3);
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QColor colour = out ? QColor(102, 255, 0) : QColor(255, 156, 0);
    painter.setPen(colour);
    painter.setBrush(colour);
    // A right-pointing triangle runs from the left edge to its tip at mid-height, leaving the last
    // row and column free for the shadow.
    const QPoint corners[] = {{0, 0}, {0, h - 2}, {w - 2, h / 2}};
    painter.drawPolygon(corners, 3);
    painter.setPen(Qt::black);
    // The black line runs under the triangle's lower edge, from the bottom left up to just below
    // the tip.
    painter.drawLine(1, h - 1, w - 1, h / 2 + 1);
    return picture;
}
