/*
 * Adds a swap button to the team-pair dialog and keeps it enabled only while the two chosen teams'
 * games can be reversed. A swap changes the league in memory, saves the file and reloads it, then
 * searches the games again so that the shown matchdays and the button follow the new state.
 */
#include "InverserRencontre.h"

#include "binding/Language.h"
#include "LeagueDialogContext.h"
#include "LeagueFileSave.h"
#include "shell/MessBox.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QComboBox>
#include <QPushButton>

namespace {

constexpr TTeamPairDialog::Texts texts{60400, 60401, 60402, 60403, 60404, 60405, 60406};
constexpr std::int32_t swapText = 60410;

constexpr QSize clientSize(527, 146);
constexpr QRect swapPlace(219, 112, 89, 25);
constexpr QRect helpPlace(316, 112, 89, 25);
constexpr std::int32_t helpContext = 1018;

} // namespace

TInverserRencontre::TInverserRencontre(QWidget* parent, const TLeagueDialogContext& context)
    : TTeamPairDialog(parent, context, clientSize, texts) {
    setObjectName(QStringLiteral("InverserRencontre"));
    buttonSwap_ = AddControl<QPushButton>("ButtonSwap", swapPlace);
    buttonSwap_->setText(Text(swapText));
    connect(buttonSwap_, &QPushButton::clicked, this, [this] { ButtonSwapClick(); });
    AddHelpButton(helpPlace, helpContext, context.helpFile);
    UpdateGames();
}

void TInverserRencontre::UpdateGames() {
    // Only a successful search updates the button; otherwise it keeps its state.
    if (SearchGames())
        buttonSwap_->setEnabled(CanSwap());
}

bool TInverserRencontre::CanSwap() {
    // Both games must come after the last played matchday: with last day 12, a pair on matchdays 8
    // and 27 cannot be swapped.
    const int lastPlayed = context_.league.GetLastDay();
    return !SameTeamChosen() && games_.outward.Found() && games_.comeback.Found() &&
           lastPlayed < games_.outward.matchday && lastPlayed < games_.comeback.matchday;
}

void TInverserRencontre::ButtonSwapClick() {
    // The boxes may show one team twice since the last search.
    if (!CanSwap())
        return;
    TLeagueDataExpanded& league = context_.league;
    league.SwapGame(static_cast<std::int16_t>(team1_), static_cast<std::int16_t>(team2_));
    if (SaveLeagueFile(context_.language, league)) {
        league.ReLoadFile();
    } else {
        // The open league keeps to what its file holds.
        league.SwapGame(static_cast<std::int16_t>(team1_), static_cast<std::int16_t>(team2_));
    }
    UpdateGames();
}
