#pragma once

#include "IniFile.h"

#include <cstdint>
#include <QDateTime>
#include <QString>
#include <string>

// The settings of the automatic league update, in the section "UpdateLeague"
// of the system's settings key: how often it runs, when it last ran and the
// followed leagues it downloads. Nothing is cached: every call reads or
// writes the settings file.
class TCfgUpdate {
public:
    enum Frequency { never = 0, eachStart = 1, oncePerDay = 2, oncePerWeek = 3, userAsk = 4 };

    struct League {
        std::uint16_t yearBegin = 0;
        std::uint16_t yearEnd = 0;
        std::string country;
        std::string league;
        std::string authorName;
    };

    explicit TCfgUpdate(const QString& settingsKey);

    // Whether the interval of the frequency has passed since the last access
    // at `now`. "User ask" is due at each start: the caller asks the user.
    bool IsUpdateDue(const QDateTime& now = QDateTime::currentDateTime()) const;
    void StampLastAccess(const QDateTime& now = QDateTime::currentDateTime());
    // Empties the section but for the main program's "Set" = 1.
    void Clear();

    int GetFrequency() const;
    void SetFrequency(int frequency);

    int GetLeagueCount() const;
    League GetLeague(int n) const;
    void AddLeague(const League& league);
    bool FindLeague(const League& league) const;

    // The "LastAccess" text of a moment: year, then month, day, hour,
    // minute and second on two digits each.
    static QString StampText(const QDateTime& moment);
    // The moment of a 14-digit stamp; invalid for any other text.
    static QDateTime DecodeStamp(const QString& text);

private:
    platform::IniFile settings() const;

    QString settingsKey_;
};
