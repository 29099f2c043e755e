#include "FullSeasonConverter.h"
#include "FullSeasonReader.h"
#include "SeasonConverter.h"
#include "SeasonReader.h"

#include <cstdio>
#include <QCoreApplication>
#include <QStringList>

namespace {

const QString fullOption = QStringLiteral("--full");
const QString leagueOption = QStringLiteral("--league");

int Usage() {
    std::fprintf(stderr, "usage: seasonconverter [--full] [--league NAME] <season.txt> <league.chp> "
                         "<country> <rule codes, e.g. 2,10,9,7>\n"
                         "  --full: the season text has every game's events\n"
                         "  --league: the league's name instead of the title's\n");
    return 2;
}

// The league name asked for replaces the title's.
void Rename(TSeason& season, const QString& league) {
    if (!league.isEmpty())
        season.competition = league;
}

int Fail(const QString& text) {
    std::fprintf(stderr, "seasonconverter: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    bool full = false;
    QString league;
    while (arguments.size() > 1 && arguments[1].startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeAt(1);
        if (option == fullOption)
            full = true;
        else if (option == leagueOption && arguments.size() > 1 && !arguments[1].isEmpty())
            league = arguments.takeAt(1);
        else
            return Usage();
    }
    if (arguments.size() != 5)
        return Usage();
    std::vector<int> rules;
    for (const QString& code : arguments[4].split(QLatin1Char(','))) {
        bool isNumber = false;
        rules.push_back(code.toInt(&isNumber));
        if (!isNumber)
            return Usage();
    }
    const std::string country = arguments[3].toStdString();
    TLeagueFileWriter writer(QStringLiteral(SEASONCONVERTER_DATA_LIBRARY));
    QString error;
    if (full) {
        TFullSeasonReader reader;
        std::optional<TFullSeason> season = reader.Read(arguments[1]);
        if (!season)
            return Fail(reader.ErrorText());
        Rename(season->season, league);
        if (!ConvertFullSeason(*season, country, rules, arguments[2], writer, error))
            return Fail(error.isEmpty() ? writer.ErrorText() : error);
        return 0;
    }
    TSeasonReader reader;
    std::optional<TSeason> season = reader.Read(arguments[1]);
    if (!season)
        return Fail(reader.ErrorText());
    Rename(*season, league);
    if (!ConvertSeason(*season, country, rules, arguments[2], writer, error))
        return Fail(error.isEmpty() ? writer.ErrorText() : error);
    return 0;
}
