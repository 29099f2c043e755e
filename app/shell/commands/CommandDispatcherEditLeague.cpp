// Commands 403 and 404: creating, editing or importing a league through the
// data library's league editor and creation wizard; the catalogue and the
// open league follow what they saved.
#include "CommandDispatcher.h"

#include "binding/DataInterface.h"
#include "binding/GestDlg.h"
#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/WizardUpDownFile.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/output/SaveFileDialog.h"
#include "shell/StartLeague.h"
#include "windows/leaguedialogs/AutreChampionnat.h"
#include "windows/table/LeagueDataExpanded.h"

#include "CodePage.h"
#include "FileName.h"
#include "MessageForm.h"

#include <QFileDialog>
#include <QWidget>

namespace {

// Index of the settings number that gives the chooser its starting choice.
constexpr int editChoiceNumber = 22;
constexpr int xmlFolder = 9;
constexpr int importTitleText = 17066;
constexpr int xmlFilterText = 17064;
// The chooser's answers, numbered from 1: EditPrevious 1, CreateFromPrevious 2, CreateEmpty 3,
// ImportXml 4.
enum EditChoice : std::uint16_t { EditPrevious = 1, CreateFromPrevious, CreateEmpty, ImportXml };

TLeagueDataExpanded* openedLeague() {
    return openLeague().league.get();
}

} // namespace

// Builds a key from the catalogue's current entry: both season years, the country converted with
// platform::toAnsi, the league name and the path of the entry's file.
TCommandDispatcher::LeagueKey TCommandDispatcher::CurrentLeagueKey(const TGestLeague& catalogue) {
    LeagueKey key;
    key.firstYear = static_cast<std::int16_t>(catalogue.GetCurrentYear(true));
    key.secondYear = static_cast<std::int16_t>(catalogue.GetCurrentYear(false));
    QString country;
    catalogue.GetCurrentCountry(false, country);
    key.country = platform::toAnsi(country);
    catalogue.GetCurrentLeagueName(key.league);
    key.file = catalogue.GetEntryPath(catalogue.GetCurrentIndex());
    return key;
}

// Runs the library's creation wizard seeded with an existing league file and its season, country
// and name, after UseWizardUpDownFile has prepared the interface. EditLeague takes the result as
// whether a league was created.
bool TCommandDispatcher::WizardFromFile(const LeagueKey& key) {
    TDataInterface& data = GetDataInterface();
    UseWizardUpDownFile(data);
    return data.DlgWizardCreateFile(key.file, key.firstYear, key.secondYear, key.country,
                                    key.league);
}

bool TCommandDispatcher::EditLeagueOf(const LeagueKey& key, std::uint16_t options) {
    return GetDataInterface().DlgEditLeagueFile(key.file, key.firstYear, key.secondYear,
                                                key.country, key.league, options);
}

// Without askMode the current catalogue entry goes straight to the editor. With askMode a chooser
// offers the EditChoice paths, and the first two let the user pick a league from the catalogue
// tree first. Nothing happens without a catalogue. Every other path ends by showing the main
// window and refreshing the commands and status bar.
void TCommandDispatcher::EditLeague(bool askMode) {
    TMainMenuMgr* menus = services_.menus;
    TGestLeague* catalogue = menus ? menus->Catalogue() : nullptr;
    if (!catalogue)
        return;
    // The picker below moves the catalogue's current index, so the index is kept here to be
    // restored once the picked key has been read.
    const int current = catalogue->GetCurrentIndex();
    LeagueKey key = CurrentLeagueKey(*catalogue);
    const auto options = static_cast<std::uint16_t>(services_.settings.GetOptionBitSet());
    TLeagueData dialogs;
    if (!askMode) {
        if (EditLeagueOf(key, options))
            LeagueFileEdited(key, false);
    } else {
        auto choice = static_cast<std::uint16_t>(services_.settings.GetNumber(editChoiceNumber));
        const TGestDlg chooser(&services_.mainWindow, true,
                               services_.language.GetLibraryFileName());
        // The first argument tells the chooser whether the catalogue has any league to edit or
        // copy. The branches below test choice after the call.
        if (chooser.EditLeague(catalogue->GetLeagueCount() > 0, choice)) {
            bool created = false;
            if (choice == EditPrevious || choice == CreateFromPrevious) {
                TAutreChampionnat picker(&services_.mainWindow, services_.language, *catalogue,
                                         services_.settings, services_.resource);
                picker.PrepareTree(1);
                if (picker.exec() == ModalResult::OK) {
                    // The key is read while the picked league is current, and then the earlier
                    // entry is made current again. Picking only chooses a source and leaves the
                    // catalogue's selection as it was.
                    key = CurrentLeagueKey(*catalogue);
                    catalogue->SetCurrentIndex(current);
                    if (choice == CreateFromPrevious)
                        created = WizardFromFile(key);
                    else if (EditLeagueOf(key, options))
                        LeagueFileEdited(key, true);
                }
            } else if (choice == CreateEmpty) {
                // The wizard starts empty: no years, no country and no name.
                created = dialogs.DlgWizardCreate(0, 0, std::string(), std::string());
            } else if (choice == ImportXml) {
                created = ImportLeague(options);
            }
            // Only creating or importing refreshes the catalogue here. An edit refreshes it in
            // LeagueFileEdited, and only when the season, country or name changed.
            if (created)
                RefreshCatalogue();
        }
    }
    // These steps run on every askMode outcome, including a cancelled chooser.
    services_.mainWindow.show();
    menus->Commands().UpdateCommands();
    menus->StatusBar().UpdateStatusBar();
    menus->StatusBar().RepaintCountryPanel();
}

// The league file changed under the open league: it is read again; the
// catalogue follows a new season or name, the menus its teams.
void TCommandDispatcher::LeagueFileEdited(const LeagueKey& key, bool tellPlugins) {
    TLeagueDataExpanded* open = openedLeague();
    // Without an open league, nothing is reloaded and the menus are left as they are.
    if (!open)
        return;
    // Reading the saved file again lets the comparison below see the edited years, country and
    // name.
    open->ReLoadFile();
    std::int16_t first = 0;
    std::int16_t second = 0;
    open->GetYear(first, second);
    std::string country;
    std::string league;
    open->GetCountryName(country);
    open->GetLeagueName(league);
    // Any difference sends the league through the catalogue again; for example, a key of 2023/2024
    // against a reloaded 2024/2025.
    if (first != key.firstYear || second != key.secondYear || country != key.country ||
        league != key.league) {
        // The refresh opens the league again: the object read above may be gone.
        RefreshCatalogue();
        open = openedLeague();
        if (!open)
            return;
    }
    open->RefreshCalendarDays();
    // Only the askMode edit path passes true, and the hook is optional.
    if (tellPlugins && services_.leagueModified)
        services_.leagueModified();
    // The team menus are rebuilt even when the catalogue was not refreshed, since the edit may
    // have changed the teams.
    if (TMainMenuMgr* menus = services_.menus) {
        menus->RemoveTeamMenus();
        menus->BuildTeamMenus();
        menus->LoadTeamBlazonIcons();
    }
}

// A league XML document becomes a league file, which the editor then shows.
bool TCommandDispatcher::ImportLeague(std::uint16_t options) {
    const TLangMgr& texts = services_.language.Texts();
    QFileDialog dialog(&services_.mainWindow, texts.GetString(importTitleText),
                       services_.settings.GetFolder(xmlFolder));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFiltersOf(texts.GetString(xmlFilterText)));
    // A cancelled dialog, or one that returns no file, imports nothing and returns false.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    TDataInterface& data = GetDataInterface();
    std::string leagueFile;
    LeagueHandle league = 0;
    // CreateFromXML gives back the path of the written league file and a handle to the league,
    // which is freed once the editor closes.
    if (!data.CreateFromXML(platform::toFileName(dialog.selectedFiles().front()), leagueFile,
                            league))
        return false;
    LeagueKey key;
    data.GetYear(league, key.firstYear, key.secondYear);
    data.GetCountryName(league, key.country);
    data.GetLeagueName(league, key.league);
    key.file = leagueFile;
    // The editor's answer is ignored: the import counts as done once the file exists, so
    // EditLeague refreshes the catalogue either way.
    EditLeagueOf(key, options);
    data.FreeFile(league);
    return true;
}
