/*
 * Loads pictures from the resource library bound at construction (interface 1, version 2.1 or
 * later) and turns them into Qt icons, bitmaps and cursors. Icons and cursors are looked up by a
 * kind prefix plus their name, bitmaps by '#' plus their number. Each loader checks IsValid first.
 */
#include "Resource.h"

#include "ModuleResourceReader.h"
#include "shell/Application.h"
#include "TransparentColour.h"
#include "utilities/PictureFit.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr const char* libraryName = "brezolres.dll";
constexpr std::uint16_t interfaceNumber = 1;
constexpr std::uint16_t minimumMajor = 2;
constexpr std::uint16_t minimumMinor = 1;

// How the library names its resources apart by kind.
const QByteArray iconPrefix = "ICON/";
const QByteArray cursorPrefix = "CURSOR/";
// The text keys of a cursor picture that give its hot spot.
const QString hotSpotX = QStringLiteral("HotSpotX");
const QString hotSpotY = QStringLiteral("HotSpotY");

} // namespace

CResource::CResource() {
    Bind(libraryName, TraceModule, interfaceNumber, minimumMajor, minimumMinor, true);
}

bool CResource::LoadIcon(const std::string& name, QIcon& icon) const {
    if (!IsValid())
        return false;
    QImage picture;
    picture.loadFromData(readModuleResource(library(), (iconPrefix + name.c_str()).constData()));
    // An icon is drawn on a key colour, its top-left pixel, as a bitmap is.
    if (!picture.isNull() && qAlpha(picture.pixel(0, 0)) == 255)
        MakeColourTransparent(picture, picture.pixel(0, 0));
    icon = picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
    return true;
}

bool CResource::LoadBitmap(int number, QImage& bitmap) const {
    if (!IsValid())
        return false;
    // Bitmap 7, for example, is looked up as "#7".
    const QByteArray name = '#' + QByteArray::number(number);
    // Loaded opaque: no transparency comes with a bitmap.
    QImage picture;
    picture.loadFromData(readModuleResource(library(), name.constData()));
    bitmap = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool CResource::LoadBitmapOnColor(QImage& bitmap, int number, const QColor& colour) const {
    QImage picture;
    if (!LoadBitmap(number, picture))
        return false;
    QImage centred;
    FitGraphicIntoBitmap(picture, centred, true, colour, picture.width(), picture.height());
    // The key colour is the top-left pixel of the picture before fitting. The fitted copy, made
    // transparent on that colour, is then painted over a plain fill of the colour at the picture's
    // size.
    if (!centred.isNull())
        MakeColourTransparent(centred, picture.pixel(0, 0));
    bitmap = QImage(picture.size(), QImage::Format_RGB32);
    bitmap.fill(colour);
    if (!bitmap.isNull()) {
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, centred);
    }
    return true;
}

bool CResource::LoadCursor(const std::string& name, QCursor& cursor) const {
    if (!IsValid())
        return false;
    QImage picture;
    picture.loadFromData(readModuleResource(library(), (cursorPrefix + name.c_str()).constData()));
    if (picture.isNull())
        return false;
    // A missing hot-spot text converts to 0, which puts the hot spot at the top-left corner.
    cursor = QCursor(QPixmap::fromImage(picture), picture.text(hotSpotX).toInt(),
                     picture.text(hotSpotY).toInt());
    return true;
}

void CResource::GetInternalText(std::uint16_t id, std::string& text) const {
    text = CApplication().InternalString(id);
}
