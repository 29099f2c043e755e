#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QObject;
class TGestImport;
class TGestLeague;
class TGestTemplate;
class THMIMainMenu;

// The data-type menu: item 500 of the main menu with one item per
// data-type library the catalogue found (501 and up), the bound one
// checked; a choice switches the data type. Hidden with one library.
class TGestMenuDataType {
public:
    static constexpr std::int32_t DataTypeMenu = 500;
    // Sent to the owner window after a switch: it re-titles its windows.
    static constexpr std::uint32_t SettingsChangedMessage = 1025;

    TGestMenuDataType(QObject* owner, TGestLeague& catalogue);

    void SetGestImport(TGestImport* plugins) { importPlugins_ = plugins; }
    void SetPlugins(TGestTemplate* plugins) { xmlPlugins_ = plugins; }
    // The menu manager's part of a switch: the data-type symbol and the
    // leagues of the new data type.
    void SetLeaguesReload(std::function<void()> reload) { reloadLeagues_ = std::move(reload); }

    // name is 8-bit as the library gives it.
    void AddDataType(const std::string& name, const QImage& libraryPicture);
    // id below 500 is an entry number (from 1), otherwise an item id.
    void CheckDataType(std::int32_t id);
    void UncheckDataType(std::int32_t id);
    void AttachMainMenu(THMIMainMenu* menu);
    void DataTypeMenuClick(QAction* menuItem);

    int EntryCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        QImage picture;
        QString name;
    };

    void NotifySportChanged() const;

    QObject* owner_;
    TGestLeague& catalogue_;
    TGestImport* importPlugins_ = nullptr;
    TGestTemplate* xmlPlugins_ = nullptr;
    std::function<void()> reloadLeagues_;
    THMIMainMenu* mainMenu_ = nullptr;
    std::vector<Entry> entries_;
    std::int32_t checked_ = -1;
};
