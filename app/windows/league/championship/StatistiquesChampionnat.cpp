/*
 * Hosts the fourteen championship statistics pages and switches between them through a popup menu.
 * pageEntries links each page to its menu item, its parent submenu, its caption and title texts,
 * and whether it uses the graph items and allows the caption option. Create loads the league,
 * builds the menu, computes the statistics, loads pictures and disables pages whose data is
 * missing, in that order, because availability reads both the menu and the statistics. Menu clicks
 * map an item to its page; printing, text export and HTML export all go to the current page
 * object. CreateChampionshipStatisticsWindow sets the options before Create and picks the start
 * page after it.
 */
#include "StatistiquesChampionnat.h"

#include "BiggestCrowdsPage.h"
#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PictureNames.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Resource.h"
#include "CardsPerDayPage.h"
#include "CrossTablePage.h"
#include "CrowdsPerDayPage.h"
#include "GeneralStatisticsPage.h"
#include "GoalsPerDayPage.h"
#include "GoalsPerPositionPage.h"
#include "GoalsPerQuarterPage.h"
#include "LeadingTeamPage.h"
#include "menus/HMIPopupMenu.h"
#include "OutcomePage.h"
#include "PictureFile.h"
#include "PopularTeamsPage.h"
#include "PositionSpansPage.h"
#include "ResultsProgressionPage.h"
#include "ScoreFrequencyPage.h"
#include "shell/TextFormat.h"
#include "TransparentColour.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
constexpr std::uint32_t helpTopic = 2056;
constexpr int matchdayText = 25100;
constexpr int percentageTitleText = 25119;
constexpr int titleText = 25199;
constexpr int topCrowdsNumber = 1;
constexpr int homeAwayOptionNumber = 4;
constexpr int percentOptionNumber = 5;
constexpr int defaultStatisticIndex = 2;
constexpr int frequencyPage = 12;
constexpr int crossTablePage = 13;
constexpr int positionsPage = 14;
// Resource bitmaps firstMarker..lastMarker are loaded as markers, keyed by their number.
constexpr int firstMarker = 20;
constexpr int lastMarker = 34;
constexpr int yellowCardPicture = 5;
constexpr int redCardPicture = 6;
enum Menu : std::int32_t { GoalsMenu = 200, CrowdsMenu = 300, ResultsMenu = 500 };

// parent is 0 for a top-level item, otherwise the submenu id. finishedTitle and runningTitle are
// the title formats used when the season is complete and while it is running. graphItems enables
// the graph menu items, and captionAllowed enables the caption option.
struct PageEntry {
    std::int32_t item;
    std::int32_t parent;
    int caption;
    int finishedTitle;
    int runningTitle;
    bool graphItems;
    bool captionAllowed;
};
// Pages 1..14 in page order.
constexpr PageEntry pageEntries[] = {
    {100, 0, 25000, 25101, 25101, false, false},
    {101, 0, 25001, 25102, 25103, false, false},
    {102, 0, 25002, 25104, 25104, true, false},
    {201, GoalsMenu, 25004, 25105, 25106, false, true},
    {202, GoalsMenu, 25005, 25107, 25107, true, false},
    {203, GoalsMenu, 25006, 25108, 25108, true, false},
    {301, CrowdsMenu, 25008, 25109, 25110, true, false},
    {302, CrowdsMenu, 25009, 25111, 25112, true, true},
    {303, CrowdsMenu, 25010, 25113, 25114, true, true},
    {400, 0, 25011, 25115, 25116, false, true},
    {501, ResultsMenu, 25013, 25117, 25118, false, true},
    {502, ResultsMenu, 25014, 25120, 25121, false, false},
    {503, ResultsMenu, 25016, 25122, 25123, false, true},
    {103, 0, 25017, 25126, 25127, false, true},
};

// There is no range check: page must be 1..ChampionshipPageCount, and callers test this first.
const PageEntry& EntryOf(int page) {
    return pageEntries[std::size_t(page - 1)];
}

// Returns 0 for an item that opens no page, such as a submenu or an option.
int PageOfItem(std::int32_t item) {
    for (int page = 1; page <= TStatistiquesChampionnat::ChampionshipPageCount; ++page)
        if (EntryOf(page).item == item)
            return page;
    return 0;
}
} // namespace

const TChampionshipStatistics& TChampionshipPage::Stats() const {
    return window_.Stats();
}

// Slot page - 1 holds page number page, so this order must match pageEntries.
TStatistiquesChampionnat::TStatistiquesChampionnat(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    pages_[0] = std::make_unique<TOutcomePage>(*this);
    pages_[GeneralPage - 1] = std::make_unique<TGeneralStatisticsPage>(*this);
    pages_[2] = std::make_unique<TLeadingTeamPage>(*this);
    pages_[3] = std::make_unique<TGoalsPerDayPage>(*this);
    pages_[4] = std::make_unique<TGoalsPerQuarterPage>(*this);
    pages_[5] = std::make_unique<TGoalsPerPositionPage>(*this);
    pages_[6] = std::make_unique<TCrowdsPerDayPage>(*this);
    pages_[7] = std::make_unique<TBiggestCrowdsPage>(*this);
    pages_[8] = std::make_unique<TPopularTeamsPage>(*this);
    pages_[9] = std::make_unique<TCardsPerDayPage>(*this);
    pages_[10] = std::make_unique<TResultsProgressionPage>(*this);
    pages_[11] = std::make_unique<TScoreFrequencyPage>(*this);
    pages_[12] = std::make_unique<TCrossTablePage>(*this);
    pages_[13] = std::make_unique<TPositionSpansPage>(*this);
}

TStatistiquesChampionnat::~TStatistiquesChampionnat() = default;

void TStatistiquesChampionnat::Create() {
    LoadLeagueInfo();
    BuildPopupMenu();
    if (TLeagueDataExpanded* league = League())
        stats_.Compute(*league, Settings().GetNumber(topCrowdsNumber));
    LoadPictures();
    UpdatePageAvailability();
    LoadTeamBlazons(false);
}

// Pictures drawn on a background: their top-left colour is transparent.
void TStatistiquesChampionnat::LoadPictures() {
    const auto transparent = [](QImage& picture) {
        if (picture.isNull())
            return;
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        MakeColourTransparent(picture, picture.pixel(0, 0));
    };
    // Without a resource service no marker is loaded, and Marker returns an empty image for every
    // id.
    if (const CResource* resource = Services().resource)
        for (int bitmap = firstMarker; bitmap <= lastMarker; ++bitmap) {
            QImage& picture = markers_[bitmap];
            resource->LoadBitmap(bitmap, picture);
            transparent(picture);
        }
    for (const bool red : {false, true}) {
        // Slot 0 holds the yellow card and slot 1 the red. A file that fails to load leaves a null
        // image.
        QImage& card = cardPictures_[red ? 1 : 0];
        card =
            picture::loadPictureFile(GetPictureFileName(red ? redCardPicture : yellowCardPicture),
                                     picture::windowPictureLimit)
                .value_or(QImage());
        transparent(card);
    }
}

const QImage& TStatistiquesChampionnat::Marker(int bitmap) const {
    // The static empty image lets Marker return a reference even for ids that were never loaded.
    static const QImage none;
    const auto found = markers_.find(bitmap);
    return found != markers_.end() ? found->second : none;
}

QString TStatistiquesChampionnat::MatchdayList(const std::set<int>& matchdays) const {
    QStringList ordinals;
    // The set gives its matchdays in ascending order without duplicates, so the ordinals come out
    // sorted.
    for (const int matchday : matchdays)
        ordinals << MatchdayOrdinal(matchday);
    return ordinals.join(QStringLiteral(", "));
}

QString TStatistiquesChampionnat::Text(int id) const {
    return Language().GetString(id);
}

QString TStatistiquesChampionnat::DayText(int matchday) const {
    return Language().StringDay(std::uint8_t(matchday));
}

TChampionshipPage* TStatistiquesChampionnat::PageOf(int page) const {
    return page >= 1 && page <= ChampionshipPageCount ? pages_[std::size_t(page - 1)].get()
                                                      : nullptr;
}

bool TStatistiquesChampionnat::PageAvailable(int page) const {
    if (!PageOf(page) || !PopupMenu())
        return false;
    const THMIPopupMenu& menu = *PopupMenu();
    const PageEntry& entry = EntryOf(page);
    // A page inside a submenu also needs that submenu enabled. This is how disabling the crowds or
    // goals submenu shuts out its pages.
    return menu.IsEnabled(entry.item) && menu.IsVisible(entry.item) &&
           (entry.parent == 0 || menu.IsEnabled(entry.parent));
}

void TStatistiquesChampionnat::BuildPopupMenu() {
    CreatePopupMenu();
    THMIPopupMenu& menu = *PopupMenu();
    menu.BeginBuild();
    const auto pageItem = [&](int page) {
        const PageEntry& entry = EntryOf(page);
        menu.AddItem(
            entry.parent, entry.item, [this, item = entry.item](QAction*) { PageItemClick(item); },
            0, 0, entry.caption);
    };
    // Menu order differs from page order: page 14 sits in the first group, and page 10 stands
    // alone between the crowds and results submenus.
    for (int page : {1, 2, 3, 14})
        pageItem(page);
    menu.AddItem(0, GoalsMenu, nullptr, 0, 0, 25003);
    for (int page : {4, 5, 6})
        pageItem(page);
    menu.AddItem(0, CrowdsMenu, nullptr, 0, 0, 25007);
    for (int page : {7, 8, 9})
        pageItem(page);
    pageItem(10);
    menu.AddItem(0, ResultsMenu, nullptr, 0, 0, 25012);
    for (int page : {11, 12, 13})
        pageItem(page);
    menu.AddSeparator(0);
    for (const auto& [item, caption] : {std::pair{PercentItem, 25050}, {HomeAwayItem, 25051}}) {
        menu.AddItem(
            0, item, [this, item = item](QAction*) { OptionClick(item); }, 0, 0, caption);
    }
    menu.AddSeparator(0);
    menu.AddItem(
        0, CaptionItem, [this](QAction*) { OptionClick(CaptionItem); }, 0, 0, 25052);
    AddGraphItems(true);
    menu.EndBuild();
}

// Pages whose data is missing cannot be chosen; a page that loses its item
// gives way to the general page.
void TStatistiquesChampionnat::UpdatePageAvailability() {
    THMIPopupMenu& menu = *PopupMenu();
    const TChampionshipStatistics& s = stats_;
    // Every availability update turns the caption option back on and re-syncs the three option
    // checks with their flags.
    ShowCaption = true;
    menu.SetChecked(CaptionItem, true);
    menu.SetChecked(PercentItem, PercentOption);
    menu.SetChecked(HomeAwayItem, HomeAwayOption);
    const auto disable = [&](std::initializer_list<int> pages) {
        for (const int page : pages)
            menu.SetEnabled(EntryOf(page).item, false);
    };
    for (int page = 1; page <= ChampionshipPageCount; ++page)
        if (!PageOf(page))
            disable({page});
    if (!s.IsDoubleRoundRobin())
        disable({crossTablePage});
    // The outcome page is hidden rather than disabled until the season is complete. PageAvailable
    // still rejects it.
    if (!s.SeasonComplete)
        menu.SetVisible(EntryOf(1).item, false);
    // With a single matchday, the pages that plot or compare matchdays are all disabled.
    if (s.L == 1)
        disable({3, 14, 4, 7, 8, 10, 11});
    if (!s.HasGoalPeriods)
        disable({5});
    // Page 6 needs at least one non-zero count among the four position goal totals.
    if (s.PositionGoals == std::array<int, 4>{})
        disable({6});
    // Disabling the submenu is enough to make pages 7 to 9 unavailable through their parent.
    if (s.TotalCrowds == 0)
        menu.SetEnabled(CrowdsMenu, false);
    if (s.YellowCards == 0 && s.RedCards == 0)
        disable({10});
    if (!menu.IsEnabled(EntryOf(4).item) && !menu.IsEnabled(EntryOf(5).item) &&
        !menu.IsEnabled(EntryOf(6).item))
        menu.SetEnabled(GoalsMenu, false);
    UpdateGraphItems();
    // Runs last, after every item and submenu has been enabled or disabled.
    if (!PageAvailable(Page))
        SetPage(GeneralPage);
}

void TStatistiquesChampionnat::SetStartPage(int page) {
    // After one matchday the positions page keeps no menu item, but it opens
    // when it is asked for.
    const bool shown =
        PageAvailable(page) || (page == positionsPage && stats_.L == 1 && PageOf(page));
    // A page number out of range, or one that cannot be shown, falls back to the general page.
    SetPage(page >= 1 && page <= ChampionshipPageCount && shown ? page : GeneralPage);
    UpdatePopupChecks();
    UpdatePopupMenu();
    RefreshCaption();
}

QString TStatistiquesChampionnat::Titre_Fenetre() const {
    QString title;
    bool captionAllowed = true;
    if (Page >= 1 && Page <= ChampionshipPageCount) {
        const PageEntry& entry = EntryOf(Page);
        captionAllowed = entry.captionAllowed;
        // The matchday text fills the page's title. The frequency page also gets the percentage
        // text in front when the percentage option is on.
        const QString matchday = formatWideText(Text(matchdayText), {MatchdayOrdinal(ShownDay)});
        const QString format =
            Text(stats_.SeasonComplete ? entry.finishedTitle : entry.runningTitle);
        if (Page == frequencyPage)
            title = formatWideText(
                format, {PercentOption ? Text(percentageTitleText) : QString(), matchday});
        else
            title = formatWideText(format, {matchday});
    }
    // Building the title also updates the menu. The caption option follows the page. Home/away is
    // offered only on the frequency page, and percent only there while home/away is checked.
    if (THMIPopupMenu* menu = PopupMenu()) {
        menu->SetEnabled(CaptionItem, captionAllowed);
        menu->SetEnabled(PercentItem, Page == frequencyPage && menu->IsChecked(HomeAwayItem));
        menu->SetEnabled(HomeAwayItem, Page == frequencyPage);
    }
    return formatWideText(Text(titleText),
                          {title, TranslatedCountry, TLanguage::AnsiToWide(LeagueName),
                           TGestLeague::FormatSeason(FirstYear, LastYear, true)});
}

void TStatistiquesChampionnat::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    if (TChampionshipPage* page = PageOf(Page))
        page->Paint(canvas, x, y);
    EndPage(canvas, x, y);
}

bool TStatistiquesChampionnat::CanSaveAsText() const {
    const TChampionshipPage* page = PageOf(Page);
    return page && page->HasText();
}

void TStatistiquesChampionnat::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    TChampionshipPage* page = PageOf(Page);
    // The base class runs first. The page's text is then written only if it has any and the file
    // opened.
    if (!page || !page->HasText() || !BeginTextFile(fileName, Titre_Fenetre()))
        return;
    page->WriteText();
    EndTextFile();
}

void TStatistiquesChampionnat::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // When a file opens, it is closed properly even if there is no current page to fill it.
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    if (TChampionshipPage* page = PageOf(Page))
        page->WriteHTML();
    EndHTMLFile();
}

void TStatistiquesChampionnat::UpdatePopupMenu() {
    const bool graph = Page >= 1 && Page <= ChampionshipPageCount && EntryOf(Page).graphItems;
    EnableGraphItems(graph);
}

void TStatistiquesChampionnat::UpdatePopupChecks() {
    CheckPageItem(true);
}

void TStatistiquesChampionnat::CheckPageItem(bool checked) {
    if (PopupMenu() && Page >= 1 && Page <= ChampionshipPageCount)
        PopupMenu()->SetChecked(EntryOf(Page).item, checked);
}

void TStatistiquesChampionnat::PageItemClick(std::int32_t item) {
    // The old page's check is cleared before Page changes, because CheckPageItem acts on the
    // current page. An item with no page leaves the page unchanged and re-checks it.
    CheckPageItem(false);
    if (const int page = PageOfItem(item); page != 0)
        SetPage(page);
    CheckPageItem(true);
    UpdatePopupMenu();
    RefreshCaption();
    Relayout();
}

void TStatistiquesChampionnat::OptionClick(std::int32_t item) {
    // Any item other than percent or home/away toggles the caption flag.
    bool& option = item == PercentItem    ? PercentOption
                   : item == HomeAwayItem ? HomeAwayOption
                                          : ShowCaption;
    option = !option;
    PopupMenu()->SetChecked(item, option);
    // The title does not depend on the caption, so toggling it only needs a relayout.
    if (item != CaptionItem)
        RefreshCaption();
    Relayout();
}

TFormMDITmpl* CreateChampionshipStatisticsWindow(const TWindowServices& services,
                                                 const TParam& parameters) {
    auto* window = new TStatistiquesChampionnat(services);
    const auto& p = parameters.values;
    const TPrmSoftwareBase& settings = window->Settings();
    // values[1] and values[2] override the saved options only when the parameter count reaches
    // them, and only the value 1 means on. They are set before Create so the menu checks made
    // during Create match them.
    window->PercentOption =
        parameters.count >= 2 ? p[1] == 1 : settings.GetOption(percentOptionNumber);
    window->HomeAwayOption =
        parameters.count >= 3 ? p[2] == 1 : settings.GetOption(homeAwayOptionNumber);
    window->Create();
    // A start page of 0 means the default statistic from the settings.
    window->SetStartPage(p[0] != 0 ? p[0] : settings.GetDefaultStatistic(defaultStatisticIndex));
    window->FinishCreate();
    return window;
}
