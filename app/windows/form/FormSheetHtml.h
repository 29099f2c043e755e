#pragma once

#include "StatFormTypes.h"

#include <QColor>
#include <QString>

#include <map>
#include <string>
#include <vector>

class TFormStatForm;

// The HTML page of the form sheet: the blocks of the page as nested tables
// with the sheet's 94 classes, and the forecast bars as pictures beside the
// page, named after the page, the entry, the bar and its value.
class TFormSheetHtml {
public:
    TFormSheetHtml(TFormStatForm& window, const QString& fileName);
    void Write();

    // The name of a forecast bar's picture, less the picture format's
    // extension: the page's file less its own extension (so that week.htm and
    // week.old.htm keep apart), the entry number, the bar (1 win, 2 draw,
    // 3 loss) and its value.
    static QString BarPictureName(const QString& pageFile, int entry, int bar, int value);

private:
    const TStatFormTeam& Entry(int i) const;
    std::string Cell(int htmlClass, const std::string& content) const;
    std::string Encode(const QString& text) const;
    std::string ImageTag(const QString& file, int width, int height, const QString& alt) const;
    std::string BlazonTag(int team);

    std::string TeamBlock(int i);
    std::string RankTable(const std::vector<TStatFormRankRow>& rows, int ownTeam);
    std::string LastGames(int team, const std::vector<TStatFormGame>& games);
    std::string NextGames(const TStatFormTeam& entry);
    std::string PreviousMeetings(int i);
    std::string Comparison(int i);
    std::string ComparisonTable(const std::vector<TStatFormRankRow>& homeRows,
                                const std::vector<TStatFormRankRow>& awayRows, int i, bool venue);
    std::string Forecast(int i);
    std::string BarRow(int i, int bar, const QColor& colour, double value, double largest);
    std::string GameTitle(int i);

    TFormStatForm& w_;
    QString fileName_;
    int imageSize_ = 10;
    std::map<int, std::string> blazons_; // saved blazon tags by team
};
