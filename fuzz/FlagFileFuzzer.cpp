// A flag file loaded by the flag library's processor, picture and all.
#include "FuzzInput.h"

#include <FlagProc.h>
#include <memory>

namespace {

std::unique_ptr<TFlagProc> processor;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    processor =
        std::make_unique<TFlagProc>(QStringLiteral("Brezolant\\Flags"), QStringLiteral("fuzz"),
                                    QStringLiteral("fuzz"), fuzz::folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    processor->LoadFlag(fuzz::writeInput(data, size, QStringLiteral("fuzz.fgc")));
    return 0;
}
