/*
 * Lets the user pick a home and an away team of one league and hands them back through
 * ChosenHomeTeam and ChosenAwayTeam. The constructor resets both to 0, so a cancelled dialog
 * leaves 0 behind. SetAllTeams must be called before SetLeague, because the withdrawal filter is
 * applied while the boxes are filled. Both combo boxes receive the same rows and are sorted alike,
 * and accept maps the shown texts back to team numbers.
 */
#include "FrmSelectGame.h"

#include "DataLibrary.h"
#include "DialogPictures.h"
#include "LeagueNames.h"
#include "PictureRows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

std::int16_t ChosenHomeTeam = 0;
std::int16_t ChosenAwayTeam = 0;

namespace {

constexpr int captionText = 17818;
constexpr int selectText = 62;
constexpr int cancelText = 63;
// The withdrawal state of a team that has not withdrawn.
constexpr int noWithdrawal = 255;

QComboBox* makeBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(150);
    UsePictureRows(box);
    return box;
}

} // namespace

TFormSelectGame::TFormSelectGame(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormSelectGame") {
    ChosenHomeTeam = 0;
    ChosenAwayTeam = 0;
    setWindowTitle(text(captionText));
    comboBoxHome_ = makeBox(this, "ComboBoxHome");
    comboBoxAway_ = makeBox(this, "ComboBoxAway");
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(comboBoxHome_);
    boxes->addWidget(comboBoxAway_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(makeOkCancelRow(selectText, cancelText, "ButtonSelect"));
    buttonSelect_ = findChild<QPushButton*>(QStringLiteral("ButtonSelect"));
    for (QComboBox* box : {comboBoxHome_, comboBoxAway_})
        connect(box, &QComboBox::currentIndexChanged, this, &TFormSelectGame::UpdateSelectButton);
}

void TFormSelectGame::SetLeague(data::TLeagueDataTemplate* league) {
    league_ = league;
    if (!league_)
        return;
    pictures_ = dialogpictures::TeamPictures(*league_, TPictureRowDelegate::PictureSize,
                                             palette().color(QPalette::Base), true);
    const int teams = league_->GetNumberTeams();
    for (int team = 1; team <= teams; ++team) {
        std::int16_t state = 0;
        std::int16_t ownGoals = 0;
        std::int16_t day = 0;
        std::int16_t firstDay = 0;
        league_->GetWithdrawal(static_cast<std::int16_t>(team), state, ownGoals, day, firstDay);
        // With allTeams_ off, a team whose state is anything but noWithdrawal is left out of both
        // boxes.
        if (state != noWithdrawal && !allTeams_)
            continue;
        const QPixmap picture = dialogpictures::TeamPicture(pictures_, team);
        for (QComboBox* box : {comboBoxHome_, comboBoxAway_})
            AddPictureRow(box, leaguenames::TeamText(*league_, team), picture);
    }
    SortRows(comboBoxHome_);
    SortRows(comboBoxAway_);
    if (comboBoxHome_->count() > 0) {
        comboBoxHome_->setCurrentIndex(0);
        // The away box starts on the second row so a fresh dialog already shows two different
        // teams; with a single row both sit on row 0 and Select stays disabled.
        comboBoxAway_->setCurrentIndex(comboBoxAway_->count() >= 2 ? 1 : 0);
    }
    UpdateSelectButton();
}

void TFormSelectGame::UpdateSelectButton() {
    // Comparing row indexes is enough because both boxes hold identical rows in identical order;
    // an empty box gives index -1 and disables Select.
    buttonSelect_->setEnabled(comboBoxHome_->currentIndex() >= 0 &&
                              comboBoxHome_->currentIndex() != comboBoxAway_->currentIndex());
}

void TFormSelectGame::accept() {
    if (!league_ || !buttonSelect_->isEnabled())
        return;
    // The team number is found again from the row text, since sorting lost the order of team
    // numbers.
    ChosenHomeTeam = leaguenames::TeamOfText(*league_, comboBoxHome_->currentText());
    ChosenAwayTeam = leaguenames::TeamOfText(*league_, comboBoxAway_->currentText());
    TDlgForm::accept();
}
