/*
 * Points the shared data settings at a private temporary folder for each test, with empty user
 * name and e-mail, and sets the folder back to empty on destruction. create and open build leagues
 * inside that folder. When the file call fails they record a non-fatal failure and still return
 * the league.
 */
#include "LeagueTestSupport.h"

LeagueTest::LeagueTest() {
    auto& settings = data::DataSettings::current();
    settings.setDataFolder(folder_.path());
    settings.setUserName({});
    settings.setUserEMail({});
}

LeagueTest::~LeagueTest() {
    data::DataSettings::current().setDataFolder({});
}

std::unique_ptr<data::TLeagueData> LeagueTest::create(int teams, int days, const QString& name) {
    auto league = std::make_unique<data::TLeagueData>();
    QString fileName = name;
    EXPECT_TRUE(league->CreateFile("Land", "Liga", 2003, 2004, static_cast<std::int16_t>(teams),
                                   static_cast<std::int16_t>(days), fileName));
    return league;
}

std::unique_ptr<data::TLeagueData> LeagueTest::open(const QByteArray& bytes, const QString& name) {
    folder_.write(name, bytes);
    auto league = std::make_unique<data::TLeagueData>();
    EXPECT_TRUE(league->OpenFile(name, true));
    return league;
}
