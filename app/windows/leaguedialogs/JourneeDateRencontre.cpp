/*
 * Adds a button for each game to the team-pair dialog. A button is enabled when its game is found
 * within the calendar's matchdays, and pressing it stores that matchday and closes the dialog with
 * OK. When a search fails, the two team boxes are put back on the rows of the last successful
 * search.
 */
#include "JourneeDateRencontre.h"

#include "LeagueDialogContext.h"
#include "MessageForm.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr TTeamPairDialog::Texts texts{60300, 60301, 60302, 60303, 60304, 60305, 60306};

constexpr QSize clientSize(554, 142);
constexpr QRect gameHomePlace(523, 56, 23, 22);
constexpr QRect gameAwayPlace(523, 80, 23, 22);
constexpr QRect helpPlace(471, 112, 75, 23);
constexpr std::int32_t helpContext = 1016;
constexpr int gameButtonBitmap = 277;
// Tahoma of 10 points on the screen's 96 dots per inch.
constexpr int teamListFontPixels = 13;

} // namespace

TJourneeDateRencontre::TJourneeDateRencontre(QWidget* parent, const TLeagueDialogContext& context)
    : TTeamPairDialog(parent, context, clientSize, texts) {
    setObjectName(QStringLiteral("JourneeDateRencontre"));
    // Both team boxes get a fixed pixel size, so the text size does not follow the screen's
    // scaling.
    for (QComboBox* list : {ComboBoxEquipe1(), ComboBoxEquipe2()}) {
        QFont font = list->font();
        font.setPixelSize(teamListFontPixels);
        list->setFont(font);
    }
    // Both buttons show the same bitmap; their tooltips reuse the outward and return caption ids
    // of the shared texts.
    buttonGameHome_ = AddGameButton("ButtonGameHome", gameHomePlace, texts.outward);
    buttonGameAway_ = AddGameButton("ButtonGameAway", gameAwayPlace, texts.comeback);
    connect(buttonGameHome_, &QToolButton::clicked, this, [this] { ButtonGameHomeClick(); });
    connect(buttonGameAway_, &QToolButton::clicked, this, [this] { ButtonGameAwayClick(); });
    AddHelpButton(helpPlace, helpContext, context.helpFile);
    UpdateGames();
}

QToolButton* TJourneeDateRencontre::AddGameButton(const char* name, const QRect& place,
                                                  std::int32_t hint) {
    auto* button = AddControl<QToolButton>(name, place);
    button->setIcon(QIcon(QPixmap::fromImage(ResourceBitmap(gameButtonBitmap))));
    button->setToolTip(Text(hint));
    button->setAutoRaise(true);
    return button;
}

void TJourneeDateRencontre::UpdateGames() {
    if (!SearchGames()) {
        // ChooseRows restores the rows saved below, so a failed choice reverts both boxes.
        ChooseRows(previousRow1_, previousRow2_);
        return;
    }
    // Rows are saved only after a successful search, so they are those of the last good pair.
    previousRow1_ = ComboBoxEquipe1()->currentIndex();
    previousRow2_ = ComboBoxEquipe2()->currentIndex();
    buttonGameHome_->setEnabled(CanOpen(games_.outward));
    buttonGameAway_->setEnabled(CanOpen(games_.comeback));
}

bool TJourneeDateRencontre::CanOpen(const TCalendarPlace& place) const {
    // A game found on matchday 40 of a 38-day calendar stays disabled.
    return place.Found() && place.matchday <= context_.league.GetCalendarDays();
}

void TJourneeDateRencontre::ButtonGameHomeClick() {
    Choose(games_.outward);
}

void TJourneeDateRencontre::ButtonGameAwayClick() {
    Choose(games_.comeback);
}

void TJourneeDateRencontre::Choose(const TCalendarPlace& place) {
    // Checked again on the press, as the buttons' state only follows the last search.
    if (!CanOpen(place))
        return;
    resultDay_ = place.matchday;
    done(ModalResult::OK);
}
