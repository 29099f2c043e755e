// The texts of league and players documents that a league file cannot hold.
#include "XmlTestSupport.h"

#include "TestPaths.h"

#include <LeagueDataList.h>
#include <LeagueDataPlayersXML.h>
#include <LeagueDataXML.h>
#include <LeagueListImport.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Heading of the message that lists the texts stored in part. The tests expect it to be followed
// by a newline and one line per text, each giving the field, the text as given, the text as stored
// and the characters replaced or left out.
const QString Changed =
    "These texts hold characters a league file cannot hold, as its texts are written in the "
    "Western European code page (Windows-1252): each was stored as shown, those characters "
    "replaced by their Latin forms or, where they have none, left out.";
// Heading used when some text keeps no letter at all. Each line after it names such a text and its
// characters, and the import then writes nothing.
const QString Refused =
    "The league was not imported and nothing was written: these texts hold no letter a league "
    "file can hold, as its texts are written in the Western European code page (Windows-1252).";
// Heading of the texts cut to their field. It comes after the block of changed texts, inside one
// and the same message, as ATextLongerThanItsFieldIsStoredCutAndNamed expects.
const QString Cut = "These texts are longer than a league file can hold: each was stored cut "
                    "to the length of its field.";

// Each test writes its documents into folder_ and gathers the sink's messages in messages_, so a
// test checks exactly what the user is told.
class ImportedTextsTest : public XmlTest {
protected:
    // The sample league's document with the texts of some elements replaced:
    // each pattern's first group is kept before the new text.
    QString document(const std::vector<std::pair<QString, QString>>& replacements,
                     const QString& name = "texts.xml") {
        // The sample league is written as XML first, so the edited document is a complete league
        // except for the texts replaced.
        auto league = sampleLeague();
        QString text = QString::fromUtf8(writeLeague(*league, 1, 0, 0, name));
        // QString::replace with a regular expression replaces every match, and "\\1" puts back the
        // captured opening tag. CountryText thus changes the text of each Country element.
        for (const auto& [pattern, replacement] : replacements) {
            const QRegularExpression expression(pattern);
            // A pattern that no longer matches would leave the document unchanged and let the test
            // pass for the wrong reason, so each one must match.
            EXPECT_TRUE(text.contains(expression)) << pattern.toStdString();
            text.replace(expression, "\\1" + replacement);
        }
        // The name defaults to texts.xml, so a later call in the same test overwrites the earlier
        // document. Truncate drops any longer earlier content.
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return file.fileName();
    }
    // Handed to CreateFromXML and to the readers; each message they send is appended in order.
    data::ImportMessageSink sink() {
        return [this](const QString& text) { messages_ << text; };
    }
    // Only .chp league files are listed, so the XML documents beside them do not count. An empty
    // list shows that no league was saved.
    QStringList leagueFiles() const {
        return QDir(folder_.path()).entryList({"*.chp"}, QDir::Files);
    }
};

// Each pattern captures the part kept before the new text. [^<]* takes the element text up to the
// next tag, so only that text is replaced.
const QString CountryText = "(<Country[^>]*>)[^<]*";
const QString LeagueText = "(<Competition[^>]*>\\s*<Name[^>]*>)[^<]*";
const QString StadiumText = "(<Venue[^>]*>\\s*<Name>)[^<]*";
// Only the text Marseille is replaced, not every City element.
const QString CityText = "(<City>)Marseille";
// Matched by its text after any '>', so the team's name is replaced wherever the document repeats
// it.
const QString FirstTeam = "(>)Olympique d[^<]*";
const QString SecondTeam = "(>)Rovers";
const QString FirstPlayer = "(>)Barthez";
const QString SecondPlayer = "(>)Blanc";
const QString Referee = "(>)Collina";

// The message lists the texts in the league's field order (country, league, team 1's player,
// stadium and city, team 2, referee), not in the order the replacements were given.
TEST_F(ImportedTextsTest, TheHeldPartOfEachTextIsStoredAndNamedFieldByField) {
    // Letters with a Latin form are replaced (Ć to C, Ł to L). Symbols such as ⚽ and ★ are left
    // out together with the space before them. Ç stays, as the code page holds it, so in the
    // referee's name only ı is replaced.
    const QString path = document({{CountryText, "Ελλάδα"},
                                   {LeagueText, "Ligue 1 ⚽"},
                                   {FirstPlayer, "Modrić"},
                                   {StadiumText, "Stadion Maksimir ★"},
                                   {CityText, "Łódź"},
                                   {SecondTeam, "Șahtior"},
                                   {Referee, "Çakır"}});
    data::TLeagueDataList list;
    data::TLeagueDataList::Handle handle = 0;
    QString fileName;
    // Texts held only in part do not stop the import: CreateFromXML succeeds and still sends the
    // one message.
    ASSERT_TRUE(data::CreateFromXML(list, lang_, path, fileName, handle, sink()));
    EXPECT_EQ(messages_,
              QStringList(Changed + "\n"
                                    "Country: \"Ελλάδα\" stored as \"Elláda\" (replaced: Ε λ ά "
                                    "δ α)\n"
                                    "League: \"Ligue 1 ⚽\" stored as \"Ligue 1\" (left out: ⚽)\n"
                                    "Team 1, Player 1: \"Modrić\" stored as \"Modric\" (replaced: "
                                    "ć)\n"
                                    "Team 1, Stadium: \"Stadion Maksimir ★\" stored as \"Stadion "
                                    "Maksimir\" (left out: ★)\n"
                                    "Team 1, City: \"Łódź\" stored as \"Lódz\" (replaced: Ł ź)\n"
                                    "Team 2: \"Șahtior\" stored as \"Sahtior\" (replaced: Ș)\n"
                                    "Referee 1: \"Çakır\" stored as \"Çakir\" (replaced: ı)"));

    data::TLeagueData saved;
    // The saved league gives 8-bit strings: each letter outside ASCII that the code page holds is
    // one byte, written in the expected value as a hex escape.
    ASSERT_TRUE(saved.OpenFile(fileName, true));
    EXPECT_EQ(saved.GetLeagueName(), "Ligue 1");
    // The literal is split after \xe1 because a hex escape runs on over every following hex digit,
    // and "da" would otherwise become part of it.
    EXPECT_EQ(saved.GetCountryName(), "Ell\xe1"
                                      "da");
    // Team 1 was not edited: its name from the sample league comes back with both of its accented
    // letters as single bytes.
    EXPECT_EQ(saved.GetTeamName(1), "Olympique d'\xc9t\xe9");
    EXPECT_EQ(saved.GetTeamName(2), "Sahtior");
    EXPECT_EQ(saved.GetStadiumName(1), "Stadion Maksimir");
    EXPECT_EQ(saved.GetCitieName(1), "L\xf3"
                                     "dz");
    EXPECT_EQ(saved.GetRefereeName(1), "\xc7"
                                       "akir");
    std::uint8_t position = 0;
    std::string player;
    // GetPlayerName fills the position and the name through its reference arguments.
    saved.GetPlayerName(1, 1, position, player);
    EXPECT_EQ(player, "Modric");
}

// Only the texts that keep no letter are named, each with its characters. The player's name, which
// could be held in part, is not named in the refusal.
TEST_F(ImportedTextsTest, ALeagueWhoseTextsKeepNoLetterIsRefusedNamingThemAndNothingIsWritten) {
    // The flag is two characters and both are listed, while "★ ★" lists ★ once although it holds
    // it twice.
    const QString path = document(
        {{CountryText, "🇬🇷"}, {LeagueText, "★ ★"}, {SecondTeam, "😀"}, {FirstPlayer, "Modrić"}});
    data::TLeagueDataList list;
    data::TLeagueDataList::Handle handle = 0;
    // A value set before the call shows that a refused import leaves fileName as it was, just as
    // handle stays 0.
    QString fileName = "untouched";
    EXPECT_FALSE(data::CreateFromXML(list, lang_, path, fileName, handle, sink()));
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(fileName, "untouched");
    EXPECT_EQ(leagueFiles(), QStringList());
    EXPECT_EQ(messages_, QStringList(Refused + "\n"
                                               "Country: \"🇬🇷\" (characters: 🇬 🇷)\n"
                                               "League: \"★ ★\" (characters: ★)\n"
                                               "Team 2: \"😀\" (characters: 😀)"));
}

// A team whose name, kept in part or cut to the 19 characters a league file
// keeps of it, would read as another team's is no league the windows could
// tell apart: refused, naming both, nothing written.
TEST_F(ImportedTextsTest, TwoTeamsStoredUnderOneNameAreRefusedNamingBoth) {
    // In the first case the left-out emoji makes team 2's name equal to team 1's. In the second,
    // both names are cut to their first 19 characters, "Borussia Moenchengl" (8 + 1 + 10).
    const struct {
        std::vector<std::pair<QString, QString>> names;
        QString named;
    } cases[] = {
        {{{SecondTeam, "Olympique d'Été 😀"}},
         "Team 1: \"Olympique d'Été\" and Team 2: \"Olympique d'Été 😀\", both stored as "
         "\"Olympique d'Été\""},
        {{{FirstTeam, "Borussia Moenchengladbach"}, {SecondTeam, "Borussia Moenchengladbach II"}},
         "Team 1: \"Borussia Moenchengladbach\" and Team 2: \"Borussia Moenchengladbach II\", "
         "both stored as \"Borussia Moenchengl\""},
    };
    // messages_ is cleared at the start of each case, and document() rewrites texts.xml, so each
    // case sees only its own names.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        messages_.clear();
        const QString path = document(c.names);
        data::TLeagueDataList list;
        data::TLeagueDataList::Handle handle = 0;
        QString fileName;
        EXPECT_FALSE(data::CreateFromXML(list, lang_, path, fileName, handle, sink()));
        EXPECT_EQ(leagueFiles(), QStringList());
        EXPECT_EQ(messages_,
                  QStringList("The league was not imported and nothing was written.\n"
                              "These teams' different names would be stored as one name, and the "
                              "league could not tell the teams apart:\n" +
                              c.named));

        // The same document read into an open league is refused as well, with one message, and
        // team 2 keeps its sample name Rovers.
        messages_.clear();
        auto league = sampleLeague();
        data::TLeagueDataXML reader(lang_, sink());
        ASSERT_TRUE(reader.LoadFromFile(path));
        EXPECT_FALSE(reader.ReadLeague(*league));
        EXPECT_EQ(messages_.size(), 1);
        EXPECT_EQ(league->GetTeamName(2), "Rovers");
    }
}

// A text longer than its field of a league file is stored cut to it and
// named, after the texts stored in part.
TEST_F(ImportedTextsTest, ATextLongerThanItsFieldIsStoredCutAndNamed) {
    // One text changed in part and two texts too long for their fields. The Cut block follows the
    // Changed block in the same message, and each block is in field order.
    const QString path = document({{FirstPlayer, "Modrić"},
                                   {StadiumText, "Estadio Municipal de Futbol de Montilivi"},
                                   {SecondTeam, "Borussia Moenchengladbach"}});
    data::TLeagueDataList list;
    data::TLeagueDataList::Handle handle = 0;
    QString fileName;
    ASSERT_TRUE(data::CreateFromXML(list, lang_, path, fileName, handle, sink()));
    // The stadium name of 40 characters keeps 29 and the team name of 25 keeps 19. The player's
    // name is short enough, so it is only changed, not cut.
    EXPECT_EQ(messages_,
              QStringList(Changed +
                          "\nTeam 1, Player 1: \"Modrić\" stored as \"Modric\" (replaced: ć)\n" +
                          Cut +
                          "\nTeam 1, Stadium: \"Estadio Municipal de Futbol de Montilivi\" stored "
                          "as \"Estadio Municipal de Futbol d\" (the first 29 characters)"
                          "\nTeam 2: \"Borussia Moenchengladbach\" stored as \"Borussia "
                          "Moenchengl\" (the first 19 characters)"));
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(fileName, true));
    // The saved file holds the cut texts, not the full ones.
    EXPECT_EQ(saved.GetTeamName(2), "Borussia Moenchengl");
    EXPECT_EQ(saved.GetStadiumName(1), "Estadio Municipal de Futbol d");
}

// Read into an open league, a refused document changes none of it, not even the texts that could
// have been held. An accepted document replaces the texts with their held parts.
TEST_F(ImportedTextsTest, AnOpenLeagueReadsTheHeldPartsOrIsLeftAsItWas) {
    auto league = sampleLeague();
    data::TLeagueDataXML refused(lang_, sink());
    ASSERT_TRUE(refused.LoadFromFile(
        document({{FirstPlayer, "Modrić"}, {SecondTeam, "😀"}}, "refused.xml")));
    // Refused because team 2's name keeps no letter; the player's name alone would have been
    // accepted.
    EXPECT_FALSE(refused.ReadLeague(*league));
    EXPECT_EQ(messages_, QStringList(Refused + "\nTeam 2: \"😀\" (characters: 😀)"));
    EXPECT_EQ(league->GetTeamName(2), "Rovers");
    std::uint8_t position = 0;
    std::string player;
    // Player 1 of team 1 keeps its sample name, so the refusal stored nothing in part.
    league->GetPlayerName(1, 1, position, player);
    EXPECT_EQ(player, "Barthez");

    messages_.clear();
    data::TLeagueDataXML held(lang_, sink());
    ASSERT_TRUE(held.LoadFromFile(
        document({{FirstPlayer, "Modrić"}, {SecondTeam, "Ολυμπιακός"}}, "held.xml")));
    ASSERT_TRUE(held.ReadLeague(*league));
    // The Changed message is checked only after the caller makes TellChangedTexts here, while
    // CreateFromXML gave the same kind of message by itself.
    held.TellChangedTexts();
    league->GetPlayerName(1, 1, position, player);
    EXPECT_EQ(player, "Modric");
    // Every Greek letter is replaced, and ό comes out as ó, one byte (\xf3), which the code page
    // holds.
    EXPECT_EQ(league->GetTeamName(2), "Olympiak\xf3s");
    EXPECT_EQ(messages_,
              QStringList(Changed +
                          "\nTeam 1, Player 1: \"Modrić\" stored as \"Modric\" (replaced: ć)"
                          "\nTeam 2: \"Ολυμπιακός\" stored as \"Olympiakós\" (replaced: Ο λ υ μ "
                          "π ι α κ ό ς)"));
}

TEST_F(ImportedTextsTest, APlayersDocumentGivesTheHeldPartsOrNoPlayer) {
    auto league = sampleLeague();
    const QString path = folder_.filePath("players.xml");
    // The lambda rewrites players.xml from team 1 of the sample league each time, then replaces
    // the two names. An ASSERT inside it returns from the lambda only, not from the test.
    const auto players = [&](const QString& first, const QString& second) {
        ASSERT_TRUE(league->WritePlayersXML(1, path));
        QString text = QString::fromUtf8(testsupport::readFile(path));
        text.replace(">Barthez<", ">" + first + "<").replace(">Blanc<", ">" + second + "<");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    };

    // Only player 1 is changed. Team 1 has three players, and GetPlayer counts from 1.
    players("Modrić", "Blanc");
    data::TLeagueDataPlayersXML held(lang_, sink());
    ASSERT_TRUE(held.LoadFromFile(path));
    ASSERT_TRUE(held.ReadPlayers());
    held.TellChangedTexts();
    ASSERT_EQ(held.GetPlayerCount(), 3);
    std::string name;
    std::uint16_t position = 0;
    held.GetPlayer(1, name, position);
    EXPECT_EQ(name, "Modric");
    EXPECT_EQ(messages_,
              QStringList(Changed + "\nPlayer 1: \"Modrić\" stored as \"Modric\" (replaced: ć)"));

    messages_.clear();
    // One name that keeps no letter refuses the whole document: no player is kept, not even the
    // one whose name could be held.
    players("Modrić", "⚽");
    data::TLeagueDataPlayersXML refused(lang_, sink());
    ASSERT_TRUE(refused.LoadFromFile(path));
    EXPECT_FALSE(refused.ReadPlayers());
    EXPECT_EQ(refused.GetPlayerCount(), 0);
    EXPECT_EQ(messages_, QStringList(Refused + "\nPlayer 2: \"⚽\" (characters: ⚽)"));
}

} // namespace
