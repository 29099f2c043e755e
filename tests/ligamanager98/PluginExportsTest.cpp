/*
 * Loads the plugin library and the data library and calls their exported functions by name through
 * platform::Library, checking what each one writes through its out-pointers. Every out-value is
 * preset to a value the call should change, such as 99 or 9, so a function that writes nothing
 * fails the check. SetUp points the program folder and XDG_CONFIG_HOME at test places, saving the
 * old variable, and TearDown puts both back, so the settings a test writes land in its temporary
 * folder.
 */
#include "IniFile.h"
#include "Library.h"
#include "PathLimits.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Word = void (*)(std::uint16_t*);
using NumberAnswer = void (*)(std::uint16_t, std::uint16_t*);

// The buffers start zeroed, so a buffer the call never fills reads as an empty string, and a
// filled one is read up to its first NUL.
template <std::size_t Size> std::string text(const std::array<char, Size>& buffer) {
    return std::string(buffer.data());
}

class PluginExports : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
        // An ASSERT failing in SetUp stops the test before any exported function is looked up.
        ASSERT_TRUE(plugin_.load(QStringLiteral("brezollm98.dll")));
        ASSERT_TRUE(data_.load(QStringLiteral("brezoldata.dll")));
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", oldConfig_);
        platform::setProgramFolder(QString());
    }
    std::uint16_t Answer(const char* name, std::uint16_t n) const {
        // With the preset 99, an answer expected to be 0 or 1 shows when the function leaves the
        // value unwritten.
        std::uint16_t value = 99;
        plugin_.function<NumberAnswer>(name)(n, &value);
        return value;
    }
    std::uint16_t DataLimit() const {
        std::uint16_t limit = 0;
        data_.function<NumberAnswer>("GetUpperLimit")(1, &limit);
        return limit;
    }

    platform::Library plugin_;
    platform::Library data_;
    testsupport::TempFolder config_;
    QByteArray oldConfig_;
};

TEST_F(PluginExports, AnswerAsTheLigaManagerPlugin) {
    std::uint16_t number = 0;
    plugin_.function<Word>("GetInterfaceNumber")(&number);
    EXPECT_EQ(number, 2);
    plugin_.function<Word>("GetDataType")(&number);
    EXPECT_EQ(number, 1900);
    std::uint16_t major = 0, minor = 0, release = 9;
    plugin_.function<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*)>("GetVersion")(
        &major, &minor, &release);
    // Release starts at 9, so an unwritten release cannot pass; for instance 1, 1, 0 gives 100 +
    // 10 + 0 = 110, while 1, 1 with release left at 9 gives 119.
    EXPECT_EQ(major * 100 + minor * 10 + release, 110);
    EXPECT_EQ(Answer("GetTool", 1), 1);
    EXPECT_EQ(Answer("GetTool", 2), 1);
    EXPECT_EQ(Answer("GetTool", 3), 0);
    EXPECT_EQ(Answer("CheckParameter", 1), 1);
    EXPECT_EQ(Answer("CheckParameter", 2), 0);

    using Check =
        void (*)(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t*);
    std::uint16_t accept = 9;
    plugin_.function<Check>("CheckVersionLibrary")(4, 1, 1, 49, &accept);
    EXPECT_EQ(accept, 1);
    // accept still holds 1 from the call before, so this check fails unless the second call writes
    // 0 over it.
    plugin_.function<Check>("CheckVersionLibrary")(3, 1, 1, 0, &accept);
    EXPECT_EQ(accept, 0);

    std::array<char, 256> name{}, extension{}, credit{};
    // The function gets the addresses of pointers to the caller's 256-byte buffers and writes its
    // texts into those buffers.
    char* pointers[] = {name.data(), extension.data(), credit.data()};
    plugin_.function<void (*)(char**, char**, char**)>("GetExternApplicationName")(
        &pointers[0], &pointers[1], &pointers[2]);
    EXPECT_EQ(text(name), "LigaManager '98 Free");
    EXPECT_EQ(text(extension), "l98");
    EXPECT_FALSE(text(credit).empty());
}

TEST_F(PluginExports, KeepTheFolderUnderItsParameterKey) {
    plugin_.function<void (*)(const char*)>("SetRegistryKey")("Brezolant/Test");
    // The folder is stored with a trailing slash added, so "/home/me/lm98" reads back as
    // "/home/me/lm98/".
    plugin_.function<void (*)(std::uint16_t, const char*)>("SetParameter")(1, "/home/me/lm98");
    const platform::IniFile settings =
        platform::IniFile::settingsKey(QStringLiteral("Brezolant/Test"));
    EXPECT_EQ(
        settings.readString(QStringLiteral("Plugins"), QStringLiteral("LigaManager '98 Free - 1")),
        QStringLiteral("/home/me/lm98/"));
    // A name is answered into a buffer of the system's path limit.
    std::array<char, platform::nameBufferSize> folder{};
    char* pointer = folder.data();
    plugin_.function<void (*)(std::uint16_t, char**)>("GetParameter")(1, &pointer);
    EXPECT_EQ(text(folder), "/home/me/lm98/");
}

TEST_F(PluginExports, LeaveTheHostsStartOfTheDataLibrary) {
    using Start = void (*)(void*, const char*, const char*, const char*, const char*, const char*,
                           const char*, const char*, const char*, const char*, std::uint16_t);
    const std::string folder = config_.path().toStdString() + "/";
    data_.function<Start>("Start")(nullptr, "", folder.c_str(), "", "", "", "", "", "", "", 0);
    using PluginStart =
        void (*)(void*, const char*, const char*, const char*, const char*, const char*);
    // The plugin is started with the data library's name after the host has started that library
    // itself.
    plugin_.function<PluginStart>("Start")(nullptr, "brezoldata.dll", folder.c_str(), "u", "m",
                                           "i");
    plugin_.function<void (*)(const char*)>("SetLanguage")("brezolen.dll");
    plugin_.function<void (*)()>("Stop")();
    // Stopping the plugin leaves the data library running, as its limit stays above 0; only the
    // data library's own Stop brings the limit back to 0.
    EXPECT_GT(DataLimit(), 0);
    data_.function<void (*)()>("Stop")();
    EXPECT_EQ(DataLimit(), 0);
}

} // namespace
