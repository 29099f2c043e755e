#include "ShippedFiles.h"

#include "GestLeague.h"
#include "PrmSoftwareBase.h"
#include "ProgramFolder.h"
#include "RegularFile.h"

#include "CodePage.h"
#include "FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString flagPattern = QStringLiteral("*.fgc");
const QString shippedFlagsFolderName = QStringLiteral("Flags");
const QString sampleFolderName = QStringLiteral("sample");
// A sample league file is a few hundred kilobytes.
constexpr qint64 sampleFileLimit = 4 * 1024 * 1024;

constexpr int definitionFolder = 10;
constexpr int styleSheetFolder = 11;

// The ranking documents' style sheets end in ".xsl", the league document's in ".xls".
const QStringList definitionPatterns{QStringLiteral("*.dtd")};
const QStringList styleSheetPatterns{QStringLiteral("*.xsl"), QStringLiteral("*.xls")};

// Copies into the folder `folder` each file of the folder `shipped`
// matching `patterns` that it lacks; nothing when `folder` is not an existing
// folder of its own.
void copyMissingFiles(const QString& shipped, const QString& folder, const QStringList& patterns) {
    const QDir source(shipped);
    const QDir target(folder);
    if (folder.isEmpty() || !target.exists() || target == source)
        return;
    for (const QString& name : source.entryList(patterns, QDir::Files))
        if (!target.exists(name))
            QFile::copy(source.filePath(name), target.filePath(name));
}

// Whether the league file is one of the samples, unchanged.
bool isSampleLeague(const QString& path) {
    const QString sample = platform::programFolder() + QLatin1Char('/') + sampleFolderName +
                           QLatin1Char('/') + QFileInfo(path).fileName();
    const std::optional<QByteArray> shipped = platform::readRegularFile(sample, sampleFileLimit);
    return shipped && platform::readRegularFile(path, shipped->size()) == shipped;
}

bool isCompared(const TPrmSoftwareBase& settings, const QString& country, const QString& league) {
    for (int n = 1; n <= settings.GetLeagueCompareCount(); ++n) {
        QString listedCountry;
        QString listedLeague;
        settings.GetLeagueCompare(n, listedCountry, listedLeague);
        if (listedCountry == country && listedLeague == league)
            return true;
    }
    return false;
}

} // namespace

void ProvideShippedFlags(const QString& flagsFolder) {
    // QDir takes an empty name for the working folder.
    if (flagsFolder.isEmpty() || !QDir(flagsFolder).entryList({flagPattern}, QDir::Files).isEmpty())
        return;
    copyMissingFiles(platform::programFolder() + QLatin1Char('/') + shippedFlagsFolderName,
                     flagsFolder, {flagPattern});
}

void ProvideShippedXmlFiles(const TPrmSoftwareBase& settings) {
    copyMissingFiles(platform::programFolder(), settings.GetFolder(definitionFolder),
                     definitionPatterns);
    copyMissingFiles(platform::programFolder(), settings.GetFolder(styleSheetFolder),
                     styleSheetPatterns);
}

void CompareSampleLeagues(TPrmSoftwareBase& settings, const TGestLeague& catalogue) {
    for (int entry = 1; entry <= catalogue.GetLeagueCount(); ++entry) {
        if (!isSampleLeague(platform::fromFileName(catalogue.GetEntryPath(entry))))
            continue;
        QString country;
        std::string league;
        catalogue.GetEntryCountry(entry, false, country);
        catalogue.GetEntryLeagueName(entry, league);
        if (!isCompared(settings, country, platform::fromAnsi(league)))
            settings.AddLeagueCompare(country, platform::fromAnsi(league));
    }
}
