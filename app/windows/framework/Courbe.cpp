/*
 * Builds a curve with the settings' curve and grid colours, converted from their 0x00BBGGRR form.
 * It loads a background picture from a file and keeps its own copies of the two extreme-point
 * pictures.
 */
#include "Courbe.h"

#include "binding/PrmSoftwareBase.h"
#include "ColorRef.h"
#include "PictureFile.h"

namespace {
// Settings colours: group 3 item 1 "Courbe 1", group 6 item 1 "Fond grisé".
constexpr int CurveColorGroup = 3;
constexpr int GridColorGroup = 6;
} // namespace

TCourbe::TCourbe(const TPrmSoftwareBase& settings)
    : color_(ColorRefToQColor(settings.GetColor(CurveColorGroup, 1))),
      gridColor_(ColorRefToQColor(settings.GetColor(GridColorGroup, 1))) {}

void TCourbe::LoadBackgroundImage(const QString& fileName) {
    // Loading a picture turns the gradient off, so bars use the picture. A failed load stores a
    // null image, which DrawBars treats as having no texture.
    gradient_ = false;
    background_ =
        picture::loadPictureFile(fileName, picture::windowPictureLimit).value_or(QImage());
}

void TCourbe::SetBarBitmap(bool forMaximum, const QImage& picture) {
    (forMaximum ? maxPicture_ : minPicture_) = picture.copy();
}
