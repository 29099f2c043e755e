/*
 * Runs the penalty/bonus dialog over a working copy, points_, read from the league at start. The
 * edit field shows the entry of currentTeam_. The field's number goes back into points_ whenever
 * the selection changes or Save is pressed. Save writes the whole copy into the league and saves
 * the file, and puts the league's previous values back if the file cannot be written. loading_
 * keeps the dialog's own fills of the field from counting as edits. modified_ drives the Save
 * button and the question asked on Close.
 */
#include "PointsPenaliteBonus.h"

#include "binding/Language.h"
#include "LeagueDialogContext.h"
#include "LeagueFileSave.h"
#include "shell/MessBox.h"
#include "windows/table/LeagueDataExpanded.h"

#include <CodePage.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>

namespace {

constexpr std::int32_t captionText = 63000;
constexpr std::int32_t teamText = 63001;
constexpr std::int32_t pointsText = 63002;
constexpr std::int32_t saveText = 63003;
constexpr std::int32_t closeText = 63004;
constexpr std::int32_t pointsHintText = 63005;
constexpr std::int32_t incorrectNumberText = 63006;
constexpr std::int32_t unsavedChangesText = 63007;

constexpr QSize clientSize(335, 274);
constexpr QRect labelTeamPlace(8, 8, 209, 13);
constexpr QRect listPlace(8, 24, 209, 242);
constexpr QRect labelPointsPlace(225, 8, 102, 13);
constexpr QRect editPlace(225, 24, 102, 21);
constexpr QRect helpPlace(225, 183, 102, 25);
constexpr std::int32_t helpContext = 1016;
constexpr QRect savePlace(225, 212, 102, 25);
constexpr QRect closePlace(225, 241, 102, 25);
// The list's fixed row height; the team pictures are one pixel smaller.
constexpr int rowHeight = 19;

// The league file keeps each team's points in one signed byte.
constexpr int lowestPoints = std::numeric_limits<std::int8_t>::min();
// So the field accepts -128 to 127; 200 or "abc" is refused.
constexpr int highestPoints = std::numeric_limits<std::int8_t>::max();

} // namespace

TPointsPenaliteBonus::TPointsPenaliteBonus(QWidget* parent, const TLeagueDialogContext& context)
    : TDlgTemplate(parent, context.language, clientSize), language_(context.language),
      league_(context.league) {
    setObjectName(QStringLiteral("PointsPenaliteBonus"));
    LoadTeamBlazons(context, rowHeight, rowHeight);
    AddControl<QLabel>("LabelTeam", labelTeamPlace);
    AddControl<QLabel>("LabelPoints", labelPointsPlace);
    listBoxEquipes_ = AddControl<QListWidget>("ListBoxEquipes", listPlace);
    listBoxEquipes_->setUniformItemSizes(true);
    listBoxEquipes_->setIconSize(QSize(rowHeight - 1, rowHeight - 1));
    editPoints_ = AddControl<QLineEdit>("EditPoints", editPlace);
    AddHelpButton(helpPlace, helpContext, context.helpFile);
    buttonSave_ = AddControl<QPushButton>("ButtonSave", savePlace);
    // Save stays disabled until the first edit.
    buttonSave_->setEnabled(false);
    buttonClose_ = AddControl<QPushButton>("ButtonClose", closePlace);
    LoadTexts();

    // Working copy, one entry per team in team order, which is also the order of the list rows.
    points_ = LeaguePoints();
    for (std::uint8_t team = 1; team <= league_.GetTeamsCount(); ++team) {
        std::string name;
        league_.GetTeamName(team, name);
        auto* row =
            new QListWidgetItem(TeamBlazon(team), TLanguage::AnsiToWide(name), listBoxEquipes_);
        row->setSizeHint(QSize(listPlace.width(), rowHeight));
    }
    // The first fill is wrapped in loading_ like every later one; the edit handler is connected
    // only below.
    loading_ = true;
    currentTeam_ = 1;
    listBoxEquipes_->setCurrentRow(0);
    ShowTeamPoints();
    loading_ = false;

    // Keyboard moves in the list count as well as clicks.
    connect(listBoxEquipes_, &QListWidget::currentRowChanged, this,
            [this] { ListBoxEquipesClick(); });
    connect(editPoints_, &QLineEdit::textChanged, this, [this] { EditPointsChange(); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(buttonClose_, &QPushButton::clicked, this, [this] { ButtonCloseClick(); });
}

void TPointsPenaliteBonus::LoadTexts() {
    setWindowTitle(Text(captionText));
    findChild<QLabel*>(QStringLiteral("LabelTeam"))->setText(Text(teamText));
    findChild<QLabel*>(QStringLiteral("LabelPoints"))->setText(Text(pointsText));
    editPoints_->setToolTip(Text(pointsHintText));
    buttonSave_->setText(Text(saveText));
    buttonClose_->setText(Text(closeText));
}

// Entry n - 1 holds team n; each value is narrowed to a signed byte.
std::vector<std::int8_t> TPointsPenaliteBonus::LeaguePoints() const {
    std::vector<std::int8_t> points;
    for (std::uint8_t team = 1; team <= league_.GetTeamsCount(); ++team)
        points.push_back(static_cast<std::int8_t>(league_.GetPenaltyPoint(team)));
    return points;
}

// Writes entry n into the league as the points of team n + 1, for as many entries as the vector
// holds.
void TPointsPenaliteBonus::WritePoints(const std::vector<std::int8_t>& points) {
    for (std::size_t n = 0; n < points.size(); ++n)
        league_.SetPenaltyPoint(static_cast<std::uint8_t>(n + 1), points[n]);
}

// Shows the selected row's entry; with no row selected (-1) the field keeps its text.
void TPointsPenaliteBonus::ShowTeamPoints() {
    const int row = listBoxEquipes_->currentRow();
    if (row >= 0 && row < static_cast<int>(points_.size()))
        editPoints_->setText(QString::number(points_[static_cast<std::size_t>(row)]));
}

bool TPointsPenaliteBonus::ReadPoints() {
    bool number = false;
    // toInt accepts only a whole number, so "5" passes while "5.0" or an empty field is refused.
    const int value = editPoints_->text().toInt(&number);
    if (!number || value < lowestPoints || value > highestPoints) {
        ShowMessageForm(language_, Text(incorrectNumberText), mtError, MessageButton::OK, 0);
        return false;
    }
    // The number is stored for the team being edited, not for the newly selected row, since the
    // selection has already moved when this runs from ListBoxEquipesClick.
    if (currentTeam_ >= 1 && currentTeam_ <= static_cast<int>(points_.size()))
        points_[static_cast<std::size_t>(currentTeam_ - 1)] = static_cast<std::int8_t>(value);
    return true;
}

// Runs after the list's current row has changed. It first keeps the old team's number, then makes
// the new row the edited team and shows that team's value.
void TPointsPenaliteBonus::ListBoxEquipesClick() {
    if (!ReadPoints()) {
        // The refused text stays in the field for the user to correct.
        const QSignalBlocker blocker(listBoxEquipes_);
        // Blocking the list's signals stops this handler from running again while the selection is
        // put back.
        listBoxEquipes_->setCurrentRow(currentTeam_ - 1);
        editPoints_->setFocus();
        editPoints_->selectAll();
        return;
    }
    // A click on the third row makes team 3 the edited team.
    currentTeam_ = listBoxEquipes_->currentRow() + 1;
    // Showing another team's points changes nothing.
    loading_ = true;
    ShowTeamPoints();
    loading_ = false;
}

// Only the first user edit counts: it sets modified_ and enables Save. Later edits and loading
// fills change nothing.
void TPointsPenaliteBonus::EditPointsChange() {
    if (loading_ || modified_)
        return;
    modified_ = true;
    buttonSave_->setEnabled(true);
}

void TPointsPenaliteBonus::ButtonSaveClick() {
    // A refused number or a failed save leaves the changes marked as unsaved.
    if (!SavePoints())
        return;
    modified_ = false;
    buttonSave_->setEnabled(false);
}

// The league's own values are taken before the working copy is written, so that they can be put
// back if the file write fails.
bool TPointsPenaliteBonus::SavePoints() {
    if (!ReadPoints())
        return false;
    const std::vector<std::int8_t> previous = LeaguePoints();
    WritePoints(points_);
    if (SaveLeagueFile(language_, league_))
        return true;
    // The open league keeps matching its file; the working copy keeps the
    // user's values for another try.
    WritePoints(previous);
    return false;
}

void TPointsPenaliteBonus::ButtonCloseClick() {
    // Yes drops the points typed: Enter answers No, which keeps them.
    if (modified_ && ShowMessageForm(language_, Text(unsavedChangesText), mtWarning,
                                     MessageButton::Yes | MessageButton::No | MessageButton::Cancel,
                                     0, MessageButton::No) != ModalResult::Yes)
        return;
    // reject closes the dialog; WritePoints runs only from SavePoints, so unsaved entries of the
    // working copy never reach the league.
    reject();
}
