#pragma once

#include "PlayerPage.h"
#include "PlayerSeason.h"
#include "shell/factory/Param.h"
#include "windows/framework/ChartParts.h"
#include "windows/framework/FormMDITmpl.h"

#include <QImage>

#include <array>
#include <memory>
#include <string>

// The player statistics window (kind 24): one player's season on five pages
// (summary, matches, goals, marks, passes), for one of the teams that list
// him or for all of them together. The season is gathered once when the
// player is set; the popup's team, page and view choices only repaint it.
class TStatistiquesJoueur : public TFormMDITmpl {
public:
    static constexpr int Kind = 24;
    static constexpr int Pages = 5;
    enum Item : std::int32_t {
        SeasonItem = 100, // all the player's teams; 101.. one team slot each
        SummaryItem = 200,
        MatchesItem = 201,
        GoalsItem = 202,
        PassesItem = 203,
        MarksItem = 204,
        CaptionItem = 301,
        CardsItem = 401,
        GoalsViewItem = 402,
    };
    // The resource bitmaps the pages draw: the ball, then the goal pictures
    // of a penalty, an own goal and a goal at the minute of a second card.
    enum Picture { Ball = 0, PenaltyBall = 1, OwnGoalBall = 2, SentOffBall = 3 };

    explicit TStatistiquesJoueur(const TWindowServices& services);
    ~TStatistiquesJoueur() override;

    void SetTeam(int team) { requestedTeam_ = team; }
    // Gathers the season of the player of that exact name (Windows-1252)
    // and builds the popup.
    void SetPlayer(const std::string& name);

    const TPlayerSeason& Season() const { return season_; }
    // 1 to 3 one team slot, 4 all the player's teams.
    int CurrentSlot() const { return currentSlot_; }
    // The record the pages show: all games of the current slot.
    const TPlayerSeason::Record& Shown() const { return season_.Of(1, currentSlot_); }
    TPlayerSeason::Fixture FixtureOf(int matchday) const {
        return season_.FixtureOf(currentSlot_, matchday);
    }
    bool IsGoalkeeper() const {
        return season_.PositionOf(currentSlot_) == TPlayerSeason::Goalkeeper;
    }
    QString PlayerName() const;
    // The team names of the current slot, joined by ", " for all teams.
    QString SlotTeams() const;
    QString Text(int id) const;
    const QImage& GoalPicture(int picture) const;
    // A picture with a red dot in its centre: a goal conceded.
    static QImage MarkCentre(QImage picture);
    QImage MarkedBall() const { return MarkCentre(GoalPicture(Ball)); }
    // "%s matchday" for a matchday.
    QString MatchdayLabel(int matchday) const;
    // The two team cells of a matchday's HTML row, home side first, with the
    // classes (positions) of the player's team and of the opponent at home
    // and away.
    std::string TeamCells(int matchday, int homeOwn, int homeOpponent, int awayOwn,
                          int awayOpponent) const;
    // The legend of the pages' charts: the settings' legend font and
    // highlight colours, the values written as the graph option says.
    TLegende ChartLegend() const;
    // A numbered bitmap of the resource library; empty without it.
    QImage ResourceBitmap(int number) const;

    bool ShowCaption = true;
    bool ShowCards = true;
    bool ShowGoals = true;
    bool ShowOpponents = true;

    QString Titre_Fenetre() const override;
    int PageCount() const override { return Pages; }
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override { return Page == 1; }
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupChecks() override;
    void UpdatePopupMenu() override;

    // Popup handlers.
    void TeamItemClick(std::int32_t item);
    void PageItemClick(std::int32_t item);
    void ViewItemClick(std::int32_t item);

    // Whether the page has something to show for the current slot; page 1
    // always has.
    bool PageAvailable(int page) const;
    static std::int32_t PageItem(int page);

private:
    void BuildPopupMenu();
    TPlayerPage* PageOf(int page) const;

    TPlayerSeason season_;
    std::string playerName_;
    int requestedTeam_ = 0;
    int currentSlot_ = 1;
    std::array<QImage, 4> pictures_;
    std::array<std::unique_ptr<TPlayerPage>, Pages> pages_;
};

// The window kind's creator: P1 the page (1 to 5), P2 the team, P3 the
// player's number in that team (1 to 40); out-of-range values open page 1
// and a window without a player.
TFormMDITmpl* CreatePlayerStatisticsWindow(const TWindowServices& services,
                                           const TParam& parameters);
