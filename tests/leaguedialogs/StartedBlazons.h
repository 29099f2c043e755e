#pragma once

#include "binding/GestBlazons.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace leaguedialogstest {

// The blazon library as the program starts it, with a way to give a team
// of a league a blazon.
class StartedBlazons : public TGestBlazons {
public:
    StartedBlazons() : TGestBlazons(InterfaceNumber, MinimumMajor, MinimumMinor) {
        Start("Brezolant", "");
    }
    ~StartedBlazons() override { Stop(); }

    // A transparent blazon shows without the colour of its top-left pixel.
    void Give(const std::string& leagueFile, std::uint16_t team, const QString& bitmap,
              bool transparent = false) const {
        Handle handle = 0;
        ASSERT_TRUE(SetFileName(leagueFile, 4, "France", "Ligue 1", 2004, 2005, handle));
        reinterpret_cast<void (*)(Handle, std::uint16_t, const char*, std::uint16_t)>(
            Export("SetBlazon"))(handle, team, bitmap.toStdString().c_str(), transparent ? 1 : 0);
        EXPECT_NE(reinterpret_cast<std::uint16_t (*)(Handle)>(Export("SaveFile"))(handle), 0);
        FreeFile(handle);
    }
};

} // namespace leaguedialogstest
