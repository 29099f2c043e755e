/*
 * Reads and writes settings straight in the settings file at each call, without using the values
 * loaded in memory: the last league of each data type, save-as parameters, favourite teams and the
 * league comparison list. The comparison list is made of numbered pairs, CountryN and LeagueN from
 * 1, counted up to the first missing half. An "Exist" flag marks the list as written, and the
 * defaults go in only while that flag is 0. Setters return the result of the write.
 */
#include "PrmSoftwareBase.h"

#include "LeagueCompareWritten.h"

namespace {

const QString leagueKey = QStringLiteral("League");
const QString countryKey = QStringLiteral("Country");
const QString fileKey = QStringLiteral("File");
const QString compareSection = QStringLiteral("LeagueCompare");
const QString compareExists = QStringLiteral("Exist");
// The value GetSaveAsParam gives for a parameter the key does not hold.
constexpr int defaultSaveAsParam = 1;

// Data type 2 gives the section "Sport2", which holds League, Country, File, YearBegin and
// YearEnd.
QString dataTypeSection(int dataType) {
    return QStringLiteral("Sport%1").arg(dataType);
}
QString yearKey(bool first) {
    return first ? QStringLiteral("YearBegin") : QStringLiteral("YearEnd");
}
// Kind 2 and number 3 give key "Param3" of section "SaveAs2".
QString saveAsSection(int kind) {
    return QStringLiteral("SaveAs%1").arg(kind);
}
QString saveAsKey(int number) {
    return QStringLiteral("Param%1").arg(number);
}
QString compareCountryKey(int n) {
    return QStringLiteral("Country%1").arg(n);
}
QString compareLeagueKey(int n) {
    return QStringLiteral("League%1").arg(n);
}

struct LeaguePair {
    const char* country;
    const char* league;
};
// Written as pairs 1 to 5, in this order, by WriteDefaultLeagueCompare.
const LeaguePair defaultComparison[] = {
    {"Allemagne", "Bundesliga 1"}, {"Angleterre", "First League"}, {"Espagne", "La Liga"},
    {"France", "1ère division"},   {"Italie", "Série A"},
};

} // namespace

// Each list operation sees the key as it is on disk at that moment.
platform::IniFile TPrmSoftwareBase::OpenListKey() const {
    // Opened by the file's path, so it works whether or not key_ is open, and always as UTF-8.
    return platform::IniFile(SettingsFile(), platform::IniFile::Encoding::Utf8);
}

QString TPrmSoftwareBase::GetLastLeagueName(int dataType) const {
    return OpenListKey().readString(dataTypeSection(dataType), leagueKey);
}

QString TPrmSoftwareBase::GetLastLeagueCountry(int dataType) const {
    return OpenListKey().readString(dataTypeSection(dataType), countryKey);
}

QString TPrmSoftwareBase::GetLastLeagueFile(int dataType) const {
    return OpenListKey().readFileName(dataTypeSection(dataType), fileKey);
}

// 0 when the year is not stored.
int TPrmSoftwareBase::GetLastLeagueYear(int dataType, bool first) const {
    return OpenListKey().readInteger(dataTypeSection(dataType), yearKey(first), 0);
}

bool TPrmSoftwareBase::SetLastLeagueName(int dataType, const QString& name) {
    return OpenListKey().writeString(dataTypeSection(dataType), leagueKey, name);
}

bool TPrmSoftwareBase::SetLastLeagueCountry(int dataType, const QString& country) {
    return OpenListKey().writeString(dataTypeSection(dataType), countryKey, country);
}

bool TPrmSoftwareBase::SetLastLeagueFile(int dataType, const QString& file) {
    return OpenListKey().writeFileName(dataTypeSection(dataType), fileKey, file);
}

bool TPrmSoftwareBase::SetLastLeagueYear(int dataType, bool first, int year) {
    return OpenListKey().writeInteger(dataTypeSection(dataType), yearKey(first), year);
}

int TPrmSoftwareBase::GetSaveAsParam(int kind, int number) const {
    return OpenListKey().readInteger(saveAsSection(kind), saveAsKey(number), defaultSaveAsParam);
}

bool TPrmSoftwareBase::SetSaveAsParam(int kind, int number, int value) {
    return OpenListKey().writeInteger(saveAsSection(kind), saveAsKey(number), value);
}

// True once WriteDefaultLeagueCompare or ClearLeagueCompare has set Exist; AddLeagueCompare does
// not set it.
bool LeagueCompareWritten(const QString& settingsKey) {
    return platform::IniFile::settingsKey(settingsKey)
               .readInteger(compareSection, compareExists, 0) != 0;
}

// Example: Country1/League1, Country2/League2 and Country3 alone give 2; pairs after a gap are not
// counted.
int TPrmSoftwareBase::GetLeagueCompareCount() const {
    const platform::IniFile key = OpenListKey();
    int count = 0;
    while (!key.readString(compareSection, compareCountryKey(count + 1)).isEmpty() &&
           !key.readString(compareSection, compareLeagueKey(count + 1)).isEmpty())
        ++count;
    return count;
}

// n counts from 1; the answer is false when either half is missing, and both out-parameters still
// get what was read.
bool TPrmSoftwareBase::GetLeagueCompare(int n, QString& country, QString& league) const {
    const platform::IniFile key = OpenListKey();
    country = key.readString(compareSection, compareCountryKey(n));
    league = key.readString(compareSection, compareLeagueKey(n));
    return !country.isEmpty() && !league.isEmpty();
}

// Writes nothing and answers true once Exist is set, so a list the user cleared is not filled
// again. On a failed write the reason goes to error_, which SettingsError reports.
bool TPrmSoftwareBase::WriteDefaultLeagueCompare() {
    platform::IniFile key = OpenListKey();
    if (key.readInteger(compareSection, compareExists, 0) != 0)
        return true;
    key.beginUpdate();
    int n = 0;
    for (const LeaguePair& pair : defaultComparison) {
        ++n;
        key.writeString(compareSection, compareCountryKey(n), QString::fromUtf8(pair.country));
        key.writeString(compareSection, compareLeagueKey(n), QString::fromUtf8(pair.league));
    }
    key.writeInteger(compareSection, compareExists, 1);
    if (key.endUpdate())
        return true;
    error_ = key.errorString();
    return false;
}

// Erasing the section and setting Exist = 1 in one update leaves an empty list that
// WriteDefaultLeagueCompare will not refill.
bool TPrmSoftwareBase::ClearLeagueCompare() {
    platform::IniFile key = OpenListKey();
    key.beginUpdate();
    key.eraseSection(compareSection);
    key.writeInteger(compareSection, compareExists, 1);
    return key.endUpdate();
}

// Empty text answers true and writes nothing. The count is read through a key of its own before
// this one opens. The pair goes at count + 1, so with a gap at 3 it takes number 3, and both keys
// of a half pair there are replaced.
bool TPrmSoftwareBase::AddLeagueCompare(const QString& country, const QString& league) {
    if (country.isEmpty() || league.isEmpty())
        return true;
    const int n = GetLeagueCompareCount() + 1;
    platform::IniFile key = OpenListKey();
    key.beginUpdate();
    key.writeString(compareSection, compareCountryKey(n), country);
    key.writeString(compareSection, compareLeagueKey(n), league);
    return key.endUpdate();
}

int TPrmSoftwareBase::GetFavoriteTeam(int firstYear, int lastYear, const QString& country,
                                      const QString& league, int defaultTeam) const {
    // Years 2020 and 2021 with "France" and "Ligue" give the key "2020-2021-France-Ligue"; the
    // two-argument arg fills %3 and %4.
    const QString name =
        QStringLiteral("%1-%2-%3-%4").arg(firstYear).arg(lastYear).arg(country, league);
    // Returns defaultTeam when the FavoriteTeams section holds no such key.
    return OpenListKey().readInteger(QStringLiteral("FavoriteTeams"), name, defaultTeam);
}
