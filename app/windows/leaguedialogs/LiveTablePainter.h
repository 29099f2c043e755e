#pragma once

#include <QColor>
#include <QIcon>

#include <functional>

class QPainter;
class TLanguage;
class TLeagueDataExpanded;
class TLiveTable;

// Paints the live table in the language's column order: a team withdrawn
// or excluded leaves its line empty, the favourite team is bold and every
// place has the colour of its zone.
class TLiveTablePainter {
public:
    using Blazon = std::function<QIcon(int team)>;

    // blazon gives null icons when the league has no blazon.
    TLiveTablePainter(TLeagueDataExpanded& league, const TLanguage& language, Blazon blazon);

    // The total width of the columns; they are drawn only when draw is set.
    int PaintColumns(QPainter& painter, const TLiveTable& table, bool draw) const;
    QColor ZoneColour(int place) const;

private:
    TLeagueDataExpanded& league_;
    const TLanguage& language_;
    Blazon blazon_;
};
