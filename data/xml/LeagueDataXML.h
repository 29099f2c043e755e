#pragma once

#include "XmlImport.h"

#include <functional>
#include <LeagueData.h>
#include <LeftOutGames.h>
#include <map>
#include <memory>
#include <ProvenSides.h>
#include <vector>

namespace data {

// Turns a "Soccer" document into a new league: loads and validates it,
// creates the league from the competition's header and fills it through the
// league's accessors, sending progress message 1030 to the progress window.
class TLeagueDataXML : public XmlImport {
public:
    explicit TLeagueDataXML(const TLangMgr& langMgr, ImportMessageSink show = {});

    // True only for a valid document; shows texts 3100 and 3101 otherwise.
    bool LoadFromFile(const QString& fileName);
    // Creates the league (not saved) and reads the whole document into it;
    // its file name avoids existing files and those fileNameTaken answers
    // for (the leagues open but not saved yet). False, with no league handed
    // out, when the counts do not fit a league (texts 3102 and 3103), its
    // file name is past the system's limits (63655, naming it whole) or the
    // league could not be read. A side naming no team of the document is
    // taken where the league's own rule proves it; those sides and the
    // played games whose score did not read are told with the texts stored
    // in part (`TellChangedTexts`), as for `ReadLeague`.
    bool ImportLeague(QObject* progressWindow, std::unique_ptr<TLeagueData>& league,
                      QString& fileName, std::function<bool(const QString&)> fileNameTaken = {});
    // Reads the document into an open league of its size: rules, points,
    // qualification places, teams with their players and venues, officials
    // and games replace the league's; its country, name and season stay.
    // Refused, with nothing written, when the document does not hold the
    // league's number of teams or holds more matchdays (texts 3102 and
    // 3103), when one of its texts keeps no letter a league holds, or when
    // its games break the rules every league keeps (each named, as a new
    // league from it is refused).
    bool ReadLeague(TLeagueData& league);
    // The games of the last reading left out for a side that named no team
    // of the document and that nothing proved, as read.
    const std::vector<leaguerules::LeftOutGame>& GamesLeftOut() const { return gamesLeftOut_; }
    int CountTeams() const;
    int CountMatchdays() const;

private:
    bool countsFit(const TLeagueData& league, int teams, int days);
    // True when both fit; otherwise shows what does not.
    bool countsAccepted(bool teamsFit, bool daysFit);
    bool readLeague(TLeagueData& league, QObject* progressWindow);
    // True when every text of the document keeps a letter in the league and
    // its games keep the rules every league keeps.
    bool documentFits(TLeagueData& league);
    // The teams, their players and venues, and the officials.
    void readTexts(TLeagueData& league, const std::function<void()>& beforeTeam);
    void readRules(TLeagueData& league, const xmlNode* competition);
    void readTeam(TLeagueData& league, std::int16_t team, const xmlNode* element);
    void readOfficials(TLeagueData& league);
    // A game of the document: a played one (MatchData) or one to play.
    struct GameElement {
        const xmlNode* element = nullptr;
        bool played = false;
    };
    GameElement gameElement(std::int16_t day, std::int16_t game) const;
    void readGame(TLeagueData& league, std::int16_t day, std::int16_t game);
    // The game's teams into the calendar, a side naming no team of the
    // document as none; true when both read. Of a game with one side read,
    // the other is kept for the league's own rule; a game not read whole is
    // kept for the box, which names it unless a side is proven.
    bool readGameTeams(TLeagueData& league, std::int16_t day, std::int16_t game,
                       const GameElement& found);
    // The date, and for a played game its score and events.
    void readGameDetails(TLeagueData& league, std::int16_t day, std::int16_t game,
                         const GameElement& found);
    // The sides the league's own rule proves are taken, and their games
    // read whole; the games of the other unread sides stay left out.
    void takeProvenSides(TLeagueData& league);
    // The lines naming the sides taken, the games left out and the scores
    // that did not read.
    QString repairNotes(TLeagueData& league) const;
    void readSide(TLeagueData& league, std::int16_t day, std::int16_t game, std::int16_t side,
                  const xmlNode* teamData);
    std::int16_t playerOf(TLeagueData& league, const xmlNode* node, const char* name) const;
    // A mark read from a Rating element; the first one of its kind stores the scale.
    std::int16_t mark(TLeagueData& league, const xmlNode* rating, bool player);

    std::map<std::string, const xmlNode*> games_;
    std::map<std::string, const xmlNode*> boxScores_;
    // The document loaded, as the refusals name it.
    QString fileName_;
    bool gameScaleStored_ = false;
    bool playerScaleStored_ = false;
    // A played game whose score did not read on both sides, as read.
    struct UnreadScore {
        int day = 0;
        int game = 0;
        QString home;
        QString away;
    };
    // A game whose sides do not both name a team of the document, their
    // references as read: left out unless a side is proven.
    struct UnreadGame {
        int day = 0;
        int game = 0;
        QString home;
        QString away;
    };
    std::vector<leaguerules::UnreadSide> unreadSides_;
    std::vector<leaguerules::ProvenSide> provenSides_;
    std::vector<leaguerules::LeftOutGame> gamesLeftOut_;
    std::vector<UnreadScore> unreadScores_;
    std::vector<UnreadGame> unreadGames_;
};

} // namespace data
