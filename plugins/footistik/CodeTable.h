#pragma once

#include <optional>
#include <QString>

namespace footistik {

// The country and league codes of "footistik.ini" in the program folder.
class TCodeTable {
public:
    TCodeTable();

    bool exists() const;
    const QString& path() const { return path_; }
    // The name of a code; the "Default" code's name for an unknown one, else
    // "Inconnu".
    QString CountryName(int code) const;
    QString LeagueName(int code) const;
    // The code of a country, compared with its ASCII letters upper-cased;
    // nothing when the table does not hold it.
    std::optional<int> CountryCode(const QString& name) const;
    // The code of a league; 0 for an unknown first league, 1 for another.
    int LeagueCode(const QString& name, bool firstLeague) const;

private:
    QString Name(const QString& section, int code) const;
    QString path_;
};

} // namespace footistik
