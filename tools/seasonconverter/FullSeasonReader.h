#pragma once

#include "FullSeason.h"

#include <optional>
#include <QString>

// Reads a season with every game's events ("= Country | League 2025/26",
// "Regular Season - N" headings; per game a line with date, venue, city and
// attendance, the score line, the goals in brackets (home; away), the two
// line-ups with their cards, and "Refs:"). UTF-8, CRLF or LF lines.
class TFullSeasonReader {
public:
    std::optional<TFullSeason> Read(const QString& path);
    const QString& ErrorText() const { return error_; }

private:
    bool ReadLine(const QString& line);
    bool ReadGoals(QString text);
    bool ReadCards(TCardKind kind, const QString& list);
    bool FinishLineUps();
    bool Failed(const QString& text);
    TGameEvents* CurrentGame();

    TFullSeason season_;
    int matchday_ = 0;
    QDate date_;
    TGameEvents venue_;      // the venue line of the game to come
    QString goals_;          // a goal list still open
    int lineUpSide_ = -1;    // the side whose line-up is being read
    QString lineUpTexts_[2]; // the line-ups of the current game as read so far
    QString error_;
};
