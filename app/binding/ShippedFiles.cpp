#include "ShippedFiles.h"

#include "PrmSoftwareBase.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace {

const QString flagPattern = QStringLiteral("*.fgc");
const QString shippedFlagsFolderName = QStringLiteral("Flags");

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
