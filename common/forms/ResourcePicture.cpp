#include "ResourcePicture.h"

#include "Library.h"
#include "ModuleResourceReader.h"

QPixmap loadResourceBitmap(int number) {
    const platform::Library resources(QStringLiteral("brezolres.dll"));
    QPixmap picture;
    if (resources.isLoaded())
        picture.loadFromData(readModuleResource(resources, ("#" + std::to_string(number)).c_str()),
                             "BMP");
    return picture;
}
