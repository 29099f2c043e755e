// What makes the plug-in brezolgoleador: Goleador v5.0 league files, both
// ways, with four parameters.
#include "LeagueConvert.h"
#include "PluginDescription.h"
#include "PluginParameters.h"

#include "IniFile.h"
#include "ProgramFolder.h"

#include <QDate>

namespace plugin {

namespace {

// 1 the folder of the Goleador files (where Goleador says it lives, else the
// program folder), 2 to 4 the year, country and league an import proposes.
QString defaultParameter(int n) {
    switch (n) {
    case 1: {
        const platform::IniFile goleador(
            platform::IniFile::settingsKeyFile(QStringLiteral("Software/Goleador")));
        const QString path =
            goleador.readString(QStringLiteral("Software"), QStringLiteral("Path"));
        return path.isEmpty() ? WithFinalSlash(platform::programFolder()) : path;
    }
    case 2:
        return QString::number(QDate::currentDate().year());
    case 3:
        return QStringLiteral("France");
    case 4:
        return QStringLiteral("Ligue 1");
    default:
        return QString();
    }
}

const TPluginDescription description = {
    "Gol\xe9"
    "ador v5.0",
    "dat",
    "(C) the authors of Goleador",
    "http://www.goleador.fr",
    "info@goleador.fr",
    true,
    true,
    4,
    &defaultParameter,
};

} // namespace

const TPluginDescription& Description() {
    return description;
}

std::unique_ptr<TConverter> CreateConverter(const TConverter::StartTexts& texts,
                                            const TLangMgr& langMgr) {
    return std::make_unique<goleador::TLeagueConvert>(texts, langMgr, description);
}

} // namespace plugin
