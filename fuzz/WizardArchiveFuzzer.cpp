// A zip archive of a folder the league management wizard installs from, read
// by the wizard's own archive reader within its install limits. Only league
// files under plain names may come out of it, none larger than one league
// file may be, and none at all from an archive past the limits.
#include "FuzzInput.h"

#include <LeagueArchive.h>

#include <cstdlib>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("leagues.zip"));
    const QDir work(fuzz::emptyFolder(QStringLiteral("work")));
    int error = 0;
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error), zip_discard);
    if (!archive)
        return 0;
    const auto& limits = leaguearchive::installLimits;
    const int count =
        leaguearchive::ExtractLeagueFiles(archive.get(), QStringLiteral(".chp"), work, limits);
    const QFileInfoList written =
        work.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (written.size() > std::max(count, 0))
        std::abort();
    for (const QFileInfo& file : written)
        if (!file.isFile() || !file.fileName().endsWith(QLatin1String(".chp")) ||
            std::uint64_t(file.size()) > limits.entrySize)
            std::abort();
    return 0;
}
