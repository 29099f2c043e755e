/*
 * Shows a league's selectable teams sorted by name and hands the picked one back through
 * ChosenTeam. Callers set the league, optionally clear teams with SetTeamSelectable, then call
 * FillTeams before showing. selectable_ is indexed by team number and sized from the library's
 * upper team limit, so every team starts selectable. Double-click and Select both end in accept.
 */
#include "FrmTeamList.h"

#include "DataLibrary.h"
#include "DialogPictures.h"
#include "LeagueNames.h"
#include "PictureRows.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::int16_t ChosenTeam = 0;

namespace {

constexpr int captionText = 17816;
constexpr int selectText = 62;
constexpr int cancelText = 63;

} // namespace

TFormTeamList::TFormTeamList(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormTeamList") {
    // One slot more than the limit so team numbers index it directly; slot 0 is never read by
    // FillTeams.
    selectable_.assign(TDataLibrary::instance().leagues()->GetUpperLimit(
                           data::TLeagueDataTemplate::TeamsPerLeague) +
                           1,
                       true);
    setWindowTitle(text(captionText));
    listBoxTeams_ = new QListWidget(this);
    listBoxTeams_->setObjectName(QStringLiteral("ListBoxTeams"));
    listBoxTeams_->setMinimumSize(199, 17 * 19);
    UsePictureRows(listBoxTeams_);
    // A double-click accepts at once; accept itself checks that a row is current.
    connect(listBoxTeams_, &QListWidget::itemDoubleClicked, this, &TFormTeamList::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listBoxTeams_);
    layout->addLayout(makeOkCancelRow(selectText, cancelText, "ButtonSelect"));
    buttonSelect_ = findChild<QPushButton*>(QStringLiteral("ButtonSelect"));
}

void TFormTeamList::SetLeague(data::TLeagueDataTemplate* league) {
    league_ = league;
    if (league_)
        pictures_ = dialogpictures::TeamPictures(*league_, TPictureRowDelegate::PictureSize,
                                                 palette().color(QPalette::Base), true);
}

void TFormTeamList::SetTeamSelectable(int team, bool selectable) {
    // Team numbers outside the vector are ignored rather than growing it.
    if (team >= 0 && team < static_cast<int>(selectable_.size()))
        selectable_[static_cast<std::size_t>(team)] = selectable;
}

void TFormTeamList::FillTeams() {
    listBoxTeams_->clear();
    if (!league_)
        return;
    const int teams = league_->GetNumberTeams();
    // Teams numbered beyond the vector are not listed, so the list never reads past selectable_.
    for (int team = 1; team <= teams && team < static_cast<int>(selectable_.size()); ++team) {
        if (!selectable_[static_cast<std::size_t>(team)])
            continue;
        AddPictureRow(listBoxTeams_, leaguenames::TeamText(*league_, team),
                      dialogpictures::TeamPicture(pictures_, team));
    }
    SortRows(listBoxTeams_);
    buttonSelect_->setEnabled(listBoxTeams_->count() > 0);
    if (listBoxTeams_->count() == 0)
        return;
    int row = 0;
    // The league's loved team is preselected when it is listed; when it is missing or not
    // selectable, the first sorted row is current.
    if (const int loved = league_->GetLovedTeam(); loved > 0) {
        const auto found =
            listBoxTeams_->findItems(leaguenames::TeamText(*league_, loved), Qt::MatchExactly);
        if (!found.isEmpty())
            row = listBoxTeams_->row(found.first());
    }
    listBoxTeams_->setCurrentRow(row);
}

void TFormTeamList::accept() {
    const QListWidgetItem* item = listBoxTeams_->currentItem();
    if (!league_ || !item)
        return;
    // The row text is mapped back to its team number; on cancel ChosenTeam keeps the value the
    // caller set.
    ChosenTeam = leaguenames::TeamOfText(*league_, item->text());
    TDlgForm::accept();
}
