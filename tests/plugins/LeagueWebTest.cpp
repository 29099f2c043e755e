/*
 * Tests the TLgueWeb binding against probe plug-ins copied into the test's own program folder as
 * BrezolLeagues. A probe appends each call it receives to BrezolLeagues.log and reads the reply it
 * should give from BrezolLeagues.answer, which the fixture writes. Each test builds the binding
 * through Create, whose sources read fixture fields, drives its services, and compares the logged
 * lines with the expected setter calls and service names. Expected texts hold non-ASCII bytes, so
 * both sides are read as Latin-1, one character per byte.
 */
#include "PluginTestSupport.h"

#include "binding/LgueWeb.h"

#include "Library.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QWidget>

#include <functional>
#include <memory>

namespace pluginstest {
namespace {

// The name every probe copy takes in the program folder, so its .so, .log and .answer files share
// one base name.
const QString libraryName = QStringLiteral("BrezolLeagues");

// Formats an address as lowercase hexadecimal without a prefix, the form in which the probe logs
// the window it is given; 0x7ffd1234 gives "7ffd1234".
QString pointer(const void* address) {
    return QString::number(reinterpret_cast<quintptr>(address), 16);
}

// The log holds the bytes the probe received, read back as Latin-1.
QString received(const char* bytes) {
    // Latin-1 maps each byte to exactly one character, as Log does, so non-ASCII bytes in expected
    // texts compare equal to what the probe wrote.
    return QString::fromLatin1(bytes);
}

class LeagueWeb : public ::testing::Test {
protected:
    // Builds a binding whose sources are callbacks; only the data library name reads a fixture
    // field, so changing dataLibrary_ after Create changes what later calls send.
    std::unique_ptr<TLgueWeb> Create() {
        TLgueWeb::Sources sources;
        // Captures this rather than a copy, so each call reads dataLibrary_ as it is at that
        // moment.
        sources.dataLibraryName = [this] { return dataLibrary_; };
        sources.languageFile = [] { return std::string("brezolfr.so"); };
        sources.countryDictionary = [] { return std::string("/lang/pa\xefs.txt"); };
        sources.helpFile = [] { return std::string("/aide/brezol\xe9.html"); };
        sources.settingsKey = "Brezolant/Cl\xe9";
        // The literal is split because a hex escape takes every following hex digit: written as
        // one literal, the "e" after \xe9 would extend the escape.
        sources.dataFolder = "/donn\xe9"
                             "es";
        // Only the start test loads webLibrary_ before Create; the other tests pass the handle of
        // a library they never load.
        sources.webLibrary = webLibrary_.nativeHandle();
        // The binding gets window_ as its window; the fixture owns window_, so it outlives every
        // binding a test creates.
        return std::make_unique<TLgueWeb>(&window_, std::move(sources));
    }
    // Truncates before writing, so each call replaces the previous reply; a failed open ends only
    // this helper, not the test.
    void Answer(const QByteArray& line) const {
        QFile file(folder_.path() + '/' + libraryName + QStringLiteral(".answer"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(line + '\n');
    }
    // Empty lines are dropped, and a missing log gives an empty list.
    QStringList Log() const { return folder_.Log(libraryName); }
    // Lets the next Log show only the calls made after it; removing a log that does not exist has
    // no effect.
    void ClearLog() const { QFile::remove(folder_.path() + '/' + libraryName + ".log"); }

    // Members are built in this order and destroyed in reverse: the application exists before any
    // widget, and the program folder is set before a binding looks for its library.
    GuiApplication application_;
    PluginFolder folder_;
    QWidget window_;
    platform::Library webLibrary_;
    // Read only through the dataLibraryName callback, at each call that needs it.
    std::string dataLibrary_ = "BrezolData.so";
};

// Without the library, or with one that lacks the services, every
// operation answers false and calls nothing, not even the setters.
TEST_F(LeagueWeb, AMissingLibraryOrExportDoesNothing) {
    // The first pass has no library in the folder; the second adds a probe that carries only the
    // setters, so IsLoaded turns true while every service still fails.
    for (const bool withSetters : {false, true}) {
        SCOPED_TRACE(withSetters ? "setters only" : "no library");
        if (withSetters)
            folder_.AddProbe("leaguewebprobe_setters", libraryName);
        {
            // The inner scope destroys the binding before the log is read, so the empty log also
            // shows that no Stop was sent.
            auto web = Create();
            EXPECT_EQ(web->IsLoaded(), withSetters);
            web->Start();
            web->SetLeagueFileName(&window_, "leagues.ini", true);
            EXPECT_FALSE(web->SelectLeagues());
            EXPECT_FALSE(web->CheckAutoDownload());
            EXPECT_FALSE(web->DlgWizardConfig());
            EXPECT_FALSE(web->DlgWizardManage());
            // Filled beforehand to show that a failed call leaves the report as it was.
            std::string report = "unchanged";
            EXPECT_FALSE(web->StartAutoDownload(report));
            EXPECT_EQ(report, "unchanged");
        }
        EXPECT_EQ(Log(), QStringList());
    }
}

// Loads the program's own web library so that a real handle reaches Start through the sources.
TEST_F(LeagueWeb, StartsWithTheDataLibraryAndLanguageAndStopsWhenDestroyed) {
    folder_.AddProbe("leaguewebprobe", libraryName);
    ASSERT_TRUE(webLibrary_.load(testsupport::programDir() + QStringLiteral("/brezolweb.so")))
        << webLibrary_.errorString().toStdString();
    {
        auto web = Create();
        ASSERT_TRUE(web->IsLoaded());
        web->Start();
        // Start sends three setters in a fixed order, without the help file, then Start with the
        // window's address, the settings key and what the probe logs for the web library handle.
        EXPECT_EQ(Log(), QStringList({received("SetDataLibraryName BrezolData.so"),
                                      received("SetCountryDict /lang/pa\xefs.txt"),
                                      received("SetLanguage brezolfr.so"),
                                      "Start " + pointer(&window_) +
                                          received(" Brezolant/Cl\xe9 web library")}));
        // Clearing inside the scope leaves only what the destructor sends.
        ClearLog();
    }
    EXPECT_EQ(Log(), QStringList({QStringLiteral("Stop")}));
}

// Each call logs the window given, the file name, the data folder, an empty field and 1 or 0 for
// the flag, separated by bars.
TEST_F(LeagueWeb, PassesTheLeagueListWithTheDataFolderAndTheAutomaticFlag) {
    folder_.AddProbe("leaguewebprobe", libraryName);
    auto web = Create();
    // A second window shows that the window argument, not the binding's own, is passed on.
    QWidget other;
    web->SetLeagueFileName(&other, "/tmp/ligues\xe9.ini", true);
    // An empty file name is still passed through, giving two bars in a row.
    web->SetLeagueFileName(&window_, "", false);
    EXPECT_EQ(Log(), QStringList({"SetLeagueFileName " + pointer(&other) +
                                      received("|/tmp/ligues\xe9.ini|/donn\xe9"
                                               "es||1"),
                                  "SetLeagueFileName " + pointer(&window_) +
                                      received("||/donn\xe9"
                                               "es||0")}));
}

// Each service tells the library what it needs first, in order, and turns
// the library's answer into its own.
TEST_F(LeagueWeb, ServicesPassTheirSettersAndAnswers) {
    // The dialog services send four setters, ending with the help file; CheckAutoDownload sends
    // only the data library name and the help file.
    const QStringList dialogSetters = {
        received("SetDataLibraryName BrezolData.so"), received("SetCountryDict /lang/pa\xefs.txt"),
        received("SetLanguage brezolfr.so"), received("SetHelpFileName /aide/brezol\xe9.html")};
    const QStringList checkSetters = {received("SetDataLibraryName BrezolData.so"),
                                      received("SetHelpFileName /aide/brezol\xe9.html")};
    // setters refers to the lists above, which outlive the cases array.
    struct Case {
        const char* service;
        std::function<bool(const TLgueWeb&)> call;
        const QStringList& setters;
        const char* answer;
        bool expected;
    };
    // Success codes differ by service: SelectLeagues and CheckAutoDownload succeed only on "1",
    // the wizards only on "2", so "2" fails SelectLeagues yet passes both wizards.
    const Case cases[] = {
        {"SelectLeagues", &TLgueWeb::SelectLeagues, dialogSetters, "1", true},
        {"SelectLeagues", &TLgueWeb::SelectLeagues, dialogSetters, "2", false},
        {"SelectLeagues", &TLgueWeb::SelectLeagues, dialogSetters, "0", false},
        {"CheckAutoDownload", &TLgueWeb::CheckAutoDownload, checkSetters, "1", true},
        {"CheckAutoDownload", &TLgueWeb::CheckAutoDownload, checkSetters, "2", false},
        {"DlgWizardConfig", &TLgueWeb::DlgWizardConfig, dialogSetters, "2", true},
        {"DlgWizardConfig", &TLgueWeb::DlgWizardConfig, dialogSetters, "0", false},
        {"DlgWizardManage", &TLgueWeb::DlgWizardManage, dialogSetters, "2", true},
        {"DlgWizardManage", &TLgueWeb::DlgWizardManage, dialogSetters, "0", false},
    };
    folder_.AddProbe("leaguewebprobe", libraryName);
    auto web = Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.service) + " answering " + c.answer);
        Answer(c.answer);
        // Clearing per case keeps the calls of earlier cases out of the comparison.
        ClearLog();
        EXPECT_EQ(c.call(*web), c.expected);
        // The expected log is the setters in order followed by the bare service name.
        EXPECT_EQ(Log(), c.setters + QStringList({QLatin1String(c.service)}));
    }
}

TEST_F(LeagueWeb, AutomaticDownloadAnswersWithItsReportFile) {
    folder_.AddProbe("leaguewebprobe", libraryName);
    auto web = Create();
    // The data library is asked at each call: it follows a data-type switch.
    dataLibrary_ = "BrezolOther.so";
    // The reply is a code and a path; with code 3 the call succeeds and the path becomes the
    // report. The literal is split so that "1" does not extend the \xe9 escape.
    Answer("3 /tmp/update\xe9"
           "1.ini");
    std::string report;
    EXPECT_TRUE(web->StartAutoDownload(report));
    EXPECT_EQ(report, "/tmp/update\xe9"
                      "1.ini");
    // Only the data library name is sent before StartAutoDownload, and it is the name set after
    // Create.
    EXPECT_EQ(Log(), QStringList({QStringLiteral("SetDataLibraryName BrezolOther.so"),
                                  QStringLiteral("StartAutoDownload")}));

    // A failing reply empties the report, unlike a missing library, which leaves it untouched.
    Answer("0");
    EXPECT_FALSE(web->StartAutoDownload(report));
    EXPECT_EQ(report, "");
}

} // namespace
} // namespace pluginstest
