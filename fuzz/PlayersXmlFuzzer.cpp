// A players XML document read into the list of names and positions.
#include "FuzzInput.h"
#include "XmlSetup.h"

#include <LeagueDataPlayersXML.h>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initializeXml(argc, argv);
    return 0;
}

// Players are read only when both the load and ReadPlayers succeed, by index from 1 to the count.
// The same string and position are reused for each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("fuzz.xml"));
    data::TLeagueDataPlayersXML reader(fuzz::language(), [](const QString&) {});
    if (reader.LoadFromFile(path) && reader.ReadPlayers()) {
        std::string name;
        std::uint16_t position = 0;
        for (int i = 1; i <= reader.GetPlayerCount(); ++i)
            reader.GetPlayer(i, name, position);
    }
    return 0;
}
