/*
 * A dialog for picking a player: a team list, and a list of the chosen team's players, both with
 * picture rows. SetLeague opens a league by handle and builds the team pictures. It then fills the
 * teams, which selects the loved team or the first one, and the players. Changing the team row
 * refills the players. Select or a double-click on a player runs accept, which stores the shown
 * names in the globals and sets PlayerChosen to 1.
 */
#include "FormSelectPlayer.h"

#include "CodePage.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "LeagueNames.h"
#include "PictureRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Written only by accept and never reset here, so values from an earlier Select stay after a
// cancel.
std::string ChosenTeamName;
std::string ChosenPlayerName;
std::uint16_t PlayerChosen = 0;

namespace {

constexpr int captionText = 5500;
constexpr int teamText = 5501;
constexpr int playerText = 5502;
constexpr int selectText = 5503;
constexpr int cancelText = 5504;
constexpr int rowFontSize = 10;

QListWidget* makeList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setFont(QFont(QStringLiteral("Tahoma"), rowFontSize));
    list->setMinimumSize(150, 200);
    UsePictureRows(list);
    return list;
}

} // namespace

TFrmSelectPlayer::TFrmSelectPlayer(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FrmSelectPlayer") {
    setWindowTitle(text(captionText));
    auto* labelTeam = new QLabel(text(teamText), this);
    labelTeam->setObjectName(QStringLiteral("LabelTeam"));
    auto* labelPlayer = new QLabel(text(playerText), this);
    labelPlayer->setObjectName(QStringLiteral("LabelPlayer"));
    listBoxTeams_ = makeList(this, "ListBoxTeams");
    listBoxPlayers_ = makeList(this, "ListBoxPlayers");
    auto* grid = new QGridLayout;
    grid->addWidget(labelTeam, 0, 0);
    grid->addWidget(labelPlayer, 0, 1);
    grid->addWidget(listBoxTeams_, 1, 0);
    grid->addWidget(listBoxPlayers_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(makeOkCancelRow(selectText, cancelText, "ButtonSelect"));
    // makeOkCancelRow is given the name ButtonSelect for this button, so it is found by that name.
    buttonSelect_ = findChild<QPushButton*>(QStringLiteral("ButtonSelect"));
    // Stays disabled until FillPlayers finds players.
    buttonSelect_->setEnabled(false);
    jobPictures_ = dialogpictures::JobPictures();
    // Each change of team row rebuilds the player list, and focus goes back to the dialog.
    connect(listBoxTeams_, &QListWidget::currentRowChanged, this, [this] {
        FillPlayers();
        setFocus();
    });
    connect(listBoxPlayers_, &QListWidget::itemDoubleClicked, this, &TFrmSelectPlayer::accept);
}

void TFrmSelectPlayer::SetLeague(std::uint32_t handle) {
    // A handle that does not open leaves both lists empty and Select disabled.
    if (!league_.Open(handle))
        return;
    // With fallback on, a team without a blazon gets the fallback picture, as long as some team
    // has a blazon.
    pictures_ = dialogpictures::TeamPictures(*league_.league(), TPictureRowDelegate::PictureSize,
                                             palette().color(QPalette::Base), true);
    FillTeams();
    FillPlayers();
}

void TFrmSelectPlayer::FillTeams() {
    data::TLeagueData& league = *league_.league();
    const int teams = league.GetNumberTeams();
    for (int team = 1; team <= teams; ++team) {
        AddPictureRow(listBoxTeams_, leaguenames::TeamText(league, team),
                      dialogpictures::TeamPicture(pictures_, team));
    }
    // Once sorted, the rows are no longer in team order, so teams are found again by their shown
    // text.
    SortRows(listBoxTeams_);
    if (const int loved = league.GetLovedTeam(); loved > 0) {
        // The loved team is looked up by its text, since sorting broke the link between row and
        // team; the first exact match is taken.
        const auto found =
            listBoxTeams_->findItems(leaguenames::TeamText(league, loved), Qt::MatchExactly);
        if (!found.isEmpty())
            listBoxTeams_->setCurrentItem(found.first());
    } else if (listBoxTeams_->count() > 0) {
        listBoxTeams_->setCurrentRow(0);
    }
}

void TFrmSelectPlayer::FillPlayers() {
    listBoxPlayers_->clear();
    const QListWidgetItem* teamRow = listBoxTeams_->currentItem();
    data::TLeagueData* league = league_.league();
    // The team number is read back from the row's text; a missing league or row gives 0, and then
    // the player list stays empty.
    const int team = league && teamRow ? leaguenames::TeamOfText(*league, teamRow->text()) : 0;
    if (team > 0) {
        for (const auto& player : leaguenames::TeamPlayers(*league, team))
            AddPictureRow(listBoxPlayers_, platform::fromAnsi(player.name),
                          dialogpictures::JobPicture(jobPictures_, player.position));
        SortRows(listBoxPlayers_);
    }
    buttonSelect_->setEnabled(listBoxPlayers_->count() > 0);
    // Choosing the first row means Select always has a player whenever it is enabled.
    if (listBoxPlayers_->count() > 0)
        listBoxPlayers_->setCurrentRow(0);
}

void TFrmSelectPlayer::accept() {
    const QListWidgetItem* teamRow = listBoxTeams_->currentItem();
    const QListWidgetItem* playerRow = listBoxPlayers_->currentItem();
    // Select with no team or player chosen keeps the dialog open.
    if (!teamRow || !playerRow)
        return;
    // The names are stored as shown, turned back into 8-bit text.
    ChosenTeamName = platform::toAnsi(teamRow->text());
    ChosenPlayerName = platform::toAnsi(playerRow->text());
    PlayerChosen = 1;
    TDlgForm::accept();
}
