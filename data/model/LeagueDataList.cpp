/*
 * Owns every open league object in `leagues_`, and `handles_` maps each issued handle to one of
 * those objects. Creating, opening and adopting a league all go through `add`, which registers the
 * handle and then takes ownership. Opening a file that is already listed returns the existing
 * handle and raises its open count instead of loading it again. `ReleaseLeague` frees the object
 * only once `DecrementOpenCount` reports that the last user has released it. Lookups compare
 * against a name completed with the data folder.
 */
#include "LeagueDataList.h"

#include "DataSettings.h"

#include <algorithm>

namespace data {

TLeagueDataList::TLeagueDataList() = default;
TLeagueDataList::~TLeagueDataList() = default;

TLeagueDataList::Handle TLeagueDataList::add(std::unique_ptr<TLeagueData> league) {
    // The pointer is registered before the move, because after `push_back` the local `league` is
    // empty.
    const Handle handle = handles_.add(league.get());
    leagues_.push_back(std::move(league));
    return handle;
}

bool TLeagueDataList::CreateLeague(const std::string& country, const std::string& league,
                                   std::uint16_t firstYear, std::uint16_t secondYear,
                                   std::int16_t teams, std::int16_t days, QString& fileName,
                                   Handle& handle) {
    auto created = std::make_unique<TLeagueData>(window_);
    // Two leagues created before either is saved must not share a file.
    created->SetFileNameTaken([this](const QString& path) { return IsFileNameTaken(path); });
    // On failure `created` goes out of scope and is freed, and no handle is issued.
    if (!created->CreateFile(country, league, firstYear, secondYear, teams, days, fileName))
        return false;
    const DataSettings& settings = DataSettings::current();
    created->SetWeb(settings.userName(), settings.userEMail());
    handle = add(std::move(created));
    return true;
}

bool TLeagueDataList::OpenLeague(const QString& fileName, Handle& handle) {
    // A handle of 0 means the file is not listed.
    if (const Handle open = FindByFileName(fileName)) {
        handles_.find(open)->IncrementOpenCount();
        handle = open;
        return true;
    }
    auto opened = std::make_unique<TLeagueData>(window_);
    if (!opened->OpenFile(fileName, true))
        return false;
    handle = add(std::move(opened));
    return true;
}

bool TLeagueDataList::ReleaseLeague(Handle handle) {
    TLeagueData* league = handles_.find(handle);
    if (!league)
        return false;
    // The handle is removed before the object is erased, so it can no longer resolve to freed
    // memory; the call answers true even while other users keep the league open.
    if (league->DecrementOpenCount()) {
        handles_.remove(handle);
        std::erase_if(leagues_, [league](const auto& entry) { return entry.get() == league; });
    }
    return true;
}

TLeagueDataList::Handle TLeagueDataList::FindByFileName(const QString& fileName) const {
    // Completing the name lets a relative name and a full name of the same file match.
    const QString completed = DataSettings::current().inDataFolder(fileName);
    for (const auto& league : leagues_) {
        if (league->GetLeagueFileName() == completed)
            return handles_.handleOf(league.get());
    }
    return 0;
}

TLeagueDataList::Handle TLeagueDataList::FindLeague(std::uint16_t firstYear,
                                                    std::uint16_t secondYear,
                                                    const std::string& country,
                                                    const std::string& league) const {
    for (const auto& entry : leagues_) {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        // `GetYear` always answers the first year plus one as the second, so only a `secondYear`
        // equal to `firstYear` + 1 can match.
        entry->GetYear(first, second);
        if (entry->GetCountryName() == country && entry->GetLeagueName() == league &&
            first == firstYear && second == secondYear)
            return handles_.handleOf(entry.get());
    }
    return 0;
}

} // namespace data
