/*
 * Reads resources carried by the module this code is compiled into. dladdr on one of its own
 * functions finds the module's file, the module is opened again to read the named resource, and
 * the bytes are decoded as an image or a cursor.
 */
#include "OwnResource.h"

#include "Library.h"
#include "ModuleResourceReader.h"

#include <dlfcn.h>
#include <QPixmap>

namespace plugin {

namespace {

const QString hotSpotX = QStringLiteral("HotSpotX");
const QString hotSpotY = QStringLiteral("HotSpotY");

QString ownModulePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ownModulePath), &info) == 0 || !info.dli_fname)
        return QString();
    return QString::fromLocal8Bit(info.dli_fname);
}

} // namespace

QByteArray ReadOwnResource(const char* name) {
    const QString path = ownModulePath();
    if (!path.startsWith(u'/'))
        return QByteArray();
    // Loading the module again only counts one more reference to it.
    const platform::Library self(path);
    return readModuleResource(self, name);
}

QImage OwnBitmap(const char* name) {
    QImage picture;
    picture.loadFromData(ReadOwnResource(name));
    return picture;
}

QCursor OwnCursor(const char* name, Qt::CursorShape fallback) {
    QImage picture;
    // A cursor image carries its hot spot in the HotSpotX and HotSpotY text keys; a missing key
    // gives 0.
    if (!picture.loadFromData(ReadOwnResource((QByteArray("CURSOR/") + name).constData())))
        return QCursor(fallback);
    return QCursor(QPixmap::fromImage(picture), picture.text(hotSpotX).toInt(),
                   picture.text(hotSpotY).toInt());
}

} // namespace plugin
