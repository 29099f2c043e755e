/*
 * Exports the getters and setters of a league's match events, each addressed by handle, day, game,
 * side and index. Macros build each Get/Set pair over the ExportSupport helpers and pass the
 * league member through BREZOL_LEAGUE. Minute getters split the stored minute into minute and
 * added minutes with SplitMinute, while the setters take the stored form unchanged. Every export
 * body runs inside guarded, and a handle that is not open changes nothing in any league.
 */
#include "ExportSupport.h"

#include <StoredMinute.h>

using namespace dataexports;

namespace {

// Both parts come from one SplitMinute call, and each is written only through a non-null pointer.
void splitMinute(std::int16_t stored, std::uint16_t* minute, std::uint16_t* added) {
    const storedminute::MatchMinute time = storedminute::SplitMinute(stored);
    put(minute, time.minute);
    put(added, time.added);
}

// A league that is not open answers minute 0 and leaves the added minutes.
template <auto getter>
void answerMinute(std::uint32_t handle, std::int16_t day, std::int16_t game, std::int16_t side,
                  std::int16_t index, std::uint16_t* minute, std::uint16_t* added) {
    guarded([&] {
        // getter is a BREZOL_LEAGUE lambda, so the league member is called directly with day,
        // game, side and index, and the minute it answers is split.
        if (League* open = league(handle))
            splitMinute(getter(*open, day, game, side, index), minute, added);
        else
            put(minute, 0);
    });
}

} // namespace

// One getter and one setter of an event value; a league that is not open
// answers 0.
#define BREZOL_EVENT_EXPORTS(Name, Value)                                                          \
    BREZOL_EXPORT void Get##Name(std::uint32_t handle, std::int16_t day, std::int16_t game,        \
                                 std::int16_t side, std::int16_t index, Value* value) {            \
        answer<BREZOL_LEAGUE(Get##Name)>(handle, value, day, game, side, index);                   \
    }                                                                                              \
    BREZOL_EXPORT void Set##Name(std::uint32_t handle, std::int16_t day, std::int16_t game,        \
                                 std::int16_t side, std::int16_t index, std::int16_t value) {      \
        apply<BREZOL_LEAGUE(Set##Name)>(handle, day, game, side, index, value);                    \
    }
// Each line yields two exports, such as GetScorerName and SetScorerName. The getter casts the
// league's answer to the Value given: std::int16_t for MarkPlayerMatch and std::uint16_t for the
// rest. Every setter takes a std::int16_t.
BREZOL_EVENT_EXPORTS(ScorerName, std::uint16_t)
BREZOL_EVENT_EXPORTS(ScorerType, std::uint16_t)
BREZOL_EVENT_EXPORTS(CardName, std::uint16_t)
BREZOL_EVENT_EXPORTS(CardType, std::uint16_t)
BREZOL_EVENT_EXPORTS(PasseName, std::uint16_t)
BREZOL_EVENT_EXPORTS(MissedPenaltyName, std::uint16_t)
BREZOL_EVENT_EXPORTS(FullPlayer, std::uint16_t)
BREZOL_EVENT_EXPORTS(MarkPlayerMatch, std::int16_t)
#undef BREZOL_EVENT_EXPORTS

// Minutes are answered as minute and added minutes, and set in their stored form.
#define BREZOL_MINUTE_EXPORTS(Name)                                                                \
    BREZOL_EXPORT void Get##Name(std::uint32_t handle, std::int16_t day, std::int16_t game,        \
                                 std::int16_t side, std::int16_t index, std::uint16_t* minute,     \
                                 std::uint16_t* added) {                                           \
        answerMinute<BREZOL_LEAGUE(Get##Name)>(handle, day, game, side, index, minute, added);     \
    }                                                                                              \
    BREZOL_EXPORT void Set##Name(std::uint32_t handle, std::int16_t day, std::int16_t game,        \
                                 std::int16_t side, std::int16_t index, std::int16_t minute) {     \
        apply<BREZOL_LEAGUE(Set##Name)>(handle, day, game, side, index, minute);                   \
    }
BREZOL_MINUTE_EXPORTS(ScorerMinute)
BREZOL_MINUTE_EXPORTS(CardMinute)
BREZOL_MINUTE_EXPORTS(MissedPenaltyMinute)
#undef BREZOL_MINUTE_EXPORTS

BREZOL_EXPORT void GetSubstitute(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                 std::int16_t side, std::int16_t index, std::uint16_t* playerOn,
                                 std::uint16_t* playerOff, std::uint16_t* minute,
                                 std::uint16_t* added) {
    // on and off start at 0, so a league that is not open answers player 0 for both and minute 0,
    // and leaves the added minutes as the caller had them.
    guarded([&] {
        std::int16_t on = 0;
        std::int16_t off = 0;
        if (League* open = league(handle)) {
            std::int16_t stored = 0;
            // The call fills on, off and the stored minute, which is then split like the other
            // minutes.
            open->GetSubstitute(day, game, side, index, on, off, stored);
            splitMinute(stored, minute, added);
        } else {
            put(minute, 0);
        }
        put(playerOn, on);
        put(playerOff, off);
    });
}
BREZOL_EXPORT void SetSubstitute(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                 std::int16_t side, std::int16_t index, std::int16_t playerOn,
                                 std::int16_t playerOff, std::int16_t minute) {
    // The minute reaches the league in its stored form, as with the other minute setters.
    apply<BREZOL_LEAGUE(SetSubstitute)>(handle, day, game, side, index, playerOn, playerOff,
                                        minute);
}

// Unlike the other events, a league that is not open leaves the player alone.
BREZOL_EXPORT void GetPlayerNoPlay(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                   std::int16_t side, std::int16_t index, std::uint16_t* player) {
    // answerIfOpen also skips a null player pointer, and casts the league's answer to
    // std::uint16_t.
    answerIfOpen<BREZOL_LEAGUE(GetPlayerNoPlay)>(handle, player, day, game, side, index);
}
BREZOL_EXPORT void SetPlayerNoPlay(std::uint32_t handle, std::int16_t day, std::int16_t game,
                                   std::int16_t side, std::int16_t index, std::int16_t player) {
    apply<BREZOL_LEAGUE(SetPlayerNoPlay)>(handle, day, game, side, index, player);
}
