#pragma once

#include "DlgTemplate.h"
#include "LiveTable.h"

#include <QImage>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class TLeagueDataExpanded;
class TPaintBox;

// Follows the games of the matchday after the last played one while they
// are played: each followed game's score goes up or down goal by goal and
// the league table with the scores so far is redrawn at every change. Save
// writes the whole matchday into the league and saves its file; the dialog
// then stays open. Closing it with scores not saved asks first.
class TEditionDirecte : public TDlgTemplate {
public:
    TEditionDirecte(QWidget* parent, const TLeagueDialogContext& context);
    ~TEditionDirecte() override;

    // Game position 1..games per matchday; other numbers are ignored.
    void SetGameFollowed(int game, bool followed);
    // Whether the league file was saved at least once.
    bool Saved() const { return saved_; }
    // The table the dialog shows; none before it is first shown.
    const TLiveTable* LiveTable() const { return liveTable_.get(); }

    // Fills the list and the scores and computes the tables; runs once, when
    // the dialog is first shown.
    void FormShow();
    void ListBoxRencontresClick();
    void ButtonIncrementerDomicileClick();
    void ButtonDecrementerDomicileClick();
    void ButtonIncrementerExterieurClick();
    void ButtonDecrementerExterieurClick();
    void ButtonSaveClick();

    void DrawScore(QPainter& painter, int value) const;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowSelectedGame();
    // The name of the league's teams that takes the most room in a team label.
    QString WidestTeamName() const;
    void ComputeLiveTable();
    void ChangeScore(bool home, int goals);
    void ZonePaintPaint(QPainter& painter);
    // The game position of the selected list item, 0 without one.
    int SelectedGame() const;
    TLiveTable::Score& ScoreOf(int game);

    const TLeagueDialogContext& context_;
    TLeagueDataExpanded& league_;
    int scoreLimit_ = 0;
    std::vector<bool> followed_;
    std::vector<int> listMap_;
    std::vector<TLiveTable::Score> scores_;
    std::unique_ptr<TLiveTable> liveTable_;
    QImage digitStrip_;
    int glyphWidth_ = 0;
    int digits_ = 0;
    bool saved_ = false;
    // Scores changed since the last save.
    bool unsaved_ = false;

    QListWidget* listBoxRencontres_ = nullptr;
    QLabel* labelEquipeDomicile_ = nullptr;
    QLabel* labelEquipeExterieur_ = nullptr;
    TPaintBox* paintBoxFixtureHome_ = nullptr;
    TPaintBox* paintBoxFixtureAway_ = nullptr;
    QPushButton* buttonIncrementerDomicile_ = nullptr;
    QPushButton* buttonDecrementerDomicile_ = nullptr;
    QPushButton* buttonIncrementerExterieur_ = nullptr;
    QPushButton* buttonDecrementerExterieur_ = nullptr;
    TPaintBox* zonePaint_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
};
