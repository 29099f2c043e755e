/*
 * Command-line entry point. It reads the options, the season text in plain or full form, and an
 * optional club-name table, then converts the season into a league file. It returns 0 when the
 * file is written, 1 on a read or write failure, and 2 on a bad command line.
 */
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
const QString clubsOption = QStringLiteral("--clubs");

int Usage() {
    std::fprintf(stderr,
                 "usage: seasonconverter [--full] [--league NAME] [--clubs TABLE] <season.txt> "
                 "<league.chp> <country> <rule codes, e.g. 2,10,9,7>\n"
                 "  --full: the season text has every game's events\n"
                 "  --league: the league's name instead of the title's\n"
                 "  --clubs: a table of club names, \"text name = league name\" a line\n");
    return 2;
}

// The league name asked for replaces the title's; the table names the clubs.
void Rename(TSeason& season, const QString& league, const TClubNames& clubs) {
    if (!league.isEmpty())
        season.competition = league;
    season.clubNames = clubs;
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
    QString clubs;
    // Options are read only from the front. Each one takes itself, and its value, off the list, so
    // afterwards arguments[1] to [4] are the positional arguments. An unknown option, or one
    // missing its value, prints the usage.
    while (arguments.size() > 1 && arguments[1].startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeAt(1);
        if (option == fullOption)
            full = true;
        else if (option == leagueOption && arguments.size() > 1 && !arguments[1].isEmpty())
            league = arguments.takeAt(1);
        else if (option == clubsOption && arguments.size() > 1 && !arguments[1].isEmpty())
            clubs = arguments.takeAt(1);
        else
            return Usage();
    }
    // The program name plus four positional arguments.
    if (arguments.size() != 5)
        return Usage();
    std::vector<int> rules;
    // "2,10,9,7" gives rules 2, 10, 9 and 7 in that order; an empty piece, as in "2,,9", fails
    // toInt and prints the usage.
    for (const QString& code : arguments[4].split(QLatin1Char(','))) {
        bool isNumber = false;
        rules.push_back(code.toInt(&isNumber));
        if (!isNumber)
            return Usage();
    }
    const std::string country = arguments[3].toStdString();
    QString error;
    TClubNames clubNames;
    if (!clubs.isEmpty()) {
        std::optional<TClubNames> table = ReadClubNames(clubs, error);
        if (!table)
            return Fail(error);
        clubNames = std::move(*table);
    }
    TLeagueFileWriter writer(QStringLiteral(SEASONCONVERTER_DATA_LIBRARY));
    if (full) {
        TFullSeasonReader reader;
        std::optional<TFullSeason> season = reader.Read(arguments[1]);
        if (!season)
            return Fail(reader.ErrorText());
        // Renaming comes after reading and before converting, so the --league name and the club
        // table override what the text gives.
        Rename(season->season, league, clubNames);
        if (!ConvertFullSeason(*season, country, rules, arguments[2], writer, error))
            return Fail(error.isEmpty() ? writer.ErrorText() : error);
        return 0;
    }
    TSeasonReader reader;
    std::optional<TSeason> season = reader.Read(arguments[1]);
    if (!season)
        return Fail(reader.ErrorText());
    Rename(*season, league, clubNames);
    if (!ConvertSeason(*season, country, rules, arguments[2], writer, error))
        return Fail(error.isEmpty() ? writer.ErrorText() : error);
    return 0;
}
