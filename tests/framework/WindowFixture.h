#pragma once

#include "CommandsFixture.h"
#include "DataLibraryFixture.h"
#include "QtPrinters.h"
#include "shell/Application.h"
#include "windows/framework/WindowServices.h"
#include "windows/table/LeagueDataExpanded.h"

#include <memory>
#include <string>

namespace frameworktest {

// Selects the language library of that base name ("brezolgr").
void selectLanguage(TLanguage& language, const char* baseName);

// The sample league of the binding tests (4 teams: Olympique Lyon, Málaga,
// Bayern, Ajax; season 2004/2005, France, Ligue 1; matchday 1 played with
// its second game left without a score) open in league_, the English
// language and fresh settings, and the services a window gets from them.
class WindowFixture : public appbinding::DataLibraryTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Renames a team of the open league (8-bit Windows-1252 name).
    void RenameTeam(int team, const char* name);
    // Selects the language library of that base name ("brezolgr").
    void SelectLanguage(const char* baseName);
    TWindowServices Services();

    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    CApplication application_;
    std::string file_;
    std::unique_ptr<TLeagueDataExpanded> league_;
};

} // namespace frameworktest
