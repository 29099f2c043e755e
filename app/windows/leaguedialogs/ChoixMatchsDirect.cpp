/*
 * Lists the games of the matchday after the last played one as checkboxes and records which ones
 * the user keeps. FillGames resets chosen_ to all false and fills the list, recording in
 * listedGames_ the game position behind each row. ButtonOKClick copies the check states back
 * through that row-to-game map, and IsGameChosen reads chosen_, so every game answers false until
 * OK is pressed.
 */
#include "ChoixMatchsDirect.h"

#include "binding/Language.h"
#include "LeagueDialogContext.h"
#include "MessageForm.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr std::int32_t captionText = 62000;
constexpr std::int32_t okText = 62;
constexpr std::int32_t cancelText = 63;

constexpr QSize clientSize(374, 182);
constexpr QRect gamesPlace(4, 4, 365, 147);
constexpr QRect okPlace(62, 156, 75, 21);
constexpr QRect cancelPlace(150, 156, 75, 21);
constexpr QRect helpPlace(238, 156, 75, 21);
constexpr std::int32_t helpContext = 1011;

// A pairing outside the calendar names no team and is not offered.
bool HasNoWithdrawal(const TLeagueDataExpanded& league, int team) {
    // Team numbers outside 1 to the team count are rejected before GetTeamState is asked about
    // them.
    return team >= 1 && team <= league.GetTeamsCount() && league.GetTeamState(team).IsNone();
}

} // namespace

TChoixMatchsDirect::TChoixMatchsDirect(QWidget* parent, const TLeagueDialogContext& context)
    : TDlgTemplate(parent, context.language, clientSize), league_(context.league) {
    setObjectName(QStringLiteral("ChoixMatchsDirect"));
    setWindowTitle(Text(captionText));
    checkListBoxGames_ = AddControl<QListWidget>("CheckListBoxGames", gamesPlace);
    auto* buttonOK = AddControl<QPushButton>("ButtonOK", okPlace);
    buttonOK->setText(Text(okText));
    buttonOK->setDefault(true);
    connect(buttonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    auto* buttonCancel = AddControl<QPushButton>("ButtonCancel", cancelPlace);
    buttonCancel->setText(Text(cancelText));
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    AddHelpButton(helpPlace, helpContext, context.helpFile);
}

void TChoixMatchsDirect::FillGames() {
    checkListBoxGames_->clear();
    listedGames_.clear();
    // Sized to the games per matchday and all false, so a game that gets no row, or any game after
    // Cancel, stays unchosen.
    chosen_.assign(league_.GetNumberGames(), false);
    // For example, after matchday 5 has been played, the games of matchday 6 are listed.
    const int liveMatchday = league_.GetLastDay() + 1;
    for (int game = 1; game <= int(chosen_.size()); ++game) {
        std::uint8_t home = 0;
        std::uint8_t away = 0;
        league_.GetCalendarMatch(std::int16_t(liveMatchday), std::int16_t(game), home, away);
        // A skipped game gets no row and no entry in listedGames_, so rows and game positions can
        // differ from here on.
        if (!HasNoWithdrawal(league_, home) || !HasNoWithdrawal(league_, away))
            continue;
        std::string homeName;
        std::string awayName;
        league_.GetTeamName(home, homeName);
        league_.GetTeamName(away, awayName);
        auto* item = new QListWidgetItem(TLanguage::AnsiToWide(homeName) + QStringLiteral(" - ") +
                                         TLanguage::AnsiToWide(awayName));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        checkListBoxGames_->addItem(item);
        listedGames_.push_back(game);
    }
}

void TChoixMatchsDirect::ButtonOKClick() {
    // Row i holds game listedGames_[i]. For example, if game 2 was skipped, row 1 is game 3 and
    // its check state goes to chosen_[2].
    for (std::size_t item = 0; item < listedGames_.size(); ++item)
        chosen_[std::size_t(listedGames_[item] - 1)] =
            checkListBoxGames_->item(int(item))->checkState() == Qt::Checked;
    done(ModalResult::OK);
}

bool TChoixMatchsDirect::IsGameChosen(int game) const {
    // Positions outside 1 to the games per matchday answer false instead of indexing out of range.
    return game >= 1 && game <= int(chosen_.size()) && chosen_[std::size_t(game - 1)];
}
