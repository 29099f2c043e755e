// The dialog forwarders of the data interface: each export is looked up at
// each call, and the host window is shown again once its dialog is gone.
#include "DataInterface.h"
#include "ExportCall.h"

#include <QWidget>

using namespace exportcall;

namespace {

// The dialog result that means OK. Any other value, including the 0 left when the library never
// writes it, counts as not confirmed.
constexpr std::uint16_t dialogOk = 1;

// Dialog options travel to the library as a 16-bit 0 or 1.
std::uint16_t flag(bool value) {
    return value ? 1 : 0;
}

} // namespace

void TDataInterface::ShowHostWindow() const {
    // The host window is held untyped and is shown here as a QWidget; with no window, nothing
    // happens.
    if (void* window = HostWindow())
        static_cast<QWidget*>(window)->show();
}

bool TDataInterface::DlgEditDay(LeagueHandle league, std::int16_t matchday, bool option1,
                                bool option2, bool option3, bool option4, std::uint16_t options) {
    std::uint16_t result = 0;
    // When call answers false, this returns false at once and the host window is not shown again.
    if (!call(PerCall("DlgEditDay"), league, matchday, flag(option1), flag(option2), flag(option3),
              flag(option4), options, &result))
        return false;
    ShowHostWindow();
    // A result of 0 or 2 both give false; only 1 gives true.
    return result == dialogOk;
}

bool TDataInterface::DlgEditLeague(std::int16_t firstYear, std::int16_t secondYear,
                                   const std::string& country, const std::string& leagueName,
                                   std::uint16_t options) {
    TextBuffer countryBuffer = toBuffer(country);
    TextBuffer nameBuffer = toBuffer(leagueName);
    std::uint16_t result = 0;
    if (!call(PerCall("DlgEditLeague"), firstYear, secondYear,
              static_cast<const char*>(countryBuffer.data()),
              static_cast<const char*>(nameBuffer.data()), options, &result))
        return false;
    // The host window is shown again once the dialog has returned, whatever button closed it.
    ShowHostWindow();
    return result == dialogOk;
}

bool TDataInterface::DlgWizardCreate(std::int16_t firstYear, std::int16_t secondYear,
                                     const std::string& country, const std::string& leagueName) {
    TextBuffer countryBuffer = toBuffer(country);
    TextBuffer nameBuffer = toBuffer(leagueName);
    std::uint16_t result = 0;
    if (!call(PerCall("DlgWizardCreate"), firstYear, secondYear,
              static_cast<const char*>(countryBuffer.data()),
              static_cast<const char*>(nameBuffer.data()), &result))
        return false;
    ShowHostWindow();
    return result == dialogOk;
}

bool TDataInterface::DlgEditLeagueFile(const std::string& fileName, std::int16_t firstYear,
                                       std::int16_t secondYear, const std::string& country,
                                       const std::string& leagueName, std::uint16_t options) {
    void* function = PerCall("DlgEditLeagueFile");
    if (!function || fileName.empty())
        return DlgEditLeague(firstYear, secondYear, country, leagueName, options);
    // Only the file name and the options reach this export; the years, country and name serve the
    // fallback alone.
    NameBuffer file = toNameBuffer(fileName);
    std::uint16_t result = 0;
    call(function, static_cast<const char*>(file.data()), options, &result);
    ShowHostWindow();
    return result == dialogOk;
}

bool TDataInterface::DlgWizardCreateFile(const std::string& templateFile, std::int16_t firstYear,
                                         std::int16_t secondYear, const std::string& country,
                                         const std::string& leagueName) {
    void* function = PerCall("DlgWizardCreateFile");
    // An empty template file sends the call to DlgWizardCreate, which looks up its own export.
    if (!function || templateFile.empty())
        return DlgWizardCreate(firstYear, secondYear, country, leagueName);
    // The template travels as a name buffer, the country and league name as text buffers.
    NameBuffer file = toNameBuffer(templateFile);
    TextBuffer countryBuffer = toBuffer(country);
    TextBuffer nameBuffer = toBuffer(leagueName);
    std::uint16_t result = 0;
    call(function, static_cast<const char*>(file.data()), firstYear, secondYear,
         static_cast<const char*>(countryBuffer.data()),
         static_cast<const char*>(nameBuffer.data()), &result);
    ShowHostWindow();
    return result == dialogOk;
}

bool TDataInterface::DlgSelectPlayer(LeagueHandle league, std::string& teamName,
                                     std::string& playerName) {
    // The buffers start out holding the caller's current names, and the library gets the addresses
    // of pointers into them.
    TextBuffer team = toBuffer(teamName);
    TextBuffer player = toBuffer(playerName);
    char* teamText = team.data();
    char* playerText = player.data();
    std::uint16_t result = 0;
    if (!call(PerCall("DlgSelectPlayer"), league, &teamText, &playerText, &result))
        return false;
    ShowHostWindow();
    // On cancel the caller's names are left as they were; they are read back from the buffers only
    // on OK.
    if (result != dialogOk)
        return false;
    teamName = fromBuffer(team);
    playerName = fromBuffer(player);
    return true;
}

bool TDataInterface::DlgSelectTeam(LeagueHandle league, std::string& teamName) {
    // One buffer, read back into teamName only when the dialog ends with OK.
    TextBuffer team = toBuffer(teamName);
    char* teamText = team.data();
    std::uint16_t result = 0;
    if (!call(PerCall("DlgSelectTeam"), league, &teamText, &result))
        return false;
    ShowHostWindow();
    if (result != dialogOk)
        return false;
    teamName = fromBuffer(team);
    return true;
}

bool TDataInterface::DlgSelectGame2(LeagueHandle league, bool secondVariant, std::string& homeTeam,
                                    std::string& awayTeam) {
    TextBuffer home = toBuffer(homeTeam);
    TextBuffer away = toBuffer(awayTeam);
    char* homeText = home.data();
    char* awayText = away.data();
    std::uint16_t result = 0;
    // Same exchange as DlgSelectPlayer, with secondVariant passed as 0 or 1 ahead of the two team
    // pointers.
    if (!call(PerCall("DlgSelectGame2"), league, flag(secondVariant), &homeText, &awayText,
              &result))
        return false;
    ShowHostWindow();
    if (result != dialogOk)
        return false;
    // Both team names change together, and only on OK.
    homeTeam = fromBuffer(home);
    awayTeam = fromBuffer(away);
    return true;
}
