#pragma once

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <LangMgr.h>
#include <LeagueData.h>
#include <memory>
#include <QStringList>

// Each test gets a private data folder, the XML writer installed with the
// DTDs of the program folder, the English language table, and collects the
// import messages instead of showing them.
class XmlTest : public ::testing::Test {
protected:
    XmlTest();
    ~XmlTest() override;

    // 2 teams, 2 matchdays: matchday 1 played with every kind of event,
    // matchday 2 not played.
    std::unique_ptr<data::TLeagueData> sampleLeague();
    QByteArray writeLeague(data::TLeagueData& league, std::uint16_t kind = 1, int first = 0,
                           int second = 0, const QString& name = "league.xml");
    // xmllint --valid --noout on the file, with the DTD beside it.
    bool xmllintValid(const QString& path, QString* output = nullptr);

    testsupport::TempFolder folder_;
    TLangMgr lang_;
    QStringList messages_;
};
