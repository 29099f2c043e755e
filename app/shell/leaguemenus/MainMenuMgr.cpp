/*
 * Builds the main menu's league items from the league catalogue and opens the league that is
 * chosen. ReloadLeaguesAtStart and RefreshCatalogue rebuild the catalogue, then call
 * BuildLeagueMenu, then OpenSelectedLeague. OpenSelectedLeague rebuilds the team menus, refreshes
 * the status bar and commands, and stores the league in the settings. A league key taken before a
 * rebuild selects the same league again afterwards. When its file is gone, otherLeagueOpened_
 * keeps the two file names until ReportOtherLeagueOpened shows them once. The late-games popup
 * holds one item per matchday, with ordinal captions.
 */
#include "MainMenuMgr.h"

#include "binding/GestFlag.h"
#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/StartupMessage.h"
#include "binding/Trace.h"
#include "binding/Web.h"
#include "MenuContext.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "shell/Application.h"
#include "shell/MessBox.h"
#include "shell/StartLeague.h"
#include "shell/startup/SplashForm.h"
#include "shell/startup/ThrSplash.h"
#include "shell/TextFormat.h"
#include "shell/UnopenableLeagueReport.h"
#include "TransparentColour.h"
#include "utilities/PictureFit.h"
#include "windows/leaguedialogs/AutreChampionnat.h"
#include "windows/table/LeagueDataExpanded.h"

#include "AsTyped.h"
#include "CodePage.h"
#include "DicCountry.h"
#include "FileName.h"
#include "MessageForm.h"
#include "WindowMessage.h"

#include <QApplication>
#include <QDate>
#include <QPainter>
#include <QPalette>

#include <utility>

namespace {

constexpr int buildLeagueMenuStep = 2703;
constexpr std::uint32_t windowMenuMessage = 1026;
constexpr std::int32_t otherLeaguesItem = 401;
constexpr std::int32_t firstCountryItem = 2300;
constexpr std::int32_t firstLeagueItem = 2600;
// A season this many years before the current one is not marked as new.
constexpr int newSeasonYears = 2;
constexpr int matchdayWordText = 4000;
// "The league file %s that was open is no longer among the leagues of the
// data folder (renamed, moved or deleted): the program opened %s in its
// place."
constexpr int otherLeagueOpenedText = 64741;
// The data model's largest number of matchdays.
constexpr std::uint16_t matchdaysLimit = 8;

// Text records of the build: module 5, numbers 5, 254 and the step.
constexpr std::uint16_t buildTraceModule = 5;
void traceBuild(std::uint16_t step, const std::string& text) {
    if (CTrace* trace = globalTrace())
        trace->AddTraceString(0, buildTraceModule, 5, 254, step, text);
}

// The league the build keeps current: its file, and its years, country and
// name for when the file is gone.
struct LeagueKey {
    std::uint16_t firstYear = 0;
    std::uint16_t lastYear = 0;
    std::string country;
    std::string name;
    QString file;
    bool set = false;
};

// Several files may hold one league: the kept one is found by its file
// first; false where its file is gone.
bool selectKept(TGestLeague& catalogue, const LeagueKey& key) {
    // An empty file skips the path lookup and goes straight to matching by years, country and
    // name.
    if (!key.file.isEmpty() && catalogue.SelectByPath(key.file))
        return true;
    // The result of this match is ignored. The function returns false even when it finds a league,
    // so callers treat the remembered file as gone.
    catalogue.SelectLeague(key.firstYear, key.lastYear, key.country, key.name);
    return false;
}

// The catalogue's current entry; not set when the catalogue is empty.
LeagueKey currentEntryKey(const TGestLeague& catalogue) {
    LeagueKey key;
    if (catalogue.GetLeagueCount() == 0)
        return key;
    QString country;
    catalogue.GetCurrentCountry(false, country);
    // The name is left empty here and filled by the call below, which writes into the string.
    key = {catalogue.GetCurrentYear(true),
           catalogue.GetCurrentYear(false),
           platform::toAnsi(country),
           {},
           platform::fromFileName(catalogue.GetEntryPath(catalogue.GetCurrentIndex())),
           true};
    catalogue.GetCurrentLeagueName(key.name);
    return key;
}

// The open league as its own file now names it, which an edit may have
// changed since the catalogue was built; the catalogue's current entry when
// no league is open.
LeagueKey openLeagueKey(const TGestLeague& catalogue) {
    const TLeagueDataExpanded* league = openLeague().league.get();
    if (!league)
        return currentEntryKey(catalogue);
    LeagueKey key;
    std::int16_t first = 0;
    std::int16_t last = 0;
    // The years are read as signed values and stored as unsigned in the key.
    league->GetYear(first, last);
    key.firstYear = static_cast<std::uint16_t>(first);
    key.lastYear = static_cast<std::uint16_t>(last);
    league->GetCountryName(key.country);
    league->GetLeagueName(key.name);
    std::string file;
    league->GetDataFileName(file);
    key.file = platform::fromFileName(file);
    key.set = true;
    return key;
}

// Restores the cursor the build found.
class WaitCursor {
public:
    // Qt stacks override cursors, so nested instances each restore only their own when their scope
    // ends. This holds on every early return as well.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TMainMenuMgr::TMainMenuMgr(TMenuContext& context, QWidget& statusArea, Handlers handlers)
    : context_(context), handlers_(std::move(handlers)),
      lateGames_(std::make_unique<THMIPopupMenu>(&statusArea, context.texts)),
      commands_(context, *lateGames_), statusBar_(context, statusArea) {}

TMainMenuMgr::~TMainMenuMgr() = default;

QObject* TMainMenuMgr::StepWindow() const {
    // Step and progress messages go to the splash while it exists, else to the owner window.
    if (QObject* splash = splashWindow())
        return splash;
    return context_.ownerWindow;
}

void TMainMenuMgr::BuildLeagueMenu() {
    startup::sendAndYield(StepWindow(), startup::StepMessage, buildLeagueMenuStep, 0);
    TDicCountry dictionary;
    dictionary.LoadFromFile(QString::fromStdString(CApplication::CountryDictionaryFileName(
                                context_.settings, context_.language)),
                            false);
    WaitCursor cursor;
    THMIMainMenu& menu = context_.mainMenu;
    TGestLeague* catalogue = context_.catalogue;
    const THMIMainMenu::Item* leagues = menu.FindSpecialMenu(THMIMainMenu::Leagues);
    // This returns before any removal. Without the Leagues menu or a catalogue, the previous
    // league items stay in place.
    if (!leagues || !catalogue)
        return;
    // Every item of an earlier build carries LeagueItemTag, and each item added below gets it too,
    // so the next build removes them all.
    menu.RemoveItemsByTag(LeagueItemTag);

    // The key is taken before the loop. When it is not set, the loop's first entry becomes the
    // league kept current.
    LeagueKey kept = openLeagueKey(*catalogue);

    const int currentYear = QDate::currentDate().year();
    const int count = catalogue->GetMenuLeagueCount();
    if (count > 0)
        traceBuild(1, std::to_string(count));
    // New items are inserted after those the Leagues menu already has.
    int position = menuaction::subItemCount(leagues->menuItem);
    std::int32_t seasonItem = 0;
    std::int32_t countryItem = 0;
    QString country;
    for (int i = 1; i <= count; ++i) {
        // The progress value runs from 2·count+1 to 3·count against a total of count. For example,
        // 10 leagues send 21 to 30.
        startup::sendAndYield(StepWindow(), startup::ProgressMessage, 2 * count + i, count);
        const std::uint16_t first = catalogue->GetEntryYear(i, true);
        const std::uint16_t last = catalogue->GetEntryYear(i, false);
        // A season's id is first·10000 + last, so 2023–2024 gives 20232024. A new season item
        // starts whenever this pair differs from the previous entry's, so one season shares an
        // item only while its entries are consecutive.
        if (first * 10000 + last != seasonItem) {
            seasonItem = first * 10000 + last;
            const QString season = TGestLeague::FormatSeason(first, last, true);
            // The flag is set for a season whose first year is below the current year minus two.
            // In 2025, 2022 gets it and 2023 does not.
            menu.InsertTextItem(leagues->id, seasonItem, {}, first < currentYear - newSeasonYears,
                                QString(), season, position++)
                ->tag = LeagueItemTag;
            traceBuild(2, platform::toAnsi(season));
            // The next league opens a country item of this season.
            country.clear();
            countryItem = 0;
        }
        QString entryCountry;
        catalogue->GetEntryCountry(i, true, entryCountry);
        if (entryCountry != country || countryItem == 0) {
            country = entryCountry;
            // The id is offset by the entry's index, so the country item opened at entry 7 is
            // 2307.
            countryItem = firstCountryItem + i;
            menu.AddTextItem(seasonItem, countryItem, {}, false, QString(),
                             astyped::caption(country))
                ->tag = LeagueItemTag;
            QString stored;
            catalogue->GetEntryCountry(i, false, stored);
            QString known;
            dictionary.ReverseTranslate(stored, known);
            // The stored name is tried first, then the shown name, then the dictionary's reverse
            // translation. The loop stops at the first name that has a flag.
            for (const QString& name : {stored, country, known})
                if (!name.isEmpty() && LoadFlagIcon(countryItem, platform::toAnsi(name)))
                    break;
        }
        std::string name;
        catalogue->GetEntryLeagueName(i, name);
        std::string caption = name;
        // A league flagged as duplicate gets its author in brackets, or its file name when no
        // author is set, so that entries with the same name can be told apart.
        if (catalogue->IsEntryDuplicate(i)) {
            std::string author;
            catalogue->GetEntryAuthorName(i, author);
            if (author.empty())
                catalogue->GetEntryFileName(i, author);
            caption += " (" + author + ")";
        }
        traceBuild(4, name);
        traceBuild(5, caption);
        const std::int32_t leagueItem = firstLeagueItem + i;
        menu.AddTextItem(
                countryItem, leagueItem, [this](QAction* item) { LeagueMenuClick(item); }, false,
                QString(), astyped::caption(TLanguage::AnsiToWide(caption)))
            ->tag = LeagueItemTag;
        // The entry keeps its menu id so that LeagueMenuClick can select it from the id of the
        // clicked item.
        catalogue->SetEntryMenuId(i, leagueItem);
        if (!kept.set)
            kept = {first,
                    last,
                    platform::toAnsi(country),
                    name,
                    platform::fromFileName(catalogue->GetEntryPath(i)),
                    true};
    }
    // The main window's bar goes when the build ends; the splash keeps its own.
    if (count > 0)
        startup::sendAndYield(context_.ownerWindow, startup::ProgressMessage, 0, 0);
    // "Other leagues" is shown only when the catalogue's league count differs from the number
    // placed in the menu.
    menu.SetVisible(otherLeaguesItem, catalogue->GetLeagueCount() != count);
    if (kept.set)
        selectKept(*catalogue, kept);
    // The message is posted, not sent, so the window menu is handled after the build has returned.
    platform::postWindowMessage(context_.ownerWindow, windowMenuMessage, 0, 0);
}

bool TMainMenuMgr::LoadFlagIcon(std::int32_t itemId, const std::string& country) {
    const TGestFlag* flags = context_.flags;
    // Returns false without flags or without a first frame, so the caller goes on to the next
    // name.
    if (!flags || flags->GetNumberAnimation(country) < 1)
        return false;
    QImage frame;
    bool transparent = false;
    // Only the first frame of the flag's animation becomes the icon.
    flags->GetAnimation(country, 1, transparent, frame);
    context_.mainMenu.SetItemBitmap(itemId,
                                    MenuIcon(frame, transparent, context_.mainMenu.IconSize()));
    return true;
}

QImage TMainMenuMgr::MenuIcon(const QImage& graphic, bool transparent, int size) {
    const QPalette palette = QApplication::palette();
    QImage icon(size, size, QImage::Format_ARGB32);
    // The square is filled with the palette's window colour, so a null graphic gives a plain
    // square of that colour.
    icon.fill(palette.color(QPalette::Window));
    if (graphic.isNull())
        return icon;
    QImage fitted;
    FitGraphicIntoBitmap(graphic, fitted, true, palette.color(QPalette::Button), size, size);
    if (transparent)
        MakeColourTransparent(fitted, graphic.pixel(0, 0));
    QPainter(&icon).drawImage(0, 0, fitted);
    return icon;
}

void TMainMenuMgr::LeagueMenuClick(const QAction* menuItem) {
    // The league opens only when the catalogue finds an entry with the clicked item's id.
    if (context_.catalogue &&
        context_.catalogue->SelectByMenuId(context_.mainMenu.ItemId(menuItem)))
        OpenLeagueWithCursor();
}

TGestLeague* TMainMenuMgr::Catalogue() const {
    return context_.catalogue;
}

void TMainMenuMgr::ShowOtherLeagues() {
    if (!context_.catalogue)
        return;
    TAutreChampionnat picker(qobject_cast<QWidget*>(context_.ownerWindow), context_.language,
                             *context_.catalogue, context_.settings, context_.resource);
    picker.PrepareTree(context_.settings.GetMaxLeagues() + 1);
    // The league chosen in the picker opens only when the dialog ends with OK.
    if (picker.exec() == ModalResult::OK)
        OpenLeagueWithCursor();
}

void TMainMenuMgr::OpenLeagueWithCursor() {
    WaitCursor cursor;
    OpenSelectedLeague();
}

void TMainMenuMgr::OpenSelectedLeague() {
    WaitCursor cursor;
    TGestLeague* catalogue = context_.catalogue;
    // With an empty catalogue, only the status bar, the commands and the read-only state are
    // refreshed, and RememberLastLeague returns at once.
    if (catalogue && catalogue->GetLeagueCount() > 0) {
        OpenCurrentLeague(*catalogue, context_.settings);
        // The blazon check gets true only when a web object exists and its blazon service answers
        // 1.
        CheckLeagueBlazons(context_.web && context_.web->GetService(CWeb::BlazonService) == 1);
        // The team menus are removed before they are built again, so the previous league's items
        // do not remain.
        RemoveTeamMenus();
        BuildTeamMenus();
        UpdateFormMenus();
        LoadTeamBlazonIcons();
        if (context_.leagueOpened)
            context_.leagueOpened();
    }
    statusBar_.UpdateCountryFlag();
    statusBar_.UpdateStatusBar();
    statusBar_.RepaintCountryPanel();
    commands_.UpdateCommands();
    // Without a catalogue, the read-only state is switched off.
    commands_.SetReadOnlyState(catalogue && catalogue->IsCurrentReadOnly());
    RememberLastLeague();
}

void TMainMenuMgr::RememberLastLeague() const {
    const TGestLeague* catalogue = context_.catalogue;
    if (!catalogue || catalogue->GetLeagueCount() == 0)
        return;
    TPrmSoftware& settings = context_.settings;
    const int type = catalogue->GetTypeData();
    QString country;
    std::string name;
    catalogue->GetCurrentCountry(false, country);
    catalogue->GetCurrentLeagueName(name);
    // Each setting is stored under the catalogue's data type, so each data type remembers its own
    // last league.
    settings.SetLastLeagueYear(type, true, catalogue->GetCurrentYear(true));
    settings.SetLastLeagueYear(type, false, catalogue->GetCurrentYear(false));
    settings.SetLastLeagueCountry(type, country);
    settings.SetLastLeagueName(type, TLanguage::AnsiToWide(name));
    settings.SetLastLeagueFile(
        type, platform::fromFileName(catalogue->GetEntryPath(catalogue->GetCurrentIndex())));
}

void TMainMenuMgr::ReloadLeagues() {
    // At a reload, no arguments are passed and the list of unreadable files is dropped.
    ReloadLeaguesAtStart({});
    ReportOtherLeagueOpened();
    if (context_.catalogue)
        ReportUnopenableLeagueFiles(*context_.catalogue, context_.language);
}

void TMainMenuMgr::DataTypeChanged() {
    statusBar_.LoadDataSymbol(-1, -1);
    statusBar_.PaintDataSymbol();
    ReloadLeagues();
}

QStringList TMainMenuMgr::ReloadLeaguesAtStart(const QStringList& arguments) {
    // The open league is dropped first. BuildLeagueMenu then keeps the catalogue's current entry,
    // which ChooseStartLeague has just set, rather than the old league.
    openLeague().league.reset();
    TGestLeague* catalogue = context_.catalogue;
    if (!catalogue)
        return {};
    catalogue->BuildLeagueCatalogue(context_.ownerWindow);
    lateGames_->Clear();
    const std::uint16_t matchdays = catalogue->GetUpperLimit(matchdaysLimit);
    // The item ids are the matchday numbers, 1 to the catalogue's upper limit. Their captions are
    // set by RetitleLateGamesPopup.
    for (std::uint16_t n = 1; n <= matchdays; ++n)
        lateGames_->AddTextItem(0, n, handlers_.lateGamesClick, 0, QString(), QString());
    lateGames_->EndBuild();
    RetitleLateGamesPopup();
    const TStartLeagueChoice choice = ChooseStartLeague(*catalogue, context_.settings, arguments);
    BuildLeagueMenu();
    OpenSelectedLeague();
    // A file is noted only when it is non-empty and a league did open.
    NoteOtherLeagueOpened(choice.rememberedGone);
    statusBar_.UpdateCountryFlag();
    PassCountryList();
    return choice.unreadable;
}

void TMainMenuMgr::RefreshCatalogue() {
    TGestLeague* catalogue = context_.catalogue;
    if (!catalogue)
        return;
    // The key is taken before the rebuild, because the rebuild can change the current entry.
    const LeagueKey key = openLeagueKey(*catalogue);
    WaitCursor cursor;
    catalogue->BuildLeagueCatalogue(context_.ownerWindow);
    BuildLeagueMenu();
    const bool kept = selectKept(*catalogue, key);
    OpenSelectedLeague();
    // When the kept file was not found, its path is noted beside the file that opened in its
    // place.
    NoteOtherLeagueOpened(kept ? QString() : key.file);
    PassCountryList();
    ReportUnopenableLeagueFiles(*catalogue, context_.language);
    // The unopenable files are reported first, then the league opened in place of the kept one.
    ReportOtherLeagueOpened();
}

void TMainMenuMgr::NoteOtherLeagueOpened(const QString& remembered) {
    // The note is cleared on each call, so only the last reload or refresh is reported.
    otherLeagueOpened_.clear();
    const TGestLeague* catalogue = context_.catalogue;
    if (remembered.isEmpty() || !openLeague().league || !catalogue)
        return;
    // The remembered file comes first and the opened file second, in the same order as the
    // message's two %s.
    otherLeagueOpened_ = {
        remembered, platform::fromFileName(catalogue->GetEntryPath(catalogue->GetCurrentIndex()))};
}

void TMainMenuMgr::ReportOtherLeagueOpened() {
    if (otherLeagueOpened_.isEmpty())
        return;
    // The note is emptied as it is read, so the warning is shown only once.
    const QStringList files = std::exchange(otherLeagueOpened_, {});
    const TLanguage& language = context_.language;
    ShowMessageForm(
        language,
        formatWideText(language.GetString(otherLeagueOpenedText), {files.value(0), files.value(1)}),
        mtWarning, MessageButton::OK, 0);
}

void TMainMenuMgr::PassCountryList() const {
    if (!context_.flags)
        return;
    QString countries;
    context_.catalogue->GetCountryListFileName(countries);
    context_.flags->SetCountriesFileName(platform::toFileName(countries));
}

void TMainMenuMgr::Retranslate() {
    RetitleLateGamesPopup();
    statusBar_.UpdateConnectionHint();
    if (context_.retranslatePopupMenus)
        context_.retranslatePopupMenus();
}

void TMainMenuMgr::RetitleLateGamesPopup() {
    const TLanguage& language = context_.language;
    // The grammatical gender of the matchday word chooses the ordinals' form.
    const bool feminine = language.IsFeminine(language.GetStringAnsi(matchdayWordText));
    for (int n = 0; n < lateGames_->Count(); ++n)
        if (THMIPopupMenu::Item* item = lateGames_->ItemAt(n))
            lateGames_->SetCaption(item->id, language.OrdinalNumber(item->id, feminine));
}
