#pragma once

#include "ConsData.h"

#include <QImage>
#include <QString>

#include <vector>

class TLanguage;

// The scorer and card lines under a game of the results view: one line per
// run of goals of one scorer ("Name (12°, 78° p.k.)") and one per card, as
// the canvas and HTML write them.
class TConsEventLines {
public:
    explicit TConsEventLines(const TLanguage& language) : language_(language) {}

    // The scorer line of the run of goals starting at first; used gets the
    // number of goals in the run (0 beyond the list).
    QString ScorerLine(const std::vector<TConsGoal>& goals, std::size_t first, int& used) const;
    // The HTML form, whose kind texts take in the whole line so far; the page
    // writes its degree signs as the entity.
    QString ScorerLineHTML(const std::vector<TConsGoal>& goals, std::size_t first, int& used) const;
    static QString CardLine(const TConsCard& card);
    static constexpr QChar Degree = QChar(0x00B0);

    static int ScorerLineCount(const std::vector<TConsGoal>& goals);
    // Yellow lines (of distinct players only when asked) plus every red line.
    static int CardLineCount(const std::array<std::vector<TConsCard>, 3>& cards, bool distinct);
    // The card at index is a second card of its player in the list.
    static bool SecondCard(const std::vector<TConsCard>& cards, std::size_t index);

    // A card picture h high and 3/4 h wide, yellow (kind 1) or red, with a
    // shadow on its right and bottom edges.
    static QImage MakeCardPicture(int kind, int height);
    // A substitution arrow h high and 3/4 h wide: green for the player who
    // goes out, orange for the one who comes on.
    static QImage MakeArrowPicture(bool out, int height);
    // "%s (+%d)" when there are added minutes.
    static QString AppendAddedMinutes(const QString& text, int added);

private:
    QString KindText(const QString& text, int kind) const;
    QString ScorerRun(const std::vector<TConsGoal>& goals, std::size_t first, int& used,
                      bool wholeText) const;

    const TLanguage& language_;
};
