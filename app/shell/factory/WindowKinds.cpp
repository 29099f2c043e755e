#include "WindowKinds.h"

// One block per window kind, each between blank lines, so that the engineer
// of a window edits only the block of its kind: declare the kind's creator
// (defined in the window's own folder) and register it, for example
//     TFormMDITmpl* CreateLeagueTableWindow(const TWindowServices&, const TParam&);
//     kinds.Add(4, CreateLeagueTableWindow);
void RegisterWindowKinds([[maybe_unused]] CWindowKinds& kinds) {
    // 1 consultation
    TFormMDITmpl* CreateConsWindow(const TWindowServices&, const TParam&);
    kinds.Add(1, CreateConsWindow);

    // 2 next matchdays
    TFormMDITmpl* CreateNextMatchdaysWindow(const TWindowServices&, const TParam&);
    kinds.Add(2, CreateNextMatchdaysWindow);

    // 3 postponed games
    TFormMDITmpl* CreatePostponedGamesWindow(const TWindowServices&, const TParam&);
    kinds.Add(3, CreatePostponedGamesWindow);

    // 4 league table
    TFormMDITmpl* CreateLeagueTableWindow(const TWindowServices&, const TParam&);
    kinds.Add(4, CreateLeagueTableWindow);

    // 5 win/tie/loss and gap tables
    TFormMDITmpl* CreateAutreClassement(const TWindowServices&, const TParam&);
    kinds.Add(5, CreateAutreClassement);

    // 6 cards per team
    TFormMDITmpl* CreateClassementCartonsParEquipe(const TWindowServices&, const TParam&);
    kinds.Add(6, CreateClassementCartonsParEquipe);

    // 7 points per team
    TFormMDITmpl* CreateClassementPointsParEquipe(const TWindowServices&, const TParam&);
    kinds.Add(7, CreateClassementPointsParEquipe);

    // 8 scorers
    TFormMDITmpl* CreateClassementButeurs(const TWindowServices&, const TParam&);
    kinds.Add(8, CreateClassementButeurs);

    // 9 doubles and hat-tricks
    TFormMDITmpl* CreateClassementDoublesTriples(const TWindowServices&, const TParam&);
    kinds.Add(9, CreateClassementDoublesTriples);

    // 10 penalties
    TFormMDITmpl* CreateClassementPenaltys(const TWindowServices&, const TParam&);
    kinds.Add(10, CreateClassementPenaltys);

    // 11 best scorer per team
    TFormMDITmpl* CreateMeilleurButeurParEquipe(const TWindowServices&, const TParam&);
    kinds.Add(11, CreateMeilleurButeurParEquipe);

    // 12 cards per player
    TFormMDITmpl* CreateClassementCartonsParJoueur(const TWindowServices&, const TParam&);
    kinds.Add(12, CreateClassementCartonsParJoueur);

    // 13 points per player
    TFormMDITmpl* CreateClassementPointsParJoueur(const TWindowServices&, const TParam&);
    kinds.Add(13, CreateClassementPointsParJoueur);

    // 14 marks
    TFormMDITmpl* CreateClassementNotes(const TWindowServices&, const TParam&);
    kinds.Add(14, CreateClassementNotes);

    // 15 crowds
    TFormMDITmpl* CreateClassementSpectateurs(const TWindowServices&, const TParam&);
    kinds.Add(15, CreateClassementSpectateurs);

    // 16 championship statistics
    TFormMDITmpl* CreateChampionshipStatisticsWindow(const TWindowServices&, const TParam&);
    kinds.Add(16, CreateChampionshipStatisticsWindow);

    // 17 team statistics
    TFormMDITmpl* CreateTeamStatisticsWindow(const TWindowServices&, const TParam&);
    kinds.Add(17, CreateTeamStatisticsWindow);

    // 18 compared progressions
    TFormMDITmpl* CreateComparedProgressionsWindow(const TWindowServices&, const TParam&);
    kinds.Add(18, CreateComparedProgressionsWindow);

    // 19 rank statistics
    TFormMDITmpl* CreateRankHoldersWindow(const TWindowServices&, const TParam&);
    kinds.Add(19, CreateRankHoldersWindow);

    // 20 live editing (no window: the live editing dialog)

    // 21 substitutions
    TFormMDITmpl* CreateClassementNombreRemplacements(const TWindowServices&, const TParam&);
    kinds.Add(21, CreateClassementNombreRemplacements);

    // 22 passes
    TFormMDITmpl* CreateClassPass(const TWindowServices&, const TParam&);
    kinds.Add(22, CreateClassPass);

    // 23 missed penalties
    TFormMDITmpl* CreateClassementPenaltysRates(const TWindowServices&, const TParam&);
    kinds.Add(23, CreateClassementPenaltysRates);

    // 24 player statistics
    TFormMDITmpl* CreatePlayerStatisticsWindow(const TWindowServices&, const TParam&);
    kinds.Add(24, CreatePlayerStatisticsWindow);

    // 25 games between two dates
    TFormMDITmpl* CreateRencontresPeriode(const TWindowServices&, const TParam&);
    kinds.Add(25, CreateRencontresPeriode);

    // 26 table-gap comparison
    TFormMDITmpl* CreateTableGapWindow(const TWindowServices&, const TParam&);
    kinds.Add(26, CreateTableGapWindow);

    // 27 team shape
    TFormMDITmpl* CreateTeamShapeWindow(const TWindowServices&, const TParam&);
    kinds.Add(27, CreateTeamShapeWindow);

    // 28 all fixtures
    TFormMDITmpl* CreateAllFixturesWindow(const TWindowServices&, const TParam&);
    kinds.Add(28, CreateAllFixturesWindow);

    // 29 players of a team
    TFormMDITmpl* CreateTeamPlayersWindow(const TWindowServices&, const TParam&);
    kinds.Add(29, CreateTeamPlayersWindow);

    // 30 referees
    TFormMDITmpl* CreateRefereesWindow(const TWindowServices&, const TParam&);
    kinds.Add(30, CreateRefereesWindow);

    // 31 league history
    TFormMDITmpl* CreateHistoryWindow(const TWindowServices&, const TParam&);
    kinds.Add(31, CreateHistoryWindow);

    // 32 form and forecast
    TFormMDITmpl* CreateFormStatWindow(const TWindowServices&, const TParam&);
    kinds.Add(32, CreateFormStatWindow);

    // 33 league comparison
    TFormMDITmpl* CreateFormLeagueCompare(const TWindowServices&, const TParam&);
    kinds.Add(33, CreateFormLeagueCompare);

    // 34 scorers by kind
    TFormMDITmpl* CreateScorersByKind(const TWindowServices&, const TParam&);
    kinds.Add(34, CreateScorersByKind);

    // 35 streaks
    TFormMDITmpl* CreateStreakWindow(const TWindowServices&, const TParam&);
    kinds.Add(35, CreateStreakWindow);

    // 36 scorers per team
    TFormMDITmpl* CreateScorerTeamWindow(const TWindowServices&, const TParam&);
    kinds.Add(36, CreateScorerTeamWindow);

    // 37 result of the team ranked N
    TFormMDITmpl* CreateResultLeaderWindow(const TWindowServices&, const TParam&);
    kinds.Add(37, CreateResultLeaderWindow);

    // 38 updated leagues
    TFormMDITmpl* CreateLeaguesUpdatedWindow(const TWindowServices&, const TParam&);
    kinds.Add(38, CreateLeaguesUpdatedWindow);
}
