/*
 * Loads the web library found beside the test program and checks that each exported entry point
 * can be looked up by its name. A caller that binds these functions by name will therefore find
 * every one of them.
 */
#include "Library.h"
#include "LibraryResolver.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

TEST(WebExports, EveryExportIsFoundByName) {
    // The library path is resolved against the folder of the test program.
    const platform::Library library(
        platform::resolveLibraryPath(QStringLiteral("brezolweb.dll"), testsupport::programDir()));
    // ASSERT stops the test if loading fails, because every lookup below would then fail too. The
    // library's own error text is printed to say why.
    ASSERT_TRUE(library.isLoaded()) << library.errorString().toStdString();
    // EXPECT_NE prints the name of each missing export and lets the loop go on, so a single run
    // lists every absent export.
    for (const char* name : {"GetInterfaceNumber",
                             "GetVersion",
                             "Start",
                             "Stop",
                             "SetLanguage",
                             "GetVersionHTTP",
                             "GetVersionSocket",
                             "GetEmailAddress",
                             "GetURL",
                             "LoadStringDLL",
                             "SetConnect",
                             "GetConnect",
                             "SetService",
                             "GetService",
                             "SetWndHandle",
                             "ShowProgress",
                             "GetStatusConnection",
                             "CheckNewVersion",
                             "CheckDevelopmentVersion",
                             "CheckFlagCountry",
                             "CheckBlazonsLeague",
                             "LoadLeagueFile",
                             "CheckLeagues",
                             "GetLeaguesList",
                             "GetLeagueFromName",
                             "GetLeagueSubscribeFromName",
                             "GetFile",
                             "ExtractFile",
                             "SetLogFile",
                             "RemoveLogFile",
                             "SetLogLevel",
                             "ClearLogFile",
                             "GetLogCount",
                             "GetLogEntry",
                             "GetModuleResource"})
        EXPECT_NE(library.symbol(name), nullptr) << name;
}
