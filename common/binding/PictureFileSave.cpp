/*
 * Has the picture library write into a temporary file in this process's folder, then puts that
 * file's bytes in place at the destination atomically. The QImage overload first writes the
 * picture as a BMP there and passes it on as a single frame.
 */
#include "PictureFileSave.h"

#include "GestPict.h"

#include "AtomicFile.h"
#include "FileName.h"
#include "ProcessTempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

bool SavePictureFile(const TGestPict& pictures, const QString& source, std::uint16_t frameCount,
                     const QString& destination, const std::string& options) {
    // The library chooses the format by the extension, which the temporary keeps.
    const QString converted = platform::processTempFileName(QFileInfo(destination).suffix());
    // toFileName gives the names as the file system's bytes, which the library takes.
    const bool converts = pictures.Save(platform::toFileName(source), frameCount,
                                        platform::toFileName(converted), options);
    QFile picture(converted);
    // Nothing is read or written when the library reports failure, so the destination is left as
    // it was.
    const bool saved = converts && picture.open(QIODevice::ReadOnly) &&
                       platform::saveFileAtomically(destination, picture.readAll());
    // Removed whether or not the save succeeded.
    picture.remove();
    return saved;
}

bool SavePictureFile(const TGestPict& pictures, const QImage& picture, const QString& destination,
                     const std::string& options) {
    const QString bitmap = platform::processTempFileName(QStringLiteral("bmp"));
    const bool saved =
        picture.save(bitmap, "BMP") && SavePictureFile(pictures, bitmap, 1, destination, options);
    // The inner save has already read the bitmap, so it can go either way.
    QFile::remove(bitmap);
    return saved;
}
