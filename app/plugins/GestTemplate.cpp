/*
 * Keeps the XML-command plug-ins from the library list and talks to each one through its GetData
 * and SetData exports. LoadPlugins must run first: it asks each plug-in once whether to stay
 * loaded, which events it wants and whether it adds toolbar buttons. A plug-in that answered
 * "loaded" keeps its module in Plugin::kept; for the others, Session loads the file again for each
 * exchange. BuildToolbar gives the requested buttons ids from FirstButtonId upward and records
 * their action ids, which ToolbarButtonClick maps back into a "click" command. The Notify methods
 * send their command through SetData only to the plug-ins whose mask holds that event's bit.
 */
#include "GestTemplate.h"

#include "binding/GestLibrairies.h"
#include "binding/LeagueData.h"
#include "menus/HMIButtonBar.h"
#include "XmlCommand.h"

#include "CodePage.h"
#include "FileName.h"

#include <QImage>
#include <QToolButton>

namespace {

// Longest action id kept, in bytes of 8-bit text; a longer one is cut to its first 255 bytes.
constexpr std::size_t actionIdLimit = 255;

// Each of these paths picks the attribute elements of the answer command named in its predicate.
// The toolbar path picks the command nodes themselves, one per button.
constexpr const char* configPath =
    "/results/result/command[name=\"config2receive\"]/attributes/attribute";
constexpr const char* eventsPath =
    "/results/result/command[name=\"events2receive\"]/attributes/attribute";
constexpr const char* toolbarMenuPath =
    "/results/result/command[name=\"buildtoolbarmainmenu\"]/attributes/attribute";
constexpr const char* toolbarPath = "/results/result/command[name=\"buildtoolbar\"]";

// The "images" count of a button: 0 when absent, 1 when not a number.
int imageCount(const QString& value, bool present) {
    // "4" gives 4, while "x" or a value that is present but empty gives 1.
    if (!present)
        return 0;
    bool ok = false;
    const int count = value.toInt(&ok);
    return ok ? count : 1;
}

} // namespace

class TGestTemplate::Session {
public:
    // The kept module comes first, then a fresh load of the file. A failed load leaves library_
    // null, so Export gives null and the caller skips the exchange.
    explicit Session(const Plugin& plugin) {
        if (plugin.kept) {
            library_ = plugin.kept.get();
        } else if (own_.load(platform::fromFileName(plugin.fileName))) {
            library_ = &own_;
        }
    }
    bool IsLoaded() const { return library_ != nullptr; }
    XmlCommandExchange Export(const char* name) const {
        return library_ ? library_->function<XmlCommandExchange>(name) : nullptr;
    }

private:
    platform::Library own_;
    const platform::Library* library_ = nullptr;
};

TGestTemplate::TGestTemplate() = default;
TGestTemplate::~TGestTemplate() = default;

void TGestTemplate::LoadPlugins(const TGestLibrairies& libraries) {
    // Library numbers run from 1 up to the count, inclusive. Entries that cannot be read, or that
    // are of another kind, are skipped.
    for (int i = 1; i <= libraries.GetCount(); ++i) {
        std::string fileName;
        std::uint16_t kind = 0, major = 0, minor = 0, release = 0;
        if (!libraries.GetLibrary(i, fileName, kind, major, minor, release) ||
            kind != TGestLibrairies::XmlCommandKind)
            continue;
        Plugin plugin;
        plugin.fileName = fileName;
        // A plug-in whose query fails is still listed, but with an empty mask and no toolbar
        // request, so no later exchange reaches it.
        QueryPlugin(plugin);
        plugins_.push_back(std::move(plugin));
    }
}

void TGestTemplate::QueryPlugin(Plugin& plugin) {
    auto library = std::make_unique<platform::Library>();
    if (!library->load(platform::fromFileName(plugin.fileName)))
        return;
    // The plug-in needs both exports; if either is missing it keeps the defaults.
    auto getData = library->function<XmlCommandExchange>("GetData");
    if (!getData || !library->symbol("SetData"))
        return;
    bool keep = false;
    const xmlcommand::TXmlAnswer config(
        xmlcommand::Exchange(getData, xmlcommand::Build("config2receive")));
    // Any "loaded" value among the config attributes is enough; the || keeps a match found
    // earlier.
    for (const QString& value : config.Values(configPath))
        keep = keep || value == QLatin1String("loaded");
    const xmlcommand::TXmlAnswer events(
        xmlcommand::Exchange(getData, xmlcommand::Build("events2receive")));
    // Unknown event names are ignored. The bits add up, so changelanguage together with
    // modifyleague gives 1 | 8 = 9.
    for (const QString& value : events.Values(eventsPath)) {
        if (value == QLatin1String("changelanguage"))
            plugin.eventMask |= ChangeLanguage;
        else if (value == QLatin1String("changesport"))
            plugin.eventMask |= ChangeSport;
        else if (value == QLatin1String("changeleague"))
            plugin.eventMask |= ChangeLeague;
        else if (value == QLatin1String("modifyleague"))
            plugin.eventMask |= ModifyLeague;
    }
    const xmlcommand::TXmlAnswer toolbar(
        xmlcommand::Exchange(getData, xmlcommand::Build("buildtoolbarmainmenu")));
    for (const QString& value : toolbar.Values(toolbarMenuPath))
        plugin.wantsToolbar = plugin.wantsToolbar || value == QLatin1String("toolbar");
    // If the plug-in did not ask to stay loaded, the Library object is destroyed when this
    // function returns.
    if (keep)
        plugin.kept = std::move(library);
}

void TGestTemplate::BuildToolbar(THMIButtonBar& buttonBar) {
    // Kept for ToolbarButtonClick, which looks button ids up on this bar.
    buttonBar_ = &buttonBar;
    const std::int32_t before = buttonsAdded_;
    for (Plugin& plugin : plugins_) {
        if (!plugin.wantsToolbar)
            continue;
        const Session session(plugin);
        if (auto getData = session.Export("GetData"))
            ReadToolbarAnswer(plugin,
                              xmlcommand::Exchange(getData, xmlcommand::Build("buildtoolbar")));
    }
    // Glyphs are reloaded only when this call added at least one button.
    if (buttonsAdded_ > before)
        buttonBar.ReloadGlyphs();
}

void TGestTemplate::ReadToolbarAnswer(Plugin& plugin, const std::string& answer) {
    const xmlcommand::TXmlAnswer parsed(answer);
    // Each command node becomes one button, and its attributes arrive in document order.
    for (const xmlcommand::TXmlAnswer::Pairs& attributes : parsed.CommandAttributes(toolbarPath)) {
        QString fileName, hint, actionId, images;
        bool hasImages = false;
        // A name given twice: the later value counts.
        for (const auto& [name, value] : attributes) {
            if (name == QLatin1String("filename"))
                fileName = value;
            else if (name == QLatin1String("images"))
                images = value, hasImages = true;
            else if (name == QLatin1String("hint"))
                hint = value;
            else if (name == QLatin1String("actionid"))
                actionId = value;
        }
        // A command without an actionid adds no button and takes no id.
        if (actionId.isEmpty())
            continue;
        // The space goes before the first button this object ever adds, not once per plug-in.
        if (buttonsAdded_ == 0)
            buttonBar_->AddSpace();
        // Ids run in the order buttons are added: the first gets 1001, the third 1003.
        const std::int32_t commandId = FirstButtonId + buttonsAdded_++;
        buttonBar_->AddButton(
            commandId, 0, [this](QToolButton* sender) { ToolbarButtonClick(sender); }, nullptr, 0,
            0);
        // The glyph is loaded only when the file reads as an image; otherwise none is loaded here.
        if (!fileName.isEmpty() && !QImage(fileName).isNull())
            buttonBar_->LoadButtonGlyph(commandId, platform::toFileName(fileName),
                                        imageCount(images, hasImages));
        if (!hint.isEmpty())
            buttonBar_->SetHint(commandId, hint);
        // The stored id is the 8-bit form that the click command later sends back.
        plugin.buttons.push_back({platform::toAnsi(actionId).substr(0, actionIdLimit), commandId});
    }
}

void TGestTemplate::ToolbarButtonClick(QToolButton* sender) {
    if (!sender || !buttonBar_)
        return;
    const std::int32_t id = buttonBar_->ButtonId(sender);
    // A button that is no longer on the bar sends nothing.
    if (!buttonBar_->FindButton(id))
        return;
    // The loop has no break, so every entry with this id gets the click; the ids that
    // ReadToolbarAnswer hands out are distinct.
    for (const Plugin& plugin : plugins_)
        for (const PluginButton& button : plugin.buttons) {
            if (button.commandId != id)
                continue;
            const Session session(plugin);
            if (auto setData = session.Export("SetData"))
                xmlcommand::Exchange(setData,
                                     xmlcommand::Build("click", {{"actionid", button.actionId}}));
        }
}

void TGestTemplate::BroadcastPluginEvent(std::uint32_t event, const std::string& command) {
    for (const Plugin& plugin : plugins_) {
        // event is one enum bit, tested against the mask built in QueryPlugin.
        if (!(plugin.eventMask & event))
            continue;
        const Session session(plugin);
        if (auto setData = session.Export("SetData"))
            xmlcommand::Exchange(setData, command);
    }
}

void TGestTemplate::NotifyLanguageChanged(const std::string& languageName) {
    BroadcastPluginEvent(ChangeLanguage,
                         xmlcommand::Build("changelanguage", {{"langue", languageName}}));
}

void TGestTemplate::NotifySportChanged(const std::string& sportName,
                                       const std::string& libraryFile) {
    BroadcastPluginEvent(ChangeSport, xmlcommand::Build("changesport", {{"sport", sportName},
                                                                        {"library", libraryFile}}));
}

void TGestTemplate::NotifyLeagueChanged(const LeagueFacts& league) {
    BroadcastPluginEvent(ChangeLeague, BuildLeagueCommand(league));
}

void TGestTemplate::NotifyLeagueModified(const LeagueFacts& league) {
    BroadcastPluginEvent(ModifyLeague, BuildLeagueCommand(league));
}

// Both league notifications send this "changeleague" command, with the years as decimal text.
std::string TGestTemplate::BuildLeagueCommand(const LeagueFacts& league) {
    return xmlcommand::Build("changeleague", {{"yearbegin", std::to_string(league.yearBegin)},
                                              {"yearend", std::to_string(league.yearEnd)},
                                              {"country", league.country},
                                              {"league", league.league},
                                              {"file", league.file}});
}

TGestTemplate::LeagueFacts TGestTemplate::LeagueFactsOf(const TLeagueData& league) {
    LeagueFacts facts;
    std::int16_t first = 0, last = 0;
    // The 16-bit years are widened into the int fields.
    league.GetYear(first, last);
    facts.yearBegin = first;
    facts.yearEnd = last;
    league.GetCountryName(facts.country);
    league.GetLeagueName(facts.league);
    league.GetDataFileName(facts.file);
    return facts;
}
