/*
 * Reads a league list from an 8-bit INI file of bounded size. Each key=value line is kept with the
 * section line above it. Then Country1, Country2 and onward are looked up in the [Leagues] section
 * until one is missing or empty, and each country is paired with its League n value.
 */
#include "LeagueListFile.h"

#include "CodePage.h"
#include "IniFile.h"
#include "RegularFile.h"

namespace {
const QString leaguesSection = QStringLiteral("[Leagues]");
}

// Lines are taken as they stand: nothing is trimmed, a line before any
// section line belongs to none, and only the first "=" splits key and value.
std::optional<std::vector<TLeagueListFile::Pair>> TLeagueListFile::Read(const QString& fileName) {
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(fileName, platform::IniFile::sizeLimit);
    if (!bytes)
        return std::nullopt;
    std::vector<Record> records;
    QString section;
    for (QByteArray line : bytes->split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        // Each line is decoded from the 8-bit code page before any text test.
        const QString text = platform::fromAnsi(line.toStdString());
        if (text.startsWith(QLatin1Char('['))) {
            section = text;
            continue;
        }
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals >= 0)
            records.push_back({section, text.left(equals), text.mid(equals + 1)});
    }
    std::vector<Pair> pairs;
    for (int n = 1;; ++n) {
        // An empty value ends the list just as a missing key does, so Country3= stops the list at
        // two pairs.
        const QString country = FindIniValue(records, QStringLiteral("Country%1").arg(n));
        if (country.isEmpty())
            break;
        pairs.push_back({n, country, FindIniValue(records, QStringLiteral("League%1").arg(n))});
    }
    return pairs;
}

QString TLeagueListFile::FindIniValue(const std::vector<Record>& records, const QString& key) {
    // The first matching record wins when a key appears twice.
    for (const Record& record : records)
        if (record.section == leaguesSection && record.key == key)
            return record.value;
    return {};
}
