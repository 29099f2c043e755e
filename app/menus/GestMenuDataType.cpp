/*
 * Builds the data-type menu from the libraries the catalogue reports, and switches the catalogue's
 * data type when one is picked. AddDataType stores each 8-bit name converted to a QString, with a
 * small-icon picture. AttachMainMenu then adds items DataTypeMenu + n under the fixed item
 * DataTypeMenu and re-applies the stored check. A click checks the item and hands the 1-based
 * number to the catalogue. It then rescans import plug-ins, tells the XML plug-ins the new sport
 * and library file, runs the leagues reload and sends SettingsChangedMessage to the owner,
 * skipping each collaborator that is unset.
 */
#include "GestMenuDataType.h"

#include "binding/GestLeague.h"
#include "CheckMark.h"
#include "HMIMainMenu.h"
#include "plugins/GestImport.h"
#include "plugins/GestTemplate.h"
#include "utilities/PictureFit.h"

#include "CodePage.h"
#include "WindowMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace {

// Returns an ARGB32 copy in which every pixel equal to key is fully transparent; the image is
// taken by value, so the caller's copy is untouched.
QImage transparentOn(QImage picture, QRgb key) {
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == key)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    return picture;
}

} // namespace

TGestMenuDataType::TGestMenuDataType(QObject* owner, TGestLeague& catalogue)
    : owner_(owner), catalogue_(catalogue) {}

void TGestMenuDataType::AddDataType(const std::string& name, const QImage& libraryPicture) {
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    // The icon starts as a full square of the window colour, so an entry without a library picture
    // still gets an icon of menu size.
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(QApplication::palette().color(QPalette::Window));
    if (!libraryPicture.isNull()) {
        // The library's picture holds three states side by side: the first.
        const QImage third =
            libraryPicture.copy(0, 0, libraryPicture.width() / 3, libraryPicture.height());
        QImage fitted;
        FitGraphicIntoBitmap(third, fitted, true, QApplication::palette().color(QPalette::Button),
                             side, side);
        // third is null when the library picture is under three pixels wide (width / 3 is 0), and
        // pixel(0, 0) could not be read from it.
        if (!third.isNull())
            QPainter(&picture).drawImage(0, 0, transparentOn(fitted, third.pixel(0, 0)));
    }
    // The second keying clears every pixel matching the composite's top-left colour across the
    // whole icon.
    entries_.push_back({transparentOn(picture, picture.pixel(0, 0)), platform::fromAnsi(name)});
}

void TGestMenuDataType::CheckDataType(std::int32_t id) {
    checked_ = MoveCheckMark(mainMenu_, checked_, id, DataTypeMenu);
}

void TGestMenuDataType::UncheckDataType(std::int32_t id) {
    if (mainMenu_)
        mainMenu_->SetChecked(id, false);
}

void TGestMenuDataType::AttachMainMenu(THMIMainMenu* menu) {
    mainMenu_ = menu;
    if (menu) {
        // n runs from 1, so ids are 501, 502 and so on, with entries_[n - 1] as the matching
        // entry.
        for (std::size_t n = 1; n <= entries_.size(); ++n) {
            const auto id = static_cast<std::int32_t>(DataTypeMenu + n);
            // Without an item 500 already in the main menu, these items are recorded but attached
            // under no parent.
            menu->AddTextItem(
                DataTypeMenu, id, [this](QAction* item) { DataTypeMenuClick(item); }, true,
                QString(), entries_[n - 1].name);
            menu->SetItemBitmap(id, entries_[n - 1].picture);
        }
        menu->SetVisible(DataTypeMenu, entries_.size() > 1);
        if (checked_ >= 0)
            CheckDataType(checked_);
    }
    // Runs even when menu is null, so the XML plug-ins learn the current sport at every attach.
    NotifySportChanged();
}

void TGestMenuDataType::DataTypeMenuClick(QAction* menuItem) {
    if (!mainMenu_)
        return;
    const std::int32_t id = mainMenu_->ItemId(menuItem);
    CheckDataType(id);
    // Item 502 becomes data type 2.
    catalogue_.ChangeDataType(id - DataTypeMenu);
    if (importPlugins_)
        importPlugins_->ScanImportPlugins(catalogue_.GetTypeData(), nullptr);
    NotifySportChanged();
    if (reloadLeagues_)
        reloadLeagues_();
    if (owner_) {
        platform::WindowMessage message(SettingsChangedMessage, 0, 0);
        QCoreApplication::sendEvent(owner_, &message);
    }
}

// Reads the catalogue's current name and library file name into locals and passes both; does
// nothing while no XML plug-ins are set.
void TGestMenuDataType::NotifySportChanged() const {
    if (!xmlPlugins_)
        return;
    std::string name, library;
    catalogue_.GetNameData(name);
    catalogue_.GetCurrentLibraryFileName(library);
    xmlPlugins_->NotifySportChanged(name, library);
}
