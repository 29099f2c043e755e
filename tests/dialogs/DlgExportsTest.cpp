/*
 * Loads the dialog library by name from the program folder and checks its exports as the program
 * calls them. The fixture loads the module for each test, and setup fails if it did not load. get
 * looks an export up and records a failure, rather than throwing, when the export is missing. Each
 * dialog test brackets its calls in Start and Stop, and answers the modal dialog with a
 * ModalDriver made before the call.
 */
#include "DeepFolder.h"
#include "Library.h"
#include "LibraryResolver.h"
#include "ModalDriver.h"
#include "PathLimits.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <cstring>
#include <gtest/gtest.h>
#include <QListWidget>
#include <vector>

namespace {

// BrezolDlg.so as the program binds it: by name, export by export.
class DlgExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        // An ASSERT in SetUp stops the test before its body when the library did not load.
        ASSERT_TRUE(module_.isLoaded()) << module_.errorString().toStdString();
    }
    template <typename Function> Function get(const char* name) {
        auto function = module_.function<Function>(name);
        // EXPECT rather than ASSERT, so a missing export is reported by name and null is returned.
        EXPECT_NE(function, nullptr) << name;
        return function;
    }
    platform::Library module_{
        platform::resolveLibraryPath("brezoldlg.dll", testsupport::programDir())};
};

TEST_F(DlgExportsTest, EveryExportIsThere) {
    for (const char* name :
         {"GetInterfaceNumber", "GetVersion", "Start", "Stop", "SetHelpFileName", "SetLanguage",
          "SelectNumDay", "SelectNumDayInterval", "SelectDataFolder", "StatisticWindow", "HintDay",
          "SelectTable", "EditLeague", "SelectDateIntervalGames", "MessageBoxRichEdit",
          "GetModuleResource"})
        EXPECT_NE(module_.symbol(name), nullptr) << name;
}

TEST_F(DlgExportsTest, InterfaceAndVersionTheProgramAccepts) {
    uint16_t number = 0, major = 0, minor = 0, release = 9;
    get<void (*)(uint16_t*)>("GetInterfaceNumber")(&number);
    get<void (*)(uint16_t*, uint16_t*, uint16_t*)>("GetVersion")(&major, &minor, &release);
    EXPECT_EQ(number, 2);
    // Interface 2 and version 1.1.0; release was preset to 9 so an unwritten value fails.
    EXPECT_EQ(std::vector<int>({major, minor, release}), std::vector<int>({1, 1, 0}));
}

TEST_F(DlgExportsTest, ADialogThroughTheExports) {
    get<void (*)(void*)>("Start")(nullptr);
    get<void (*)(const char*)>("SetLanguage")("brezolen.dll");
    const uint16_t days[] = {5, 9, 13};
    uint16_t position = 0;
    // The driver answers the next modal dialog by picking the third row and pressing OK.
    ModalDriver driver([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Edit a matchday");
        d->findChild<QListWidget*>("ListBoxDays")->setCurrentRow(2);
        click(d, "ButtonOK");
    });
    get<void (*)(uint16_t, const uint16_t*, uint16_t, uint16_t*)>("SelectNumDayInterval")(
        60001, days, 3, &position);
    EXPECT_EQ(position, 3);

    // A cancelled folder picker empties the caller's buffer.
    char buffer[platform::nameBufferSize];
    // The buffer starts with a folder in it, so an empty result can only come from the export.
    std::strcpy(buffer, "/tmp/");
    char* text = buffer;
    ModalDriver cancel([](QWidget* d) { closeDialog(d, false); });
    get<void (*)(char**)>("SelectDataFolder")(&text);
    EXPECT_STREQ(buffer, "");
    get<void (*)()>("Stop")();
}

TEST_F(DlgExportsTest, AFolderPastTwoHundredFiftyFiveBytesCrossesWhole) {
    get<void (*)(void*)>("Start")(nullptr);
    get<void (*)(const char*)>("SetLanguage")("brezolen.dll");
    const testsupport::TempFolder folder;
    const std::string deep = testsupport::makeDeepFolder(folder.path(), 300).toStdString();
    // The buffer has the system's path size, room for the deep folder the picker writes back with
    // a slash.
    std::vector<char> buffer(platform::nameBufferSize);
    std::memcpy(buffer.data(), deep.c_str(), deep.size() + 1);
    char* text = buffer.data();
    ModalDriver accept([](QWidget* d) { closeDialog(d, true); });
    get<void (*)(char**)>("SelectDataFolder")(&text);
    // Accepting the picker writes the folder back whole, with a trailing slash.
    EXPECT_EQ(std::string(buffer.data()), deep + "/");
    get<void (*)()>("Stop")();
}

} // namespace
