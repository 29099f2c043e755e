/*
 * Tests the options command host. TCfgOptions loads the BrezolCfg probe from the plugin folder and
 * hands it the window, the two settings keys, the language, a league list file and the help file.
 * It then shows the dialog and stops the library. RunOptionsCommand runs the three hooks, in
 * order, only when the dialog reports a change. The probe's calls are read back through ProbeLog.
 * The catalogue feeding the league list is filled through AddLeague before each run.
 * TemporaryFiles snapshots the process's private folder, so a test can check that the list file
 * was removed.
 */
#include "OptionsTestSupport.h"
#include "PluginTestSupport.h"

#include "binding/CfgOptions.h"
#include "binding/GestLeague.h"

#include "ProcessTempFolder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

#include <string>

namespace pluginstest {
namespace {

const QString probe = QStringLiteral("BrezolCfg");

class OptionsHost : public ::testing::Test {
protected:
    void SetUp() override {
        // Built from the program services' settings for each test, so every test starts with an
        // empty catalogue.
        catalogue_ = std::make_unique<TGestLeague>(*services_.settings, nullptr);
    }

    // The two paths come from lambdas with fixed texts, which the probe log must repeat verbatim.
    TCfgOptions::Sources Sources() {
        TCfgOptions::Sources sources;
        sources.applicationWindow = &window_;
        sources.formerSettingsKey = "Brezolant\\Former";
        sources.settingsKey = "Brezolant\\Settings";
        sources.catalogue = catalogue_.get();
        sources.countryDictionary = [] { return std::string("/dic/brezolen.country.dic"); };
        sources.helpFile = [] { return std::string("/help/brezolen.html"); };
        return sources;
    }
    // Each entry spans year to year + 1. The file name is taken from the country, but only the
    // country and league reach the list.
    void AddLeague(std::uint16_t year, const QString& country, const std::string& league) {
        catalogue_->AddCatalogueEntry(year, year + 1, country, league, false, "/data/",
                                      country.toStdString() + ".chp", "", "");
    }
    // The hooks of the options command, recorded in the order they run.
    OptionsCommandHooks Hooks() {
        // Each hook adds its name, so the expected list also proves their order.
        return {[this] { hooks_ << QStringLiteral("reload settings"); },
                [this] { hooks_ << QStringLiteral("button popup checks"); },
                [this] { hooks_ << QStringLiteral("refresh windows"); }};
    }
    QStringList ProbeLog() const { return folder_.Log(probe); }
    // The window's address as an integer, then the former and current settings keys, joined by
    // '|'.
    QString StartLine() const {
        return QStringLiteral("Start %1|Brezolant\\Former|Brezolant\\Settings")
            .arg(reinterpret_cast<std::uintptr_t>(&window_));
    }
    static QStringList TemporaryFiles() {
        return QDir(platform::processTempFolder()).entryList(QDir::Files);
    }

    GuiApplication application_;
    PluginFolder folder_;
    ProgramServices services_{folder_.path()};
    QMainWindow window_;
    std::unique_ptr<TGestLeague> catalogue_;
    QStringList hooks_;
};

TEST_F(OptionsHost, TheDialogGetsTheSortedLeagueListAndItsAnswerRefreshes) {
    folder_.AddProbe("optionsprobe", probe);
    // With this answer file the dialog reports a change, so the hooks run; the test without it
    // sees none.
    QFile answer(folder_.path() + QStringLiteral("/BrezolCfg.answer"));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write("1");
    answer.close();
    // Two seasons of one league; countries ascending with accented small
    // letters folded (I-circumflex as I) but E-acute above Z; leagues of a
    // country descending; a league name cut to 255 characters.
    const std::string longName(300, 'Z');
    AddLeague(2004, QStringLiteral("France"), "Ligue 1");
    AddLeague(2005, QStringLiteral("France"), "Ligue 1");
    AddLeague(2005, QString::fromUtf8("\u00c9cosse"), "Premiership");
    AddLeague(2005, QStringLiteral("Italie"), "Serie A");
    AddLeague(2005, QString::fromUtf8("\u00celes F\u00e9ro\u00e9"), "Premier");
    AddLeague(2005, QStringLiteral("France"), "Ligue 2");
    AddLeague(2005, QStringLiteral("Allemagne"), "2. Bundesliga");
    AddLeague(2005, QStringLiteral("Italie"), longName);
    AddLeague(2005, QStringLiteral("Allemagne"), "Bundesliga");
    const QStringList before = TemporaryFiles();

    // Hidden first so that the check at 548 shows the command made it visible again.
    window_.hide();
    const std::string languageFile = services_.language->GetLibraryFileName();
    RunOptionsCommand(Sources(), languageFile, Hooks());

    const QStringList log = ProbeLog();
    ASSERT_EQ(log.size(), 6) << log.join('\n').toStdString();
    const QString listLine = log[2];
    // The list file's name is chosen at run time, so it is read from the third logged call, after
    // its '|'.
    const QString listFile = listLine.section('|', 1);
    EXPECT_EQ(
        log, (QStringList{StartLine(),
                          QStringLiteral("SetLanguage ") + QString::fromStdString(languageFile),
                          QStringLiteral("SetLeagueFileName /dic/brezolen.country.dic|") + listFile,
                          QStringLiteral("SetHelpFileName /help/brezolen.html"),
                          QStringLiteral("ShowDialog list"), QStringLiteral("Stop")}));
    // A name of its own in the process's private folder, removed after use.
    EXPECT_EQ(QFileInfo(listFile).absolutePath(),
              QDir(platform::processTempFolder()).absolutePath());
    // Removed once the dialog has closed, and no other file is left behind either.
    EXPECT_FALSE(QFile::exists(listFile));
    EXPECT_EQ(TemporaryFiles(), before);

    // The lines of the file, byte for byte (Windows-1252), blank lines aside.
    const QList<QByteArray> expected = {"[Leagues]",
                                        "Country1=Allemagne",
                                        "League1=Bundesliga",
                                        "Country2=Allemagne",
                                        "League2=2. Bundesliga",
                                        "Country3=France",
                                        "League3=Ligue 2",
                                        "Country4=France",
                                        "League4=Ligue 1",
                                        "Country5=\xCEles F\xE9ro\xE9",
                                        "League5=Premier",
                                        "Country6=Italie",
                                        "League6=" + QByteArray(255, 'Z'),
                                        "Country7=Italie",
                                        "League7=Serie A",
                                        "Country8=\xC9"
                                        "cosse",
                                        "League8=Premiership"};
    // The test expects the probe to copy the list it was given into BrezolCfg.leagues. Splitting
    // on '\n' leaves empty pieces, which are dropped next.
    QList<QByteArray> lines =
        testsupport::readFile(folder_.path() + QStringLiteral("/BrezolCfg.leagues")).split('\n');
    lines.removeAll(QByteArray());
    // Both seasons of Ligue 1 give a single entry. Bundesliga comes before 2. Bundesliga and Ligue
    // 2 before Ligue 1 (descending). The cut Italian name sorts above Serie A, and Écosse comes
    // last.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(hooks_,
              (QStringList{QStringLiteral("reload settings"), QStringLiteral("button popup checks"),
                           QStringLiteral("refresh windows")}));
    EXPECT_TRUE(window_.isVisible());
}

// With no leagues, no list file is written, the probe logs "no list", and the unchanged dialog
// triggers no hook.
TEST_F(OptionsHost, AnEmptyCatalogueGivesNoListAndAnUnchangedDialogNoRefresh) {
    folder_.AddProbe("optionsprobe", probe);
    const QStringList before = TemporaryFiles();
    {
        TCfgOptions options(Sources());
        ASSERT_TRUE(options.IsLoaded());
        // No list was needed, so the private folder is untouched.
        EXPECT_FALSE(options.ShowDialog());
        EXPECT_EQ(TemporaryFiles(), before);
    }
    RunOptionsCommand(Sources(), "brezolen.so", Hooks());
    EXPECT_TRUE(hooks_.isEmpty());
    const QStringList once = {StartLine(),
                              QStringLiteral("SetLeagueFileName /dic/brezolen.country.dic|"),
                              QStringLiteral("SetHelpFileName /help/brezolen.html"),
                              QStringLiteral("ShowDialog no list"), QStringLiteral("Stop")};
    QStringList expected = once;
    // The command repeats the same calls, with SetLanguage inserted straight after Start.
    expected << once[0] << QStringLiteral("SetLanguage brezolen.so") << once.mid(1);
    EXPECT_EQ(ProbeLog(), expected);
    EXPECT_FALSE(QFile::exists(folder_.path() + QStringLiteral("/BrezolCfg.leagues")));
}

// Without the library, or with a library that has no options dialog, the
// dialog shows nothing and answers false.
TEST_F(OptionsHost, WithoutTheLibraryOrItsDialogNothingIsShown) {
    AddLeague(2005, QStringLiteral("France"), "Ligue 1");
    {
        TCfgOptions options(Sources());
        // No probe in the plugin folder yet, so nothing loads.
        EXPECT_FALSE(options.IsLoaded());
        EXPECT_FALSE(options.ShowDialog());
    }
    // A library that loads but offers no dialog.
    folder_.AddProbe("configprobe_alpha", probe);
    {
        TCfgOptions options(Sources());
        EXPECT_TRUE(options.IsLoaded());
        EXPECT_FALSE(options.ShowDialog());
    }
    // No dialog means no change reported, so no hook runs.
    RunOptionsCommand(Sources(), "brezolen.so", Hooks());
    EXPECT_TRUE(hooks_.isEmpty());
    // The library was told its language only.
    EXPECT_EQ(ProbeLog(), QStringList{QStringLiteral("SetLanguage brezolen.so")});
}

} // namespace
} // namespace pluginstest
