#include "ShippedFlags.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace {

const QString flagPattern = QStringLiteral("*.fgc");
const QString shippedFolderName = QStringLiteral("Flags");

} // namespace

void ProvideShippedFlags(const QString& flagsFolder) {
    const QDir target(flagsFolder);
    const QDir shipped(platform::programFolder() + QLatin1Char('/') + shippedFolderName);
    if (flagsFolder.isEmpty() || !target.exists() || target == shipped ||
        !target.entryList({flagPattern}, QDir::Files).isEmpty())
        return;
    for (const QString& name : shipped.entryList({flagPattern}, QDir::Files))
        QFile::copy(shipped.filePath(name), target.filePath(name));
}
