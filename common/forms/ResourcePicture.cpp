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
