#pragma once

#include "binding/DataInterface.h"
#include "Library.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <QString>
#include <string>

namespace appbinding {

// A broken data-type library built for these tests.
std::string probePath(const char* name);

// The real data library of the program folder, bound and started as the
// program's data interface, with a data folder of its own.
class DataLibraryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes, through the library's own exports, a league of 4 teams and 6
    // matchdays of 2 games and answers its file name. Matchday 1: team 1 beat
    // team 2 2-1 on 14 August 2004 before 40000 people (scorer player 1 of
    // the home side at stored minute 95); team 3 against team 4 is not played; team 4
    // withdraws from matchday 5 with 10 goals given to each opponent.
    std::string WriteSampleLeague();

    template <typename Function> Function exportOf(const char* name) const {
        return exports_.function<Function>(name);
    }

    testsupport::TempFolder folder_;
    std::unique_ptr<TDataInterface> data_;
    platform::Library exports_;
};

} // namespace appbinding
