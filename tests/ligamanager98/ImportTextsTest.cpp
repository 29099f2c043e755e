// Team names holding the bytes Windows-1252 leaves undefined.
#include "ConvertTestSupport.h"

#include <QDir>
#include <QLineEdit>

namespace plugintest {
namespace {

class Lm98Texts : public ConvertTest {
protected:
    // A file of two teams, one round played, whose team 1 is named `name`
    // (team 2 `second`) and the league `league`.
    void ImportNamed(const QByteArray& name, const QByteArray& league = "Testland Cup 2019/2020",
                     const QByteArray& second = "Rovers") {
        const QByteArray text = "[Options]\nTitle=LigaManager '98 Free 2.2a\n"
                                "Name=" +
                                league +
                                "\nTeams=2\nRounds=1\n"
                                "[Teams]\n1=" +
                                name + "\n2=" + second +
                                "\n"
                                "[Round1]\nD1=01.09.2019\nD2=01.09.2019\nTA1=1\nTB1=2\n"
                                "GA1=2\nGB1=1\n";
        convert_->ImportFolder(std::string(), DataFolderText(),
                               WriteForeign(QStringLiteral("cup.l98"), text).toStdString());
    }
};

TEST_F(Lm98Texts, AnUndefinedByteIsLeftOutAndNamedNeverTurnedIntoAQuestionMark) {
    // The two literals are split because a hex escape takes every hex digit after it, so "\x81f"
    // would be read as one escape and the 'f' would be lost; the expected text confirms that \xe9
    // is stored as é while \x81 and \x9D are dropped.
    ImportNamed("Ca\x81"
                "f\xe9 \x9d");
    // Two entries are expected, the dialog and then the closing box; only the box, at index 1, is
    // compared in full.
    ASSERT_EQ(answers_.log.size(), 2);
    EXPECT_EQ(answers_.log[1],
              QStringLiteral("League successfully created\n") +
                  ChangedTexts({QStringLiteral("Team 1: \"Ca\\x81"
                                               "f\u00e9 \\x9D\" stored as "
                                               "\"Caf\u00e9\" (left out: \\x81 \\x9D)")}));
    // value() answers an empty string for an index past the end, so a missing fact fails the
    // comparison rather than reading out of range; facts 3 and 4 hold the names of teams 1 and 2.
    const QStringList facts = HeldFacts(data(), DataFolder() + QStringLiteral("/cup.chp"));
    EXPECT_EQ(facts.value(3), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(facts.value(4), QStringLiteral("Rovers"));
}

// Dropping both bytes would leave an empty name, so the file is refused and the only log entry is
// the error: no dialog is shown.
TEST_F(Lm98Texts, ANameOfUndefinedBytesAloneIsRefusedBeforeTheDialog) {
    ImportNamed("\x8f\x90");
    EXPECT_EQ(answers_.log, QStringList{ImportError(RefusedTexts({QStringLiteral(
                                "Team 1: \"\\x8F\\x90\" (characters: \\x8F \\x90)")}))});
    // An empty folder proves the refusal wrote nothing.
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

// The country and league the dialog proposes are those the league keeps.
TEST_F(Lm98Texts, UndefinedBytesOfTheNameAreLeftOutOfTheProposalAndNamed) {
    // The proposal splits the name as "Esp\x81gne", "Primera Divisi\x8dn" and 2019/2020, and each
    // part is cleaned and named on its own.
    ImportNamed("Ajax", "Esp\x81gne Primera Divisi\x8dn 2019/2020");
    ASSERT_EQ(answers_.log.size(), 2);
    // Only the trailing fields of the dialog entry are checked; on failure the whole entry is
    // printed.
    EXPECT_TRUE(answers_.log[0].endsWith(QStringLiteral("|2019/2020|Espgne|Primera Divisin")))
        << answers_.log[0].toStdString();
    EXPECT_EQ(answers_.log[1],
              QStringLiteral("League successfully created\n") +
                  ChangedTexts({QStringLiteral("Country: \"Esp\\x81gne\" stored as \"Espgne\" "
                                               "(left out: \\x81)"),
                                QStringLiteral("League: \"Primera Divisi\\x8Dn\" stored as "
                                               "\"Primera Divisin\" (left out: \\x8D)")}));
    // Fact 0 holds the country, league and season joined by '|'.
    EXPECT_EQ(HeldFacts(data(), DataFolder() + QStringLiteral("/cup.chp")).value(0),
              QStringLiteral("Espgne|Primera Divisin|2019/2020"));
}

// A name the user types in place of the proposal is his own, named nowhere;
// one that keeps no letter needs one typed.
TEST_F(Lm98Texts, ANameTypedInPlaceOfTheProposalIsNotNamed) {
    // The hook runs on the dialog form before it is answered, and replaces the proposed country
    // with a typed one.
    answers_.beforeLeagueName = [](QWidget* form) {
        form->findChild<QLineEdit*>(QStringLiteral("EditCountry"))
            ->setText(QStringLiteral("Espa\u00f1a"));
    };
    // The country part "\x81\x8d" keeps no letter, so the proposed country is empty (the "||"
    // below) and the typed "España" is stored without being named as changed.
    ImportNamed("Ajax", "\x81\x8d Primera Divisi\x8dn 2019/2020");
    ASSERT_EQ(answers_.log.size(), 2);
    EXPECT_TRUE(answers_.log[0].endsWith(QStringLiteral("|2019/2020||Primera Divisin")))
        << answers_.log[0].toStdString();
    EXPECT_EQ(answers_.log[1],
              QStringLiteral("League successfully created\n") +
                  ChangedTexts({QStringLiteral("League: \"Primera Divisi\\x8Dn\" stored as "
                                               "\"Primera Divisin\" (left out: \\x8D)")}));
    EXPECT_EQ(HeldFacts(data(), DataFolder() + QStringLiteral("/cup.chp")).value(0),
              QStringLiteral("Espa\u00f1a|Primera Divisin|2019/2020"));
}

// Two teams the league could not tell apart are refused, naming both.
TEST_F(Lm98Texts, TwoTeamsStoredUnderOneNameAreRefusedNamingBoth) {
    // Dropping \x81 turns "Rovers\x81" into "Rovers", which is team 2's name, so the league could
    // not tell the two teams apart.
    ImportNamed("Rovers\x81", "Testland Cup 2019/2020", "Rovers");
    EXPECT_EQ(answers_.log,
              QStringList{ImportError(QStringLiteral(
                  "The league was not imported and nothing was written.\n"
                  "These teams' different names would be stored as one name, and the league "
                  "could not tell the teams apart:\n"
                  "Team 1: \"Rovers\\x81\" and Team 2: \"Rovers\", both stored as \"Rovers\""))});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

} // namespace
} // namespace plugintest
