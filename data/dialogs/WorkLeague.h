#pragma once

#include "LeagueData.h"

#include <cstdint>
#include <memory>
#include <QString>

class QWidget;

// The private working copy of an editing dialog: a league object of its own
// on the file of an open league, outside the open-league list. The league the
// host holds open is never touched; the file changes only when the copy is
// saved.
class TWorkLeague {
public:
    // Opens, in full, the file of the open league behind the handle; false,
    // and no copy, when the handle is not open or the file does not read.
    bool Open(std::uint32_t handle);
    // Null without a copy.
    data::TLeagueData* league() const { return league_.get(); }

    // Writes the whole league file (a failed save leaves the file whole).
    // On failure the error box names the file and the answer is false.
    bool Save();

private:
    std::unique_ptr<data::TLeagueData> league_;
};
