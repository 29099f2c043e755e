// A league XML document imported into a new league, as the XML import does.
#include "FuzzInput.h"
#include "XmlSetup.h"

#include <LeagueData.h>
#include <LeagueDataXML.h>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initializeXml(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("fuzz.xml"));
    data::TLeagueDataXML reader(fuzz::language(), [](const QString&) {});
    std::unique_ptr<data::TLeagueData> league;
    QString fileName;
    if (reader.CreateDocument() && reader.LoadFromFile(path))
        reader.ImportLeague(nullptr, league, fileName);
    return 0;
}
