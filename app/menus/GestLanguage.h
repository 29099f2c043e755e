#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class THMIMainMenu;
class TLanguageSwitch;

// The languages menu: item 600 of the main menu with one item per language
// (601 and up, in the sorted order), each with its flag, the current one
// checked. Shown only when there is more than one language.
class TGestLanguage {
public:
    static constexpr std::int32_t LanguagesMenu = 600;
    // Sent to the main window after a choice: it re-titles its windows.
    static constexpr std::uint32_t LanguageChangedMessage = 1025;

    explicit TGestLanguage(TLanguageSwitch& owner);

    void AddLanguage(const QString& name, const QImage& flag);
    // n below 600 is a language number (from 1), otherwise an item id.
    void CheckLanguage(std::int32_t n);
    void UncheckLanguage(std::int32_t item);
    // Adds the items under the menu's languages node; in every case then
    // tells the XML-command plug-ins the language.
    void AttachMainMenu(THMIMainMenu* menu);
    void LanguageClick(QAction* menuItem);

    int EntryCount() const { return static_cast<int>(entries_.size()); }
    std::int32_t CheckedItem() const { return checked_; }

private:
    struct Entry {
        QImage bitmap;
        QString name;
    };

    TLanguageSwitch& owner_;
    THMIMainMenu* mainMenu_ = nullptr;
    std::vector<Entry> entries_;
    std::int32_t checked_ = -1;
};
