/*
 * Holds the shared base of the statistics windows. It copies the open league's facts into fields,
 * builds title texts from them, and handles help, closing and the enabling of the main window's
 * toolbar buttons and menu items. A file-wide counter tracks the open windows: the constructor
 * raises it, and WindowClosed lowers it, either through CloseWindow or, for a window never closed,
 * through the destructor. When the count reaches zero, the output commands are switched off.
 * LoadLeagueInfo must run before the title methods, because they read the fields it fills.
 */
#include "FenetreMDI.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Resource.h"
#include "DicCountry.h"
#include "HelpPage.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "shell/Application.h"
#include "shell/TextFormat.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>

namespace {

// Shared by every window; WindowClosed clamps it so it never drops below zero.
int openWindows = 0;

constexpr std::int16_t postponedGamesData = 16;
constexpr int atHomeText = 80;
constexpr int awayText = 81;
constexpr int onMatchdayText = 82;
constexpr int lastMatchdaysText = 83;
constexpr int poweredByText = 84;
constexpr int matchdayText = 4000;
constexpr std::uint32_t windowsHelpTopic = 1019;
const std::string windowIconName = "#3";

// The output commands: toolbar button and main-menu item of each.
struct OutputCommand {
    std::int32_t button;
    std::int32_t menuItem;
};
constexpr OutputCommand printCommand{15, 708};
constexpr OutputCommand copyCommand{16, 709};
constexpr OutputCommand pictureCommand{17, 711};
constexpr OutputCommand textCommand{18, 712};
constexpr OutputCommand htmlCommand{19, 713};
constexpr OutputCommand xmlCommand{21, 714};
constexpr std::int32_t windowMenuItem = 700;

} // namespace

TFenetreMDI::TFenetreMDI(const TWindowServices& services, int kind, QWidget* parent)
    : QWidget(parent), StyleKind(kind), services_(services) {
    setWindowTitle(QStringLiteral("..."));
    // Closing the window deletes it, so CloseWindow in closeEvent runs before the destructor. The
    // destructor then sees Closing set and does not count the window a second time.
    setAttribute(Qt::WA_DeleteOnClose);
    LoadWindowIcon(windowIconName);
    ++openWindows;
}

void TFenetreMDI::LoadWindowIcon(const std::string& iconName) {
    QIcon icon;
    if (services_.resource && services_.resource->LoadIcon(iconName, icon))
        setWindowIcon(icon);
}

void TFenetreMDI::FormHelp() const {
    // Help opens only when the language's help file exists. A HelpTopic of 0 falls back to the
    // topic shared by all windows.
    const QString helpFile =
        QString::fromStdString(CApplication::HelpFileName(services_.settings, services_.language));
    if (QFileInfo::exists(helpFile))
        OpenHelpPage(services_.language.Texts(), helpFile,
                     static_cast<std::int32_t>(HelpTopic ? HelpTopic : windowsHelpTopic));
}

void TFenetreMDI::keyPressEvent(QKeyEvent* event) {
    // F1 opens help and is not passed on; every other key goes to QWidget.
    if (event->key() == Qt::Key_F1) {
        FormHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

TFenetreMDI::~TFenetreMDI() {
    if (!Closing)
        WindowClosed();
}

int TFenetreMDI::OpenWindowCount() {
    return openWindows;
}

void TFenetreMDI::ResetOpenWindowCount() {
    openWindows = 0;
}

const TLanguage& TFenetreMDI::Language() const {
    return services_.language;
}

const TPrmSoftwareBase& TFenetreMDI::Settings() const {
    return services_.settings;
}

TLeagueDataExpanded* TFenetreMDI::League() const {
    return services_.openLeague ? services_.openLeague() : nullptr;
}

void TFenetreMDI::LoadLeagueInfo() {
    // Reset first, so a reload draws for no particular output. Without a league, every other field
    // keeps its earlier value.
    PaintingOnScreenFlag = false;
    Printing = false;
    DrawingPicture = false;
    TLeagueDataExpanded* league = League();
    if (!league)
        return;
    std::int16_t first = 0;
    std::int16_t last = 0;
    league->GetYear(first, last);
    FirstYear = static_cast<std::uint16_t>(first);
    LastYear = static_cast<std::uint16_t>(last);
    league->GetCountryName(Country);
    // Must follow GetCountryName, since it translates Country into TranslatedCountry.
    ApplyLanguageToWindow();
    league->GetLeagueName(LeagueName);
    FavoriteTeam = league->GetLovedTeam();
    LastMatchesView = false;
    TeamCount = league->GetNumberTeams();
    GameCount = league->GetNumberGames();
    CalendarDays = league->GetCalendarDays();
    DayCount = league->GetNumberDays();
    LastPlayedDay = static_cast<std::uint8_t>(league->GetLastDay());
    HasPostponedGames = league->CheckData(postponedGamesData);
    ShownDay = LastPlayedDay;
    // One extra entry so team n sits at index n. For example, 20 teams give 21 entries, and index
    // 0 stays empty, 0 or false.
    TeamNames.assign(TeamCount + 1u, std::string());
    TeamOrder.assign(TeamCount + 1u, 0);
    Withdrawn.assign(TeamCount + 1u, false);
    for (std::uint8_t team = 1; team <= TeamCount; ++team) {
        league->GetTeamName(team, TeamNames[team]);
        TeamOrder[team] = league->GetTeamOrder(team);
        // A team counts as withdrawn when it is excluded or withdrawn without score.
        Withdrawn[team] = league->IsTeamExcluded(team) || league->IsTeamWithdrawnNoScore(team);
    }
}

void TFenetreMDI::FinishCreate() {
    UpdatePopupChecks();
    RefreshCaption();
}

void TFenetreMDI::ApplyLanguageToWindow() {
    LanguageApplied = true;
    if (popupMenu_)
        popupMenu_->Retranslate();
    // The dictionary is read from file on each call, as Unicode text or not according to the
    // current language.
    TDicCountry dictionary;
    dictionary.LoadFromFile(QString::fromStdString(CApplication::CountryDictionaryFileName(
                                services_.settings, services_.language)),
                            services_.language.IsUnicode());
    dictionary.Translate(TLanguage::AnsiToWide(Country), TranslatedCountry);
}

void TFenetreMDI::closeEvent(QCloseEvent* event) {
    CloseWindow();
    QWidget::closeEvent(event);
}

void TFenetreMDI::CloseWindow() {
    if (Closing)
        return;
    Closing = true;
    WindowClosed();
}

void TFenetreMDI::WindowClosed() {
    // The clamp keeps the count at zero when closes outnumber opens, for example after
    // ResetOpenWindowCount. Only the last close goes on to switch off the six output buttons and
    // the window menu item.
    openWindows = std::max(0, openWindows - 1);
    if (openWindows > 0)
        return;
    for (const OutputCommand& command :
         {printCommand, copyCommand, pictureCommand, textCommand, htmlCommand, xmlCommand})
        if (services_.buttonBar)
            services_.buttonBar->SetEnabled(command.button, false);
    if (services_.mainMenu)
        services_.mainMenu->SetEnabled(windowMenuItem, false);
}

void TFenetreMDI::SetPage(int page) {
    Page = static_cast<std::uint8_t>(page);
    UpdatePopupChecks();
}

void TFenetreMDI::SetPlaceFilter(int venue) {
    // The item of the venue shown until now loses its check.
    CheckPlaceFilterItem(false);
    PlaceFilter = static_cast<std::uint8_t>(venue);
    if (popupMenu_)
        CheckPlaceFilterItem(true);
    else
        UpdatePopupChecks();
}

QString TFenetreMDI::PlaceFilterSuffix() const {
    // Only home (2) and away (3) add a suffix; all games (1) and unset (0) give an empty string.
    if (PlaceFilter == 2)
        return services_.language.GetString(atHomeText);
    if (PlaceFilter == 3)
        return services_.language.GetString(awayText);
    return {};
}

QString TFenetreMDI::LeagueSuffix() const {
    return QStringLiteral(" - %1 - %2 - %3")
        .arg(TGestLeague::FormatSeason(FirstYear, LastYear, true), TranslatedCountry,
             TLanguage::AnsiToWide(LeagueName));
}

QString TFenetreMDI::TitleSuffix() const {
    const TLanguage& language = services_.language;
    QString matchday;
    // The final ranking is the last calendar day with no postponed games. It gets no matchday text
    // unless the last-matches view is on, which then uses the last-matchdays text. Any other day
    // gets the "on matchday" text with its ordinal; for example, ShownDay 12 of 34 is worded with
    // the ordinal of 12.
    const bool finalRanking = ShownDay == CalendarDays && !HasPostponedGames;
    if (!finalRanking || LastMatchesView) {
        const QString ordinal = MatchdayOrdinal(ShownDay);
        matchday = formatWideText(
            language.GetString(finalRanking ? lastMatchdaysText : onMatchdayText), {ordinal});
    }
    return PlaceFilterSuffix() + matchday + LeagueSuffix();
}

QString TFenetreMDI::MatchdayOrdinal(int matchday) const {
    const TLanguage& language = services_.language;
    return language.OrdinalNumber(matchday,
                                  language.IsFeminine(language.GetStringAnsi(matchdayText)));
}

QString TFenetreMDI::TeamName(int team) const {
    // Team 0, negative numbers and numbers past the copied names all give an empty string.
    if (team < 1 || static_cast<std::size_t>(team) >= TeamNames.size())
        return {};
    return TLanguage::AnsiToWide(TeamNames[static_cast<std::size_t>(team)]);
}

bool TFenetreMDI::IsTeamWithdrawn(int team) const {
    return team >= 1 && static_cast<std::size_t>(team) < Withdrawn.size() &&
           Withdrawn[static_cast<std::size_t>(team)];
}

QString TFenetreMDI::PoweredByText() const {
    // Without an application service, the text is formatted with an empty title.
    const std::string title = services_.application ? services_.application->FullTitle() : "";
    return formatWideText(services_.language.GetString(poweredByText),
                          {TLanguage::AnsiToWide(title)});
}

void TFenetreMDI::FormActivate() {
    UpdateCommands();
}

void TFenetreMDI::SetCommand(std::int32_t button, std::int32_t menuItem, bool enabled) const {
    if (services_.buttonBar)
        services_.buttonBar->SetEnabled(button, enabled);
    if (services_.mainMenu)
        services_.mainMenu->SetEnabled(menuItem, enabled);
}

void TFenetreMDI::UpdateCommands() {
    // A closing window leaves the shared commands alone, since WindowClosed may just have switched
    // them off.
    if (Closing)
        return;
    // Without a printer the print goes to a PDF file, so printing is offered
    // wherever the window can be drawn.
    const bool drawable = StyleKind != UpdatedLeaguesKind;
    // Each export command follows the window's own answer, and its toolbar button and menu item
    // are set together.
    SetCommand(textCommand.button, textCommand.menuItem, CanSaveAsText());
    SetCommand(htmlCommand.button, htmlCommand.menuItem, CanSaveAsHTML());
    SetCommand(xmlCommand.button, xmlCommand.menuItem, CanSaveAsXML());
    SetCommand(printCommand.button, printCommand.menuItem, drawable);
    SetCommand(copyCommand.button, copyCommand.menuItem, drawable);
    SetCommand(pictureCommand.button, pictureCommand.menuItem, drawable);
}
