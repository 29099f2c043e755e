/*
 * Handles the settings commands sent by toolbar buttons and their drop-down items. Each command
 * writes one setting through TPrmSoftware and saves the settings at once. It then mirrors the
 * change on the toolbar as a pressed button, a tick in the drop-downs, an enabled state or a hint.
 * The sender decides what is known: a QAction is looked up as a drop-down item to get its id, and
 * a QToolButton as a bar button.
 */
#include "CommandDispatcher.h"

#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIPopupMenu.h"
#include "shell/StartLeague.h"
#include "shell/TextFormat.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QAction>
#include <QToolButton>

namespace {

constexpr int lastDaysNumber = 3;
constexpr int lastDaysByGamesOption = 13;
constexpr int lastDaysOnText = 9001;
constexpr int lastDaysOffText = 9002;
constexpr std::int32_t lastDaysButton = 11;
constexpr std::int32_t redCardItem = 503;
constexpr std::int32_t yellowCardItem = 504;
constexpr std::int32_t lastDaysOnItem = 690;
constexpr std::int32_t lastDaysOffItem = 691;

// The options the toggle commands switch.
constexpr std::pair<std::int32_t, int> toggledOptions[] = {{902, 1}, {903, 2},  {904, 8}, {906, 10},
                                                           {907, 9}, {908, 11}, {912, 12}};

// Passes number to formatText as its single value, converting the text through UTF-8 in both
// directions.
QString formatNumber(const QString& format, int number) {
    return QString::fromUtf8(formatText(format.toUtf8().toStdString(), {std::to_string(number)}));
}

} // namespace

// Ticks item in every drop-down of the bar that holds it, or only in the first one found when
// firstOnly is set. Without a bar it does nothing.
void TCommandDispatcher::TickInDropdowns(std::int32_t item, bool firstOnly) {
    THMIButtonBar* bar = services_.buttonBar;
    if (!bar)
        return;
    for (THMIPopupMenu* popup : bar->PopupsWith(item)) {
        popup->SetChecked(item, true);
        if (firstOnly)
            return;
    }
}

void TCommandDispatcher::RunSettingCommand(QObject* sender, std::int32_t command,
                                           const std::vector<std::int32_t>& list) {
    TPrmSoftware& settings = services_.settings;
    THMIButtonBar* bar = services_.buttonBar;
    auto* menuItem = qobject_cast<QAction*>(sender);
    auto* button = qobject_cast<QToolButton*>(sender);
    // The drop-down item the user chose, when the sender is one.
    const THMIPopupMenu::Item* popupItem = menuItem && bar ? bar->FindPopupItem(menuItem) : nullptr;
    // 0 when the sender is not a known drop-down item.
    const std::int32_t itemId = popupItem ? popupItem->id : 0;

    // A toggle command flips its menu item's tick and stores the new tick as its option; for
    // example, command 904 writes option 8. The settings are saved at once. When the sender is not
    // a menu item, nothing changes.
    for (const auto& [toggle, option] : toggledOptions)
        if (command == toggle) {
            if (!menuItem)
                return;
            menuItem->setCheckable(true);
            menuItem->setChecked(!menuItem->isChecked());
            settings.SetOption(option, menuItem->isChecked());
            settings.SaveSettings();
            return;
        }

    switch (command) {
    case 900:
        // list[1] carries the chosen value, so shorter lists are ignored.
        if (list.size() < 2)
            return;
        // Only a button that belongs to a group (groupIndex not 0) is pressed here.
        if (button && bar)
            if (const THMIButtonBar::Button* record = bar->FindButton(bar->ButtonId(button));
                record && record->groupIndex != 0)
                bar->SetDown(record->id, true, false);
        settings.SetPlaceButton(list[1]);
        settings.SaveSettings();
        break;
    case 901:
        // The stored state flips first and the button is then set to it, so the button and the
        // setting stay in agreement.
        settings.SetLastDaysButtonDown(!settings.GetLastDaysButtonDown());
        settings.SaveSettings();
        if (bar && button)
            bar->SetDown(bar->ButtonId(button), settings.GetLastDaysButtonDown(), true);
        break;
    case 905:
        if (list.size() < 2)
            return;
        if (menuItem)
            TickInDropdowns(itemId, false);
        settings.SetSaveAsParam(1, 1, list[1]);
        settings.SaveSettings();
        break;
    case 909:
        if (!menuItem)
            return;
        TickInDropdowns(itemId, false);
        // Other items get their tick but leave the card image unchanged.
        if (itemId == redCardItem)
            settings.SetRefereeCardImage(1);
        else if (itemId == yellowCardItem)
            settings.SetRefereeCardImage(2);
        settings.SaveSettings();
        break;
    case 910: {
        if (!menuItem || list.size() < 2)
            return;
        // This command ticks only the first drop-down that holds the item.
        TickInDropdowns(itemId, true);
        TLeagueDataExpanded* league = openLeague().league.get();
        if (bar)
            bar->SetEnabled(lastDaysButton, league && league->GetLastDay() >= list[1]);
        settings.SetNumber(lastDaysNumber, list[1]);
        settings.SaveSettings();
        break;
    }
    case 911:
        if (!menuItem)
            return;
        TickInDropdowns(itemId, false);
        // The hint pairs the stored last-days count with the text of the newly chosen mode.
        if (itemId == lastDaysOnItem || itemId == lastDaysOffItem) {
            const bool on = itemId == lastDaysOnItem;
            settings.SetOption(lastDaysByGamesOption, on);
            if (bar)
                bar->SetHint(lastDaysButton,
                             formatNumber(services_.language.GetString(on ? lastDaysOnText
                                                                          : lastDaysOffText),
                                          settings.GetNumber(lastDaysNumber)));
        }
        settings.SaveSettings();
        break;
    default:
        break;
    }
}
