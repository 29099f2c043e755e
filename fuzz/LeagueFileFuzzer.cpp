// A league file opened through the data library's exports, as the program
// opens one, and read back through the getters.
#include "FuzzInput.h"

#include <cstdint>
#include <cstdlib>
#include <Library.h>
#include <LibraryResolver.h>

namespace {

using Handle = std::uint32_t;
using Count = void (*)(Handle, std::uint16_t*);
using Text = void (*)(Handle, char*);
using TeamText = void (*)(Handle, std::int16_t, char*);
using GamePair = void (*)(Handle, std::int16_t, std::int16_t, std::uint16_t*, std::uint16_t*);
using Goals = void (*)(Handle, std::int16_t, std::int16_t, std::int16_t*, std::int16_t*);
using PlayerCount = void (*)(Handle, std::int16_t, std::uint16_t*);
using PlayerName = void (*)(Handle, std::int16_t, std::int16_t, char*, std::uint8_t*,
                            std::uint16_t*);

// The library is loaded once and kept for every input, resolved from the program folder.
platform::Library& dataLibrary() {
    static platform::Library library(
        platform::resolveLibraryPath(QStringLiteral("BrezolData.dll"), fuzz::programFolder()));
    return library;
}

// Each call looks the export up by name. A missing export aborts, so it shows as a crash instead
// of a skipped read.
template <typename Function> Function fn(const char* name) {
    const auto function = dataLibrary().function<Function>(name);
    if (!function)
        std::abort();
    return function;
}

// Callers hand the library 256-byte buffers.
struct Buffer {
    char text[256] = {};
};

// The counts come first, then every team, player, day and game is read from 1 up to the counts the
// library reports. Each game is read twice: its pairing, then its goals.
void readLeague(Handle league) {
    Buffer text;
    fn<Text>("GetCountryName")(league, text.text);
    fn<Text>("GetLeagueName")(league, text.text);
    std::uint16_t teams = 0, days = 0, games = 0;
    fn<Count>("GetNumberTeams")(league, &teams);
    fn<Count>("GetNumberDays")(league, &days);
    fn<Count>("GetNumberGames")(league, &games);
    for (std::int16_t team = 1; team <= teams; ++team) {
        fn<TeamText>("GetTeamName")(league, team, text.text);
        fn<TeamText>("GetStadiumName")(league, team, text.text);
        std::uint16_t players = 0;
        fn<PlayerCount>("GetPlayerNumber")(league, team, &players);
        for (std::int16_t player = 1; player <= players; ++player) {
            std::uint8_t position = 0;
            std::uint16_t deleted = 0;
            fn<PlayerName>("GetPlayerName")(league, team, player, text.text, &position, &deleted);
        }
    }
    for (std::int16_t day = 1; day <= days; ++day) {
        for (std::int16_t game = 1; game <= games; ++game) {
            std::uint16_t home = 0, away = 0;
            std::int16_t homeGoals = 0, awayGoals = 0;
            fn<GamePair>("GetCalendarMatch")(league, day, game, &home, &away);
            fn<Goals>("GetFixtures")(league, day, game, &homeGoals, &awayGoals);
        }
    }
}

} // namespace

// Aborts when the library did not load. Start is given the private folder with a trailing slash
// and empty texts otherwise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    if (!dataLibrary().isLoaded())
        std::abort();
    using Start = void (*)(void*, const char*, const char*, const char*, const char*, const char*,
                           const char*, const char*, const char*, const char*, std::uint16_t);
    const QByteArray folder = fuzz::folder().toLocal8Bit() + '/';
    fn<Start>("Start")(nullptr, "Brezolant", folder.constData(), "", "", "", "", "", "", "", 0);
    return 0;
}

// The input is written as a league file and opened. Only ok == 1 leads to reading and to FreeFile,
// which releases the handle; any other value skips both.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray path = fuzz::writeInput(data, size, QStringLiteral("fuzz.chp")).toLocal8Bit();
    Handle league = 0;
    std::uint16_t ok = 0;
    fn<void (*)(const char*, Handle*, std::uint16_t*)>("SetDataFile")(path.constData(), &league,
                                                                      &ok);
    if (ok == 1) {
        readLeague(league);
        fn<void (*)(Handle)>("FreeFile")(league);
    }
    return 0;
}
