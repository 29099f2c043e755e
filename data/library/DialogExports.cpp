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

// The league editor on a league of the open-league list. 1 when it saved.
std::uint16_t editOpenLeague(std::uint32_t handle) {
    TFormEditLeague editor(library().hostWindow());
    if (!editor.SetLeague(handle))
        return 0;
    editor.runModal();
    return editor.EditLeagueResult();
}

// The league of that file, opened for the time of the dialog. 1 when the
// editor saved.
std::uint16_t editLeagueFile(const QString& file) {
    data::TLeagueDataList& leagues = *library().leagues();
    std::uint32_t openedHere = 0;
    if (file.isEmpty() || !leagues.OpenLeague(file, openedHere))
        return 0;
    const std::uint16_t saved = editOpenLeague(openedHere);
    leagues.ReleaseLeague(openedHere);
    return saved;
}

// The league of that season, country and name: the open one, or its file in
// the data folder. 1 when the editor saved.
std::uint16_t editLeague(std::uint16_t firstYear, std::uint16_t secondYear,
                         const std::string& country, const std::string& name) {
    if (const std::uint32_t handle =
            library().leagues()->FindLeague(firstYear, secondYear, country, name))
        return editOpenLeague(handle);
    if (!library().leagueFiles())
        return 0;
    return editLeagueFile(
        library().leagueFiles()->FindFileName(firstYear, secondYear, country, name));
}

// The creation wizard from the template of that file, or else of those
// years, country and name; the league editor then shows the created league
// itself, though another open league may bear its season, country and name.
void wizardCreate(const QString& templateFile, std::uint16_t firstYear, std::uint16_t secondYear,
                  const std::string& country, const std::string& name, std::uint16_t* result) {
    if (!started())
        return;
    TFormWizardCreateLeague wizard(library().hostWindow());
    wizard.SetDefaults(firstYear, secondYear, country, name, templateFile);
    if (wizard.runModal() != QDialog::Accepted ||
        !library().leagues()->ValidateHandle(wizard.CreatedLeague()))
        return;
    put(result, dialogOk);
    editOpenLeague(wizard.CreatedLeague());
}

// The league editor's answer once the library has started, with the option
// bits given; 0 before Start.
template <typename Editor>
void answerEditor(std::uint16_t options, std::uint16_t* result, Editor editor) {
    put(result, 0);
    guarded([&] {
        if (!started())
            return;
        library().setOptions(options);
        put(result, editor());
    });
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
    answerEditor(options, result, [&] {
        return editLeague(firstYear, secondYear, text(country), text(leagueName));
    });
}

// The league editor on the league of that file, whichever other file holds
// a league of the same season, country and name.
BREZOL_EXPORT void DlgEditLeagueFile(const char* fileName, std::uint16_t options,
                                     std::uint16_t* result) {
    answerEditor(options, result, [&] { return editLeagueFile(path(fileName)); });
}

// A league created by the wizard is then shown in the league editor, with
// the option bits last given; it stays open in the library's list.
BREZOL_EXPORT void DlgWizardCreate(std::uint16_t firstYear, std::uint16_t secondYear,
                                   const char* country, const char* leagueName,
                                   std::uint16_t* result) {
    put(result, 0);
    guarded([&] {
        wizardCreate(QString(), firstYear, secondYear, text(country), text(leagueName), result);
    });
}

// The wizard of DlgWizardCreate from the league of that file, whichever other
// file holds a league of the same season, country and name.
BREZOL_EXPORT void DlgWizardCreateFile(const char* fileName, std::uint16_t firstYear,
                                       std::uint16_t secondYear, const char* country,
                                       const char* leagueName, std::uint16_t* result) {
    put(result, 0);
    guarded([&] {
        wizardCreate(path(fileName), firstYear, secondYear, text(country), text(leagueName),
                     result);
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
