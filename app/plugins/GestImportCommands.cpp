/*
 * Runs one import or export command through a plug-in library that is loaded into a local object
 * for that command only. The clicked menu item's id picks the plug-in. Import items count from
 * FirstItemBase, and export items follow after all the import items. Both commands pass the
 * registry key, then call Start, SetLanguage, the plug-in's save export and Stop, in that order.
 * An import first asks the plug-in for its folder and the user for a file, and at the end lets the
 * host reload its leagues. Any export the library lacks is skipped.
 */
#include "GestImport.h"

#include "binding/Language.h"
#include "menus/HMIMainMenu.h"

#include "CodePage.h"
#include "FileName.h"
#include "Library.h"
#include "PathLimits.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

#include <array>

namespace {

// "All files (*.*)|*.*": the plug-in's own entry goes in front of it.
constexpr std::int32_t allFilesFilterText = 97;

using TextFunction = void (*)(const char*);
using ThreeTexts = void (*)(const char*, const char*, const char*);

// Passes one 8-bit text to an optional export; a library without that export is left as it is.
void callText(const platform::Library& library, const char* name, const std::string& value) {
    if (auto function = library.function<TextFunction>(name))
        function(value.c_str());
}

// Filters written as "description|pattern|description|pattern|...".
QStringList nameFilters(const QString& filter) {
    // Reads the parts in description and pattern pairs. A description that already holds "(" is
    // kept as it is; otherwise the pattern is added in brackets, so "Name|*.abc" becomes "Name
    // (*.abc)". An odd last part with no pattern is dropped.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return filters;
}

// Shows the wait cursor for the object's lifetime, so every return path restores it.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

std::string TGestImport::ChooseImportFile(const Plugin& plugin, const std::string& folder) const {
    const QString name = platform::fromAnsi(plugin.name);
    const QString extension = platform::fromAnsi(plugin.extension);
    // The plug-in's own type comes first, so it is the filter selected when the dialog opens.
    // Without a language the trailing text is empty and only the plug-in's pair remains.
    const QString filter =
        name + QStringLiteral(" (*.") + extension + QStringLiteral(") | *.") + extension +
        QLatin1Char('|') +
        (host_.language ? host_.language->GetString(allFilesFilterText) : QString());
    QFileDialog dialog(host_.window, QString(), platform::fromFileName(folder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(nameFilters(filter));
    dialog.setDefaultSuffix(extension);
    // Cancel, or no file selected, yields an empty name, which ends the import in the caller.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return platform::toFileName(dialog.selectedFiles().constFirst());
}

void TGestImport::ImportWithPlugin(QAction* menuItem) {
    if (!mainMenu_)
        return;
    const std::int32_t id = mainMenu_->ItemId(menuItem);
    mainMenu_->ResetItemAge(ImportMenu);
    mainMenu_->ResetItemAge(id);
    // Positions count from the first import item, so id 1002 gives position 2. An id with no
    // plug-in makes at() give null and the import stops here.
    const Plugin* plugin = at(id - FirstItemBase);
    platform::Library library;
    if (!plugin || !library.load(platform::fromFileName(plugin->fileName)))
        return;
    callText(library, "SetRegistryKey", host_.registryKey);
    std::string folder = platform::toFileName(platform::programFolder());
    // Asks for the folder the plug-in reports as parameter 1. Without GetParameter the program
    // folder stays, and the check below turns it into the data folder.
    if (auto getParameter = library.function<void (*)(std::uint16_t, char**)>("GetParameter")) {
        std::array<char, platform::nameBufferSize> buffer{};
        char* pointer = buffer.data();
        getParameter(1, &pointer);
        // The zeroed buffer is read at most up to its last byte. Only the host buffer is read, not
        // wherever the plug-in may have moved the pointer.
        folder = std::string(buffer.data(), strnlen(buffer.data(), buffer.size() - 1));
    }
    // No export writes into the program folder, the plug-in's folder when the
    // foreign program is not installed here: they write into the data folder,
    // and the import opens there.
    if (folder.empty() || platform::isProgramFolder(platform::fromFileName(folder)))
        folder = host_.dataFolder;
    const std::string file = ChooseImportFile(*plugin, folder);
    if (file.empty())
        return;
    {
        // The wait cursor covers just the plug-in's work: it starts after the file dialog and ends
        // before the host reloads its leagues.
        const BusyCursor busy;
        StartPlugin(library.symbol("Start"));
        callText(library, "SetLanguage",
                 host_.language ? host_.language->GetLibraryFileName() : std::string());
        // The data folder goes in as both of the first two texts, with the chosen file last.
        if (auto save = library.function<ThreeTexts>("SaveAsBrezolant"))
            save(host_.dataFolder.c_str(), host_.dataFolder.c_str(), file.c_str());
        if (auto stop = library.function<void (*)()>("Stop"))
            stop();
        if (host_.window)
            host_.window->show();
    }
    if (host_.leaguesImported)
        host_.leaguesImported();
}

void TGestImport::ExportWithPlugin(QAction* menuItem) {
    // Made first, so the cursor also covers the early returns.
    const BusyCursor busy;
    if (!mainMenu_)
        return;
    const std::int32_t id = mainMenu_->ItemId(menuItem);
    mainMenu_->ResetItemAge(ExportMenu);
    mainMenu_->ResetItemAge(id);
    // Export ids follow all the import ids: with three plug-ins, id 1005 gives position 1005 -
    // 1003 = 2.
    const Plugin* plugin = at(id - (FirstItemBase + GetPluginCount()));
    platform::Library library;
    if (!plugin || !library.load(platform::fromFileName(plugin->fileName)))
        return;
    callText(library, "SetRegistryKey", host_.registryKey);
    StartPlugin(library.symbol("Start"));
    callText(library, "SetLanguage",
             host_.language ? host_.language->GetLibraryFileName() : std::string());
    // Without an openLeague callback the file name is empty and the day is 0.
    const auto [leagueFile, lastDay] =
        host_.openLeague ? host_.openLeague() : std::pair<std::string, int>();
    // Narrowed to one byte, so a day of 300 arrives as 44.
    if (auto setLastDay = library.function<void (*)(std::uint8_t)>("SetLastDay"))
        setLastDay(static_cast<std::uint8_t>(lastDay));
    if (auto save = library.function<ThreeTexts>("SaveFromBrezolant"))
        save(host_.dataFolder.c_str(), host_.dataFolder.c_str(), leagueFile.c_str());
    if (auto stop = library.function<void (*)()>("Stop"))
        stop();
    if (host_.window)
        host_.window->show();
}
