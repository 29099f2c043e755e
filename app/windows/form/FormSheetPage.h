#pragma once

#include "StatFormTypes.h"

#include <QColor>
#include <QString>

#include <array>
#include <vector>

class TFormStatForm;
namespace platform {
class TCanvas;
}

// The page of the form sheets (modes 1 to 3), laid out in two passes: the
// first measures the team blocks so that the columns of every block start
// at the same place, the second draws. One team's sheet is its block: the
// table around it, its last games and its next games. The two-team sheet
// is both teams' blocks (with their home or away table and games), then a
// band with the earlier meetings, the comparison of the two teams' table
// lines and the forecast bars. The day forecast is a title and three bars
// per game with a forecast.
class TFormSheetPage {
public:
    TFormSheetPage(TFormStatForm& window, platform::TCanvas& canvas);
    void Draw(int& x, int& y);

private:
    enum Slot {
        TableSlot,
        VenueTableSlot,
        LastGamesSlot,
        VenueGamesSlot,
        NextGamesSlot,
        SlotCount
    };

    const TStatFormTeam& Entry(int k) const;
    void SetColumnStart(Slot slot);
    void Text(int x, int y, const QString& text) const;
    // Right-aligned in a column ending at right.
    void TextRight(int right, int y, const QString& text) const;
    int Width(const QString& text) const;
    void Bold(bool on) const;
    void Colour(const QColor& colour) const;
    QColor ResultColour(int result) const;

    void DrawTeamBlock(int k);
    int DrawRankTable(const std::vector<TStatFormRankRow>& rows, int ownTeam);
    int DrawLastGames(Slot slot, int k, const std::vector<TStatFormGame>& games);
    int DrawNextGames(int k);
    int DrawPreviousMeetings(int k);
    void DrawMeetingsSummary(const std::vector<TStatFormGame>& meetings, int count, int& right);
    void DrawComparison(int k);
    int DrawComparisonTable(const std::vector<TStatFormRankRow>& homeRows,
                            const std::vector<TStatFormRankRow>& awayRows, int k, bool venue);
    bool DrawForecast(int k, bool draw);
    void DrawForecastBar(const QColor& colour, const QString& label, int labelWidth, double value,
                         double largest, int& right);
    void DrawGameTitle(int k, bool notFirst);
    int DrawTeamName(int team, int x);

    TFormStatForm& w_;
    platform::TCanvas& canvas_;
    bool drawing_ = false;
    int x_ = 0;
    int y_ = 0;
    int L_ = 0; // line height
    int B_ = 0; // blank width
    std::array<int, SlotCount> columns_{};
};
