/*
 * Classifies a chosen picture file from its status alone and builds the text of its refusal.
 */
#include "PictureFileLimit.h"

#include "RegularFile.h"

#include <QDir>

namespace picture {

PictureFileRefusal pictureFileRefusal(const QString& path) {
    const std::optional<qint64> size = platform::regularFileSize(path);
    if (!size)
        return PictureFileRefusal::NotRegular;
    return *size > pictureFileLimit ? PictureFileRefusal::TooLarge : PictureFileRefusal::None;
}

QString pictureFileRefusalMessage(PictureFileRefusal refusal, const QString& path,
                                  QString notRegularText, QString tooLargeText) {
    // None takes notRegularText too. For example, "%d" becomes 25, since 16 Mi × 3 / 2 + 1 Mi
    // bytes is 25 × 1024 × 1024, and "%s" becomes the path with native separators.
    QString& text = refusal == PictureFileRefusal::TooLarge ? tooLargeText : notRegularText;
    return text.replace(QLatin1String("%d"), QString::number(pictureFileLimitMegabytes))
        .replace(QLatin1String("%s"), QDir::toNativeSeparators(path));
}

} // namespace picture
