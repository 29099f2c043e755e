/*
 * Builds and runs the languages menu. AddLanguage stores each language's name with a menu-sized
 * flag. AttachMainMenu later turns the stored entries into items under the node marked as the
 * languages menu. Entries must therefore be added before the menu is attached. A click maps the
 * item id back to a language number and has the owning TLanguageSwitch change, save, inform,
 * notify and refresh, then sends the main window LanguageChangedMessage. checked_ is kept while no
 * menu is attached and is re-applied on attach when it is not negative.
 */
#include "GestLanguage.h"

#include "CheckMark.h"
#include "HMIMainMenu.h"
#include "shell/LanguageSwitch.h"
#include "utilities/PictureFit.h"

#include "WindowMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QStyle>

namespace {

// The flag's first third, centred on a menu-sized square of the button
// face, its top-left colour transparent; empty without a flag.
QImage menuFlag(const QImage& flag) {
    if (flag.isNull())
        return QImage();
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    // Only the left third is used: a 90-pixel-wide flag gives a copy spanning x 0 to 29.
    const QImage third = flag.copy(0, 0, flag.width() / 3, flag.height());
    QImage picture;
    FitGraphicIntoBitmap(third, picture, true, QApplication::palette().color(QPalette::Button),
                         side, side);
    // ARGB32 is needed so setPixel can store a zero alpha.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Every pixel anywhere in the picture that matches the top-left colour becomes fully
    // transparent, including matching pixels inside the flag.
    const QRgb key = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == key)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    return picture;
}

} // namespace

TGestLanguage::TGestLanguage(TLanguageSwitch& owner) : owner_(owner) {}

void TGestLanguage::AddLanguage(const QString& name, const QImage& flag) {
    entries_.push_back({menuFlag(flag), name});
}

void TGestLanguage::CheckLanguage(std::int32_t n) {
    checked_ = MoveCheckMark(mainMenu_, checked_, n, LanguagesMenu);
}

void TGestLanguage::UncheckLanguage(std::int32_t item) {
    if (mainMenu_)
        mainMenu_->SetChecked(item, false);
}

void TGestLanguage::AttachMainMenu(THMIMainMenu* menu) {
    mainMenu_ = menu;
    if (menu && menu->FindSpecialMenu(THMIMainMenu::Languages)) {
        const std::int32_t parent = menu->FindSpecialMenu(THMIMainMenu::Languages)->id;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            // Ids follow entry order: the third entry (i = 2) gets item 603.
            const auto id = static_cast<std::int32_t>(LanguagesMenu + 1 + i);
            menu->AddTextItem(
                parent, id, [this](QAction* item) { LanguageClick(item); }, true, QString(),
                entries_[i].name);
            menu->SetItemBitmap(id, entries_[i].bitmap);
        }
        menu->SetVisible(LanguagesMenu, entries_.size() > 1);
        if (checked_ >= 0)
            CheckLanguage(checked_);
    }
    owner_.NotifyPlugins();
}

void TGestLanguage::LanguageClick(QAction* menuItem) {
    if (!mainMenu_)
        return;
    const std::int32_t number = mainMenu_->ItemId(menuItem);
    CheckLanguage(number);
    // Item id minus LanguagesMenu is the 1-based language number, so item 602 selects language 2.
    owner_.ChangeLanguage(number - LanguagesMenu, true);
    owner_.SaveSettings();
    owner_.InformWebLibrary();
    owner_.NotifyPlugins();
    owner_.RefreshHelpItems();
    // sendEvent delivers synchronously, so the window re-titles before the click handler returns;
    // with no main window nothing is sent.
    if (QObject* window = owner_.MainWindow()) {
        platform::WindowMessage message(LanguageChangedMessage, 0, 0);
        QCoreApplication::sendEvent(window, &message);
    }
}
