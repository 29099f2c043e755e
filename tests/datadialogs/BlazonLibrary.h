#pragma once

#include "Library.h"

#include <cstdint>
#include <QString>

namespace datadialogstest {

// BrezolBlazon.so as the program holds it: started for the test's time, and
// the blazon files of leagues read and written through its exports.
class BlazonLibrary {
public:
    BlazonLibrary();
    ~BlazonLibrary();
    bool loaded() const { return loaded_; }

    // The blazon file of a league file of that season, country and name.
    std::uint32_t Open(const QString& leagueFile, int teams, const char* country,
                       const char* league, int firstYear);
    void SetBlazon(std::uint32_t handle, int slot, const QString& picture);
    bool Save(std::uint32_t handle);
    bool HasBlazon(std::uint32_t handle, int slot);
    void Free(std::uint32_t handle);

private:
    platform::Library library_;
    bool loaded_ = false;
};

} // namespace datadialogstest
