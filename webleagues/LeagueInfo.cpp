/*
 * Builds, orders, finds and describes league records. CreateLeagueInfo fills a record and derives
 * its caption and base name. SortLeagueInfoList orders a list with CompareLeagueInfo, and the
 * finders return a raw pointer whose record stays owned by the list. The country caption is
 * translated once, at creation, so records made before a language change keep the old caption.
 */
#include "LeagueInfo.h"

#include "CodePage.h"
#include "LeagueIdentity.h"
#include "LeaguesLibrary.h"

#include <algorithm>

std::unique_ptr<TRecordLeagueInfo>
CreateLeagueInfo(std::uint16_t yearBegin, std::uint16_t yearEnd, const std::string& country,
                 const std::string& league, const QDateTime& date, const std::string& authorName,
                 const std::string& pathName, const std::string& fileName, std::int32_t lastDay) {
    auto record = std::make_unique<TRecordLeagueInfo>();
    record->YearBegin = yearBegin;
    record->YearEnd = yearEnd;
    record->Country = country;
    record->CountryCaption = leaguesLibrary().TranslateCountry(country);
    record->League = league;
    record->Date = date;
    record->AuthorName = authorName;
    record->PathName = pathName;
    record->FileName = fileName;
    // Only the last extension is cut: "2005 Liga.lig" gives "2005 Liga", "a.b.c" gives "a.b", and
    // a name without a dot stays whole.
    const auto dot = fileName.rfind('.');
    record->BaseName = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    record->LastDay = lastDay;
    return record;
}

bool CompareLeagueInfo(const TRecordLeagueInfo& a, const TRecordLeagueInfo& b) {
    // Only YearBegin orders seasons, descending, so 2006/2007 comes before 2005/2006; YearEnd
    // plays no part.
    if (a.YearBegin != b.YearBegin)
        return a.YearBegin > b.YearBegin;
    // Captions compare by the locale, descending, so "Spain" comes before "Italy"; leagues then
    // compare byte by byte, also descending.
    const int country = QString::localeAwareCompare(a.CountryCaption, b.CountryCaption);
    if (country != 0)
        return country > 0;
    return a.League > b.League;
}

void SortLeagueInfoList(TLeagueInfoList& list) {
    // A stable sort keeps records that compare equal in the order they were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return CompareLeagueInfo(*a, *b); });
}

TRecordLeagueInfo* FindLeagueInfoExact(const TLeagueInfoList& list, const std::string& name) {
    for (const auto& record : list)
        if (record->BaseName == name)
            return record.get();
    return nullptr;
}

TRecordLeagueInfo* FindLeagueInfoByBaseName(const std::string& name, const TLeagueInfoList& list) {
    for (const auto& record : list) {
        // A base name "Serie A" matches both "Serie A" and "Serie_A"; the first matching record in
        // list order wins.
        std::string underscored = record->BaseName;
        std::replace(underscored.begin(), underscored.end(), ' ', '_');
        if (record->BaseName == name || underscored == name)
            return record.get();
    }
    return nullptr;
}

TRecordLeagueInfo* FindLeagueInfoByNode(const QTreeWidgetItem* node, const TLeagueInfoList& list) {
    for (const auto& record : list)
        if (node && record->Node == node)
            return record.get();
    return nullptr;
}

bool SameLeague(const TRecordLeagueInfo& league, std::uint16_t yearBegin, std::uint16_t yearEnd,
                const std::string& country, const std::string& name) {
    return leaguereplacement::SameLeague(
        {league.Country, league.League, league.YearBegin, league.YearEnd},
        {country, name, yearBegin, yearEnd});
}

bool SameAuthorName(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    const auto blank = a.find(' ');
    // Only `a` is split, at its first blank: "First Last" matches "Last First", "A B C" matches "B
    // C A", and a name without a blank matches only itself.
    return blank != std::string::npos && a.substr(blank + 1) + ' ' + a.substr(0, blank) == b;
}

namespace {

QString describe(const TRecordLeagueInfo& league, const QString& country) {
    return leaguereplacement::DescribeLeague(league.YearBegin, league.YearEnd, country,
                                             platform::fromAnsi(league.League));
}

} // namespace

QString DescribeLeague(const TRecordLeagueInfo& league) {
    return describe(league, platform::fromAnsi(league.Country));
}

QString DescribeLeagueTranslated(const TRecordLeagueInfo& league) {
    return describe(league, league.CountryCaption);
}
