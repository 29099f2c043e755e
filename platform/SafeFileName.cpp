#include "SafeFileName.h"

#include <QFile>

namespace platform {
namespace {

const QChar replacement = u'_';
// A longer tail after the last dot is part of the name, not an extension.
constexpr qsizetype longestExtension = 8;

bool isRefused(QChar c) {
    return c.category() == QChar::Other_Control || c == u'/' || c == u'\\';
}

qsizetype bytesOnDisk(const QString& name) {
    return QFile::encodeName(name).size();
}

// Drops the end of the stem until the name fits, never splitting a letter
// written as two UTF-16 units.
QString shortened(const QString& name) {
    if (bytesOnDisk(name) <= maximumFileNameBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool hasExtension = dot > 0 && name.size() - dot <= longestExtension;
    const QString extension = hasExtension ? name.mid(dot) : QString();
    QString stem = hasExtension ? name.left(dot) : name;
    while (!stem.isEmpty() && bytesOnDisk(stem + extension) > maximumFileNameBytes)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem + extension;
}

} // namespace

QString safeFileName(const QString& text) {
    QString name = text;
    for (QChar& c : name) {
        if (isRefused(c))
            c = replacement;
    }
    // A leading dot hides a file; a leading colon names a resource to Qt,
    // which a folder's path joined to it (QDir::filePath) does not prefix.
    if (name.startsWith(u'.') || name.startsWith(u':'))
        name[0] = replacement;
    name = shortened(name);
    return name.isEmpty() ? QString(replacement) : name;
}

bool isSafeFileName(const QString& text) {
    return !text.isEmpty() && safeFileName(text) == text;
}

bool isInstallName(const QString& text) {
    return isSafeFileName(text) || (text.startsWith(u'.') && isSafeFileName(text.mid(1)));
}

} // namespace platform
