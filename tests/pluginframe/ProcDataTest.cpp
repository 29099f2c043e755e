/*
 * Tests TProcData, which builds a converter through a factory once started and passes imports and
 * exports to it, and TPluginParameters, which keeps numbered folder parameters in the settings.
 * RecordingConverter writes into the global calls what it was asked and which window TProcData
 * reported during each conversion. The ProcData fixture resets calls before each test. It builds
 * the GUI application before the TProcData and the host widget. The PluginParameters fixture
 * points XDG_CONFIG_HOME at a temporary folder, so stored values can be read back raw and do not
 * reach the user's settings.
 */
#include "ProcData.h"
#include "LangMgr.h"
#include "PluginParameters.h"

#include "IniFile.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestApplication.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QWidget>

namespace {

using plugin::TConverter;
using plugin::TProcData;

// Parameter callback of the test description. Parameter 1 defaults to a folder that does not
// exist, which the test at 144 expects to resolve to the program folder with a final slash; any
// other number gives an empty text.
QString defaultParameter(int n) {
    return n == 1 ? plugin::TPluginParameters::DefaultFolder(QStringLiteral("/no/such/folder"))
                  : QString();
}

// One description shared by the converter, TProcData and TPluginParameters, so the parameter key
// names and the offered tools all come from it.
const plugin::TPluginDescription testProgram = {"Test Program", "tst",       "(C) test",
                                                "http://test",  "test@test", true,
                                                false,          1,           &defaultParameter};

// What the converter was asked, and the window that owned the conversion.
struct Calls {
    int created = 0;
    std::string dataFolder;
    QStringList conversions;
    QWidget* window = nullptr;
};
// Global because the factory is a plain function pointer and cannot capture anything; SetUp
// replaces it so no test sees another's calls.
Calls calls;

class RecordingConverter : public TConverter {
public:
    RecordingConverter(const StartTexts& texts, const TLangMgr& langMgr)
        : TConverter(texts, langMgr, testProgram) {
        ++calls.created;
        calls.dataFolder = texts.dataFolder;
    }
    void ImportFolder(const std::string& source, const std::string& data,
                      const std::string& file) override {
        calls.conversions << QString::fromStdString("import " + source + "|" + data + "|" + file);
        // Taken during the call, since the window is only reported while a conversion runs
        // (checked at 90 and 91).
        calls.window = TProcData::ApplicationWindow();
    }
    void ExportFile(const std::string& target, const std::string& data,
                    const std::string& league) override {
        calls.conversions << QString::fromStdString("export " + target + "|" + data + "|" + league);
        calls.window = TProcData::ApplicationWindow();
    }
};

// Passed to TProcData as its factory; each call counts one creation in calls.created.
std::unique_ptr<TConverter> createRecording(const TConverter::StartTexts& texts,
                                            const TLangMgr& langMgr) {
    return std::make_unique<RecordingConverter>(texts, langMgr);
}

class ProcData : public ::testing::Test {
protected:
    // Fresh record per test, because calls outlives every fixture.
    void SetUp() override { calls = Calls(); }
    TConverter::StartTexts Texts(const std::string& folder) const {
        return {"brezoldata.dll", folder, "user", "mail", "id"};
    }

    // First, so that the widgets come after the application.
    struct Application {
        Application() { testsupport::ensureGuiApplication(); }
    } application_;
    TProcData procData_{testProgram, &createRecording};
    QWidget host_;
};

TEST_F(ProcData, RunsConversionsOnlyBetweenStartAndStop) {
    // Before Start there is no converter, so the conversion is dropped.
    procData_.SaveAsBrezolant("a", "b", "c");
    EXPECT_TRUE(calls.conversions.isEmpty());
    // Without a language manager the language is not kept.
    procData_.SetLanguage("brezolen.dll");
    EXPECT_EQ(procData_.langMgr(), nullptr);

    procData_.Start(&host_, Texts("/first/"));
    // A second Start does not build another converter, as the count of 1 and the first data folder
    // show.
    procData_.Start(nullptr, Texts("/second/"));
    EXPECT_EQ(calls.created, 1);
    EXPECT_EQ(calls.dataFolder, "/first/");
    procData_.Start(&host_, Texts("/second/"));
    procData_.SaveAsBrezolant("src", "data", "file");
    EXPECT_EQ(calls.window, &host_);
    // Outside a conversion the reported window is null again.
    EXPECT_EQ(TProcData::ApplicationWindow(), nullptr);
    procData_.SaveFromBrezolant("target", "data", "league.chp");
    EXPECT_EQ(calls.conversions, QStringList({QStringLiteral("import src|data|file"),
                                              QStringLiteral("export target|data|league.chp")}));
    ASSERT_NE(procData_.langMgr(), nullptr);
    // Once started, the language reaches the manager the converter was given.
    procData_.SetLanguage("brezolen.dll");
    EXPECT_EQ(procData_.langMgr()->GetLanguageFileName(), "brezolen.dll");

    procData_.Stop();
    EXPECT_FALSE(procData_.started());
    EXPECT_EQ(procData_.langMgr(), nullptr);
    // After Stop nothing is forwarded, so the two earlier conversions stay the only ones.
    procData_.SaveFromBrezolant("t", "d", "l");
    EXPECT_EQ(calls.conversions.size(), 2);
}

TEST_F(ProcData, OffersTheToolsOfItsDescription) {
    EXPECT_TRUE(procData_.IsToolOffered(1));
    EXPECT_FALSE(procData_.IsToolOffered(2));
    EXPECT_FALSE(procData_.IsToolOffered(3));
}

TEST(PluginVersion, AcceptsDataLibrariesFromVersionOneOne) {
    struct Case {
        std::uint16_t interfaceNumber, major, minor;
        bool accepted;
    };
    // Interface 4 with version 1.1 or a later minor is accepted; 1.0, major 2 and interface 3 are
    // refused.
    for (const Case& c : {Case{4, 1, 1, true}, Case{4, 1, 3, true}, Case{4, 1, 0, false},
                          Case{4, 2, 0, false}, Case{3, 1, 1, false}})
        EXPECT_EQ(TProcData::AcceptsDataLibrary(c.interfaceNumber, c.major, c.minor), c.accepted)
            << c.interfaceNumber << " " << c.major << "." << c.minor;
}

class PluginParameters : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so TearDown can put back the caller's value.
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", oldConfig_); }
    // Raw value under group Plugins; "none" marks a key never written.
    QString Stored(const QString& name) const {
        return platform::IniFile::settingsKey(QStringLiteral("Test/Key"))
            .readString(QStringLiteral("Plugins"), name, QStringLiteral("none"));
    }

    testsupport::TempFolder config_;
    QByteArray oldConfig_;
    plugin::TPluginParameters parameters_{testProgram, "Test/Key"};
};

TEST_F(PluginParameters, StoreTheFolderWithItsFinalSlash) {
    EXPECT_TRUE(parameters_.CheckParameter(1));
    EXPECT_FALSE(parameters_.CheckParameter(2));
    // Nothing stored and the default folder missing: the program folder.
    EXPECT_EQ(parameters_.GetParameter(1),
              (platform::programFolder() + QStringLiteral("/")).toStdString());
    EXPECT_EQ(parameters_.GetParameter(5), "");

    parameters_.SetParameter(1, "/home/me/files");
    // The key is the program name, " - " and the number, and the folder gains its final slash.
    EXPECT_EQ(Stored(QStringLiteral("Test Program - 1")), QStringLiteral("/home/me/files/"));
    EXPECT_EQ(parameters_.GetParameter(1), "/home/me/files/");
    parameters_.SetParameter(2, "/other");
    // Parameter 2 fails CheckParameter, so nothing is written.
    EXPECT_EQ(Stored(QStringLiteral("Test Program - 2")), QStringLiteral("none"));
    parameters_.SetParameter(1, "");
    // An empty folder is stored empty, without a slash added.
    EXPECT_EQ(Stored(QStringLiteral("Test Program - 1")), QString());
}

TEST(PluginParameterDefault, IsTheFolderWhenItExists) {
    const testsupport::TempFolder folder;
    EXPECT_EQ(plugin::TPluginParameters::DefaultFolder(folder.path()),
              folder.path() + QStringLiteral("/"));
    const QString current = QDir::currentPath();
    // Probing a missing folder must not change the current directory.
    plugin::TPluginParameters::DefaultFolder(QStringLiteral("/no/such/folder"));
    EXPECT_EQ(QDir::currentPath(), current);
}

} // namespace
