#include "MainMenuMgr.h"

#include "binding/GestBlazons.h"
#include "binding/GestLeague.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "MenuContext.h"
#include "menus/HMIMainMenu.h"
#include "shell/StartLeague.h"
#include "windows/table/LeagueDataExpanded.h"

#include "CodePage.h"

#include <QFile>

#include <vector>

namespace {

constexpr std::int32_t firstTeamItem = 349;
constexpr std::int32_t formTeamsItem = 6001;
constexpr int dataFolder = 1;

// The blazon file of the open league, released when it goes.
class BlazonFile {
public:
    BlazonFile(const TGestBlazons& blazons, const TLeagueDataExpanded& league,
               const TGestLeague& catalogue, const TPrmSoftware& settings)
        : blazons_(blazons) {
        std::string fileName;
        catalogue.GetCurrentFileName(fileName);
        std::int16_t first = 0;
        std::int16_t last = 0;
        league.GetYear(first, last);
        firstYear = static_cast<std::uint16_t>(first);
        lastYear = static_cast<std::uint16_t>(last);
        league.GetCountryName(country);
        league.GetLeagueName(name);
        opened = blazons.SetFileName(platform::toAnsi(settings.GetFolder(dataFolder)) + fileName,
                                     league.GetNumberTeams(), country, name, firstYear, lastYear,
                                     handle);
    }
    ~BlazonFile() { blazons_.FreeFile(handle); }
    BlazonFile(const BlazonFile&) = delete;
    BlazonFile& operator=(const BlazonFile&) = delete;

    const TGestBlazons& blazons_;
    TGestBlazons::Handle handle = 0;
    bool opened = false;
    std::uint16_t firstYear = 0;
    std::uint16_t lastYear = 0;
    std::string country;
    std::string name;
};

} // namespace

bool TMainMenuMgr::CheckLeagueBlazons(bool downloadAllowed) {
    const TGestBlazons* blazons = globalBlazons();
    const TLeagueDataExpanded* league = openLeague().league.get();
    if (!blazons || !league || !context_.catalogue)
        return false;
    const BlazonFile file(*blazons, *league, *context_.catalogue, context_.settings);
    if (file.opened)
        return true;
    return downloadAllowed && context_.web &&
           context_.web->CheckBlazonsLeague(file.firstYear, file.lastYear, file.country, file.name,
                                            blazons->GetFileName(file.handle));
}

void TMainMenuMgr::LoadTeamBlazonIcons() {
    const TGestBlazons* blazons = globalBlazons();
    const TLeagueDataExpanded* league = openLeague().league.get();
    if (!league || !context_.catalogue)
        return;
    THMIMainMenu& menu = context_.mainMenu;
    const int teams = league->GetNumberTeams();
    std::vector<QImage> pictures(static_cast<std::size_t>(teams) + 1);
    std::vector<bool> transparent(pictures.size(), false);
    bool loaded = false;
    if (blazons) {
        const BlazonFile file(*blazons, *league, *context_.catalogue, context_.settings);
        for (int team = 1; file.opened && team <= teams; ++team) {
            bool clear = false;
            std::string bitmapFile;
            if (!blazons->GetBlazon(file.handle, static_cast<std::uint16_t>(team), clear,
                                    bitmapFile))
                continue;
            const QString path = platform::fromAnsi(bitmapFile);
            pictures[static_cast<std::size_t>(team)] = QImage(path);
            transparent[static_cast<std::size_t>(team)] = clear;
            QFile::remove(path);
            loaded = loaded || !pictures[static_cast<std::size_t>(team)].isNull();
        }
    }
    for (int position = 1; position <= teams; ++position) {
        if (!loaded) {
            menu.ClearImage(firstTeamItem + position);
            continue;
        }
        const auto team =
            static_cast<std::size_t>(league->GetTeamOrder(static_cast<std::uint8_t>(position)));
        const QImage blazon = team < pictures.size() ? pictures[team] : QImage();
        const int index = menu.SetItemBitmap(
            firstTeamItem + position,
            MenuIcon(blazon, team < pictures.size() && transparent[team], menu.IconSize()));
        if (menu.FindItem(formTeamsItem + position))
            menu.SetImageIndex(formTeamsItem + position, index);
    }
}
