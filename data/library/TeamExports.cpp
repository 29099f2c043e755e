/*
 * Exported readers and writers for the names and per-team values of an open league, which the host
 * addresses by handle. Most bodies hand the handle, the output or input and the index to the
 * answer, answerText or apply templates, with BREZOL_LEAGUE naming the league member to call.
 * Player names and withdrawals are written out by hand because they carry several outputs and need
 * their own handling when the handle names no open league.
 */
#include "ExportSupport.h"

using namespace dataexports;

namespace {

// The name a deleted player keeps in the file.
constexpr char PlayerDeleted[] = "PLAYERDELETED";

} // namespace

BREZOL_EXPORT void GetTeamName(std::uint32_t handle, std::int16_t team, char* buffer) {
    answerText<BREZOL_LEAGUE(GetTeamName)>(handle, buffer, team);
}
BREZOL_EXPORT void SetTeamName(std::uint32_t handle, std::int16_t team, const char* name) {
    apply<BREZOL_LEAGUE(SetTeamName)>(handle, team, name);
}

BREZOL_EXPORT void GetTeamOrder(std::uint32_t handle, std::uint8_t position, std::uint16_t* team) {
    // The braced uint8_t-to-int16_t conversion compiles because every position from 0 to 255 fits
    // the wider type. The same holds for the team widened in the penalty-point pair.
    answer<BREZOL_LEAGUE(GetTeamOrder)>(handle, team, std::int16_t{position});
}
BREZOL_EXPORT void SetTeamOrder(std::uint32_t handle, std::uint8_t position, std::int16_t team) {
    apply<BREZOL_LEAGUE(SetTeamOrder)>(handle, std::int16_t{position}, team);
}

BREZOL_EXPORT void GetRefereeName(std::uint32_t handle, std::int16_t referee, char* buffer) {
    answerText<BREZOL_LEAGUE(GetRefereeName)>(handle, buffer, referee);
}
BREZOL_EXPORT void SetRefereeName(std::uint32_t handle, std::int16_t referee, const char* name) {
    apply<BREZOL_LEAGUE(SetRefereeName)>(handle, referee, name);
}

BREZOL_EXPORT void GetPlayerNumber(std::uint32_t handle, std::int16_t team, std::uint16_t* count) {
    answer<BREZOL_LEAGUE(GetPlayerNumber)>(handle, count, team);
}

// A league that is not open answers an empty name, not deleted, and leaves
// the position alone.
BREZOL_EXPORT void GetPlayerName(std::uint32_t handle, std::int16_t team, std::int16_t player,
                                 char* buffer, std::uint8_t* position, std::uint16_t* deleted) {
    guarded([&] {
        std::string name;
        if (League* open = league(handle)) {
            // Starts at 0, so the byte written to the host is defined even if GetPlayerName does
            // not set it.
            std::uint8_t stored = 0;
            open->GetPlayerName(team, player, stored, name);
            put(position, stored);
        }
        exportbuffer::copyText(buffer, name);
        // Only an exact match with the marker counts as deleted; a name differing in case or
        // length reads as a player still present.
        put(deleted, name == PlayerDeleted ? 1 : 0);
    });
}
BREZOL_EXPORT void SetPlayerName(std::uint32_t handle, std::int16_t team, std::int16_t player,
                                 const char* name, std::uint8_t position) {
    guarded([&] {
        League* open = league(handle);
        // Nothing changes when the handle names no open league or given() rejects the name, and
        // the position is then ignored as well.
        if (open && given(name))
            open->SetPlayerName(team, player, position, text(name));
    });
}

BREZOL_EXPORT void GetStadiumName(std::uint32_t handle, std::int16_t team, char* buffer) {
    answerText<BREZOL_LEAGUE(GetStadiumName)>(handle, buffer, team);
}
BREZOL_EXPORT void SetStadiumName(std::uint32_t handle, std::int16_t team, const char* name) {
    apply<BREZOL_LEAGUE(SetStadiumName)>(handle, team, name);
}

BREZOL_EXPORT void GetCitieName(std::uint32_t handle, std::int16_t team, char* buffer) {
    answerText<BREZOL_LEAGUE(GetCitieName)>(handle, buffer, team);
}
BREZOL_EXPORT void SetCitieName(std::uint32_t handle, std::int16_t team, const char* name) {
    apply<BREZOL_LEAGUE(SetCitieName)>(handle, team, name);
}

BREZOL_EXPORT void GetWithdrawal(std::uint32_t handle, std::int16_t team, std::int16_t* state,
                                 std::int16_t* byte1, std::int16_t* byte2, std::int16_t* byte3) {
    guarded([&] {
        League* open = league(handle);
        // Unlike GetPlayerName, a league that is not open leaves all four outputs as the host
        // passed them.
        if (!open)
            return;
        // Zeroed first, so any value the league does not write reaches the host as 0.
        std::int16_t values[4] = {};
        open->GetWithdrawal(team, values[0], values[1], values[2], values[3]);
        put(state, values[0]);
        put(byte1, values[1]);
        put(byte2, values[2]);
        put(byte3, values[3]);
    });
}
BREZOL_EXPORT void SetWithdrawal(std::uint32_t handle, std::int16_t team, std::int16_t state,
                                 std::int16_t byte1, std::int16_t byte2, std::int16_t byte3) {
    apply<BREZOL_LEAGUE(SetWithdrawal)>(handle, team, state, byte1, byte2, byte3);
}

BREZOL_EXPORT void GetPenaltyPoint(std::uint32_t handle, std::uint8_t team, std::int16_t* points) {
    answer<BREZOL_LEAGUE(GetPenaltyPoint)>(handle, points, std::int16_t{team});
}
BREZOL_EXPORT void SetPenaltyPoint(std::uint32_t handle, std::uint8_t team, std::int16_t points) {
    apply<BREZOL_LEAGUE(SetPenaltyPoint)>(handle, std::int16_t{team}, points);
}
