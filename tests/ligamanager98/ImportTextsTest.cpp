// Team names holding the bytes Windows-1252 leaves undefined.
#include "ConvertTestSupport.h"

#include <QDir>

namespace plugintest {
namespace {

class Lm98Texts : public ConvertTest {
protected:
    // A file of two teams, one round played, whose team 1 is named `name`.
    void ImportNamed(const QByteArray& name) {
        const QByteArray text = "[Options]\nTitle=LigaManager '98 Free 2.2a\n"
                                "Name=Testland Cup 2019/2020\nTeams=2\nRounds=1\n"
                                "[Teams]\n1=" +
                                name +
                                "\n2=Rovers\n"
                                "[Round1]\nD1=01.09.2019\nD2=01.09.2019\nTA1=1\nTB1=2\n"
                                "GA1=2\nGB1=1\n";
        convert_->ImportFolder(std::string(), DataFolderText(),
                               WriteForeign(QStringLiteral("cup.l98"), text).toStdString());
    }
};

TEST_F(Lm98Texts, AnUndefinedByteIsLeftOutAndNamedNeverTurnedIntoAQuestionMark) {
    ImportNamed("Ca\x81"
                "f\xe9 \x9d");
    ASSERT_EQ(answers_.log.size(), 2);
    EXPECT_EQ(answers_.log[1],
              QStringLiteral("League successfully created\n") +
                  ChangedTexts({QStringLiteral("Team 1: \"Ca\\x81"
                                               "f\u00e9 \\x9D\" stored as "
                                               "\"Caf\u00e9\" (left out: \\x81 \\x9D)")}));
    const QStringList facts = HeldFacts(data(), DataFolder() + QStringLiteral("/cup.chp"));
    EXPECT_EQ(facts.value(3), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(facts.value(4), QStringLiteral("Rovers"));
}

TEST_F(Lm98Texts, ANameOfUndefinedBytesAloneIsRefusedBeforeTheDialog) {
    ImportNamed("\x8f\x90");
    EXPECT_EQ(answers_.log, QStringList{ImportError(RefusedTexts({QStringLiteral(
                                "Team 1: \"\\x8F\\x90\" (characters: \\x8F \\x90)")}))});
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

} // namespace
} // namespace plugintest
