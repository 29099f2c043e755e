/*
 * Finds import and export plug-in libraries in the program folder, keeps those that accept the
 * host's data type, interface and version, and records each one's names, tool flags and menu
 * picture. ScanImportPlugins may run before AttachMainMenu; BuildPluginMenus does nothing until a
 * menu is attached, and each call then fills both sub-menus. Plug-ins are addressed by 1-based
 * position in name order: order_ maps a position to an index into plugins_, and the menu ids and
 * the image cache follow the same positions.
 */
#include "GestImport.h"

#include "binding/DataInterface.h"
#include "binding/GestLibrairies.h"
#include "binding/StartupMessage.h"
#include "menus/HMIMainMenu.h"
#include "utilities/PictureFit.h"

#include "CodePage.h"
#include "FileName.h"
#include "Library.h"
#include "LibraryResolver.h"
#include "ModuleResourceReader.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>

namespace {

constexpr int searchPluginsStep = 2701;
constexpr std::uint16_t pluginInterface = 2;
constexpr const char* menuPictureResource = "MENU";

using GetWord = void (*)(std::uint16_t*);
using CheckVersion = void (*)(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                              std::uint16_t*);
using GetNames = void (*)(char**, char**, char**);
using GetToolFunction = void (*)(std::uint16_t, std::uint16_t*);
using GetVersionFunction = void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*);

bool accepts(const platform::Library& library, std::uint16_t dataType, const TDataInterface& data) {
    auto getType = library.function<GetWord>("GetDataType");
    auto checkVersion = library.function<CheckVersion>("CheckVersionLibrary");
    // GetDataType, CheckVersionLibrary and GetExternApplicationName must be exported; without
    // GetInterfaceNumber the number stays 0 and the interface test fails too.
    if (!getType || !checkVersion || !library.symbol("GetExternApplicationName"))
        return false;
    std::uint16_t number = 0;
    if (auto getInterface = library.function<GetWord>("GetInterfaceNumber"))
        getInterface(&number);
    std::uint16_t type = 0;
    getType(&type);
    if (number != pluginInterface || type != dataType)
        return false;
    std::uint16_t major = 0, minor = 0, release = 0, accepted = 0;
    data.GetVersion(major, minor, release);
    // The library's own check gets the host's interface number and version, and only an answer of
    // 1 accepts.
    checkVersion(data.GetInterfaceNumber(), major, minor, release, &accepted);
    return accepted == 1;
}

std::string text(const std::array<char, 256>& buffer) {
    // The read stops at the first NUL and at 255 characters, so a buffer the plug-in left
    // unterminated still gives a bounded string.
    return std::string(buffer.data(), strnlen(buffer.data(), buffer.size() - 1));
}

QImage transparentOn(QImage picture, QRgb key) {
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // After conversion to ARGB32 only pixels equal to the key in all four channels, alpha
    // included, become fully transparent.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == key)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    return picture;
}

// The plug-in's "MENU" bitmap centred on a menu-sized square of the menu
// colour, its bottom-left colour transparent; null without the bitmap.
QImage menuPicture(const platform::Library& library, int side) {
    QImage resource;
    // A side of zero or less, or a resource that is missing or does not decode, gives a null
    // image.
    if (side <= 0 || !resource.loadFromData(readModuleResource(library, menuPictureResource)))
        return QImage();
    // The key comes from the resource's bottom-left pixel, read before fitting.
    const QRgb key = resource.pixel(0, resource.height() - 1);
    QImage fitted;
    FitGraphicIntoBitmap(resource, fitted, true, QApplication::palette().color(QPalette::Button),
                         side, side);
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(QApplication::palette().color(QPalette::Window));
    QPainter(&picture).drawImage(0, 0, transparentOn(fitted, key));
    // The bottom-left pixel is set to the key so that corner ends transparent; any background
    // pixel matching the key goes too, so a window colour equal to the key leaves only the
    // picture.
    picture.setPixel(0, side - 1, key);
    return transparentOn(picture, key);
}

} // namespace

TGestImport::TGestImport(const TDataInterface& data, const TGestLibrairies* libraries)
    : data_(data), libraries_(libraries) {}

void TGestImport::ScanImportPlugins(std::uint16_t dataType, QObject* stepWindow) {
    startup::sendAndYield(stepWindow, startup::StepMessage, searchPluginsStep, 0);
    plugins_.clear();
    order_.clear();
    // Positions may now hold other plug-ins: their pictures are added anew.
    imageIndexes_.clear();
    // Two passes: the first loads each candidate only to test it, the second loads the accepted
    // ones again to read their details.
    std::vector<QString> accepted;
    for (const QString& path :
         platform::findLibraries(QStringLiteral("brezol*.dll"), platform::programFolder())) {
        const QFileInfo file(path);
        if (!file.isFile() || file.isHidden())
            continue;
        // Libraries that libraries_ lists are left out of the scan.
        if (libraries_ && libraries_->IsListed(platform::toFileName(file.fileName())))
            continue;
        platform::Library library;
        if (library.load(file.fileName()) && accepts(library, dataType, data_))
            accepted.push_back(file.fileName());
    }
    // The start-up scans before the main menu exists: the pictures are
    // made at the menu's size all the same.
    const int side = THMIMainMenu::IconSize();
    for (const QString& fileName : accepted) {
        platform::Library library;
        // A library without GetVersion is left out: the scan asks every plug-in.
        auto getVersion =
            library.load(fileName) ? library.function<GetVersionFunction>("GetVersion") : nullptr;
        if (!getVersion || !accepts(library, dataType, data_))
            continue;
        Plugin plugin;
        std::array<char, 256> name{}, extension{}, credit{};
        char* pointers[] = {name.data(), extension.data(), credit.data()};
        // Called without a null check because accepts() has confirmed the symbol; each name is
        // then read from its 256-byte buffer by text().
        library.function<GetNames>("GetExternApplicationName")(&pointers[0], &pointers[1],
                                                               &pointers[2]);
        plugin.name = text(name);
        plugin.extension = text(extension);
        plugin.credit = text(credit);
        plugin.fileName = platform::toFileName(fileName);
        std::uint16_t major = 0, minor = 0, release = 0;
        getVersion(&major, &minor, &release);
        // StartPlugin does nothing when the library exports no Start; Stop runs right after,
        // before the tools are asked for.
        StartPlugin(library.symbol("Start"));
        if (auto stop = library.function<void (*)()>("Stop"))
            stop();
        if (auto getTool = library.function<GetToolFunction>("GetTool")) {
            std::uint16_t offered = 0;
            // Only an answer of 1 counts as offered.
            getTool(ImportTool, &offered);
            plugin.importOffered = offered == 1;
            offered = 0;
            getTool(ExportTool, &offered);
            plugin.exportOffered = offered == 1;
        }
        plugin.picture = menuPicture(library, side);
        plugins_.push_back(std::move(plugin));
    }
    for (std::size_t i = 0; i < plugins_.size(); ++i)
        order_.push_back(i);
    // Plug-ins of the same name each keep their own entry.
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        // Names are compared lower-cased and locale-aware; ties keep scan order, so "Alpha" found
        // before "alpha" stays first.
        return platform::fromAnsi(plugins_[a].name)
                   .toLower()
                   .localeAwareCompare(platform::fromAnsi(plugins_[b].name).toLower()) < 0;
    });
    // Without a menu attached this does nothing; AttachMainMenu builds the menus later.
    BuildPluginMenus();
}

void TGestImport::StartPlugin(void* start) const {
    using StartFunction =
        void (*)(void*, const char*, const char*, const char*, const char*, const char*);
    if (!start)
        return;
    std::string libraryName;
    data_.GetLibraryFileName(libraryName);
    reinterpret_cast<StartFunction>(start)(host_.window, libraryName.c_str(),
                                           host_.dataFolder.c_str(), host_.userName.c_str(),
                                           host_.userEMail.c_str(), host_.userId.c_str());
}

void TGestImport::AttachMainMenu(THMIMainMenu& mainMenu) {
    // Only the first menu attached is used; later calls are ignored.
    if (mainMenu_)
        return;
    mainMenu_ = &mainMenu;
    BuildPluginMenus();
}

void TGestImport::BuildPluginMenus() {
    if (!mainMenu_)
        return;
    // With no plug-ins both sub-menus and their separator are hidden and left unfilled.
    const bool any = !order_.empty();
    for (const std::int32_t id : {ImportMenu, ExportMenu, PluginMenuSeparator})
        mainMenu_->SetVisible(id, any);
    if (!any)
        return;
    FillPluginMenu(true);
    FillPluginMenu(false);
}

void TGestImport::FillPluginMenu(bool import) {
    const std::int32_t parent = import ? ImportMenu : ExportMenu;
    // Export ids start after the import ids: with 3 plug-ins, import items get FirstItemBase+1 to
    // +3 and export items +4 to +6.
    const std::int32_t base = FirstItemBase + (import ? 0 : GetPluginCount());
    mainMenu_->ClearSubMenu(parent, true, false);
    for (int p = 1; p <= GetPluginCount(); ++p) {
        const Plugin& plugin = *at(p);
        auto onClick = [this, import](QAction* item) {
            import ? ImportWithPlugin(item) : ExportWithPlugin(item);
        };
        mainMenu_->AddTextItem(parent, base + p, onClick, true, platform::fromAnsi(plugin.credit),
                               platform::fromAnsi(plugin.name));
        // An item whose tool the plug-in does not offer is still added but hidden, so ids keep
        // matching positions.
        mainMenu_->SetVisible(base + p, import ? plugin.importOffered : plugin.exportOffered);
        if (plugin.picture.isNull())
            continue;
        // The import and export items of one plug-in share one image.
        const auto cached = imageIndexes_.find(p);
        if (cached != imageIndexes_.end())
            mainMenu_->SetImageIndex(base + p, cached->second);
        else
            imageIndexes_[p] = mainMenu_->SetItemBitmap(base + p, plugin.picture);
    }
}

const TGestImport::Plugin* TGestImport::at(int position) const {
    // Positions run from 1 to GetPluginCount(); any other gives null.
    if (position < 1 || position > GetPluginCount())
        return nullptr;
    return &plugins_[order_[std::size_t(position - 1)]];
}

bool TGestImport::IsToolOffered(int position, std::uint16_t tool) const {
    const Plugin* plugin = at(position);
    if (!plugin)
        return false;
    // Any tool other than import or export gives false.
    return tool == ImportTool ? plugin->importOffered : tool == ExportTool && plugin->exportOffered;
}

std::string TGestImport::GetPluginName(int position) const {
    const Plugin* plugin = at(position);
    return plugin ? plugin->name : std::string();
}

std::string TGestImport::GetPluginCredit(int position) const {
    const Plugin* plugin = at(position);
    return plugin ? plugin->credit : std::string();
}

QImage TGestImport::GetPluginPicture(int position) const {
    const Plugin* plugin = at(position);
    return plugin ? plugin->picture : QImage();
}
