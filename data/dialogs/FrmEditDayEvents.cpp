// What every event page of the matchday editor shares: the header with the
// two teams, the team list that chooses the side, the players of the side and
// the player last chosen; the events chosen and not yet added, added when the
// user leaves them.
#include "FrmEditDay.h"

#include "AsTyped.h"
#include "CodePage.h"
#include "DialogPictures.h"
#include "ItemChoice.h"
#include "LangMgr.h"
#include "LeagueNames.h"
#include "MessageForm.h"
#include "PictureRows.h"

#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int headerFontSize = 12;
constexpr int addChosenText = 63760;

} // namespace

TFormEditDay::TEventPage TFormEditDay::MakeEventPage(int page, const char* panel,
                                                     const char* header, const char* teamList) {
    TEventPage made;
    made.panel = new QWidget(this);
    made.panel->setObjectName(QLatin1String(panel));
    made.header = new QLabel(made.panel);
    made.header->setObjectName(QLatin1String(header));
    made.header->setFont(QFont(QStringLiteral("Tahoma"), headerFontSize));
    made.teams = new QListWidget(made.panel);
    made.teams->setObjectName(QLatin1String(teamList));
    made.teams->setFixedHeight(2 * TPictureRowDelegate::RowHeight + 4);
    UsePictureRows(made.teams);
    OnItemChosen(made.teams,
                 [this, page, teams = made.teams] { TeamListClick(page, teams->currentRow()); });
    made.grid = new QGridLayout;
    auto* layout = new QVBoxLayout(made.panel);
    layout->addWidget(made.header);
    layout->addWidget(made.teams);
    layout->addLayout(made.grid, 1);
    eventPages_[static_cast<std::size_t>(page - 1)] = made;
    return made;
}

int TFormEditDay::PageTeam(int page) {
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetCalendarMatch(
        static_cast<std::int16_t>(matchday_),
        static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]), home, away);
    return pageSide_[static_cast<std::size_t>(page - 1)] == 1 ? home : away;
}

void TFormEditDay::FillPageHead(int page) {
    const TEventPage& controls = eventPages_[static_cast<std::size_t>(page - 1)];
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetCalendarMatch(
        static_cast<std::int16_t>(matchday_),
        static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]), home, away);
    astyped::setLabel(controls.header,
                      QStringLiteral("%1 - %2").arg(leaguenames::TeamText(*work(), home),
                                                    leaguenames::TeamText(*work(), away)));
    const QSignalBlocker quiet(controls.teams);
    controls.teams->clear();
    for (const int team : {home, away})
        AddPictureRow(controls.teams, leaguenames::TeamText(*work(), team),
                      dialogpictures::TeamPicture(teamIcons_, team));
    controls.teams->setCurrentRow(pageSide_[static_cast<std::size_t>(page - 1)] - 1);
}

void TFormEditDay::TeamListClick(int page, int row) {
    if (row < 0)
        return;
    switch (page) {
    case ScorersPage:
    case CardsPage:
    case MissedPenaltiesPage:
        AddChosenEvents();
        break;
    case PassesPage:
        StorePassesPage();
        break;
    case LineUpPage:
        StoreLineUp(pageSide_[LineUpPage - 1]);
        break;
    case SubstitutesPage:
        StoreSubstitutes();
        break;
    case MarksPage:
        StorePlayerMark(markPlayerIndex_);
        break;
    case AbsentPage:
        StoreAbsentPage();
        break;
    default:
        break;
    }
    pageSide_[static_cast<std::size_t>(page - 1)] = row + 1;
    FillPage(page, true);
}

// A goal, card or missed penalty whose player and minute the user picked,
// other than the one its page shows, and that the page's button can add.
bool TFormEditDay::IsChoiceToAdd(const TEventChoice& choice, const QPushButton* add) {
    return add->isEnabled() && choice.ChosenInFull();
}

// Such a choice is a change of the game, which the dialog's Save writes; a
// pick that makes it none, the rows shown picked again, gives Save back the
// state it had before.
void TFormEditDay::EventChosen(TEventChoice& choice, const QListWidget* list,
                               const QPushButton* add) {
    choice.NotePicked(list);
    if (!IsChoiceToAdd(choice, add)) {
        RestoreSaveBefore(choice);
        return;
    }
    if (!choice.SaveBefore())
        choice.NoteSaveBefore(buttonOK_->isEnabled());
    buttonOK_->setEnabled(true);
}

// Save as it was before the choice enabled it, when it did.
void TFormEditDay::RestoreSaveBefore(TEventChoice& choice) {
    if (const auto before = choice.SaveBefore())
        buttonOK_->setEnabled(*before);
    choice.NoteSaveBefore(std::nullopt);
}

std::array<TFormEditDay::TChoicePage, 3> TFormEditDay::ChoicePages() {
    return {{{&scorerChoice_, scorerSave_, &TFormEditDay::SaveScorer,
              [this] { FillScorersPage(selectedGoal_); }},
             {&cardChoice_, cardAdd_, &TFormEditDay::AddCard,
              [this] { FillCardsPage(cardIndex_->currentIndex()); }},
             {&missedPenaltyChoice_, missedAdd_, &TFormEditDay::AddMissedPenalty,
              [this] { FillMissedPenaltiesPage(missedIndex_->currentIndex()); }}}};
}

// A choice to add is added as its page's button adds it, so that saving or
// showing another side, page, game or event keeps it. One that lacks a part,
// or that only holds a click on a player of the event shown (the way to the
// player commands of the popup), is left out.
void TFormEditDay::AddChosenEvents() {
    for (const TChoicePage& page : ChoicePages()) {
        if (IsChoiceToAdd(*page.choice, page.add))
            (this->*page.record)();
    }
}

// The player commands of the popup are reached by a click on a player, and
// the Delete buttons of the cards and missed penalties drop the page's
// choice, so a choice that holds one may be that click and no more: the user
// says whether the choice is added first or left out. Left out, its page
// shows again the event as stored (or none), and Save is as it was before the
// choice.
void TFormEditDay::OfferChosenEvents() {
    const auto pages = ChoicePages();
    if (std::none_of(pages.begin(), pages.end(),
                     [](const TChoicePage& page) { return IsChoiceToAdd(*page.choice, page.add); }))
        return;
    if (ShowMessageForm(langMgr(), text(addChosenText), mtConfirmation,
                        MessageButton::Yes | MessageButton::No, 0) == ModalResult::Yes) {
        AddChosenEvents();
        return;
    }
    for (const TChoicePage& page : pages) {
        if (!IsChoiceToAdd(*page.choice, page.add))
            continue;
        RestoreSaveBefore(*page.choice);
        page.showStored();
    }
}

QString TFormEditDay::PlayerText(int team, int player) {
    std::uint8_t position = 0;
    std::string name;
    work()->GetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(player),
                          position, name);
    return platform::fromAnsi(name);
}

TPlayerLists::Entry TFormEditDay::PlayerEntry(int team, int player) {
    std::uint8_t position = 0;
    std::string name;
    work()->GetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(player),
                          position, name);
    return {name, position, player};
}

bool TFormEditDay::SelectPlayerItem(QListWidget* list, int player) {
    QListWidgetItem* item = TPlayerLists::ItemOfPlayer(list, player);
    if (!item)
        return false;
    list->setCurrentItem(item);
    return true;
}

bool TFormEditDay::TakePlayer(QListWidget* list, int player) {
    QListWidgetItem* item = TPlayerLists::ItemOfPlayer(list, player);
    if (!item)
        return false;
    delete list->takeItem(list->row(item));
    return true;
}

void TFormEditDay::NoteSelectedPlayer(QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    selectedPlayer_ = item && item->isSelected() ? TPlayerLists::PlayerOf(item) : 0;
    UpdatePlayerCommands();
}

void TFormEditDay::ClearSelectedPlayer() {
    selectedPlayer_ = 0;
    UpdatePlayerCommands();
}

void TFormEditDay::Unselect(QListWidget* list) {
    list->setCurrentRow(-1);
    list->clearSelection();
}
