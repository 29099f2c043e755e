#pragma once

#include "TeamPairDialog.h"

class QToolButton;

// "Date of a matchday": tells when two teams of the open league meet, the
// matchday and date of the outward and of the return game. The button of a
// game closes the dialog (OK) with that game's matchday as its result, so
// that the caller can open it; only a matchday of the complete part of the
// calendar can be chosen. The dialog changes nothing in the league.
class TJourneeDateRencontre : public TTeamPairDialog {
public:
    TJourneeDateRencontre(QWidget* parent, const TLeagueDialogContext& context);

    // The matchday of the game whose button closed the dialog; 0 when it
    // was closed any other way.
    int ResultDay() const { return resultDay_; }

    void ButtonGameHomeClick();
    void ButtonGameAwayClick();

protected:
    void UpdateGames() override;

private:
    QToolButton* AddGameButton(const char* name, const QRect& place, std::int32_t hint);
    void Choose(const TCalendarPlace& place);
    bool CanOpen(const TCalendarPlace& place) const;

    QToolButton* buttonGameHome_ = nullptr;
    QToolButton* buttonGameAway_ = nullptr;
    // The rows shown before the last change, shown again when the same
    // team is chosen twice.
    int previousRow1_ = 0;
    int previousRow2_ = 0;
    int resultDay_ = 0;
};
