/*
 * Gives the BMP file to read a blazon from: BMP names pass through unchanged, and GIFs are
 * converted into a new temporary BMP file.
 */
#include "BitmapFileName.h"

#include "BmpStream.h"
#include "GifPicture.h"
#include "ProcessTempFolder.h"
#include "TickCount.h"

#include <QTemporaryFile>

std::optional<QString> bitmapFileName(const QString& pictureFile) {
    // This is a substring test, so "a.bmp.txt" also passes unchanged.
    if (pictureFile.contains(QLatin1String(".BMP"), Qt::CaseInsensitive))
        return pictureFile;
    if (!pictureFile.contains(QLatin1String(".GIF"), Qt::CaseInsensitive))
        return std::nullopt;
    picture::GifPicture gif;
    if (!gif.load(pictureFile, picture::blazonLimit))
        return std::nullopt;
    QTemporaryFile file(platform::processTempFolder() + QStringLiteral("/scr") +
                        QString::number(platform::tickCount()) + QStringLiteral("XXXXXX.bmp"));
    // The file must outlive this object, so deleting it falls to the caller.
    file.setAutoRemove(false);
    if (!file.open())
        return std::nullopt;
    const QString name = file.fileName();
    file.close();
    if (!picture::saveBmpFile(gif.firstFrame(), name)) {
        // Removes the partly written file when saving fails.
        QFile::remove(name);
        return std::nullopt;
    }
    return name;
}
