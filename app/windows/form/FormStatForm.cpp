/*
 * Builds the form sheet window from a mode and two values. SetMode makes a TStatFormSheet from the
 * league and two display settings, computes it, and only then enables the popup's team items, so
 * the window needs SetMode before it is shown. Only the check mode gets a popup, and its
 * selection_ picks either the league or one team. PopupClick stores that choice and refreshes the
 * checks, caption and layout. Drawing and HTML export pass the whole window to page and writer
 * classes, which read the sheet and the selection back through its accessors.
 */
#include "FormStatForm.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "FormSheetHtml.h"
#include "FormSheetPage.h"
#include "FormSheetTexts.h"
#include "menus/HMIPopupMenu.h"
#include "PredictionCheckPage.h"
#include "shell/TextFormat.h"
#include "windows/table/LeagueDataExpanded.h"

#include "AsTyped.h"

using namespace formsheet;

namespace {
// Settings numbers that SetMode reads for the sheet's count of last games and of previous
// fixtures.
constexpr int lastGamesNumber = 13, previousFixturesNumber = 15;
// Help topics of modes 1 to 5.
constexpr std::uint32_t helpTopics[] = {2065, 2066, 2067, 2066, 2068};
} // namespace

TFormStatForm::TFormStatForm(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    LoadLeagueInfo();
    LoadTeamBlazons(false);
}

TFormStatForm::~TFormStatForm() = default;

void TFormStatForm::SetMode(int mode, int value, int value2) {
    TStatFormSheet::Settings settings;
    settings.lastGames = Settings().GetNumber(lastGamesNumber);
    settings.previousFixtures = Settings().GetNumber(previousFixturesNumber);
    sheet_ = std::make_unique<TStatFormSheet>(*League(), mode, value, value2, settings);
    // Mode() reads the sheet just made, so the help topic follows the new mode; mode 3, for
    // example, takes helpTopics[2].
    HelpTopic = helpTopics[Mode() - 1];
    // The popup is built before ComputeSheet, and only for a check with entries; otherwise no
    // popup is made here, and the loop below tests PopupMenu() first.
    if (Mode() == TStatFormSheet::Check && !sheet_->Entries().empty())
        BuildCheckPopup();
    // Earlier seasons are looked up only for a pair of teams; every other mode computes with an
    // empty list.
    sheet_->ComputeSheet(sheet_->IsPair() ? EarlierSeasons(settings.previousFixtures)
                                          : std::vector<TStatFormSeason>{});
    // Runs after ComputeSheet and replaces the enabling that BuildCheckPopup set from team
    // exclusion: a team item ends up enabled only when the predictions hold checks for that team.
    if (PopupMenu())
        for (int team = 1; team <= TeamCount; ++team)
            PopupMenu()->SetEnabled(LeagueItem + team, sheet_->Predictions().HasTeamChecks(team));
    FinishCreate();
}

// The most recent earlier seasons of the league, oldest first, but none
// when the season just before this one is not among them.
std::vector<TStatFormSeason> TFormStatForm::EarlierSeasons(int count) const {
    std::vector<TStatFormSeason> seasons;
    const TGestLeague* catalogue = Services().catalogue;
    if (!catalogue || count <= 0)
        return seasons;
    // One slot per requested season, for FindPreviousSeasons to fill with catalogue entry indices.
    std::vector<int> indices(std::size_t(count), 0);
    bool found = false;
    // A failed search, or one that reports found as false, returns the empty list.
    if (!catalogue->FindPreviousSeasons(FirstYear, TLanguage::AnsiToWide(Country), LeagueName,
                                        found, count, indices.data()) ||
        !found)
        return seasons;
    // Every one of the count slots is read, so a successful search yields exactly count seasons.
    for (int n = 0; n < count; ++n) {
        const int index = indices[std::size_t(n)];
        TStatFormSeason season;
        season.fileName = catalogue->GetEntryPath(index);
        season.firstYear = catalogue->GetEntryYear(index, true);
        season.lastYear = catalogue->GetEntryYear(index, false);
        seasons.push_back(season);
    }
    return seasons;
}

void TFormStatForm::BuildCheckPopup() {
    // Team pictures are loaded again, with true, for the team items listed below.
    LoadTeamBlazons(true);
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    popup->BeginBuild();
    popup->AddItem(
        0, LeagueItem, [this](QAction*) { PopupClick(LeagueItem); }, 0, 0, LeagueText);
    popup->AddSeparator(0);
    TLeagueDataExpanded* league = League();
    for (int team = 1; team <= TeamCount; ++team) {
        const int item = LeagueItem + team;
        popup->AddTextItem(
            0, item, [this, item](QAction*) { PopupClick(item); }, 0, QString(),
            astyped::caption(TeamName(team)));
        // An excluded team's item starts disabled; SetMode later sets every team item again from
        // the predictions.
        popup->SetEnabled(item, !league->IsTeamExcluded(team));
    }
    popup->EndBuild();
    // The check opens on the league item, and UpdatePopupChecks checks that same item.
    selection_ = LeagueItem;
    // The check's page has one style sheet whatever the team shown.
    Page = LeagueItem;
}

void TFormStatForm::PopupClick(int item) {
    // Stores the clicked item, then updates the checks, the caption and the layout to match it.
    selection_ = item;
    UpdatePopupChecks();
    RefreshCaption();
    Relayout();
}

void TFormStatForm::UpdatePopupChecks() {
    THMIPopupMenu* popup = PopupMenu();
    // Other modes have no team selection to show, and a window without a popup has nothing to
    // check.
    if (!popup || Mode() != TStatFormSheet::Check)
        return;
    // Only the selected item among the league and team items is checked; for example, selection_
    // 103 checks team 3's item.
    for (int item = LeagueItem; item <= LeagueItem + TeamCount; ++item)
        popup->SetChecked(item, item == selection_);
}

QString TFormStatForm::Titre_Fenetre() const {
    const TLanguage& language = Language();
    const std::vector<TStatFormTeam>& entries = sheet_->Entries();
    QString title;
    // A finished season takes precedence over every mode's own title.
    if (sheet_->SeasonFinished())
        title = language.GetString(SeasonFinishedText);
    else if (Mode() == TStatFormSheet::DayForecast)
        title = formatWideText(language.GetString(DayForecastTitle),
                               {MatchdayOrdinal(sheet_->NextMatchday())});
    else if (Mode() == TStatFormSheet::Check)
        title = language.GetString(CheckTitle);
    else if (Mode() == TStatFormSheet::OneTeam)
        title = formatWideText(language.GetString(OneTeamTitle), {TeamName(entries[0].team)});
    else
        title = formatWideText(language.GetString(TwoTeamsTitle),
                               {TeamName(entries[0].team), TeamName(entries[1].team)});
    return title + LeagueSuffix();
}

void TFormStatForm::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    if (Mode() == TStatFormSheet::Check)
        TPredictionCheckPage(*this, canvas).Draw(x, y);
    else
        TFormSheetPage(*this, canvas).Draw(x, y);
    // Resets the alignment to left and top after either page has drawn, before EndPage.
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    EndPage(canvas, x, y);
}

void TFormStatForm::SaveAsHTML(const QString& fileName) {
    // The base class writes to the file first, and then TFormSheetHtml writes the sheet to the
    // same file.
    TFormMDITmpl::SaveAsHTML(fileName);
    TFormSheetHtml(*this, fileName).Write();
}

TFormMDITmpl* CreateFormStatWindow(const TWindowServices& services, const TParam& parameters) {
    // Returns no window when the league-opening service is missing or fails.
    if (!services.openLeague || !services.openLeague())
        return nullptr;
    // The unique_ptr frees the window if SetMode throws; release then hands ownership to the
    // caller.
    auto window = std::make_unique<TFormStatForm>(services);
    window->SetMode(parameters.values[0], parameters.values[1], parameters.values[2]);
    return window.release();
}
