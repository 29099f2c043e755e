// The team description page of the league editor: name, stadium, city and
// favourite team; and the small team pictures of the players and calendar
// pages.
#include "FrmEditLeague.h"

#include "DialogPictures.h"
#include "ItemChoice.h"
#include "NameBlanks.h"
#include "PictureRows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int favouriteText = 17407;
constexpr int teamNameText = 17401;
constexpr int stadiumText = 17700;
constexpr int cityText = 17600;
constexpr int addText = 17402;

} // namespace

// Builds the team list and the fields for one team; throughout the page, list row n stands for
// team n + 1.
QWidget* TFormEditLeague::BuildTeamPage() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTeam"));
    teamList_ = new QListWidget(panel);
    teamList_->setObjectName(QStringLiteral("ListBoxTeams"));
    // A chosen row goes through TeamListClick, which stores the team being left before showing the
    // new one.
    OnItemChosen(teamList_, [this] { TeamListClick(teamList_->currentRow()); });
    favourite_ = new QCheckBox(text(favouriteText), panel);
    favourite_->setObjectName(QStringLiteral("CheckBoxFavorite"));
    // The check box shows its state in bold as well as by its mark.
    connect(favourite_, &QCheckBox::toggled, this, [this](bool checked) {
        QFont font = favourite_->font();
        font.setBold(checked);
        favourite_->setFont(font);
        MarkModified();
    });
    teamName_ = new QLineEdit(panel);
    teamName_->setObjectName(QStringLiteral("EditTeamName"));
    // Routed through TeamNameChange rather than straight to MarkModified, so a refused name can
    // lock the list, the page tree and Save.
    connect(teamName_, &QLineEdit::textChanged, this, &TFormEditLeague::TeamNameChange);
    stadium_ = new QLineEdit(panel);
    stadium_->setObjectName(QStringLiteral("EditStadium"));
    city_ = new QLineEdit(panel);
    city_->setObjectName(QStringLiteral("EditCity"));
    for (QLineEdit* edit : {stadium_, city_})
        connect(edit, &QLineEdit::textChanged, this, &TFormEditLeague::MarkModified);
    // A league's teams are fixed at its creation: adding is never possible.
    QPushButton* add = makeButton("ButtonTeamAdd", addText);
    add->setEnabled(false);

    auto* rows = new QFormLayout;
    rows->addRow(favourite_);
    rows->addRow(text(teamNameText), teamName_);
    rows->addRow(text(stadiumText), stadium_);
    rows->addRow(text(cityText), city_);
    rows->addRow(BuildBlazonControls(panel));
    auto* left = new QVBoxLayout;
    left->addWidget(teamList_);
    left->addWidget(add);
    auto* layout = new QHBoxLayout(panel);
    layout->addLayout(left);
    layout->addLayout(rows, 1);
    return panel;
}

void TFormEditLeague::BuildTeamIcons() {
    // The same team pictures are drawn twice: this set on the Base colour, and calendarTeamIcons_
    // on the Button colour.
    teamIcons_ = dialogpictures::TeamPictures(*work(), TPictureRowDelegate::PictureSize,
                                              palette().color(QPalette::Base), true);
    calendarTeamIcons_ = dialogpictures::TeamPictures(*work(), TPictureRowDelegate::PictureSize,
                                                      palette().color(QPalette::Button), true);
}

void TFormEditLeague::FillTeamList() {
    teamList_->clear();
    // -1 means no team is shown, and StoreTeam ignores it, so an empty league leaves nothing to
    // store.
    currentTeamItem_ = -1;
    for (int team = 1; team <= work()->GetNumberTeams(); ++team)
        teamList_->addItem(ToText(work()->GetTeamName(static_cast<std::int16_t>(team))));
    if (teamList_->count() == 0)
        return;
    currentTeamItem_ = 0;
    teamList_->setCurrentRow(0);
    ShowTeam(0);
}

void TFormEditLeague::ShowTeam(int item) {
    // Saves and restores changesTracked_ instead of setting a fixed value, so it can be called
    // both while filling and on a list click.
    const bool tracked = changesTracked_;
    SetTracked(false);
    const auto team = static_cast<std::int16_t>(item + 1);
    favourite_->setChecked(work()->GetLovedTeam() == team);
    teamName_->setText(ToText(work()->GetTeamName(team)));
    stadium_->setText(ToText(work()->GetStadiumName(team)));
    city_->setText(ToText(work()->GetCitieName(team)));
    ShowBlazon(item);
    SetTracked(tracked);
}

void TFormEditLeague::StoreTeam(int item) {
    const auto team = static_cast<std::int16_t>(item + 1);
    // Returns for -1 (no team shown) and for rows beyond the league's team count.
    if (item < 0 || team > work()->GetNumberTeams())
        return;
    // Clearing the box on the favourite team leaves no favourite (0). Checking it on another team
    // makes that team the favourite in place of any earlier one.
    const bool loved = work()->GetLovedTeam() == team;
    if (loved && !favourite_->isChecked())
        work()->SetLovedTeam(0);
    else if (!loved && favourite_->isChecked())
        work()->SetLovedTeam(team);
    // The names as the league keeps them, without the blanks around them.
    const QString shown = WithoutOuterBlanks(teamName_->text());
    const std::string name = ToStored(shown);
    // Here teamNamesChanged_ only becomes true, never false, and only when the trimmed stored name
    // differs.
    if (work()->GetTeamName(team) != name)
        teamNamesChanged_ = true;
    work()->SetTeamName(team, name);
    // The row shows the trimmed name, and TeamNameChange compares against these row texts.
    teamList_->item(item)->setText(shown);
    work()->SetStadiumName(team, ToStored(WithoutOuterBlanks(stadium_->text())));
    work()->SetCitieName(team, ToStored(WithoutOuterBlanks(city_->text())));
    StoreBlazon(item);
}

void TFormEditLeague::TeamListClick(int item) {
    if (item < 0)
        return;
    // The order matters: storing after currentTeamItem_ changes would write the edits into the
    // newly chosen team.
    StoreTeam(currentTeamItem_);
    currentTeamItem_ = item;
    ShowTeam(item);
}

// An empty name, or the name of another team, keeps the team shown until it
// is mended: the list, the page tree and Save wait.
void TFormEditLeague::TeamNameChange() {
    const QString name = teamName_->text();
    // The empty check needs a team to be shown. The duplicate check compares with every other
    // row's text and stops at the first match. This method only disables Save and never enables it
    // again.
    bool refused = currentTeamItem_ >= 0 && name.isEmpty();
    for (int row = 0; row < teamList_->count() && !refused; ++row)
        refused = row != currentTeamItem_ && teamList_->item(row)->text() == name;
    teamList_->setEnabled(!refused);
    treeViewPage_->setEnabled(!refused);
    MarkModified();
    if (refused)
        buttonSave_->setEnabled(false);
}
