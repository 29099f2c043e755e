// An archive from the server unzipped into a folder of its own.
#include "FuzzInput.h"

#include <ZipExtractor.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString archive = fuzz::writeInput(data, size, QStringLiteral("fuzz.zip"));
    const QString target = fuzz::emptyFolder(QStringLiteral("unzipped"));
    const TZipExtractor extractor([](const std::string&, std::uint16_t) {});
    QString name;
    extractor.unzip(target, archive, TZipExtractor::Kind::any, name);
    return 0;
}
