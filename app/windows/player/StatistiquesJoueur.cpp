/*
 * Implements the player statistics window, which hosts five pages and the services they call.
 * Construction loads the goal bitmaps and creates the pages; the creator then sets the team and
 * the player, and SetPlayer gathers the season and picks the team slot. The pages read the season
 * through Shown and FixtureOf and use the text and HTML helpers here. Printing and HTML export go
 * to the current page through PageOf, while text export always goes to page 1.
 */
#include "StatistiquesJoueur.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Resource.h"
#include "PlayerGoalsPage.h"
#include "PlayerMarksPage.h"
#include "PlayerMatchesPage.h"
#include "PlayerSummaryPage.h"
#include "shell/TextFormat.h"
#include "StatPlayerPasses.h"
#include "utilities/PictureFit.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/WindowChart.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr std::uint32_t helpTopic = 2063;
constexpr int firstGoalBitmap = 20;
constexpr int maximumPlayers = 40;
// Title of each page (the goals page of a goalkeeper: conceded goals).
constexpr int pageTitles[] = {0, 6100, 6101, 6103, 6104, 6105};
constexpr int concededGoalsTitle = 6102;
constexpr int markCentrePen = 4;
constexpr int matchdayText = 30300;
constexpr int chartColours = 2;
constexpr int largestColour = 6;
constexpr int smallestColour = 4;
} // namespace

TStatistiquesJoueur::TStatistiquesJoueur(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    PlaceFilter = 1;
    // Without a resource library the four pictures stay null images.
    if (const CResource* resource = services.resource)
        for (std::size_t n = 0; n < pictures_.size(); ++n) {
            QImage bitmap;
            // Bitmaps 20 to 23 fill pictures 0 to 3, in the order of the Picture enum.
            resource->LoadBitmap(firstGoalBitmap + int(n), bitmap);
            pictures_[n] = TransparentOnCorner(bitmap);
        }
    // Array order follows page numbers: index 0 is page 1, up to index 4 for page 5, the passes
    // page.
    pages_[0] = std::make_unique<TPlayerSummaryPage>(*this);
    pages_[1] = std::make_unique<TPlayerMatchesPage>(*this);
    pages_[2] = std::make_unique<TPlayerGoalsPage>(*this);
    pages_[3] = std::make_unique<TPlayerMarksPage>(*this);
    pages_[4] = std::make_unique<TStatPlayerPasses>(*this);
}

TStatistiquesJoueur::~TStatistiquesJoueur() = default;

void TStatistiquesJoueur::SetPlayer(const std::string& name) {
    playerName_ = name;
    LoadLeagueInfo();
    LoadTeamBlazons(false);
    // Without a league the season is not gathered; with one, it is gathered up to LastPlayedDay.
    if (const TLeagueDataExpanded* league = League())
        season_.Gather(*league, name, LastPlayedDay, TPlayerSeason::Limits::FromDataLibrary());
    // The first slot whose team is the one given to SetTeam becomes current, otherwise slot 1, so
    // SetTeam has to come before this call.
    currentSlot_ = 1;
    for (int slot = 1; slot <= season_.SlotsFound(); ++slot)
        if (season_.SlotOf(slot).team == requestedTeam_) {
            currentSlot_ = slot;
            break;
        }
    BuildPopupMenu();
    PlaceFilter = 1;
    ShowCaption = ShowCards = ShowGoals = ShowOpponents = true;
    UpdateGraphItems();
    FinishCreate();
}

QString TStatistiquesJoueur::PlayerName() const {
    return TLanguage::AnsiToWide(playerName_);
}

QString TStatistiquesJoueur::SlotTeams() const {
    // For the all-slots choice, every found slot's team is listed in slot order.
    if (currentSlot_ != TPlayerSeason::AllSlots)
        return TeamName(season_.SlotOf(currentSlot_).team);
    QStringList teams;
    for (int slot = 1; slot <= season_.SlotsFound(); ++slot)
        teams << TeamName(season_.SlotOf(slot).team);
    return teams.join(QStringLiteral(", "));
}

QString TStatistiquesJoueur::Text(int id) const {
    return Language().GetString(id);
}

const QImage& TStatistiquesJoueur::GoalPicture(int picture) const {
    // A picture number outside the range is clamped to the nearest of the four pictures rather
    // than rejected.
    return pictures_[std::size_t(std::clamp(picture, 0, int(pictures_.size()) - 1))];
}

QImage TStatistiquesJoueur::MarkCentre(QImage picture) {
    // A null image is returned untouched, so no painter is opened on it.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    // A round-capped pen 4 pixels wide turns the single point into a visible dot.
    painter.setPen(QPen(Qt::red, markCentrePen, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(picture.width() / 2, picture.height() / 2);
    return picture;
}

QString TStatistiquesJoueur::MatchdayLabel(int matchday) const {
    return formatWideText(Text(matchdayText), {MatchdayOrdinal(matchday)});
}

std::string TStatistiquesJoueur::TeamCells(int matchday, int homeOwn, int homeOpponent, int awayOwn,
                                           int awayOpponent) const {
    const TPlayerSeason::Fixture fixture = FixtureOf(matchday);
    const std::string own = EncodeHTML(TeamName(fixture.team));
    const std::string other = EncodeHTML(TeamName(fixture.opponent));
    const auto cls = [this](int position) { return HTMLClass(std::size_t(position)); };
    // The home side always comes first: at home the player's team and then the opponent, away the
    // opponent and then the player's team. The second cell starts with "- ".
    if (fixture.home)
        return "<td " + cls(homeOwn) + ">&nbsp;" + own + "</td><td " + cls(awayOpponent) +
               ">&nbsp;- " + other + "</td>";
    return "<td " + cls(homeOpponent) + ">&nbsp;" + other + "</td><td " + cls(awayOwn) +
           ">&nbsp;- " + own + "</td>";
}

TLegende TStatistiquesJoueur::ChartLegend() const {
    const TPrmSoftwareBase& settings = Settings();
    TLegende legend;
    // Colour entries 6 and 4 of settings group 2 give the colours for the largest and smallest
    // values.
    legend.MaxColor = ColorRefToQColor(settings.GetColor(chartColours, largestColour));
    legend.MinColor = ColorRefToQColor(settings.GetColor(chartColours, smallestColour));
    legend.ShowValues = GraphValues ? 1 : 0;
    legend.ValueFont = SettingsLegendFont(settings);
    legend.AxisFont = legend.ValueFont;
    return legend;
}

QImage TStatistiquesJoueur::ResourceBitmap(int number) const {
    QImage bitmap;
    if (const CResource* resource = Services().resource)
        resource->LoadBitmap(number, bitmap);
    return bitmap;
}

QString TStatistiquesJoueur::Titre_Fenetre() const {
    const QString subject = PlayerName() + QStringLiteral(" (") + SlotTeams() + QStringLiteral(")");
    // Page is clamped to 1 to 5, so an out-of-range value still picks a title; pageTitles is
    // indexed from 1. On page 3 a goalkeeper gets the conceded-goals title.
    const int page = std::clamp<int>(Page, 1, Pages);
    const int title = page == 3 && IsGoalkeeper() ? concededGoalsTitle : pageTitles[page];
    return formatWideText(Text(title), {subject}) + LeagueSuffix();
}

TPlayerPage* TStatistiquesJoueur::PageOf(int page) const {
    // Outside 1 to Pages there is no page, and the callers then write nothing between their begin
    // and end calls.
    return page >= 1 && page <= Pages ? pages_[std::size_t(page - 1)].get() : nullptr;
}

void TStatistiquesJoueur::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    // BeginPage and the page's Paint share x and y, so the page starts where the header ends.
    BeginPage(canvas, x, y);
    if (TPlayerPage* page = PageOf(Page))
        page->Paint(canvas, x, y);
    EndPage(canvas, x, y);
}

void TStatistiquesJoueur::SaveAsText(const QString& fileName) {
    // The base class runs first. This window then writes only when page 1 is current and the file
    // opened.
    TFormMDITmpl::SaveAsText(fileName);
    if (!CanSaveAsText() || !BeginTextFile(fileName, Titre_Fenetre()))
        return;
    // Only the summary page has text output.
    pages_[0]->WriteText();
    EndTextFile();
}

void TStatistiquesJoueur::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    if (TPlayerPage* page = PageOf(Page))
        page->WriteHTML();
    EndHTMLFile();
}

TFormMDITmpl* CreatePlayerStatisticsWindow(const TWindowServices& services,
                                           const TParam& parameters) {
    auto* window = new TStatistiquesJoueur(services);
    const auto& p = parameters.values;
    // The page is checked against the season once the player is set.
    window->Page = std::uint8_t(p[0] >= 1 && p[0] <= TStatistiquesJoueur::Pages ? p[0] : 1);
    const TLeagueDataExpanded* league = window->League();
    const int teams = league ? league->GetTeamsCount() : 0;
    // An out-of-range team becomes 0, which also leaves the player's name empty.
    const int team = p[1] >= 1 && p[1] <= teams ? p[1] : 0;
    std::string name;
    // This branch runs only with a team from 1 to the team count. That count is above 0 only when
    // a league exists, so league is not null here.
    if (team != 0 && p[2] >= 1 && p[2] <= maximumPlayers &&
        p[2] <= league->GetPlayerNumber(std::uint8_t(team))) {
        // The position filled in by the lookup is not used.
        std::uint8_t position = 0;
        league->GetPlayerName(std::uint8_t(team), std::uint8_t(p[2]), position, name);
    }
    // SetTeam has to precede SetPlayer, which picks the slot from this team.
    window->SetTeam(team);
    window->SetPlayer(name);
    // The new window is returned to the caller.
    return window;
}
