#pragma once

#include <cstdint>
#include <memory>
#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

class QTreeWidgetItem;

// One league and season, from the league files of the data folder (the
// local list) or from the server's league list (the web list). Texts are
// 8-bit, as league files and the server's list hold them.
struct TRecordLeagueInfo {
    std::uint16_t YearBegin = 0;
    std::uint16_t YearEnd = 0;
    std::string Country;
    QString CountryCaption; // the country in the current language
    std::string League;
    QDateTime Date; // last change of the league file, or of the league on the server
    std::string AuthorName;
    std::string PathName;
    std::string FileName;
    std::string BaseName; // FileName without its extension
    std::int32_t LastDay = -1;
    QTreeWidgetItem* Node = nullptr; // the league's node once shown
};

// A list owns its records.
using TLeagueInfoList = std::vector<std::unique_ptr<TRecordLeagueInfo>>;

// A record with its country caption and base name derived.
std::unique_ptr<TRecordLeagueInfo>
CreateLeagueInfo(std::uint16_t yearBegin, std::uint16_t yearEnd, const std::string& country,
                 const std::string& league, const QDateTime& date, const std::string& authorName,
                 const std::string& pathName, const std::string& fileName, std::int32_t lastDay);

// Whether `a` comes before `b`: newest season first, then countries and
// leagues in descending order (the tree reverses them).
bool CompareLeagueInfo(const TRecordLeagueInfo& a, const TRecordLeagueInfo& b);
void SortLeagueInfoList(TLeagueInfoList& list);

TRecordLeagueInfo* FindLeagueInfoExact(const TLeagueInfoList& list, const std::string& name);
// The base name as it stands, or with its blanks written as "_".
TRecordLeagueInfo* FindLeagueInfoByBaseName(const std::string& name, const TLeagueInfoList& list);
TRecordLeagueInfo* FindLeagueInfoByNode(const QTreeWidgetItem* node, const TLeagueInfoList& list);

// "2005/2006 - Country - League", or "2005 - Country - League" for a
// league of one calendar year.
QString DescribeLeague(const TRecordLeagueInfo& league);
// The same with the country in the current language, as the trees show it.
QString DescribeLeagueTranslated(const TRecordLeagueInfo& league);

// Whether `league` is the league `name` of `country` in the seasons
// `yearBegin`/`yearEnd`, whatever its author or date.
bool SameLeague(const TRecordLeagueInfo& league, std::uint16_t yearBegin, std::uint16_t yearEnd,
                const std::string& country, const std::string& name);

// Equal, or equal once `a`'s two parts around its first blank are swapped.
bool SameAuthorName(const std::string& a, const std::string& b);
