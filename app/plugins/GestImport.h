#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QObject;
class QWidget;
class TDataInterface;
class TGestLibrairies;
class TLanguage;
class THMIMainMenu;

// The host of the import/export plug-ins: libraries "brezol*.dll" of the
// program folder that answer interface 2 and serve the current data type.
// It lists them in the import menu (820) and the export menu (821) and runs
// one plug-in per command; a plug-in is loaded only for the scan and for one
// command. Positions count from 1 in the menus' order (by name).
class TGestImport {
public:
    static constexpr std::int32_t ImportMenu = 820;
    static constexpr std::int32_t ExportMenu = 821;
    static constexpr std::int32_t PluginMenuSeparator = 822;
    static constexpr std::int32_t FirstItemBase = 1000;
    static constexpr std::uint16_t ImportTool = 1;
    static constexpr std::uint16_t ExportTool = 2;

    // What the host gives the plug-ins and what it does around a command.
    // Texts are 8-bit.
    struct Host {
        QWidget* window = nullptr; // the host window of the plug-ins' dialogs
        std::string registryKey;
        std::string dataFolder;
        std::string userName;
        std::string userEMail;
        std::string userId;
        const TLanguage* language = nullptr; // texts and the current language library
        // The open league's file name and last matchday played.
        std::function<std::pair<std::string, int>()> openLeague;
        // After an import: catalogue, league menus, the current league again.
        std::function<void()> leaguesImported;
    };

    TGestImport(const TDataInterface& data, const TGestLibrairies* libraries);

    void SetHost(Host host) { host_ = std::move(host); }
    // stepWindow receives the start-up step message (none when null).
    void ScanImportPlugins(std::uint16_t dataType, QObject* stepWindow);
    // The first call keeps the menu and fills the plug-in menus; a later
    // scan refills them.
    void AttachMainMenu(THMIMainMenu& mainMenu);
    void BuildPluginMenus();

    int GetPluginCount() const { return static_cast<int>(order_.size()); }
    bool IsToolOffered(int position, std::uint16_t tool) const;
    std::string GetPluginName(int position) const;
    std::string GetPluginCredit(int position) const;
    QImage GetPluginPicture(int position) const;

    void ImportWithPlugin(QAction* menuItem);
    void ExportWithPlugin(QAction* menuItem);

private:
    struct Plugin {
        std::string name;
        std::string extension;
        std::string credit;
        std::string fileName;
        bool importOffered = false;
        bool exportOffered = false;
        QImage picture;
    };

    const Plugin* at(int position) const;
    void FillPluginMenu(bool import);
    void StartPlugin(void* start) const;
    std::string ChooseImportFile(const Plugin& plugin, const std::string& folder) const;

    const TDataInterface& data_;
    const TGestLibrairies* libraries_;
    Host host_;
    THMIMainMenu* mainMenu_ = nullptr;
    std::vector<Plugin> plugins_;
    std::vector<std::size_t> order_; // menu position - 1 -> plugins_
    // Menu image index by menu position, kept for the host's life.
    std::map<int, int> imageIndexes_;
};
