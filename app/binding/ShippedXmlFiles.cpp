/*
 * Copies the DTD and style-sheet files of the program folder into the two settings folders that
 * lack them, and never overwrites a file already there.
 */
#include "ShippedXmlFiles.h"

#include "PrmSoftwareBase.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int definitionFolder = 10;
constexpr int styleSheetFolder = 11;

// The ranking documents' style sheets end in ".xsl", the league document's in ".xls".
const QStringList definitionPatterns{QStringLiteral("*.dtd")};
const QStringList styleSheetPatterns{QStringLiteral("*.xsl"), QStringLiteral("*.xls")};

void copyMissingFiles(const QString& folder, const QStringList& patterns) {
    const QDir target(folder);
    const QDir shipped(platform::programFolder());
    // An empty name would make QDir the working folder, and the program folder needs no copy onto
    // itself. Both are skipped, as is a folder that does not exist.
    if (folder.isEmpty() || !target.exists() || target == shipped)
        return;
    for (const QString& name : shipped.entryList(patterns, QDir::Files))
        if (!target.exists(name))
            QFile::copy(shipped.filePath(name), target.filePath(name));
}

} // namespace

void ProvideShippedXmlFiles(const TPrmSoftwareBase& settings) {
    copyMissingFiles(settings.GetFolder(definitionFolder), definitionPatterns);
    copyMissingFiles(settings.GetFolder(styleSheetFolder), styleSheetPatterns);
}
