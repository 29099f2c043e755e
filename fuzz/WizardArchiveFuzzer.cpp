// A zip archive of a folder the league management wizard installs from, read
// by the wizard's own archive reader within its install limits: listed from
// its directory, then each league file inflated. Only league files under
// plain names may be listed, none declared larger than one league file may
// be, and each may come out no larger than it declared.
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
    std::uint64_t scanned = 0;
    const auto listing =
        leaguearchive::ListLeagueFiles(archive.get(), QStringLiteral(".chp"), limits, scanned);
    if (!listing)
        return 0;
    if (scanned > limits.totalSize)
        std::abort();
    for (const leaguearchive::Entry& entry : listing->leagues) {
        if (entry.size > limits.entrySize || entry.name.contains('/') ||
            !entry.name.endsWith(QLatin1String(".chp")))
            std::abort();
        const QString target = work.filePath(QStringLiteral("league.chp"));
        if (leaguearchive::ExtractLeagueFile(archive.get(), entry, target) ==
                leaguearchive::Extraction::extracted &&
            std::uint64_t(QFileInfo(target).size()) > entry.size)
            std::abort();
        QFile::remove(target);
    }
    // Nothing is left behind, temporaries included.
    if (!work.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
             .isEmpty())
        std::abort();
    return 0;
}
