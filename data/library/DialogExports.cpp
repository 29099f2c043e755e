// The dialog exports: each shows one of the library's modal dialogs on a
// league, owned by the host window given to Start, and answers 0 before
// Start.
#include "ExportSupport.h"
#include "FormSelectPlayer.h"
#include "FrmEditDay.h"
#include "FrmEditLeague.h"
#include "FrmSelectGame.h"
#include "FrmTeamList.h"
#include "FrmWizardCreateLeague.h"

using namespace dataexports;

namespace {

constexpr std::uint16_t dialogOk = 1;

bool started() {
    return library().leagues() && library().langMgr();
}

// The caller's text behind the address of its text pointer.
std::string referenced(char** buffer) {
    return buffer ? text(*buffer) : std::string();
}

std::uint16_t selectGame(std::uint32_t handle, std::uint16_t mode, char** homeName,
                         char** awayName) {
    League* open = league(handle);
    if (!started() || !open)
        return 0;
    TFormSelectGame picker(library().hostWindow());
    picker.SetAllTeams(mode == 1);
    picker.SetLeague(open);
    if (picker.runModal() != QDialog::Accepted)
        return 0;
    exportbuffer::copyText(homeName, open->GetTeamName(ChosenHomeTeam));
    exportbuffer::copyText(awayName, open->GetTeamName(ChosenAwayTeam));
    return dialogOk;
}

// The league of that season, country and name: the open one, or its file in
// the data folder opened for the time of the dialog. 1 when the editor saved.
std::uint16_t editLeague(std::uint16_t firstYear, std::uint16_t secondYear,
                         const std::string& country, const std::string& name) {
    data::TLeagueDataList& leagues = *library().leagues();
    std::uint32_t handle = leagues.FindLeague(firstYear, secondYear, country, name);
    std::uint32_t openedHere = 0;
    if (handle == 0 && library().leagueFiles()) {
        const QString file =
            library().leagueFiles()->FindFileName(firstYear, secondYear, country, name);
        if (!file.isEmpty() && leagues.OpenLeague(file, openedHere))
            handle = openedHere;
    }
    std::uint16_t saved = 0;
    if (handle != 0) {
        TFormEditLeague editor(library().hostWindow());
        if (editor.SetLeague(handle)) {
            editor.runModal();
            saved = editor.EditLeagueResult();
        }
    }
    if (openedHere != 0)
        leagues.ReleaseLeague(openedHere);
    return saved;
}

} // namespace

BREZOL_EXPORT void DlgEditDay(std::uint32_t handle, std::uint16_t matchday, std::uint16_t lateGames,
                              std::uint16_t animateLogo, std::uint16_t followGame,
                              std::uint16_t newGamesPostponed, std::uint16_t options,
                              std::uint16_t* result) {
    put(result, 0);
    guarded([&] {
        if (!started())
            return;
        library().setOptions(options);
        TFormEditDay editor(library().hostWindow());
        editor.SetOptions(lateGames == 1, animateLogo == 1, followGame == 1,
                          newGamesPostponed == 1);
        editor.SetMatchday(matchday);
        if (!editor.LoadLeague(handle))
            return;
        editor.runModal();
        put(result, editor.EditDayResult());
    });
}

BREZOL_EXPORT void DlgEditLeague(std::uint16_t firstYear, std::uint16_t secondYear,
                                 const char* country, const char* leagueName, std::uint16_t options,
                                 std::uint16_t* result) {
    put(result, 0);
    guarded([&] {
        if (!started())
            return;
        library().setOptions(options);
        put(result, editLeague(firstYear, secondYear, text(country), text(leagueName)));
    });
}

// A league created by the wizard is then shown in the league editor, with
// the option bits last given; it stays open in the library's list.
BREZOL_EXPORT void DlgWizardCreate(std::uint16_t firstYear, std::uint16_t secondYear,
                                   const char* country, const char* leagueName,
                                   std::uint16_t* result) {
    put(result, 0);
    guarded([&] {
        if (!started())
            return;
        TFormWizardCreateLeague wizard(library().hostWindow());
        wizard.SetDefaults(firstYear, secondYear, text(country), text(leagueName));
        if (wizard.runModal() != QDialog::Accepted)
            return;
        League* created = library().leagues()->ValidateHandle(wizard.CreatedLeague());
        if (!created)
            return;
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        created->GetYear(first, second);
        put(result, dialogOk);
        editLeague(first, second, created->GetCountryName(), created->GetLeagueName());
    });
}

BREZOL_EXPORT void DlgSelectTeam(std::uint32_t handle, char** teamName, std::uint16_t* result) {
    put(result, 0);
    guarded([&] {
        League* open = league(handle);
        if (!started() || !open)
            return;
        const std::int16_t loved = open->GetLovedTeam();
        ChosenTeam = loved > 0 ? loved : 1;
        TFormTeamList picker(library().hostWindow());
        picker.SetLeague(open);
        picker.FillTeams();
        if (picker.runModal() != QDialog::Accepted)
            return;
        exportbuffer::copyText(teamName, open->GetTeamName(ChosenTeam));
        put(result, dialogOk);
    });
}

BREZOL_EXPORT void DlgSelectPlayer(std::uint32_t handle, char** teamName, char** playerName,
                                   std::uint16_t* result) {
    put(result, 0);
    guarded([&] {
        if (!started())
            return;
        PlayerChosen = 0;
        ChosenTeamName = referenced(teamName);
        ChosenPlayerName = referenced(playerName);
        TFrmSelectPlayer picker(library().hostWindow());
        picker.SetLeague(handle);
        if (picker.runModal() != QDialog::Accepted)
            return;
        exportbuffer::copyText(teamName, ChosenTeamName);
        exportbuffer::copyText(playerName, ChosenPlayerName);
        put(result, PlayerChosen);
    });
}

BREZOL_EXPORT void DlgSelectGame2(std::uint32_t handle, std::uint16_t mode, char** homeName,
                                  char** awayName, std::uint16_t* result) {
    put(result, 0);
    guarded([&] { put(result, selectGame(handle, mode, homeName, awayName)); });
}

BREZOL_EXPORT void DlgSelectGame(std::uint32_t handle, char** homeName, char** awayName,
                                 std::uint16_t* result) {
    put(result, 0);
    guarded([&] { put(result, selectGame(handle, 0, homeName, awayName)); });
}

// Kept for hosts that look it up; it shows nothing.
BREZOL_EXPORT void DlgSelectLeague(void*, void*, void*, void*, void*, void*) {}
