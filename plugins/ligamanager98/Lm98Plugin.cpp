// What makes the plug-in brezollm98: LigaManager '98 Free files, both ways.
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
                                            QStringLiteral("/League Manager '98/"));
}

const TPluginDescription description = {
    "LigaManager '98 Free",
    "l98",
    "(C) 1998 the authors of LigaManager '98",
    "http://www.ligamanager.de",
    "info@ligamanager.de",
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
    return std::make_unique<ligamanager98::TLeagueConvert>(texts, langMgr, description);
}

} // namespace plugin
