#include "DeepFolder.h"

#include <algorithm>
#include <QDir>
#include <stdexcept>

namespace testsupport {

namespace {

// The longest name taken by a folder of the nest: far from the limit of one,
// that the nest also has folders of many letters.
constexpr int longestLevel = 200;
// The bytes the folder under a base past the path asked for takes, its slash
// included.
constexpr int baseOnlyLevel = 60;

} // namespace

QString greekName(int bytes) {
    const QString letters(bytes / 2, QChar(0x03B1));
    return bytes % 2 ? QStringLiteral("a") + letters : letters;
}

QString makeDeepFolder(const QString& base, int bytes) {
    QString path = QDir::cleanPath(base);
    int left = bytes - int(path.toUtf8().size());
    // A base as long already (a long temporary folder) takes one folder.
    if (left < 2)
        left = baseOnlyLevel;
    while (left > 0) {
        // Each level takes its slash; the last one the rest, never a name of
        // a single byte left over for a next level.
        int level = std::min(left, longestLevel + 1);
        if (left - level == 1)
            --level;
        path += QLatin1Char('/') + greekName(level - 1);
        left -= level;
    }
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make " + path.toStdString());
    return path;
}

} // namespace testsupport
