// The server's web league list, read as the web leagues library reads it.
#include "FuzzInput.h"

#include "WebLeagueList.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("leagues.txt"));
    TLeagueInfoList list;
    QDateTime generated;
    ReadWebLeagueList(nullptr, list, path, generated);
    return 0;
}
