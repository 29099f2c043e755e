/*
 * Writes one player's name and position into a team of the league it is given. SetLeague must come
 * first: it records the team and collects its players' names, and without a league SetPlayer and
 * accept do nothing. The dialog starts in adding mode, where OK needs a non-empty name that the
 * team does not already hold. SetPlayer switches to editing one entry, where OK needs a non-empty
 * name and a changed name or position. accept writes to the entry GetFreePlayerIndex gives, or to
 * the edited entry.
 */
#include "FrmPlayerMgt.h"

#include "CodePage.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "LeagueNames.h"
#include "LeagueTextField.h"
#include "PictureRows.h"
#include "QuickAddRefusal.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int addCaptionText = 28000;
constexpr int editCaptionText = 28001;
constexpr int addText = 28002;
constexpr int editText = 28003;
constexpr int nameText = 28004;
constexpr int positionText = 28005;
constexpr int cancelText = 63;
constexpr int firstPositionText = 17803;

// The highest player entry the league allows per team; accept refuses any entry outside 1 to this
// value.
int playerLimit(data::TLeagueDataTemplate& league) {
    return static_cast<int>(league.GetLimit(data::TLeagueDataTemplate::PlayersPerTeam));
}

} // namespace

TFormPlayerMgt::TFormPlayerMgt(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormPlayerMgt") {
    setWindowTitle(text(addCaptionText));
    auto* labelName = new QLabel(text(nameText), this);
    labelName->setObjectName(QStringLiteral("LabelName"));
    editName_ = new QLineEdit(this);
    editName_->setObjectName(QStringLiteral("EditName"));
    editName_->setMaxLength(leaguenames::PlayerNameLength);
    HoldToLeagueCodePage(*editName_, langMgr());
    auto* labelJob = new QLabel(text(positionText), this);
    labelJob->setObjectName(QStringLiteral("LabelJob"));
    listBoxPlayersJob_ = new QListWidget(this);
    listBoxPlayersJob_->setObjectName(QStringLiteral("ListBoxPlayersJob"));
    // Tall enough for the four position rows.
    listBoxPlayersJob_->setFixedHeight(4 * TPictureRowDelegate::RowHeight + 4);
    UsePictureRows(listBoxPlayersJob_);
    jobPictures_ = dialogpictures::JobPictures();
    // Row r holds position r + 1, the numbering that accept and SetPlayer use.
    for (int position = 1; position <= 4; ++position)
        AddPictureRow(listBoxPlayersJob_, text(firstPositionText + position - 1),
                      dialogpictures::JobPicture(jobPictures_, position));
    listBoxPlayersJob_->setCurrentRow(0);
    auto* rows = new QFormLayout;
    rows->addRow(labelName, editName_);
    rows->addRow(labelJob, listBoxPlayersJob_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(makeOkCancelRow(addText, cancelText, "ButtonAdd"));
    buttonAdd_ = findChild<QPushButton*>(QStringLiteral("ButtonAdd"));
    // Stays off until UpdateAddButton sees a usable name.
    buttonAdd_->setEnabled(false);
    connect(editName_, &QLineEdit::textChanged, this, &TFormPlayerMgt::UpdateAddButton);
    connect(listBoxPlayersJob_, &QListWidget::currentRowChanged, this,
            &TFormPlayerMgt::UpdateAddButton);
}

void TFormPlayerMgt::SetLeague(data::TLeagueDataTemplate* league, std::int16_t team) {
    league_ = league;
    team_ = team;
    names_.clear();
    if (!league_)
        return;
    for (const auto& player : leaguenames::TeamPlayers(*league_, team_))
        names_.push_back(player.name);
}

void TFormPlayerMgt::SetPlayer(std::int16_t player) {
    if (!league_)
        return;
    player_ = player;
    // Reads the entry's position and name and keeps both, so UpdateAddButton can compare against
    // them. The list row is set to position - 1.
    league_->GetPlayerName(team_, player_, formerPosition_, formerName_);
    editName_->setText(platform::fromAnsi(formerName_));
    listBoxPlayersJob_->setCurrentRow(formerPosition_ - 1);
    adding_ = false;
    setWindowTitle(text(editCaptionText));
    buttonAdd_->setText(text(editText));
    UpdateAddButton();
}

void TFormPlayerMgt::UpdateAddButton() {
    const std::string name = platform::toAnsi(editName_->text());
    // In editing mode the values are compared with those SetPlayer read: the same name at the same
    // position keeps OK off.
    const int position = listBoxPlayersJob_->currentRow() + 1;
    // An empty name would end the team's list of players at this entry.
    if (adding_)
        buttonAdd_->setEnabled(!name.empty() && !leaguenames::HoldsName(names_, name));
    else
        buttonAdd_->setEnabled(!name.empty() &&
                               (name != formerName_ || position != formerPosition_));
}

void TFormPlayerMgt::accept() {
    // Pressing OK while it is disabled leaves the dialog open.
    if (!league_ || !buttonAdd_->isEnabled())
        return;
    const std::int16_t number = adding_ ? league_->GetFreePlayerIndex(team_) : player_;
    // An entry outside 1 to the limit closes the dialog as rejected; the full-list message is
    // shown only when adding.
    if (number < 1 || number > playerLimit(*league_)) {
        if (adding_)
            ShowListFull();
        reject();
        return;
    }
    league_->SetPlayerName(team_, number,
                           static_cast<std::uint8_t>(listBoxPlayersJob_->currentRow() + 1),
                           platform::toAnsi(editName_->text()));
    TDlgForm::accept();
}
