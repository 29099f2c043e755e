#pragma once

#include "DataSettings.h"
#include "LeagueData.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

// Each test gets a private data folder, and the user's name and e-mail are
// cleared.
class LeagueTest : public ::testing::Test {
protected:
    LeagueTest();
    ~LeagueTest() override;

    // A league created in the data folder (not saved).
    std::unique_ptr<data::TLeagueData> create(int teams, int days, const QString& name = "liga");
    // A league written byte by byte and opened in full.
    std::unique_ptr<data::TLeagueData> open(const QByteArray& bytes,
                                            const QString& name = "fixture.chp");

    testsupport::TempFolder folder_;
};
