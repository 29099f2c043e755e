// What makes the plug-in BrezolSS: SoccerStats files, export only.
#include "LeagueConvert.h"
#include "PluginDescription.h"

namespace plugin {

namespace {

// The one description of this plug-in: Description returns it, and CreateConverter hands the same
// object to every converter it makes.
const TPluginDescription description = {
    "SoccerStats",
    "txt",
    "(C) the authors of SoccerStats",
    "http://www.soccerstats.net",
    "info@soccerstats.net",
    false,
    true,
    0,
    nullptr,
};

} // namespace

const TPluginDescription& Description() {
    return description;
}

// Each call makes a new SoccerStats team-file converter from the start texts and language manager,
// and the caller owns it.
std::unique_ptr<TConverter> CreateConverter(const TConverter::StartTexts& texts,
                                            const TLangMgr& langMgr) {
    return std::make_unique<soccerstats::TLeagueConvert>(texts, langMgr, description);
}

} // namespace plugin
