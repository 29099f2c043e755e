// The limits of a league file that a foreign file's league must keep.
#include "Converter.h"

#include <initializer_list>
#include <tuple>

namespace plugin {

bool TConverter::FitsALeagueFile(const QString& path, int teams, int matchdays) {
    constexpr std::uint16_t teamsLimit = 7;
    constexpr std::uint16_t matchdaysLimit = 8;
    constexpr int tooManyTeamsText = 64424;
    constexpr int tooManyMatchdaysText = 64425;
    for (const auto& [count, limit, text] :
         {std::tuple{teams, teamsLimit, tooManyTeamsText},
          std::tuple{matchdays, matchdaysLimit, tooManyMatchdaysText}})
        if (const int most = data_.GetUpperLimit(limit); count > most)
            return Refuse(Text(text, {count, most}, {path}));
    return true;
}

} // namespace plugin
