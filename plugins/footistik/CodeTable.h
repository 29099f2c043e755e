#pragma once

#include "IniFile.h"

#include <optional>
#include <QByteArray>
#include <QString>

namespace footistik {

// The country and league codes of "footistik.ini" in the program folder, a
// UTF-8 file as the plug-ins' INI files are.
class TCodeTable {
public:
    TCodeTable();

    bool exists() const;
    const QString& path() const { return path_; }
    // The name of a code as the table holds it: UTF-8, or Windows-1252 in a
    // table an earlier version wrote; the "Default" code's name for an
    // unknown one, else "Inconnu".
    QByteArray CountryName(int code) const;
    QByteArray LeagueName(int code) const;
    // The code of a country, compared with its ASCII letters upper-cased;
    // nothing when the table does not hold it.
    std::optional<int> CountryCode(const QString& name) const;
    // The code of a league; 0 for an unknown first league, 1 for another.
    int LeagueCode(const QString& name, bool firstLeague) const;

private:
    // The table, read as UTF-8, a value of an earlier version's Windows-1252
    // read as such.
    platform::IniFile Table() const;
    QByteArray Name(const QString& section, int code) const;
    QString path_;
};

} // namespace footistik
