/*
 * Tests TLeagueDataPlayersXML on a players document that a league writes for one of its teams, and
 * on a document that fails validation. Players read back are numbered from 1 in document order,
 * each with its position. A document that cannot be loaded leaves an empty list, and its parse
 * error reaches the sink as the only message.
 */
#include "XmlTestSupport.h"

#include <LeagueDataPlayersXML.h>

TEST_F(XmlTest, PlayersComeBackInOrderWithTheirPositions) {
    auto league = sampleLeague();
    // A player renamed PLAYERDELETED is not written: of team 1's three players two come back, the
    // former third now as player 2.
    league->SetPlayerName(1, 2, 2, "PLAYERDELETED");
    const QString path = folder_.filePath("players.xml");
    ASSERT_TRUE(league->WritePlayersXML(1, path));

    data::TLeagueDataPlayersXML reader(lang_, [this](const QString& text) { messages_ << text; });
    ASSERT_TRUE(reader.CreateDocument());
    ASSERT_TRUE(reader.LoadFromFile(path));
    ASSERT_TRUE(reader.ReadPlayers());
    ASSERT_EQ(reader.GetPlayerCount(), 2);
    std::string name = "kept";
    std::uint16_t position = 9;
    // Indexes outside 1 to the count return false and leave the outputs untouched.
    EXPECT_FALSE(reader.GetPlayer(0, name, position));
    EXPECT_FALSE(reader.GetPlayer(3, name, position));
    EXPECT_EQ(name, "kept");
    ASSERT_TRUE(reader.GetPlayer(2, name, position));
    EXPECT_EQ(name, "Pap\xe9");
    EXPECT_EQ(position, 4);
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(XmlTest, APlayersDocumentThatIsNotValidGivesAnEmptyListAndItsText) {
    const QString path = folder_.write(
        "players.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE SoccerTeamPlayers SYSTEM "
                       "\"SoccerTeamPlayers.dtd\">\n<SoccerTeamPlayers><Player uID=\"p\" "
                       "Position=\"Keeper\"></Player></SoccerTeamPlayers>");
    data::TLeagueDataPlayersXML reader(lang_, [this](const QString& text) { messages_ << text; });
    ASSERT_TRUE(reader.CreateDocument());
    EXPECT_FALSE(reader.LoadFromFile(path));
    // Reading after a failed load still succeeds, with no players.
    EXPECT_TRUE(reader.ReadPlayers());
    EXPECT_EQ(reader.GetPlayerCount(), 0);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_.front().startsWith("A parse error occurred on line 3"));
}
