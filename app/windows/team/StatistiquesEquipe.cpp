/*
 * Runs the team statistics window. The constructor ties each page number to a page object, and
 * SetTeam computes the team's statistics, streaks and picture once from the open league before
 * finishing the window. Painting, printing and text or HTML export all go through PageOf(Page):
 * the page object reads the shared statistics through the window, and the window adds the blazon
 * above the page. The title is built from the team name, the venue filter, the running state and
 * the page's title entry. A timer advances the standing picture only while the general page shows
 * all games of a team without withdrawal.
 */
#include "StatistiquesEquipe.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Resource.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "TeamCardsPerMatchPage.h"
#include "TeamCardTablePage.h"
#include "TeamCrowdsPage.h"
#include "TeamFirstGoalPage.h"
#include "TeamGeneralPage.h"
#include "TeamGoalDistributionPage.h"
#include "TeamMarksPage.h"
#include "TeamNextMatchesPage.h"
#include "TeamOpponentPointsPage.h"
#include "TeamPassesPage.h"
#include "TeamPlayersPage.h"
#include "TeamPointGapPage.h"
#include "TeamPointTablePage.h"
#include "TeamProgressionPage.h"
#include "TeamRankingProgressionPage.h"
#include "TeamRefereesPage.h"
#include "TeamResultsPage.h"
#include "TeamScorersPage.h"
#include "TeamStreaksPage.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/VyrStreak.h"
#include "windows/leaguedialogs/PaintBox.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QTimer>

#include <cmath>

namespace {
constexpr std::uint32_t helpTopic = 2059;
constexpr int atHomeText = 30190;
constexpr int awayText = 30191;
constexpr int runningTitleText = 30192;
// Colour group of the team window in the settings, read by ResultColor.
constexpr int teamWindowColours = 2;
// Check code passed to CheckData; a true result keeps the season from counting as finished.
constexpr std::int16_t postponedGamesCheck = 16;
constexpr int blazonWidthSize = 1;
constexpr int blazonHeightSize = 2;
constexpr int ballBitmap = 20;
} // namespace

TStatistiquesEquipe::TStatistiquesEquipe(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    // Slot n - 1 holds page n.
    pages_[0] = std::make_unique<TTeamGeneralPage>(*this);
    pages_[1] = std::make_unique<TTeamResultsPage>(*this);
    pages_[2] = std::make_unique<TTeamStreaksPage>(*this);
    pages_[3] = std::make_unique<TTeamCrowdsPage>(*this);
    pages_[4] = std::make_unique<TTeamMarksPage>(*this);
    // Pages that share one class each get their own object of it. The card table class, for one,
    // tells its variant apart by reading the window's Page.
    for (int page : {6, 25, 26})
        pages_[std::size_t(page - 1)] = std::make_unique<TTeamProgressionPage>(*this);
    for (int page : {7, 8, 9})
        pages_[std::size_t(page - 1)] = std::make_unique<TTeamRankingProgressionPage>(*this);
    pages_[9] = std::make_unique<TTeamPointGapPage>(*this);
    pages_[10] = std::make_unique<TTeamNextMatchesPage>(*this);
    for (int page : {12, 13, 14})
        pages_[std::size_t(page - 1)] = std::make_unique<TTeamGoalDistributionPage>(*this);
    pages_[14] = std::make_unique<TTeamFirstGoalPage>(*this);
    pages_[15] = std::make_unique<TTeamPointTablePage>(*this);
    pages_[16] = std::make_unique<TTeamPlayersPage>(*this);
    pages_[17] = std::make_unique<TTeamPassesPage>(*this);
    pages_[18] = std::make_unique<TTeamCardsPerMatchPage>(*this);
    for (int page : {20, 21, 22})
        pages_[std::size_t(page - 1)] = std::make_unique<TTeamCardTablePage>(*this);
    pages_[22] = std::make_unique<TTeamScorersPage>(*this);
    pages_[26] = std::make_unique<TTeamRefereesPage>(*this);
    pages_[23] = std::make_unique<TTeamOpponentPointsPage>(*this);
}

TStatistiquesEquipe::~TStatistiquesEquipe() = default;

void TStatistiquesEquipe::SetTeam(int team) {
    // League info and blazons are loaded and the popup is built before the statistics are
    // computed, so that CheckPageItem further down finds the popup.
    LoadLeagueInfo();
    LoadTeamBlazons(false);
    BuildPopupMenu();
    UpdateGraphItems();
    if (TLeagueDataExpanded* league = League()) {
        stats_.Compute(*league, team);
        // When Compute leaves Team at 0, no streaks are built, and streaks_ keeps its previous
        // value (null on a new window).
        if (stats_.Team != 0) {
            streaks_ = std::make_unique<TVyrStreak>(*league);
            streaks_->ComputeStreaks(std::uint8_t(stats_.Team));
        }
        // The season counts as finished only when L equals D, D is above 0 and the postponed-games
        // check fails. For example, L 34 and D 34 with nothing postponed is finished, which
        // switches titles to each page's finished variant.
        seasonFinished_ =
            stats_.L == stats_.D && !league->CheckData(postponedGamesCheck) && stats_.D > 0;
    }
    // The picture loads from stats_ as it stands, even when no league was open and nothing was
    // computed.
    picture_.Load(stats_);
    // Without a resource library, ball_ stays an empty image.
    if (const CResource* resource = Services().resource)
        resource->LoadBitmapOnColor(ball_, ballBitmap, Qt::white);
    // The clock takes the current speed before any start.
    AnimationClock().setInterval(speed_.Interval());
    // Every team opens on all games, the only venue on which the animation runs.
    SetPlaceFilter(1);
    // Marks the current page's item, or the rank sub-item on page 10.
    CheckPageItem(true);
    FinishCreate();
}

void TStatistiquesEquipe::SetRankShown(int rank) {
    const TLeagueDataExpanded* league = League();
    // A rank outside 1..number of teams, or no open league, falls back to 1. For example, rank 25
    // in an 18-team league shows rank 1.
    rankShown_ = league && rank >= 1 && rank <= league->GetTeamsCount() ? rank : 1;
}

QString TStatistiquesEquipe::Ordinal(int number, int genderText) const {
    const TLanguage& language = Language();
    // The gender comes from the word of the given text, so the ordinal agrees with that word.
    return language.OrdinalNumber(number, language.IsFeminine(language.GetStringAnsi(genderText)));
}

QString TStatistiquesEquipe::Text(int id) const {
    return Language().GetString(id);
}

QString TStatistiquesEquipe::PlayerName(int player) const {
    // Player numbers index PlayerNames from 1; zero, negatives and numbers past the list give an
    // empty string.
    if (player < 1 || std::size_t(player) > stats_.PlayerNames.size())
        return {};
    return TLanguage::AnsiToWide(stats_.PlayerNames[std::size_t(player - 1)]);
}

QColor TStatistiquesEquipe::ResultColor(int item) const {
    return ColorRefToQColor(Settings().GetColor(teamWindowColours, item));
}

TTeamPage* TStatistiquesEquipe::PageOf(int page) const {
    // Anything outside 1..TeamPageCount yields null, which callers treat as no page.
    return page >= 1 && page <= TeamPageCount ? pages_[std::size_t(page - 1)].get() : nullptr;
}

QString TStatistiquesEquipe::Titre_Fenetre() const {
    QString team = TeamName(stats_.Team);
    // PlaceFilter 2 and 3 wrap the name in the home or away text; 1 leaves it plain.
    if (PlaceFilter == 2)
        team = formatWideText(Text(atHomeText), {team});
    else if (PlaceFilter == 3)
        team = formatWideText(Text(awayText), {team});
    // While the season runs, the result is wrapped again with the ordinal of L, so the venue text
    // ends up inside the running text.
    if (stats_.L > 0 && !seasonFinished_)
        team = formatWideText(Text(runningTitleText), {team, Ordinal(stats_.L)});
    team += LeagueSuffix();
    // With an out-of-range Page, the title is just the team part and the league suffix.
    if (Page < 1 || Page > TeamPageCount)
        return team;
    const TTeamPageEntry& entry = TeamPageEntry(Page);
    // Each page entry carries one title for a running season and one for a finished season.
    const int title = seasonFinished_ ? entry.finishedTitle : entry.runningTitle;
    // The point gap page's title also takes the ordinal of the shown rank, placed before the team.
    if (Page == 10)
        return formatWideText(Text(title), {Ordinal(rankShown_), team});
    return formatWideText(Text(title), {team});
}

bool TStatistiquesEquipe::BlazonShown() const {
    // The blazon shows only when the team has one and its popup item is checked; UpdatePopupMenu
    // re-checks that item on each refresh.
    return TeamBlazon(stats_.Team, false) != nullptr && PopupMenu() &&
           PopupMenu()->IsChecked(BlazonItem);
}

void TStatistiquesEquipe::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    TTeamPage* page = PageOf(Page);
    // The blazon is drawn only above a page; with no page object, neither is drawn.
    const bool blazon = page && BlazonShown();
    const int blazonTop = y;
    // Reserves the maximum blazon height, scaled for print, plus one line, so the page starts
    // below the blazon.
    if (blazon)
        y += int(Settings().GetMaxBlazonSize(blazonHeightSize) * PrintScale()) + LineHeight();
    if (page)
        page->Paint(canvas, x, y);
    // Drawn after the page, into the space reserved from blazonTop.
    if (blazon)
        PaintBlazon(canvas, blazonTop);
    EndPage(canvas, x, y);
}

void TStatistiquesEquipe::PaintBlazon(TCanvas& canvas, int top) {
    const int width = Scaled(Settings().GetMaxBlazonSize(blazonWidthSize));
    const int height = Scaled(Settings().GetMaxBlazonSize(blazonHeightSize));
    QImage bitmap;
    // When the team has no blazon bitmap, nothing is drawn and the content size is left as it is.
    if (!TeamBlazonBitmap(stats_.Team, Qt::white, bitmap, width, height))
        return;
    // Printing centres on the device width and leaves the content size alone.
    if (Printing) {
        canvas.Draw((canvas.DeviceWidth() - width) / 2, top, bitmap);
        return;
    }
    // On screen, the content is first widened to the blazon plus a margin and made tall enough;
    // only then is the bitmap centred in the content width.
    ExtendContent(width + Margin(), top + height);
    canvas.Draw((ContentWidth() - bitmap.width()) / 2, top, bitmap);
    TouchCanvas(canvas);
}

bool TStatistiquesEquipe::CanSaveAsText() const {
    const TTeamPage* page = PageOf(Page);
    // Text export is offered only when the current page has an object that writes text.
    return page && page->HasText();
}

void TStatistiquesEquipe::SaveAsText(const QString& fileName) {
    // The base class runs first; the page then writes only when it has text and the file opened.
    TFormMDITmpl::SaveAsText(fileName);
    TTeamPage* page = PageOf(Page);
    if (!page || !page->HasText() || !BeginTextFile(fileName, Titre_Fenetre()))
        return;
    page->WriteText();
    EndTextFile();
}

void TStatistiquesEquipe::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    TTeamPage* page = PageOf(Page);
    // Unlike text export, the file is begun and ended even with no page object, so it then holds
    // only what BeginHTMLFile and EndHTMLFile write.
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    if (page)
        page->WriteHTML();
    EndHTMLFile();
}

// The animation runs on the general page in all games of a team still in
// the league, while some frames were loaded.
void TStatistiquesEquipe::UpdateAnimation() {
    const bool run =
        picture_.Animated() && Page == 1 && PlaceFilter == 1 && stats_.WithdrawalDayInt == 0;
    // A clock that is already running is left alone, since QTimer::start on an active timer
    // restarts its countdown.
    if (run && !AnimationClock().isActive())
        AnimationClock().start(speed_.Interval());
    else if (!run)
        AnimationClock().stop();
    // The speed submenu is visible exactly while the animation runs.
    if (PopupMenu())
        PopupMenu()->SetVisible(SpeedItem, run);
}

void TStatistiquesEquipe::AnimationTimer() {
    // Each tick moves the picture one frame and repaints the zone.
    picture_.Advance();
    ZonePaint().update();
}

int TStatistiquesEquipe::AnimationFrameCount() const {
    // Off the general page in all games, or without animation frames, this gives one still frame;
    // otherwise it gives the picture's full frame cycle.
    if (Page != 1 || PlaceFilter != 1 || !picture_.Animated())
        return 1;
    return picture_.FrameCycle();
}

void TStatistiquesEquipe::StartAnimation() {
    // Starting goes through the same conditions, so the clock never runs on another page or venue.
    UpdateAnimation();
}

void TStatistiquesEquipe::StopAnimation() {
    AnimationClock().stop();
}

TFormMDITmpl* CreateTeamStatisticsWindow(const TWindowServices& services,
                                         const TParam& parameters) {
    auto* window = new TStatistiquesEquipe(services);
    const auto& p = parameters.values;
    // P1 outside 1..TeamPageCount opens page 1. The page is set before the team so that SetTeam's
    // CheckPageItem marks it.
    window->SetPage(p[0] >= 1 && p[0] <= TeamPageCount ? p[0] : 1);
    // Only the value 1 turns ViewMatches on; any other value turns it off.
    window->ViewMatches = p[4] == 1;
    // The rank is checked against League(), which the window already reaches before SetTeam.
    window->SetRankShown(p[3]);
    TLeagueDataExpanded* league = window->League();
    const int teams = league ? league->GetTeamsCount() : 0;
    // Only the low byte of P6 counts. For example, 0x0103 gives team 3, while 0, or a number above
    // the team count, moves on to the favourite team.
    int team = p[5] & 0xFF;
    if (team < 1 || team > teams) {
        team = league ? league->GetLovedTeam() : 0;
        // When the favourite is out of range too, team 1 is used, or 0 when the league has no
        // teams or none is open.
        if (team < 1 || team > teams)
            team = teams > 0 ? 1 : 0;
    }
    window->SetTeam(team);
    return window;
}
