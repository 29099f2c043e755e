#pragma once

#include "LeagueData.h"

#include <HandleTable.h>
#include <memory>

namespace data {

// The open leagues of the library. One league object is shared by every
// caller that opens the same file; it is freed when its last user releases
// it. Callers hold 32-bit handles, never addresses: a handle is valid exactly
// while its league is in the list, and is never reused.
class TLeagueDataList {
public:
    using Handle = platform::HandleTable<TLeagueData>::Handle;

    TLeagueDataList();
    ~TLeagueDataList();
    TLeagueDataList(const TLeagueDataList&) = delete;
    TLeagueDataList& operator=(const TLeagueDataList&) = delete;

    void SetWndHandle(QObject* window) { window_ = window; }
    QObject* GetWndHandle() const { return window_; }
    std::uint32_t GetUpperLimit(int entry) const { return limits_.GetLimit(entry); }

    // Creates a league with its file name (answered through fileName) and the
    // user as author; the file exists once the league is saved.
    bool CreateLeague(const std::string& country, const std::string& league,
                      std::uint16_t firstYear, std::uint16_t secondYear, std::int16_t teams,
                      std::int16_t days, QString& fileName, Handle& handle);
    bool OpenLeague(const QString& fileName, Handle& handle);
    // Takes a league made elsewhere (an XML import) into the list.
    Handle AddLeague(std::unique_ptr<TLeagueData> league) { return add(std::move(league)); }
    bool ReleaseLeague(Handle handle);
    TLeagueData* ValidateHandle(Handle handle) const { return handles_.find(handle); }
    Handle FindByFileName(const QString& fileName) const;
    // Whether a league of the list already has the file, saved or not: a
    // new league must take another name.
    bool IsFileNameTaken(const QString& fileName) const { return FindByFileName(fileName) != 0; }
    Handle FindLeague(std::uint16_t firstYear, std::uint16_t secondYear, const std::string& country,
                      const std::string& league) const;

    void SetDefaultAuthorEMail(const std::string& eMail) { defaultAuthorEMail_ = eMail; }
    const std::string& DefaultAuthorEMail() const { return defaultAuthorEMail_; }

private:
    Handle add(std::unique_ptr<TLeagueData> league);

    std::vector<std::unique_ptr<TLeagueData>> leagues_;
    platform::HandleTable<TLeagueData> handles_;
    // Never opened: answers the limits table.
    TLeagueData limits_;
    QPointer<QObject> window_;
    std::string defaultAuthorEMail_;
};

} // namespace data
