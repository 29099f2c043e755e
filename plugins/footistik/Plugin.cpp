// What makes the plug-in brezolfootistik: Footistik v2.0 files, both ways.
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
    return TPluginParameters::DefaultFolder(QDir::homePath() +
                                            QStringLiteral("/Footistik/champion/"));
}

const TPluginDescription description = {
    "Footistik v2.0",
    "ftk",
    "(C) the authors of Footistik",
    "http://www.footistik.fr",
    "info@footistik.fr",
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
    return std::make_unique<footistik::TLeagueConvert>(texts, langMgr, description);
}

} // namespace plugin
