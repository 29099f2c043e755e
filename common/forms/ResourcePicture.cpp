/*
 * Reads bitmaps out of resource libraries that stay loaded only while a call runs. Each picture's
 * top-left pixel colour is keyed out, and every failure gives null pictures rather than an error.
 */
#include "ResourcePicture.h"

#include "Library.h"
#include "ModuleResourceReader.h"
#include "TransparentColour.h"

#include <QImage>

QPixmap loadResourceBitmap(int number) {
    const platform::Library resources(QStringLiteral("brezolres.dll"));
    QPixmap picture;
    if (resources.isLoaded())
        picture.loadFromData(readModuleResource(resources, ("#" + std::to_string(number)).c_str()),
                             "BMP");
    return picture;
}

QPixmap loadTransparentResourceBitmap(int number) {
    const QPixmap picture = loadResourceBitmap(number);
    if (picture.isNull())
        return picture;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    MakeColourTransparent(image, image.pixel(0, 0));
    return QPixmap::fromImage(image);
}

std::vector<QImage> loadTransparentStrip(const QString& library, const char* resource, int count,
                                         int size) {
    // Sized up front, so a failed read still returns count null images.
    std::vector<QImage> pictures(count);
    const platform::Library module(library);
    QImage strip;
    if (!module.isLoaded() || !strip.loadFromData(readModuleResource(module, resource)))
        return pictures;
    // Converted to ARGB32 before keying, as the single picture is.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    MakeColourTransparent(strip, strip.pixel(0, 0));
    for (int i = 0; i < count; ++i)
        pictures[i] = strip.copy(i * size, 0, size, size);
    return pictures;
}
