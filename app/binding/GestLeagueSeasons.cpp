/*
 * Finds earlier seasons of the current or a given league, formats season labels, and writes a
 * temporary file listing the catalogue's countries. SameLeague decides what counts as the same
 * league, either by exact name or by mapping a candidate's name through equivalence_, and both
 * season searches rely on it. WriteCountryListFile and RemoveCountryListFile share
 * countryListFile_, which names the one list file currently left on disk.
 */
#include "GestLeague.h"

#include "CodePage.h"
#include "ProcessTempFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <map>

namespace {

constexpr char countryListPrefix[] = "flag";

} // namespace

bool TGestLeague::SameLeague(const TChampionnat& candidate, const QString& country,
                             const std::string& league) const {
    if (candidate.country != country)
        return false;
    if (candidate.leagueName == league)
        return true;
    // Only the candidate's name is mapped, using its country as ANSI text and its league; the
    // given league is compared as is.
    return equivalence_ &&
           equivalence_(platform::toAnsi(candidate.country), candidate.leagueName) == league;
}

int TGestLeague::FindPreviousSeason() const {
    const TChampionnat* current = entry(current_);
    if (!current)
        return 0;
    for (int i = 1; i <= GetLeagueCount(); ++i) {
        const TChampionnat& candidate = catalogue_[std::size_t(i - 1)];
        // The previous season starts exactly one year earlier: for a current 2021/2022 this looks
        // for first year 2020, and the first such entry in catalogue order wins.
        if (candidate.firstYear + 1 == current->firstYear &&
            SameLeague(candidate, current->country, current->leagueName))
            return i;
    }
    return 0;
}

bool TGestLeague::FindPreviousSeasons(std::uint16_t year, const QString& country,
                                      const std::string& league, bool& found, int& count,
                                      int* indices) const {
    found = false;
    // (first year, catalogue index), ascending; a pair goes before the first
    // one of the same or a later year.
    std::vector<std::pair<std::uint16_t, int>> kept;
    for (int i = 1; i <= GetLeagueCount(); ++i) {
        const TChampionnat& candidate = catalogue_[std::size_t(i - 1)];
        if (candidate.firstYear >= year || !SameLeague(candidate, country, league))
            continue;
        const auto place = std::find_if(kept.begin(), kept.end(), [&](const auto& pair) {
            return pair.first >= candidate.firstYear;
        });
        kept.insert(place, {candidate.firstYear, i});
        // found reports whether any season directly precedes year, whatever count is.
        if (candidate.firstYear + 1 == year)
            found = true;
    }
    // count is the caller's maximum on entry and the number written on exit. The latest seasons
    // are kept and written oldest first: with first years 2018 to 2021 before 2022 and count 2,
    // indices gets the entries for 2020 and 2021.
    count = std::min(count, static_cast<int>(kept.size()));
    if (indices && !kept.empty())
        for (int n = 0; n < count; ++n)
            indices[n] = kept[kept.size() - std::size_t(count) + std::size_t(n)].second;
    return count > 0;
}

QString TGestLeague::FormatSeason(std::uint16_t firstYear, std::uint16_t lastYear, bool shortForm) {
    if (firstYear == lastYear)
        return QString::number(firstYear);
    // The short form shows the last year's final two digits, padded: 2008/2009 gives 2008/09. A
    // last year ending in 00, such as 1999/2000, keeps its full form.
    const int lastDigits = lastYear % 100;
    if (shortForm && lastDigits != 0)
        return QStringLiteral("%1/%2").arg(firstYear).arg(lastDigits, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1/%2").arg(firstYear).arg(lastYear);
}

void TGestLeague::RemoveCountryListFile() {
    if (!countryListFile_.isEmpty())
        QFile::remove(countryListFile_);
    countryListFile_.clear();
}

void TGestLeague::WriteCountryListFile() {
    RemoveCountryListFile();
    if (catalogue_.empty())
        return;
    QTemporaryFile file(QDir(platform::processTempFolder()).filePath(countryListPrefix));
    // The file must outlive this object; RemoveCountryListFile deletes it before the next one is
    // written.
    file.setAutoRemove(false);
    if (!file.open())
        return;
    countryListFile_ = file.fileName();

    // Keyed by the folded name: the form met first is kept.
    std::map<QString, QString> countries;
    for (const TChampionnat& record : catalogue_)
        countries.emplace(record.country.toLower(), record.country);
    QStringList names;
    for (const auto& [folded, name] : countries)
        names << name;
    // The map orders by raw code units, so the names are sorted again by locale, ignoring case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    });
    for (const QString& name : names)
        file.write(QByteArray::fromStdString(platform::toAnsi(name) + "\r\n"));
}
