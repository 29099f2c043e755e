#pragma once

#include "EntityTable.h"

#include <LeagueXmlOutput.h>
#include <string>

namespace data {

// Writes a league, one matchday or one game as a "Soccer" document and the
// players of a team as a "SoccerTeamPlayers" document, asking everything
// through the league's accessors. The body is built first so that the DOCTYPE
// declares exactly the entities the body uses; the file is then saved whole
// or not at all.
class TLeagueXmlWriter : public LeagueXmlOutput {
public:
    enum Kind : std::uint16_t { WholeLeague = 1, OneGame = 2, OneMatchday = 5 };

    explicit TLeagueXmlWriter(TLeagueDataTemplate& league) : league_(league) {}

    // Makes every league object write through this class.
    static void install();

    bool WriteLeagueXML(std::uint16_t kind, std::int32_t first, std::int32_t second,
                        const QString& fileName) override;
    bool WritePlayersXML(std::int16_t team, const QString& fileName) override;
    const std::vector<RefusedCopy>& RefusedCopies() const override { return refusedCopies_; }

private:
    // Keeps the window responsive during a long write.
    static void letMessagesRun();
    void line(const std::string& text);
    void prepareEntities();
    bool save(const QString& fileName, const char* root, const QString& dtdName,
              const QString& stylesheetName);
    // Copies the file `name` of `sourceFolder` beside the document; true when
    // it is there, a refusal by the regular-file gate noted.
    bool copyBeside(const QString& sourceFolder, const QString& outputFolder, const QString& name);
    std::string prolog(const QString& outputFolder, const char* root, const QString& dtdName,
                       const QString& stylesheetName);

    void writeCompetition();
    void writeVenue(std::int16_t team);
    void writeTeam(std::int16_t team);
    void writePlayers(std::int16_t team);
    void writeOfficial(std::int16_t referee);
    bool writeGame(std::int16_t day, std::int16_t game);
    void writeTeamData(std::int16_t day, std::int16_t game, std::int16_t side, std::int16_t team,
                       std::int16_t opponent, std::int16_t score);
    void writeLineUp(std::int16_t day, std::int16_t game, std::int16_t side, std::int16_t team);
    void writeMatchPlayer(const std::string& reference, const char* status, std::int16_t mark);
    void writeGoals(std::int16_t day, std::int16_t game, std::int16_t side, std::int16_t team,
                    bool ownGoals);
    bool gameRating(std::int16_t day, std::int16_t game, std::string& rating);
    std::string rating(std::int16_t top, std::int16_t count, std::int16_t defaultMark,
                       std::int16_t mark);
    bool refereeListed(std::int16_t referee);
    // Teams of the game when both are set.
    bool gameTeams(std::int16_t day, std::int16_t game, std::int16_t& home, std::int16_t& away);

    TLeagueDataTemplate& league_;
    EntityTable entities_;
    bool entitiesRead_ = false;
    std::string body_;
    std::vector<RefusedCopy> refusedCopies_;
    // A mark scale that cannot be divided fails the whole document.
    bool failed_ = false;
};

} // namespace data
