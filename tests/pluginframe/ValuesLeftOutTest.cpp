// The box that ends an import names the games a converter kept without some
// of their values, with their teams and the values left out, under a heading
// of its own after the others; a game the rules then take out of the league
// is not among them.
#include "ConvertTestSupport.h"

#include "PluginDescription.h"

namespace plugin {

namespace {

QString noParameter(int) {
    return {};
}

const TPluginDescription description = {"Values Test", "val", "(C) test", "http://test",
                                        "test@test",   false, true,       0,
                                        &noParameter};

// Makes a league of four teams whose first matchday is played, names values
// left out of game 1.2, and of game 2.1, a team against itself, which the
// rules every league keeps leave out.
class ValuesConverter : public TConverter {
public:
    using TConverter::TConverter;

protected:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override {
        const leaguereplacement::TLeagueIdentity identity{"Testland", "Values", 2025, 2026};
        TTargetLeague target(data());
        if (!FindTargetLeague(foreignFileName, foreignFileTime, dataFolder, identity, target))
            return false;
        data().CreateDataFile(identity.country, identity.league, identity.firstYear,
                              identity.secondYear, 4, 6, target.league.handle, target.name);
        const LeagueHandle league = target.league.handle;
        if (!league)
            return RefuseUncreated(target);
        const char* names[] = {"Alpha", "Beta", "Gamma", "Delta"};
        for (std::uint8_t team = 1; team <= 4; ++team)
            data().SetTeamName(league, team, names[team - 1]);
        data().SetCalendarMatch(league, 1, 1, 1, 2);
        data().SetCalendarMatch(league, 1, 2, 3, 4);
        data().SetCalendarMatch(league, 2, 1, 1, 1);
        data().SetFixtures(league, 1, 1, 1, 0);
        data().SetFixtures(league, 1, 2, 2, 2);
        NameValuesLeftOut(2, 1, QStringLiteral("the date"));
        NameValuesLeftOut(1, 2, QStringLiteral("the crowd, 2 scorers"));
        if (!CountSkipped(league, 3, 2))
            return false;
        return SaveTargetLeague(target);
    }
};

} // namespace

const TPluginDescription& Description() {
    return description;
}

std::unique_ptr<TConverter> CreateConverter(const TConverter::StartTexts& texts,
                                            const TLangMgr& langMgr) {
    return std::make_unique<ValuesConverter>(texts, langMgr, description);
}

} // namespace plugin

namespace plugintest {
namespace {

using ValuesLeftOut = ConvertTest;

TEST_F(ValuesLeftOut, NameTheGamesTheLeagueKeepsUnderTheirOwnHeadingLast) {
    const QString foreign = WriteForeign(QStringLiteral("values.val"), "values");
    convert_->ImportFolder(std::string(), DataFolderText(), foreign.toStdString());
    ASSERT_FALSE(answers_.log.isEmpty());
    const QString box = answers_.log.last();
    EXPECT_TRUE(box.startsWith(QStringLiteral("League successfully created\n"))) << box.toStdString();
    // The game against itself is left out under the rules' reason, not named
    // for its values.
    EXPECT_TRUE(box.contains(QStringLiteral("Matchday 2, game 1"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("Matchday 2, game 1 ("))) << box.toStdString();
    EXPECT_TRUE(box.endsWith(QStringLiteral(
        "\nValues left out of games kept, as their file does not prove them:\n"
        "Matchday 1, game 2 (Gamma - Delta): the crowd, 2 scorers")))
        << box.toStdString();
}

} // namespace
} // namespace plugintest
