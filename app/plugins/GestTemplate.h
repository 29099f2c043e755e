#pragma once

#include "Library.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QToolButton;
class TGestLibrairies;
class THMIButtonBar;
class TLeagueData;

// The host of the XML-command plug-ins the library list found: asks each
// at start-up what it wants (to stay loaded, which events, toolbar buttons),
// adds their buttons to the main toolbar, tells the subscribed ones about
// the program's events and passes the clicks on their buttons back. A
// plug-in that did not ask to stay loaded is loaded around every exchange.
class TGestTemplate {
public:
    enum Event : std::uint32_t {
        ChangeLanguage = 1,
        ChangeSport = 2,
        ChangeLeague = 4,
        ModifyLeague = 8,
    };
    static constexpr std::int32_t FirstButtonId = 1001;

    // What the changeleague command tells about the open league.
    struct LeagueFacts {
        int yearBegin = 0;
        int yearEnd = 0;
        std::string country;
        std::string league;
        std::string file;
    };

    TGestTemplate();
    ~TGestTemplate();
    TGestTemplate(const TGestTemplate&) = delete;
    TGestTemplate& operator=(const TGestTemplate&) = delete;

    void LoadPlugins(const TGestLibrairies& libraries);
    void BuildToolbar(THMIButtonBar& buttonBar);

    // Texts are 8-bit, as the language and data libraries give them.
    void NotifyLanguageChanged(const std::string& languageName);
    void NotifySportChanged(const std::string& sportName, const std::string& libraryFile);
    void NotifyLeagueChanged(const LeagueFacts& league);
    // The same command as a league change, to the plug-ins that asked for
    // "modifyleague".
    void NotifyLeagueModified(const LeagueFacts& league);
    static LeagueFacts LeagueFactsOf(const TLeagueData& league);
    static std::string BuildLeagueCommand(const LeagueFacts& league);

    void ToolbarButtonClick(QToolButton* sender);

    int PluginCount() const { return static_cast<int>(plugins_.size()); }

private:
    struct PluginButton {
        std::string actionId;
        std::int32_t commandId;
    };
    struct Plugin {
        std::string fileName;
        std::unique_ptr<platform::Library> kept;
        std::uint32_t eventMask = 0;
        bool wantsToolbar = false;
        std::vector<PluginButton> buttons;
    };
    // The kept module, or the library loaded for one exchange.
    class Session;

    void QueryPlugin(Plugin& plugin);
    void BroadcastPluginEvent(std::uint32_t event, const std::string& command);
    void ReadToolbarAnswer(Plugin& plugin, const std::string& answer);

    std::vector<Plugin> plugins_;
    THMIButtonBar* buttonBar_ = nullptr;
    std::int32_t buttonsAdded_ = 0;
};
