/*
 * Lets the user pick a player of another team and writes that player's name and position into the
 * target team. SetLeague records the target, collects the names of its players, builds the team
 * pictures and fills the team box, which then fills the player list. Each change of team refills
 * the list with that team's players whose names the target does not already hold. accept reads the
 * chosen player through the entry kept in its row and writes it to the entry GetFreePlayerIndex
 * gives for the target.
 */
#include "FrmPlayerMove.h"

#include "CodePage.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "LeagueNames.h"
#include "PictureRows.h"
#include "QuickAddRefusal.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int captionText = 28011;
constexpr int moveText = 28012;
constexpr int closeText = 28013;
// A source team may hold two players of one name: each row keeps its entry.
constexpr int playerEntryRole = Qt::UserRole + 1;

} // namespace

TFormPlayerMove::TFormPlayerMove(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormPlayerMove") {
    setWindowTitle(text(captionText));
    comboBoxTeams_ = new QComboBox(this);
    comboBoxTeams_->setObjectName(QStringLiteral("ComboBoxTeamPlayersTeams"));
    UsePictureRows(comboBoxTeams_);
    listBoxPlayers_ = new QListWidget(this);
    listBoxPlayers_->setObjectName(QStringLiteral("ListBoxTeamPlayersPlayers"));
    listBoxPlayers_->setMinimumSize(225, 17 * 19);
    UsePictureRows(listBoxPlayers_);
    jobPictures_ = dialogpictures::JobPictures();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(comboBoxTeams_);
    layout->addWidget(listBoxPlayers_);
    layout->addLayout(makeOkCancelRow(moveText, closeText, "ButtonPlayersMove"));
    buttonMove_ = findChild<QPushButton*>(QStringLiteral("ButtonPlayersMove"));
    // The cancel button made by makeOkCancelRow gets this dialog's own object name.
    findChild<QPushButton*>(QStringLiteral("ButtonCancel"))
        ->setObjectName(QStringLiteral("ButtonPlayersClose"));
    connect(comboBoxTeams_, &QComboBox::currentIndexChanged, this, &TFormPlayerMove::FillPlayers);
}

void TFormPlayerMove::SetLeague(data::TLeagueDataTemplate* league, std::int16_t targetTeam) {
    league_ = league;
    target_ = targetTeam;
    targetNames_.clear();
    if (!league_)
        return;
    for (const auto& player : leaguenames::TeamPlayers(*league_, target_))
        targetNames_.push_back(player.name);
    pictures_ = dialogpictures::TeamPictures(*league_, TPictureRowDelegate::PictureSize,
                                             palette().color(QPalette::Base), true);
    FillTeams();
}

void TFormPlayerMove::FillTeams() {
    // Blocking stops clearing and adding rows from refilling the player list once per row;
    // FillPlayers runs once at the end instead.
    const QSignalBlocker quiet(comboBoxTeams_);
    comboBoxTeams_->clear();
    const int teams = league_->GetNumberTeams();
    for (int team = 1; team <= teams; ++team) {
        if (team == target_)
            continue;
        AddPictureRow(comboBoxTeams_, leaguenames::TeamText(*league_, team),
                      dialogpictures::TeamPicture(pictures_, team));
    }
    // Sorting reorders the rows, so a row index no longer gives the team number; TeamOfRow maps
    // the row text back to it.
    SortRows(comboBoxTeams_);
    int row = 0;
    // The favourite team is preselected when it is not the target. If its text is not found,
    // findText returns -1, which becomes row 0.
    if (const int loved = league_->GetLovedTeam(); loved > 0 && loved != target_)
        row = std::max(0, comboBoxTeams_->findText(leaguenames::TeamText(*league_, loved)));
    // If the league holds only the target team, -1 leaves no team chosen.
    comboBoxTeams_->setCurrentIndex(comboBoxTeams_->count() > 0 ? row : -1);
    FillPlayers();
}

std::int16_t TFormPlayerMove::TeamOfRow(int row) const {
    // 0 stands for no team, and FillPlayers and accept then do nothing with it.
    if (!league_ || row < 0)
        return 0;
    return leaguenames::TeamOfText(*league_, comboBoxTeams_->itemText(row));
}

void TFormPlayerMove::FillPlayers() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    listBoxPlayers_->clear();
    if (const std::int16_t team = TeamOfRow(comboBoxTeams_->currentIndex())) {
        for (const auto& player : leaguenames::TeamPlayers(*league_, team)) {
            // Players whose name the target already holds are left out, so every player offered
            // has a name the target lacks.
            if (!leaguenames::HoldsName(targetNames_, player.name))
                AddPictureRow(listBoxPlayers_, platform::fromAnsi(player.name),
                              dialogpictures::JobPicture(jobPictures_, player.position))
                    ->setData(playerEntryRole, player.number);
        }
        SortRows(listBoxPlayers_);
    }
    // Move stays off when there is nothing to move.
    buttonMove_->setEnabled(listBoxPlayers_->count() > 0);
    if (listBoxPlayers_->count() > 0)
        listBoxPlayers_->setCurrentRow(0);
    QApplication::restoreOverrideCursor();
}

void TFormPlayerMove::accept() {
    const std::int16_t source = TeamOfRow(comboBoxTeams_->currentIndex());
    const QListWidgetItem* row = listBoxPlayers_->currentItem();
    if (!source || !row)
        return;
    std::uint8_t position = 0;
    std::string name;
    // The entry kept in the row, not the name, picks the player, because the source may hold two
    // players of one name.
    league_->GetPlayerName(source, static_cast<std::int16_t>(row->data(playerEntryRole).toInt()),
                           position, name);
    const std::int16_t slot = league_->GetFreePlayerIndex(target_);
    // If no entry within the limit is free, the dialog shows the full-list message and closes as
    // rejected.
    if (slot < 1 ||
        slot > static_cast<int>(league_->GetLimit(data::TLeagueDataTemplate::PlayersPerTeam))) {
        ShowListFull();
        reject();
        return;
    }
    league_->SetPlayerName(target_, slot, position, name);
    TDlgForm::accept();
}
