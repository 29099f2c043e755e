// A league's blazon file read into its slots, pictures and all.
#include "FuzzInput.h"

#include <BlazonProc.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput(data, size, QStringLiteral("fuzz.ecu"));
    TBlazonProc blazons(fuzz::folder() + QStringLiteral("/fuzz.chp"));
    if (blazons.ReadFile()) {
        for (int slot = 1; slot <= blazons.slotCount(); ++slot)
            blazons.GetBlazon(slot);
    }
    return 0;
}
