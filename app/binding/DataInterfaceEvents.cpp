// The game-event forwarders of the data interface.
#include "DataExports.h"
#include "DataInterface.h"
#include "ExportCall.h"

using namespace exportcall;
using dataexports::slot;

namespace {

using Day = std::int16_t;
using Game = std::int16_t;
using Side = std::int16_t;
using Rank = std::int16_t;

} // namespace

// Each expansion defines one const getter that looks up the slot named by the method's own name
// (GetCardType asks for slot("GetCardType")), so renaming a method also renames the export it
// calls. It forwards league, matchday, game, side and the 1-based or 0-based rank n unchanged, and
// passes 0 as word's second argument.
#define BREZOL_EVENT_FORWARDER(Name)                                                               \
    std::int16_t TDataInterface::Name(LeagueHandle league, Day matchday, Game game, Side side,     \
                                      Rank n) const {                                              \
        return word(Bound(slot(#Name)), 0, league, matchday, game, side, n);                       \
    }
// Nine getters share the one signature; a new event reader with the same five arguments only needs
// another line here.
BREZOL_EVENT_FORWARDER(GetScorerName)
BREZOL_EVENT_FORWARDER(GetScorerType)
BREZOL_EVENT_FORWARDER(GetCardName)
BREZOL_EVENT_FORWARDER(GetCardType)
BREZOL_EVENT_FORWARDER(GetPasseName)
BREZOL_EVENT_FORWARDER(GetMissedPenaltyName)
BREZOL_EVENT_FORWARDER(GetFullPlayer)
BREZOL_EVENT_FORWARDER(GetMarkPlayerMatch)
BREZOL_EVENT_FORWARDER(GetPlayerNoPlay)
#undef BREZOL_EVENT_FORWARDER

// Unbound, the minute is 0 and the added minutes keep what the caller set.
#define BREZOL_MINUTE_FORWARDER(Name)                                                              \
    void TDataInterface::Name(LeagueHandle league, Day matchday, Game game, Side side, Rank n,     \
                              std::int16_t& minute, std::int16_t& added) const {                   \
        minute = 0;                                                                                \
        call(Bound(slot(#Name)), league, matchday, game, side, n, &minute, &added);                \
    }
BREZOL_MINUTE_FORWARDER(GetScorerMinute)
BREZOL_MINUTE_FORWARDER(GetCardMinute)
#undef BREZOL_MINUTE_FORWARDER

void TDataInterface::GetSubstitute(LeagueHandle league, Day matchday, Game game, Side side, Rank n,
                                   std::int16_t& playerOn, std::int16_t& playerOff,
                                   std::int16_t& minute, std::int16_t& added) const {
    // All four outputs start at 0, so when the slot is unbound every answer reads as 0 rather than
    // keeping the caller's values.
    playerOn = playerOff = minute = added = 0;
    call(Bound(slot("GetSubstitute")), league, matchday, game, side, n, &playerOn, &playerOff,
         &minute, &added);
}
