/*
 * Edits the general forfeit of each team that is not excluded: the opponent's score (stored in
 * ownGoals), the withdrawn team's score (stored in state), the matchday of the withdrawal and the
 * matchday from which it applies. The dialog works on a copy of the league's withdrawals read in
 * FormCreate, and the lists show the entry of currentTeam_. Scores and matchdays go into the copy
 * through StoreTeamWithdrawal when another team is picked or Save is pressed, while "No
 * withdrawal" and "No score" are written as soon as they are chosen. The loading_ flag keeps the
 * list handlers quiet while code sets rows, so only user choices mark the dialog modified.
 */
#include "ForfaitsGeneraux.h"

#include "binding/DataInterface.h"
#include "binding/Language.h"
#include "LeagueDialogContext.h"
#include "shell/MessBox.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr std::int32_t captionText = 60200;
constexpr std::int32_t teamText = 60201;
constexpr std::int32_t fixtureText = 60202;
constexpr std::int32_t withdrawalDayText = 60203;
constexpr std::int32_t appliedDayText = 60204;
constexpr std::int32_t noWithdrawalText = 60205;
constexpr std::int32_t saveText = 60206;
constexpr std::int32_t closeText = 60207;
constexpr std::int32_t noScoreText = 60208;
constexpr std::int32_t modifiedText = 15041;

constexpr QSize clientSize(446, 270);
constexpr int rowHeight = 19;
constexpr QRect teamLabelPlace(8, 8, 150, 26);
constexpr QRect teamListPlace(8, 36, 150, 190);
constexpr QRect scoreLabelPlace(166, 8, 132, 26);
constexpr QRect opponentScorePlace(166, 36, 64, 190);
constexpr QRect withdrawnScorePlace(234, 36, 64, 190);
constexpr QRect withdrawalDayLabelPlace(306, 8, 64, 26);
constexpr QRect withdrawalDayPlace(306, 36, 64, 190);
constexpr QRect appliedDayLabelPlace(374, 8, 64, 26);
constexpr QRect appliedDayPlace(374, 36, 64, 190);
constexpr QRect helpPlace(122, 238, 100, 24);
constexpr std::int32_t helpContext = 1014;
constexpr QRect savePlace(230, 238, 100, 24);
constexpr QRect closePlace(338, 238, 100, 24);

// The data library's first limit: the highest score of a game.
constexpr std::uint16_t scoreLimit = 1;

// Rows of both score lists: "No withdrawal", "No score", then the scores
// from 0 on.
constexpr int noWithdrawalRow = 0;
constexpr int noScoreRow = 1;
constexpr int firstScoreRow = 2;

constexpr int teamRole = Qt::UserRole;

// No row for a value the list does not offer.
int RowOfCode(std::uint8_t code, int rows) {
    // For example, with a highest score of 9 there are 12 rows and code 9 maps to row 11. Code 10
    // gives 12, which is not below 12, so the result is -1 and the list is left on no row.
    if (code == TTeamState::None)
        return noWithdrawalRow;
    if (code == TTeamState::NoScore)
        return noScoreRow;
    return code + firstScoreRow < rows ? code + firstScoreRow : -1;
}

// The reverse of RowOfCode: row 5 gives the score 3.
std::uint8_t CodeOfRow(int row) {
    if (row == noWithdrawalRow)
        return TTeamState::None;
    if (row == noScoreRow)
        return TTeamState::NoScore;
    return static_cast<std::uint8_t>(row - firstScoreRow);
}

// Row 0 is matchday 1; a list on no row (-1) gives 0.
std::uint8_t DayOfRow(int row) {
    return static_cast<std::uint8_t>(row + 1);
}

} // namespace

TForfaitsGeneraux::TForfaitsGeneraux(QWidget* parent, const TLeagueDialogContext& context)
    : TDlgTemplate(parent, context.language, clientSize), language_(context.language),
      league_(context.league) {
    setObjectName(QStringLiteral("ForfaitsGeneraux"));
    FormCreate(context);
    connect(listBoxEquipes_, &QListWidget::currentRowChanged, this,
            [this] { ListBoxEquipesClick(); });
    // Each handler passes the other score list to mirror and the field that "No score" sets: the
    // opponent list sets ownGoals, and the withdrawn team's list sets state.
    connect(scoreEquipeAdverse_, &QListWidget::currentRowChanged, this, [this] {
        ScoreListClick(*scoreEquipeAdverse_, *scoreEquipeForfaitaire_, &TTeamState::ownGoals);
    });
    connect(scoreEquipeForfaitaire_, &QListWidget::currentRowChanged, this, [this] {
        ScoreListClick(*scoreEquipeForfaitaire_, *scoreEquipeAdverse_, &TTeamState::state);
    });
    // The matchday lists only mark the dialog modified; their rows are read when the entry is
    // stored.
    for (QListWidget* days : {journeeForfait_, journeeApplication_})
        connect(days, &QListWidget::currentRowChanged, this, [this] { MatchdayListClick(); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("ButtonClose")), &QPushButton::clicked, this,
            [this] { ButtonCloseClick(); });
}

void TForfaitsGeneraux::FormCreate(const TLeagueDialogContext& context) {
    // Read first, because the team loop below skips excluded teams and the score rows are filled
    // from this copy.
    withdrawals_ = ReadTeamWithdrawals(league_);
    LoadTeamBlazons(context, rowHeight, rowHeight);
    setWindowTitle(Text(captionText));
    const auto label = [this](const char* name, const QRect& place, std::int32_t text) {
        auto* caption = AddControl<QLabel>(name, place);
        caption->setText(Text(text));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    };
    label("LabelEquipe", teamLabelPlace, teamText);
    label("LabelScore", scoreLabelPlace, fixtureText);
    label("LabelJourneeForfait", withdrawalDayLabelPlace, withdrawalDayText);
    label("LabelJourneeApplication", appliedDayLabelPlace, appliedDayText);
    listBoxEquipes_ = AddControl<QListWidget>("ListBoxEquipes", teamListPlace);
    listBoxEquipes_->setIconSize(QSize(rowHeight - 1, rowHeight - 1));
    scoreEquipeAdverse_ = AddControl<QListWidget>("ListBoxScoreEquipeAdverse", opponentScorePlace);
    scoreEquipeForfaitaire_ =
        AddControl<QListWidget>("ListBoxScoreEquipeForfaitaire", withdrawnScorePlace);
    journeeForfait_ = AddControl<QListWidget>("ListBoxJourneeForfait", withdrawalDayPlace);
    journeeApplication_ = AddControl<QListWidget>("ListBoxJourneeApplication", appliedDayPlace);
    AddHelpButton(helpPlace, helpContext, context.helpFile);
    buttonSave_ = AddControl<QPushButton>("ButtonSave", savePlace);
    buttonSave_->setText(Text(saveText));
    buttonSave_->setEnabled(false);
    AddControl<QPushButton>("ButtonClose", closePlace)->setText(Text(closeText));

    // Set so that the setCurrentRow calls made while building do not mark anything modified or
    // store values.
    loading_ = true;
    modified_ = false;
    for (std::size_t n = 0; n < withdrawals_.size(); ++n) {
        if (withdrawals_[n].IsExcluded())
            continue;
        const int team = static_cast<int>(n + 1);
        std::string name;
        league_.GetTeamName(static_cast<std::uint8_t>(team), name);
        // The team number, not the name, says which team a row is: two
        // teams may share a name.
        auto* row = new QListWidgetItem(TeamBlazon(team), TLanguage::AnsiToWide(name));
        row->setData(teamRole, team);
        listBoxEquipes_->addItem(row);
        // The first listed team becomes the current one, matching row 0 selected below. If every
        // team is excluded it stays 0, and CurrentValues then returns null.
        if (currentTeam_ == 0)
            currentTeam_ = team;
    }
    listBoxEquipes_->setCurrentRow(0);

    // With a highest score of 9, each list gets "No withdrawal", "No score" and 0 to 9, which
    // makes 12 rows.
    const int highestScore = GetDataInterface().GetUpperLimit(scoreLimit);
    for (QListWidget* scores : {scoreEquipeAdverse_, scoreEquipeForfaitaire_}) {
        scores->addItem(Text(noWithdrawalText));
        scores->addItem(Text(noScoreText));
        for (int score = 0; score <= highestScore; ++score)
            scores->addItem(QString::number(score));
        scores->setCurrentRow(noWithdrawalRow);
    }
    const int lastDay = league_.GetLastDay();
    for (QListWidget* days : {journeeForfait_, journeeApplication_}) {
        for (int day = 1; day <= league_.GetNumberDays(); ++day)
            days->addItem(QString::number(day));
        days->setCurrentRow(lastDay - 1);
    }
    ShowTeamWithdrawal();
    // With every team excluded there is nothing to edit.
    for (QListWidget* list : {scoreEquipeAdverse_, scoreEquipeForfaitaire_})
        list->setEnabled(currentTeam_ != 0);
    loading_ = false;
}

// Team numbers start at 1, so team n is at index n - 1. The result is null when no team is
// current.
TTeamState* TForfaitsGeneraux::CurrentValues() {
    return currentTeam_ ? &withdrawals_[static_cast<std::size_t>(currentTeam_ - 1)] : nullptr;
}

void TForfaitsGeneraux::SetMatchdayListsEnabled(bool enabled) {
    journeeForfait_->setEnabled(enabled);
    journeeApplication_->setEnabled(enabled);
}

void TForfaitsGeneraux::SetModified() {
    modified_ = true;
    buttonSave_->setEnabled(true);
}

void TForfaitsGeneraux::ShowTeamWithdrawal() {
    const TTeamState* values = CurrentValues();
    // An ownGoals value of None means no withdrawal whatever state holds, so both lists show "No
    // withdrawal" and the matchday lists are locked.
    if (!values || values->ownGoals == TTeamState::None) {
        scoreEquipeAdverse_->setCurrentRow(noWithdrawalRow);
        scoreEquipeForfaitaire_->setCurrentRow(noWithdrawalRow);
        journeeForfait_->setCurrentRow(0);
        journeeApplication_->setCurrentRow(0);
        SetMatchdayListsEnabled(false);
        return;
    }
    SetMatchdayListsEnabled(true);
    // A code the list does not offer leaves it on no row, and StoreTeamWithdrawal then leaves that
    // entry unchanged.
    scoreEquipeAdverse_->setCurrentRow(RowOfCode(values->ownGoals, scoreEquipeAdverse_->count()));
    scoreEquipeForfaitaire_->setCurrentRow(
        RowOfCode(values->state, scoreEquipeForfaitaire_->count()));
    journeeForfait_->setCurrentRow(values->withdrawalDay - 1);
    journeeApplication_->setCurrentRow(values->fromDay - 1);
}

void TForfaitsGeneraux::StoreTeamWithdrawal() {
    TTeamState* values = CurrentValues();
    const int opponentRow = scoreEquipeAdverse_->currentRow();
    const int withdrawnRow = scoreEquipeForfaitaire_->currentRow();
    // A list on "No withdrawal" was stored when it was chosen; one on no row
    // shows a value it does not offer, which stays as it is.
    if (!values || opponentRow <= noWithdrawalRow || withdrawnRow <= noWithdrawalRow)
        return;
    // Both codes and both matchdays are written together, from whatever the four lists show now.
    values->ownGoals = CodeOfRow(opponentRow);
    values->state = CodeOfRow(withdrawnRow);
    values->withdrawalDay = DayOfRow(journeeForfait_->currentRow());
    values->fromDay = DayOfRow(journeeApplication_->currentRow());
}

void TForfaitsGeneraux::ScoreListClick(QListWidget& clicked, QListWidget& other,
                                       std::uint8_t TTeamState::*value) {
    TTeamState* values = CurrentValues();
    if (loading_ || !values)
        return;
    SetModified();
    const int row = clicked.currentRow();
    // Two real scores are both kept as they are and stored later by StoreTeamWithdrawal. Otherwise
    // the other list copies the clicked row: for example, with the other list on "No score" (row
    // 1), picking row 4 (score 2) moves it to row 4 too.
    if (row >= firstScoreRow && other.currentRow() >= firstScoreRow) {
        SetMatchdayListsEnabled(true);
        return;
    }
    // Without the flag, the other list's handler would run on this change and mirror the row back
    // a second time.
    loading_ = true;
    other.setCurrentRow(row);
    loading_ = false;
    if (row == noWithdrawalRow) {
        values->state = TTeamState::None;
        values->ownGoals = TTeamState::None;
        return;
    }
    // A score, like "No score", is a withdrawal whose matchdays are picked next.
    SetMatchdayListsEnabled(true);
    if (row == noScoreRow)
        values->*value = TTeamState::NoScore;
}

// Only marks the dialog modified, since the day is read when the entry is stored.
void TForfaitsGeneraux::MatchdayListClick() {
    if (!loading_)
        SetModified();
}

// The loading_ flag keeps ShowTeamWithdrawal's row changes from firing the score handlers.
void TForfaitsGeneraux::ListBoxEquipesClick() {
    const QListWidgetItem* row = listBoxEquipes_->currentItem();
    if (loading_ || !row)
        return;
    loading_ = true;
    // Must come before currentTeam_ changes, or the previous team's lists would be written into
    // the newly picked team.
    StoreTeamWithdrawal();
    currentTeam_ = row->data(teamRole).toInt();
    ShowTeamWithdrawal();
    loading_ = false;
}

void TForfaitsGeneraux::ButtonSaveClick() {
    // Cleared first, so a failed save can turn it back on below.
    modified_ = false;
    buttonSave_->setEnabled(false);
    // Without this step, the current team's edits shown in the lists but not yet stored would not
    // be saved.
    StoreTeamWithdrawal();
    // Still unsaved on failure: Save again, or confirm before dropping it.
    if (!SaveTeamWithdrawals(language_, league_, withdrawals_))
        SetModified();
}

// Only Yes goes on to close; No and Cancel both keep the dialog open.
void TForfaitsGeneraux::ButtonCloseClick() {
    // Yes drops the changes: Enter answers No, which keeps them.
    if (modified_ && ShowMessageForm(language_, Text(modifiedText), mtWarning,
                                     MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
                                     0, MessageButton::No) != ModalResult::Yes)
        return;
    reject();
}
