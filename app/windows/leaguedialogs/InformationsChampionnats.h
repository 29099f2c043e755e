#pragma once

#include <QDialog>

#include <cstdint>

class QGridLayout;
class QLabel;
class TLanguage;
class TLeagueDataExpanded;

// "About this league": the open league's identity and rules on one
// read-only page (name, country, season, teams and matchdays, the points
// of each result at home and away, its division and the sizes of its
// zones). Closed with the window's close box; it changes nothing.
class TInformationsChampionnats : public QDialog {
public:
    TInformationsChampionnats(QWidget* parent, const TLanguage& language,
                              TLeagueDataExpanded& league);

    // "2004/05", "2009/10", "1999/2000", a one-year season "2005/05".
    static QString SeasonText(int firstYear, int lastYear);

private:
    void FormCreate();
    void FillPoints(QGridLayout& grid, int row);
    void FillZones(QGridLayout& grid, int row);
    QLabel* Caption(const char* name, std::int32_t text);
    QLabel* Value(const char* name, const QString& value);

    const TLanguage& language_;
    TLeagueDataExpanded& league_;
};
