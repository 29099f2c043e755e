#pragma once

#include "AnimationSpeed.h"
#include "shell/factory/Param.h"
#include "TeamPage.h"
#include "TeamPageTable.h"
#include "TeamPicture.h"
#include "TeamStatistics.h"
#include "windows/framework/FormMDITmpl.h"

#include <array>
#include <memory>

class TVyrStreak;

// The team statistics window (kind 17): one team of the open league on one
// of its pages, with the team's blazon above the page and, on the general
// page in all games, the animated picture of its standing. The team's
// tables are computed once when the team is set; the popup's page, venue
// and view choices only repaint that copy.
class TStatistiquesEquipe : public TFormMDITmpl {
public:
    static constexpr int Kind = 17;
    // Popup items of the view options, the blazon and the animation speed.
    enum Item : std::int32_t {
        ViewMatchesItem = 401,
        ViewLocationItem = 402,
        ViewCaptionItem = 403,
        ViewBallItem = 404,
        BlazonItem = 406,
        SpeedItem = 501,
        SlowDownItem = 502,
        SpeedUpItem = 503,
    };

    explicit TStatistiquesEquipe(const TWindowServices& services);
    ~TStatistiquesEquipe() override;

    // Computes the team's tables (1..number of teams) and builds the popup.
    void SetTeam(int team);
    int Team() const { return stats_.Team; }
    const TTeamStatistics& Stats() const { return stats_; }
    const TVyrStreak* Streaks() const { return streaks_.get(); }
    TTeamPicture& Picture() { return picture_; }
    // The ball of the scorers page; null without the resource library.
    const QImage& Ball() const { return ball_; }
    const TAnimationSpeed& Speed() const { return speed_; }
    int RankShown() const { return rankShown_; }
    void SetRankShown(int rank);

    bool ViewMatches = true;
    bool ViewLocation = true;
    bool ViewCaption = true;
    bool ViewBall = true;

    // Texts the pages share: an ordinal with the gender of a text (4000
    // "matchday" by default), a text of the language, a settings colour of
    // the team window (4 win, 5 draw, 6 loss).
    QString Ordinal(int number, int genderText = 4000) const;
    QString Text(int id) const;
    // The name of one of the team's players (1..P); empty out of range.
    QString PlayerName(int player) const;
    QColor ResultColor(int item) const;
    // The page class of a page, null for a page without one.
    TTeamPage* PageOf(int page) const;
    // Whether the page has something to show for the team and venue (its
    // popup item is enabled).
    bool PageAvailable(int page) const;
    // Whether the page, when it is the one shown, gives way to the general
    // page. A page with nothing to list (no match to come, no referee) stays
    // and says so; only a withdrawal sends the next matches back.
    bool PageFallsBack(int page) const;

    QString Titre_Fenetre() const override;
    int PageCount() const override { return TeamPageCount; }
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupMenu() override;
    void UpdatePopupChecks() override;

    void AnimationTimer() override;
    int AnimationInterval() const override { return speed_.Interval(); }
    int AnimationFrameCount() const override;
    void StartAnimation() override;
    void StopAnimation() override;
    void FirstAnimationFrame() override { picture_.Rewind(); }
    void NextAnimationFrame() override { picture_.Advance(); }

    // Popup handlers.
    void PageItemClick(std::int32_t item);
    void ViewItemClick(std::int32_t item);
    void BlazonClick();
    void SlowDownClick();
    void SpeedUpClick();

private:
    void BuildPopupMenu();
    void CheckPageItem(bool checked);
    bool HasCards() const;
    void UpdateAnimation();
    bool BlazonShown() const;
    void PaintBlazon(TCanvas& canvas, int top);

    TTeamStatistics stats_;
    std::unique_ptr<TVyrStreak> streaks_;
    TTeamPicture picture_;
    QImage ball_;
    TAnimationSpeed speed_;
    std::array<std::unique_ptr<TTeamPage>, TeamPageCount> pages_;
    int rankShown_ = 1;
    bool seasonFinished_ = false;
};

// The window kind's creator: P1 the page, P4 the rank of the point gap page,
// P5 1 to show the games beside the places, P6 the team; out-of-range
// values open page 1, rank 1 and the favourite (else the first) team.
TFormMDITmpl* CreateTeamStatisticsWindow(const TWindowServices& services, const TParam& parameters);
