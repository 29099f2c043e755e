// Team names holding the bytes Windows-1252 leaves undefined.
#include "ConvertTestSupport.h"

#include "PluginDescription.h"
#include "PluginParameters.h"

#include <QDir>

namespace plugintest {
namespace {

// Only imports, so unlike the Goleador fixture it sets the settings key and no folder parameter.
class GoleadorTexts : public ConvertTest {
protected:
    void SetUp() override {
        ConvertTest::SetUp();
        convert_->SetSettingsKey("Test/Key");
    }
    // A season of 4 teams, every game played, whose team 1 is named `name`
    // (6 bytes) in its list and its games.
    void ImportNamed(const QByteArray& name) {
        // Twelve game lines, six matchdays of two games, every team name in capitals so that
        // replacing "Team 1" reaches the list and both sides of each game; g = 0 gives Team 1
        // against Team 2.
        QByteArray text = "NB=4\r\nGA=3\r\nNU=1\r\nPE=0\r\n";
        for (int t = 1; t <= 4; ++t)
            text += ("Team " + QByteArray::number(t)).leftJustified(15, ' ') + "***\r\n";
        for (int g = 0; g < 12; ++g)
            text += ("Team " + QByteArray::number((2 * g) % 4 + 1)).leftJustified(15, ' ') +
                    ("Team " + QByteArray::number((2 * g + 1) % 4 + 1)).leftJustified(15, ' ') +
                    "0201\r\n";
        // The replacing name must be six bytes like "Team 1", which keeps names in 15-byte columns
        // and each score at byte 30.
        convert_->ImportFolder(
            std::string(), DataFolderText(),
            WriteForeign(QStringLiteral("ligue.dat"), text.replace("Team 1", name)).toStdString());
    }
    QStringList Leagues() const { return QDir(DataFolder()).entryList({QStringLiteral("*.chp")}); }
};

TEST_F(GoleadorTexts, AnUndefinedByteIsLeftOutAndNamed) {
    // 0x81 is undefined in Windows-1252; dropping it leaves a trailing blank, trimmed as well, so
    // "Lyon" is stored, and the log holds the dialog and then the box.
    ImportNamed("Lyon \x81");
    ASSERT_EQ(answers_.log.size(), 2);
    EXPECT_EQ(answers_.log[1],
              QStringLiteral("League successfully created\n") +
                  ChangedTexts({QStringLiteral(
                      "Team 1: \"Lyon \\x81\" stored as \"Lyon\" (left out: \\x81)")}));
    ASSERT_EQ(Leagues().size(), 1);
    // The name is checked in the written league too, not only in the box.
    const QStringList facts = HeldFacts(data(), DataFolder() + u'/' + Leagues().front());
    EXPECT_EQ(facts.value(3), QStringLiteral("Lyon"));
}

TEST_F(GoleadorTexts, ANameOfUndefinedBytesAloneIsRefusedBeforeTheDialog) {
    // Every byte undefined, so nothing is left; the repeated 0x81 is named once among the
    // characters, and the refusal comes with no dialog.
    ImportNamed("\x81\x8d\x8f\x90\x9d\x81");
    EXPECT_EQ(answers_.log, QStringList{ImportError(RefusedTexts({QStringLiteral(
                                "Team 1: \"\\x81\\x8D\\x8F\\x90\\x9D\\x81\" (characters: \\x81 "
                                "\\x8D \\x8F \\x90 \\x9D)")}))});
    // A refused import writes nothing into the data folder.
    EXPECT_TRUE(QDir(DataFolder()).isEmpty());
}

} // namespace
} // namespace plugintest
