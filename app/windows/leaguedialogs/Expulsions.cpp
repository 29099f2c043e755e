/*
 * Builds the exclusion dialog's two team lists from the league, with each row tagged by its team
 * number, and lets drops move rows between them. Save rebuilds every team's withdrawal state from
 * the excluded list alone: a team in it is marked excluded, a team out of it that was excluded is
 * cleared to no withdrawal, and the other teams keep their state. The Save button's enabled state
 * also serves as the unsaved-changes flag that Close checks before asking.
 */
#include "Expulsions.h"

#include "binding/Language.h"
#include "LeagueDialogContext.h"
#include "shell/MessBox.h"
#include "TeamDropList.h"
#include "TeamWithdrawals.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QLabel>
#include <QPushButton>

#include <set>

namespace {

constexpr std::int32_t captionText = 60100;
constexpr std::int32_t teamsText = 60101;
constexpr std::int32_t excludedText = 60102;
constexpr std::int32_t saveText = 60103;
constexpr std::int32_t closeText = 60104;
constexpr std::int32_t modifiedText = 60105;

constexpr QSize clientSize(365, 254);
constexpr int rowHeight = 17;
constexpr QRect teamsLabelPlace(8, 8, 170, 13);
constexpr QRect teamsPlace(8, 24, 170, 190);
constexpr QRect excludedLabelPlace(187, 8, 170, 13);
constexpr QRect excludedPlace(187, 24, 170, 190);
constexpr QRect helpPlace(41, 222, 100, 24);
constexpr std::int32_t helpContext = 1013;
constexpr QRect savePlace(149, 222, 100, 24);
constexpr QRect closePlace(257, 222, 100, 24);

constexpr int teamRole = Qt::UserRole;

} // namespace

TExpulsions::TExpulsions(QWidget* parent, const TLeagueDialogContext& context)
    : TDlgTemplate(parent, context.language, clientSize), language_(context.language),
      league_(context.league) {
    setObjectName(QStringLiteral("Expulsions"));
    FormCreate(context);
    // Each list's handler is given the list the drag came from and moves the row into itself, so
    // one ListDragDrop serves both directions.
    listBoxEquipes_->SetDropHandler(
        [this](QListWidget& source) { ListDragDrop(source, *listBoxEquipes_); });
    listBoxExpulses_->SetDropHandler(
        [this](QListWidget& source) { ListDragDrop(source, *listBoxExpulses_); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    // No pointer to Close is kept, so it is looked up by the object name FormCreate gave it; the
    // two names must stay the same.
    connect(findChild<QPushButton*>(QStringLiteral("ButtonClose")), &QPushButton::clicked, this,
            [this] { ButtonCloseClick(); });
}

void TExpulsions::FormCreate(const TLeagueDialogContext& context) {
    // The blazons must be loaded before the loop below asks TeamBlazon for each row's icon.
    LoadTeamBlazons(context, rowHeight, rowHeight);
    setWindowTitle(Text(captionText));
    AddControl<QLabel>("LabelEquipes", teamsLabelPlace)->setText(Text(teamsText));
    AddControl<QLabel>("LabelExpulses", excludedLabelPlace)->setText(Text(excludedText));
    listBoxEquipes_ = AddControl<TTeamDropList>("ListBoxEquipes", teamsPlace);
    listBoxExpulses_ = AddControl<TTeamDropList>("ListBoxExpulses", excludedPlace);
    AddHelpButton(helpPlace, helpContext, context.helpFile);
    buttonSave_ = AddControl<QPushButton>("ButtonSave", savePlace);
    buttonSave_->setText(Text(saveText));
    buttonSave_->setEnabled(false);
    AddControl<QPushButton>("ButtonClose", closePlace)->setText(Text(closeText));

    // Teams are numbered from 1, and each one goes into exactly one of the two lists.
    for (int team = 1; team <= league_.GetNumberTeams(); ++team) {
        std::string name;
        league_.GetTeamName(static_cast<std::uint8_t>(team), name);
        // The team number, not the name, says which team a row is: two
        // teams may share a name.
        auto* row = new QListWidgetItem(TeamBlazon(team), TLanguage::AnsiToWide(name));
        row->setData(teamRole, team);
        (league_.IsTeamExcluded(team) ? listBoxExpulses_ : listBoxEquipes_)->addItem(row);
    }
    // Icons are one pixel smaller than a row: 17 gives 16 by 16.
    for (QListWidget* list : {listBoxEquipes_, listBoxExpulses_})
        list->setIconSize(QSize(rowHeight - 1, rowHeight - 1));
}

void TExpulsions::ListDragDrop(QListWidget& source, QListWidget& target) {
    const QList<QListWidgetItem*> selected = source.selectedItems();
    // Only the first selected row moves; takeItem removes it from the source, so a team is never
    // in both lists.
    if (!selected.isEmpty())
        target.addItem(source.takeItem(source.row(selected.first())));
    buttonSave_->setEnabled(true);
}

void TExpulsions::ButtonSaveClick() {
    // Team numbers come from the row data, so lists holding teams with the same name still resolve
    // to distinct teams.
    std::set<int> excluded;
    for (int row = 0; row < listBoxExpulses_->count(); ++row)
        excluded.insert(listBoxExpulses_->item(row)->data(teamRole).toInt());
    TTeamWithdrawals withdrawals = ReadTeamWithdrawals(league_);
    // Entry n belongs to team n + 1. Marking a team excluded changes only its state field, while a
    // team that is no longer excluded has all four fields reset.
    for (std::size_t n = 0; n < withdrawals.size(); ++n) {
        TTeamState& values = withdrawals[n];
        if (excluded.count(static_cast<int>(n + 1)))
            values.state = TTeamState::Excluded;
        else if (values.IsExcluded())
            values = {TTeamState::None, TTeamState::None, TTeamState::None, TTeamState::None};
    }
    // On failure Save stays enabled: the moves are still unsaved.
    if (!SaveTeamWithdrawals(language_, league_, withdrawals))
        return;
    // Disabled only after a successful save, which Close takes as nothing left to lose.
    buttonSave_->setEnabled(false);
}

// An enabled Save button means moves are still unsaved.
void TExpulsions::ButtonCloseClick() {
    // Yes drops the moves: Enter answers No, which keeps them.
    if (buttonSave_->isEnabled() &&
        ShowMessageForm(language_, Text(modifiedText), mtWarning,
                        MessageButton::Yes | MessageButton::No | MessageButton::Cancel, 0,
                        MessageButton::No) != ModalResult::Yes)
        return;
    reject();
}
