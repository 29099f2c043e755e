#pragma once

#include "Converter.h"
#include "MatchdayReading.h"

#include <QString>
#include <string>
#include <vector>

namespace footistik {

// Footistik v2.0 league files (".ftk"): a binary header with country and
// league codes ("footistik.ini" of the program folder names them), the team
// names and, per matchday, every team's game seen from its side.
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

    // "Ch", the letters of the country and league codes and of the first
    // year's last two digits, ".ftk": Chafjm.ftk for codes 0, 0 and 2003.
    static QString ExportFileName(int countryCode, int leagueCode, int firstYear);

private:
    // A game's place in the league, and the file it comes from.
    struct Place {
        int day;
        int game;
        QString file;
    };

    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
    // A name of the code table as the league keeps it, named in the box
    // that ends the import where kept in part.
    std::string TakeName(TImportedTexts::Kind kind, const QByteArray& name);
    // Sets the game read at `place`, with its score where the entries tell
    // one; a game read from one entry, and a result left out, are named in
    // the box that ends the import.
    void PlaceGame(plugin::LeagueHandle league, const Place& place, const ReadGame& game,
                   const std::vector<std::string>& teams);
    // Names in the box that ends the import the teams of matchday `day`
    // whose entries contradict one another, their games left out.
    void NameContradiction(int day, const QString& file, const Contradiction& contradiction,
                           const std::vector<std::string>& teams);
    // Names in the box that ends the import a game of matchday `day` left
    // out as its teams' entries do not tell it, and why.
    void NameUntold(int day, const QString& file, const UntoldGame& untold,
                    const std::vector<std::string>& teams);
};

} // namespace footistik
