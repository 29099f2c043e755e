#pragma once

#include "ConsData.h"

#include <QImage>
#include <QString>

#include <array>
#include <string>
#include <vector>

class TCons;
class TConsGameReport;
namespace platform {
class TCanvas;
}

// The match sheet of the game the consultation window shows: date, the two
// teams with the score and each side's scorers, place, referee and crowd,
// and the two line-ups side by side with pictures for goals, cards and
// substitutions and, on request, the players' marks.
class TConsMatchSheet {
public:
    explicit TConsMatchSheet(TCons& window) : window_(window) {}

    void Paint(platform::TCanvas& canvas, int& x, int& y);
    // The page body; the pictures go beside the page of that file name.
    void WriteHTML(const QString& fileName);

    // A player of a line-up column: a starter, or a substitute who came on
    // at a minute (0: drawn like a starter).
    struct Player {
        std::string name;
        int number = 0;
        int mark = -1;
        bool substitute = false;
        int minute = 0;
        int added = 0;
        bool CameOn() const { return substitute && minute != 0; }
    };
    // The players of the team's column in order: each starter followed by
    // his chain of replacements (three deep at most).
    std::vector<Player> Column(int team) const;
    // The goal indexes of either side's list that bear the player's name,
    // with the side whose list holds it (the own side, or the other one for
    // an own goal).
    std::vector<std::pair<int, int>> Goals(const Player& player, int slot, int other) const;
    // The first yellows (list 1), then the reds (list 2), of the player in
    // his side's lists.
    std::vector<std::pair<int, TConsCard>> Cards(const Player& player, int slot) const;
    // The scorer lines of a slot: name and "(12°, 56° p.k.)".
    std::vector<std::pair<QString, QString>> ScorerLines(int slot) const;

private:
    enum Picture { Ball = 1, YellowCard, RedCard, ArrowOut, ArrowIn, PictureCount };

    void AddReplacements(int team, const std::string& player, int level,
                         std::vector<Player>& column) const;
    bool HasReplacement(int team, const std::string& player) const;
    QString MarkText(int mark) const;
    // Paint parts.
    int GoalColumn(platform::TCanvas& canvas, int slot, bool right, int x, int& y, bool draw);
    int LineUpColumn(platform::TCanvas& canvas, int slot, int other, int x, int& y, bool draw);
    int PlayerLine(platform::TCanvas& canvas, const Player& player, int slot, int other, int x,
                   int& y, bool draw);
    void DrawPicture(platform::TCanvas& canvas, const QImage& picture, int x, int y, bool draw);
    // HTML parts.
    std::string PlayerCell(const Player& player, int slot, int other);
    std::string Image(Picture picture, const QString& altText);

    TCons& window_;
    std::array<QImage, PictureCount> pictures_;
    bool markSeen_ = false;
    QString htmlBase_;
    std::array<QString, PictureCount> htmlFiles_;
};
