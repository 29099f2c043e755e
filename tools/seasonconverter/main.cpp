#include "FullSeasonConverter.h"
#include "FullSeasonReader.h"
#include "SeasonConverter.h"
#include "SeasonReader.h"

#include <cstdio>
#include <QCoreApplication>
#include <QStringList>

namespace {

const QString fullOption = QStringLiteral("--full");

int Usage() {
    std::fprintf(stderr, "usage: seasonconverter [--full] <season.txt> <league.chp> <country> "
                         "<rule codes, e.g. 2,10,9,7>\n"
                         "  --full: the season text has every game's events\n");
    return 2;
}

int Fail(const QString& text) {
    std::fprintf(stderr, "seasonconverter: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool full = arguments.size() > 1 && arguments[1] == fullOption;
    if (full)
        arguments.removeAt(1);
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
        const std::optional<TFullSeason> season = reader.Read(arguments[1]);
        if (!season)
            return Fail(reader.ErrorText());
        if (!ConvertFullSeason(*season, country, rules, arguments[2], writer, error))
            return Fail(error.isEmpty() ? writer.ErrorText() : error);
        return 0;
    }
    TSeasonReader reader;
    const std::optional<TSeason> season = reader.Read(arguments[1]);
    if (!season)
        return Fail(reader.ErrorText());
    if (!ConvertSeason(*season, country, rules, arguments[2], writer, error))
        return Fail(error.isEmpty() ? writer.ErrorText() : error);
    return 0;
}
