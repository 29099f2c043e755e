#include "PrmSoftwareBase.h"

#include "SettingsIndex.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QString placementSection = QStringLiteral("Configuration");
const QString placementKeys[TPrmSoftwareBase::PlacementCount] = {
    QStringLiteral("Abscisses de la fenêtre"),
    QStringLiteral("Ordonnées de la fenêtre"),
    QStringLiteral("Largeur de la fenêtre"),
    QStringLiteral("Hauteur de la fenêtre"),
    QStringLiteral("Maximized"),
    QStringLiteral("Minimized"),
    QStringLiteral("Toolbar"),
};
enum Placement { Left, Top, Width, Height, Maximized, Minimized, Toolbar };

// The work area of the primary display; empty without a screen, which a
// program without a graphical application object never has.
QRect desktopWorkArea() {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->availableGeometry() : QRect();
}

// A position outside [low, high] becomes low.
int fitPosition(int value, int low, int high) {
    return value < low || value > high ? low : value;
}

// A size of 0 or less, or beyond the position plus the area's size, becomes
// the area's size less the position.
int fitSize(int value, int position, int areaSize) {
    return value <= 0 || value > position + areaSize ? areaSize - position : value;
}

} // namespace

void TPrmSoftwareBase::ReadWindowPlacement() {
    ReadWindowPlacement(desktopWorkArea());
}

void TPrmSoftwareBase::ReadWindowPlacement(const QRect& workArea) {
    if (!IsKeyOpen())
        return;
    // Right and bottom lie just outside the area, as the platform reports them.
    const int left = workArea.x();
    const int top = workArea.y();
    const int right = left + workArea.width();
    const int bottom = top + workArea.height();
    const auto read = [this](Placement index, int defaultValue) {
        return ReadInteger(placementSection, placementKeys[index], defaultValue);
    };
    placement_[Left] = fitPosition(read(Left, left), left, right);
    placement_[Top] = fitPosition(read(Top, top), top, bottom);
    placement_[Width] = fitSize(read(Width, right - left), placement_[Left], right - left);
    placement_[Height] = fitSize(read(Height, bottom - top), placement_[Top], bottom - top);
    // A first start, with nothing saved, fills the work area.
    placement_[Maximized] = read(Maximized, 1);
    placement_[Minimized] = read(Minimized, 0);
    placement_[Toolbar] = read(Toolbar, 1);
}

bool TPrmSoftwareBase::SaveWindowPlacement() {
    // The main window saves its placement on its own when it closes.
    const bool opened = !IsKeyOpen();
    OpenKey();
    for (int index = 0; index < PlacementCount; ++index)
        WriteInteger(placementSection, placementKeys[index], placement_[index]);
    return !opened || CloseKey();
}

int TPrmSoftwareBase::GetWindowPlacement(int index) const {
    return settingOr(placement_, index, 0);
}

void TPrmSoftwareBase::SetWindowPlacement(int index, int value) {
    storeSetting(placement_, index, value);
}
