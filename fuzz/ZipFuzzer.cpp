// An archive from the server unzipped into a folder of its own.
#include "FuzzInput.h"

#include <QDir>
#include <ZipExtractor.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString archive = fuzz::writeInput(data, size, QStringLiteral("fuzz.zip"));
    QDir target(fuzz::folder() + QStringLiteral("/unzipped"));
    target.removeRecursively();
    target.mkpath(QStringLiteral("."));
    const TZipExtractor extractor([](const std::string&, std::uint16_t) {});
    QString name;
    extractor.unzip(target.path(), archive, TZipExtractor::Kind::any, name);
    return 0;
}
