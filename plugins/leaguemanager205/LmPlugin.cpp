// What makes the plug-in BrezolLM: League Manager 2.05 files, both ways.
#include "LeagueConvert.h"
#include "PluginDescription.h"
#include "PluginParameters.h"

#include <QDir>

namespace plugin {

namespace {

// Where the foreign program keeps its files when it is installed here.
QString defaultParameter(int n) {
    constexpr int folderParameter = 1;
    if (n != folderParameter)
        return QString();
    return TPluginParameters::DefaultFolder(QDir::homePath() + QStringLiteral("/League Manager/"));
}

const TPluginDescription description = {
    "League Manager 2.05",
    "lge",
    "(C) 1996 the authors of League Manager",
    "http://www.leaguemanager.com",
    "info@leaguemanager.com",
    true,
    true,
    1,
    &defaultParameter,
};

} // namespace

const TPluginDescription& Description() {
    return description;
}

std::unique_ptr<TConverter> CreateConverter(const TConverter::StartTexts& texts,
                                            const TLangMgr& langMgr) {
    return std::make_unique<leaguemanager205::TLeagueConvert>(texts, langMgr, description);
}

} // namespace plugin
