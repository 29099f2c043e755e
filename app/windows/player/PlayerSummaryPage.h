#pragma once

#include "PlayerPage.h"

#include <QString>

#include <vector>

// Page 1 of the player statistics window: who the player is, what he did
// this season (goals, conceded goals, passes, cards), how often he played
// and how his team fared then, his mark, and a few lines on his latest
// games and goals. The same lines are painted, written as text and as HTML;
// each output has its own few rules for which lines it writes.
class TPlayerSummaryPage : public TPlayerPage {
public:
    using TPlayerPage::TPlayerPage;

    enum class Output { Painted, Text, Html };
    // What a line shows beside its label.
    enum Picture {
        NoPicture,
        BallPicture,
        ConcededPicture,
        PassesPicture,
        YellowPicture,
        RedPicture,
        TeamPicture,
        PositionPicture
    };
    struct Line {
        int number = 0; // 1 to 14 in page order; 0 the latest-games lines
        int label = 0;  // language text
        QString value;
        bool none = false; // the value is "None", in italics
        // Line 9: the combined sentence after the number; line 14: the
        // match count, in italics.
        QString extra;
        int count = -1; // the number of a count line
        Picture picture = NoPicture;
    };

    // The fact lines (1 to 14) the output writes, in page order.
    std::vector<Line> Lines(Output output) const;
    // The latest-games lines the output writes (the page and HTML only when
    // their block is due, the text each under its own condition).
    std::vector<Line> LatestLines(Output output) const;
    // The goal-streak sentence, empty when none is due; since tells the
    // "first goal since" form from the run of scoring matchdays.
    QString StreakSentence(bool& since) const;
    // The sentence of results and goals of role 1 (starter) or 2
    // (substitute), or of both roles together (0) for the games line.
    QString RoleSentence(int role) const;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteText() override;
    void WriteHTML() override;

private:
    bool Played() const;
    // Matchdays after a day, up to the last one, whose on minute passes.
    int MatchdaysAfter(int day, bool appearancesOnly) const;
    QString Count(int count, int oneText, int manyText) const;
    void PaintPicture(TCanvas& canvas, const Line& line, int x, int y, int side) const;
    int PaintValue(TCanvas& canvas, const Line& line, int x, int y, int side) const;
};
