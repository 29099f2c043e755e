#pragma once

#include "ConsEventLines.h"
#include "ConsView.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

class QColor;

// View 1 of the consultation window: the results of a played matchday in a
// framed table with the scorer and card lines of each game, a totals row and
// the exempt line; the fixtures of a matchday to come under date headings.
class TConsResultsView : public TConsView {
public:
    explicit TConsResultsView(TCons& window);

    void Paint(platform::TCanvas& canvas, int& x, int& y) override;
    void WriteText() override;
    void WriteHTML(const QString& fileName) override;

    // The game at the display position is listed among the results; among
    // the fixtures.
    bool IsResultListed(int position) const;
    bool IsFixtureListed(int position) const;
    // A listed fixture that opens a date group: the first one listed, and
    // one whose day differs from the game at the previous position.
    bool OpensDateGroup(int position) const;
    // "Exempt: ..." with the team without a game and the opponents of
    // withdrawn or excluded teams; empty when there is none. Its games not
    // listed are those of the results, or of the fixtures layout on the page.
    QString ExemptLine(bool fixturesLayout = false) const;
    // The short date of a listed game: the first, and one whose day differs
    // from the game before it; empty otherwise. The page compares with the
    // previous listed game, the exports with the game at the previous
    // position (listed or not) and give a forfeited game no date.
    QString DateText(int position, bool painted) const;

private:
    enum Side { Left, Right };
    // Language texts both layouts and both exports use.
    static constexpr int OverturnedText = 10200;
    static constexpr int ByWithdrawalText = 10201;
    static constexpr int PostponedText = 10206;
    static constexpr int TotalText = 10207;

    void PaintResults(platform::TCanvas& canvas, int& x, int& y);
    void PaintFixtures(platform::TCanvas& canvas, int& x, int& y);
    void PaintExemptLine(platform::TCanvas& canvas, int& y, bool fixturesLayout);
    void SetResultColor(platform::TCanvas& canvas, int ownSlot, int otherSlot) const;
    void UseDetailFont(platform::TCanvas& canvas) const;
    void UseTeamFont(platform::TCanvas& canvas, int team) const;
    void Line(platform::TCanvas& canvas, int x1, int y1, int x2, int y2) const;
    int DrawScorerLines(platform::TCanvas& canvas, int slot, int x, int y, Side side, int& height,
                        bool draw) const;
    int DrawCardLines(platform::TCanvas& canvas, int kind, int slot, int x, int y, Side side,
                      int& height, bool draw) const;
    void DrawCardPictures(platform::TCanvas& canvas, int kind, int x, int y) const;
    // Both sides' detail lines of a listed game below its team line.
    int DrawDetails(platform::TCanvas& canvas, int slot, int x, int y, Side side, bool draw) const;
    int DetailHeight(int slot) const;
    int GameBlockHeight(platform::TCanvas& canvas, int position) const;
    QString StatusText(int slot) const;
    std::vector<int> ListedPositions() const;

    // Text and HTML exports (ConsResultsExport.cpp).
    QString ResultLine(int position, int homeWidth, int awayWidth, int& dateWidth) const;
    // The summary's lines: each sentence on its own line, an empty line
    // between the goals and the results.
    QStringList Summary() const;
    void WriteHTMLGame(int position, const std::vector<int>& detailRows);
    std::string HTMLDetailCell(int slot, std::size_t& goal, int& list, std::size_t& card,
                               Side side);
    QString Percent(int part, int total) const;

    TConsEventLines lines_;
    // The paint's pictures, sized in it.
    QImage eventPicture_;
    QImage cardPictures_[3];
    // The HTML export's pictures beside the page, made at first use.
    QString htmlBase_;
    QString htmlPictures_[4];
    int htmlSize_ = 10;
};
