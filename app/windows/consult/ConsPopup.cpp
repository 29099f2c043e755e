/*
 * Builds and drives the consultation window's popup menu. BuildPopupMenu fills it from the
 * viewItems table, five option items and the graph items. AddMatchSheetItems adds one item per
 * game under the analysis submenu, and DisableEmptyViews greys out the views whose data is empty.
 * PopupClick sends view ids to SelectView and the other ids to ToggleOption, while ViewItem keeps
 * the view checks in step with Page and ShownGame. Some of the options are saved to the settings
 * as stat days.
 */
#include "Cons.h"

#include "binding/PrmSoftwareBase.h"
#include "menus/HMIPopupMenu.h"

#include "AsTyped.h"

namespace {

// Caption ids are computed as optionText + id - BorderItem, so each option's caption is offset
// from BorderItem's.
constexpr int optionText = 10011; // 201 "Border"; 202 to 205 follow
// Stat-day indexes read and written through the settings; index 3 also gates the cards sentence of
// the numbers view.
constexpr int scorersStatDay = 4;
constexpr int cardsStatDay = 3;
constexpr int borderStatDay = 5;
constexpr int playerMarksStatDay = 6;

// The view items in menu order with their caption, parent and view; 0 a
// separator.
struct ViewEntry {
    int id;
    int parent;
    int caption;
    int view;
};
// SelectView searches this table to map a clicked item to its view number.
constexpr ViewEntry viewItems[] = {
    {TCons::ResultsItem, 0, 10000, 1},
    {TCons::NumbersItem, 0, 10001, 2},
    {TCons::CrowdsItem, 0, 10002, 3},
    {0, 0, 0, 0},
    {TCons::ScorersItem, 0, 10003, 4},
    {TCons::CardsMenuItem, 0, 10004, 0},
    {TCons::YellowCardsItem, TCons::CardsMenuItem, 10005, 5},
    {TCons::RedCardsItem, TCons::CardsMenuItem, 10006, 6},
    {TCons::PassesItem, 0, 10007, 7},
    {0, 0, 0, 0},
    {TCons::BestPlayersItem, 0, 10008, 8},
    {0, 0, 0, 0},
    {TCons::GoalDistributionItem, 0, 10009, 9},
    {TCons::AnalysisMenuItem, 0, 10010, 0},
    {TCons::AnalysisItem, TCons::AnalysisMenuItem, 10010, 10},
};

} // namespace

void TCons::BuildPopupMenu() {
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    popup->BeginBuild();
    for (const ViewEntry& item : viewItems) {
        if (item.id == 0) {
            popup->AddSeparator(0);
            continue;
        }
        // Submenu parents keep an empty handler, so clicking them selects nothing.
        menuaction::ClickHandler click;
        if (item.view != 0)
            click = [this, id = item.id](QAction*) { PopupClick(id); };
        popup->AddItem(item.parent, item.id, click, 0, 0, item.caption);
    }
    popup->AddSeparator(0);
    // The five option items follow a separator, after the views.
    for (int id : {ScorerLinesItem, CardLinesItem, BorderItem, RefereePictureItem, PlayerMarksItem})
        popup->AddItem(
            0, id, [this, id](QAction*) { PopupClick(id); }, 0, 0, optionText + id - BorderItem);
    AddGraphItems(false);
    popup->EndBuild();
    UpdateGraphItems();
}

// Adds nothing before the day is played. Each game gets the id AnalysisItem + position, so game 3
// is AnalysisItem + 3, which falls inside the range that PopupClick treats as views.
void TCons::AddMatchSheetItems() {
    if (!Played())
        return;
    THMIPopupMenu* popup = PopupMenu();
    for (int position = 1; position <= data_.GameCount; ++position) {
        const int id = AnalysisItem + position;
        const QString caption = TeamName(data_.Team(data_.HomeSlot(position))) +
                                QStringLiteral(" - ") +
                                TeamName(data_.Team(data_.AwaySlot(position)));
        popup->AddTextItem(
            AnalysisMenuItem, id, [this, id](QAction*) { PopupClick(id); }, 0, QString(),
            astyped::caption(caption));
    }
}

// The disable helper also sends Page back to 1, so the window never opens on a greyed view.
void TCons::DisableEmptyViews() {
    THMIPopupMenu* popup = PopupMenu();
    const TConsData& data = data_;
    const auto disable = [this, popup](int item, int view) {
        popup->SetEnabled(item, false);
        if (Page == view)
            Page = 1;
    };
    if (data.YellowCardCount == 0)
        disable(YellowCardsItem, 5);
    if (data.RedCardCount == 0)
        disable(RedCardsItem, 6);
    // The cards submenu parent is greyed only when both card lists are empty.
    if (data.YellowCardCount == 0 && data.RedCardCount == 0)
        popup->SetEnabled(CardsMenuItem, false);
    if (!Played() || !data.HasPlayedGames)
        disable(NumbersItem, 2);
    if (data.CrowdGameCount == 0)
        disable(CrowdsItem, 3);
    bool passes = false;
    // The passes view stays enabled if any slot from 1 to TeamCount has entries in list 1.
    for (int slot = 1; slot <= data.TeamCount; ++slot)
        passes = passes || !data.Passes[std::size_t(slot)][1].empty();
    if (!passes)
        disable(PassesItem, 7);
    // BestMarks entries 1 to 4 are checked; the view is greyed only when all four are zero.
    if (data.BestMarks[1] == 0 && data.BestMarks[2] == 0 && data.BestMarks[3] == 0 &&
        data.BestMarks[4] == 0)
        disable(BestPlayersItem, 8);
    if (!data.HasGoalTimes || !Played()) {
        disable(GoalDistributionItem, 9);
        disable(ScorersItem, 4);
        // Item 111 stays enabled, but the window does not open on view 10.
        if (Page == 10)
            Page = 1;
    }
}

// Page 5, for example, maps to YellowCardsItem, and Page 10 maps to AnalysisItem + ShownGame. Any
// other Page gives 0, meaning no view item to check.
int TCons::ViewItem() const {
    constexpr int items[] = {0,
                             ResultsItem,
                             NumbersItem,
                             CrowdsItem,
                             ScorersItem,
                             YellowCardsItem,
                             RedCardsItem,
                             PassesItem,
                             BestPlayersItem,
                             GoalDistributionItem};
    if (Page >= 1 && Page <= 9)
        return items[Page];
    return Page == 10 ? AnalysisItem + ShownGame : 0;
}

// Reads false until the menu exists.
bool TCons::ScorerLinesChecked() const {
    return PopupMenu() && PopupMenu()->IsChecked(ScorerLinesItem);
}

bool TCons::CardLinesChecked() const {
    return PopupMenu() && PopupMenu()->IsChecked(CardLinesItem);
}

// Only sets the current view's check. SelectView clears the previous one, and the scorer and card
// line checks read as off on every page except 1.
void TCons::UpdatePopupChecks() {
    THMIPopupMenu* popup = PopupMenu();
    if (!popup)
        return;
    if (const int item = ViewItem())
        popup->SetChecked(item, true);
    popup->SetChecked(BorderItem, ShowBorder);
    popup->SetChecked(RefereePictureItem, ShowRefereePicture);
    popup->SetChecked(PlayerMarksItem, ShowPlayerMarks);
    const TPrmSoftwareBase& settings = Settings();
    popup->SetChecked(ScorerLinesItem, Page == 1 && settings.GetStatDay(scorersStatDay));
    popup->SetChecked(CardLinesItem, Page == 1 && settings.GetStatDay(cardsStatDay));
}

// Options are shown only on the pages they affect: border, scorer lines and card lines on page 1
// of a played day, the referee picture on page 2 and player marks on page 10.
void TCons::UpdatePopupMenu() {
    THMIPopupMenu* popup = PopupMenu();
    if (!popup)
        return;
    const TConsData& data = data_;
    const bool results = Played() && Page == 1;
    const bool cards = data.YellowCardCount > 0 || data.RedCardCount > 0;
    popup->SetVisible(BorderItem, results);
    popup->SetVisible(ScorerLinesItem, results && data.HasScorers);
    popup->SetVisible(CardLinesItem, results && cards);
    popup->SetVisible(RefereePictureItem, Page == 2 && CardLinesChecked() && cards);
    popup->SetEnabled(RefereePictureItem, !RefereePicture.isNull());
    popup->SetVisible(PlayerMarksItem, Page == 10);
    EnableGraphItems(Page == 3 || Page == 9);
}

// Ids from ResultsItem through AnalysisItem + GameCount are treated as views, and every other id
// as an option.
void TCons::PopupClick(int item) {
    if (item >= ResultsItem && item <= AnalysisItem + data_.GameCount)
        SelectView(item);
    else
        ToggleOption(item);
}

// An id above AnalysisItem is a match sheet: for example, AnalysisItem + 2 opens view 10 on game
// 2. The old check is cleared before Page changes, because ViewItem reads Page.
void TCons::SelectView(int item) {
    THMIPopupMenu* popup = PopupMenu();
    int view = 0;
    int shownGame = 0;
    for (const auto& entry : viewItems)
        if (entry.id == item)
            view = entry.view;
    if (item > AnalysisItem) {
        view = 10;
        shownGame = item - AnalysisItem;
    }
    if (view == 0)
        return;
    if (const int previous = ViewItem())
        popup->SetChecked(previous, false);
    Page = std::uint8_t(view);
    ShownGame = shownGame;
    popup->SetChecked(ViewItem(), true);
    RefreshCaption();
    Relayout();
}

// Settings are written and saved only when a writable settings object is offered; otherwise the
// toggle lasts only for this window.
void TCons::SaveStatDay(int index, bool on) const {
    if (TPrmSoftwareBase* settings = Services().writableSettings) {
        settings->SetStatDay(index, on);
        settings->SaveSettings();
    }
}

// The referee picture toggle is not saved. An unknown id returns without a relayout.
void TCons::ToggleOption(int item) {
    THMIPopupMenu* popup = PopupMenu();
    switch (item) {
    case ScorerLinesItem:
    case CardLinesItem: {
        const bool on = !popup->IsChecked(item);
        popup->SetChecked(item, on);
        SaveStatDay(item == ScorerLinesItem ? scorersStatDay : cardsStatDay, on);
        break;
    }
    case BorderItem:
        ShowBorder = !ShowBorder;
        popup->SetChecked(item, ShowBorder);
        SaveStatDay(borderStatDay, ShowBorder);
        break;
    case RefereePictureItem:
        ShowRefereePicture = !ShowRefereePicture;
        popup->SetChecked(item, ShowRefereePicture);
        break;
    case PlayerMarksItem:
        ShowPlayerMarks = !ShowPlayerMarks;
        popup->SetChecked(item, ShowPlayerMarks);
        SaveStatDay(playerMarksStatDay, ShowPlayerMarks);
        break;
    default:
        return;
    }
    Relayout();
}
