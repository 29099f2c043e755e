// What makes the plug-in brezolsoccersoft: $occer$oft seasons, both ways,
// with the $occer$oft folder as its one parameter.
#include "LeagueConvert.h"
#include "PluginDescription.h"
#include "PluginParameters.h"

#include <QDir>

namespace plugin {

namespace {

// Where $occer$oft keeps its files when it is installed here.
QString defaultParameter(int n) {
    constexpr int folderParameter = 1;
    if (n != folderParameter)
        return QString();
    return TPluginParameters::DefaultFolder(QDir::homePath() + QStringLiteral("/SoccerSoft/"));
}

const TPluginDescription description = {
    "$occer$oft",
    "chp",
    "(C) the authors of $occer$oft",
    "http://www.soccersoft.fr",
    "info@soccersoft.fr",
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
    return std::make_unique<soccersoft::TLeagueConvert>(texts, langMgr, description);
}

} // namespace plugin
