/*
 * Tests TGestTemplate, which loads XML-command plug-ins, and the xmlcommand helpers that build and
 * read their texts. Probe copies named brezolxa and brezolxb read a .answers file of tab-separated
 * command names and XML replies, and log each call with the export name, a call number and the
 * command text. Helpers build the replies the probes give and, through xmlcommand::Build, the
 * commands the host should send. The fixture gives the host a main window with a toolbar and a
 * THMIButtonBar whose picture loader returns null images.
 */
#include "PluginTestSupport.h"

#include "binding/GestLibrairies.h"
#include "menus/HMIButtonBar.h"
#include "plugins/GestTemplate.h"
#include "plugins/XmlCommand.h"

#include "LangMgr.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace pluginstest {
namespace {

// Wraps attribute XML, inserted unescaped, into a one-command reply; answer("x", "") gives an
// empty attributes element under a command named x.
QString answer(const char* command, const QString& attributes) {
    return QStringLiteral("<results><result><command><name>%1</name><attributes>%2"
                          "</attributes></command></result></results>")
        .arg(QLatin1String(command), attributes);
}

// Turns each value into an attribute named "n"; values({"a", "b"}) gives two such elements in
// order.
QString values(std::initializer_list<const char*> list) {
    QString text;
    for (const char* value : list)
        text += QStringLiteral("<attribute name=\"n\" value=\"%1\" />").arg(QLatin1String(value));
    return text;
}

// Builds one buildtoolbar command; repeated attribute names are kept in order, which lets a test
// give a button two action ids.
QString button(std::initializer_list<std::pair<const char*, QString>> attributes) {
    QString text = QStringLiteral("<command><name>buildtoolbar</name><attributes>");
    for (const auto& [name, value] : attributes)
        text += QStringLiteral("<attribute name=\"%1\" value=\"%2\" />")
                    .arg(QLatin1String(name), value);
    return text + QStringLiteral("</attributes></command>");
}

// Lines are joined with newlines, each "command<TAB>reply", and written as UTF-8.
void writeAnswers(const QString& base, const QStringList& lines) {
    QFile file(base + QStringLiteral(".answers"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
}

// Expected commands come from Build itself, so they carry the same escaping the host applies.
std::string command(const char* name,
                    std::initializer_list<std::pair<const char*, const char*>> attributes) {
    xmlcommand::Attributes list;
    for (const auto& [attribute, value] : attributes)
        list.emplace_back(attribute, value);
    return xmlcommand::Build(name, list);
}

class XmlCommandHost : public ::testing::Test {
protected:
    // The toolbar is parented to window_, which deletes it; bar_ is declared later and so is
    // destroyed before the window and toolbar.
    void SetUp() override {
        testsupport::ensureGuiApplication();
        toolbar_ = new QToolBar(&window_);
        bar_ = std::make_unique<THMIButtonBar>(toolbar_, texts_,
                                               [](std::int32_t) { return QImage(); });
    }

    GuiApplication application_;
    PluginFolder folder_;
    QMainWindow window_;
    TLangMgr texts_;
    QToolBar* toolbar_ = nullptr;
    std::unique_ptr<THMIButtonBar> bar_;
};

// A command without attributes gets an empty self-closed attributes element, and quotes,
// ampersands and angle brackets in values are escaped.
TEST(XmlCommandText, EscapesTheValuesItInserts) {
    EXPECT_EQ(xmlcommand::Build("version"),
              "<root><commands><command><name>version</name><attributes /></command></commands>"
              "</root>");
    // Fields in order: first year, last year, country, league, file, as the expected attributes
    // show.
    TGestTemplate::LeagueFacts league{2004, 2005, "France", "Ligue \"1\" & <B>", "/d/f.chp"};
    EXPECT_EQ(TGestTemplate::BuildLeagueCommand(league),
              "<root><commands><command><name>changeleague</name><attributes>"
              "<attribute name=\"yearbegin\" value=\"2004\" />"
              "<attribute name=\"yearend\" value=\"2005\" />"
              "<attribute name=\"country\" value=\"France\" />"
              "<attribute name=\"league\" value=\"Ligue &quot;1&quot; &amp; &lt;B&gt;\" />"
              "<attribute name=\"file\" value=\"/d/f.chp\" /></attributes></command></commands>"
              "</root>");
}

TEST_F(XmlCommandHost, PluginsGetTheTextsInOrderAndTheirClicks) {
    // A 32 by 16 strip saved as a bitmap gives the buttons a real picture file.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(Qt::red);
    const QString bitmap = folder_.path() + QStringLiteral("/glyph.bmp");
    ASSERT_TRUE(strip.save(bitmap, "BMP"));

    // Kept loaded, every event, answers through its own text: the bitmap's
    // path, in the temporary folder, may be longer than the host's buffer.
    const QString kept = folder_.AddProbe("xmlcommandprobe", QStringLiteral("brezolxa"));
    writeAnswers(
        kept, {
                  QStringLiteral("mode\tpointer"),
                  QStringLiteral("config2receive\t") + answer("config2receive", values({"loaded"})),
                  QStringLiteral("events2receive\t") +
                      answer("events2receive", values({"changelanguage", "changesport",
                                                       "changeleague", "modifyleague"})),
                  QStringLiteral("buildtoolbarmainmenu\t") +
                      answer("buildtoolbarmainmenu", values({"toolbar"})),
                  QStringLiteral("buildtoolbar\t<results><result>") +
                      button({{"hint", QStringLiteral("No id")}}) +
                      button({{"actionid", QStringLiteral("first")},
                              {"filename", bitmap},
                              {"images", QStringLiteral("two")},
                              {"hint", QStringLiteral("First hint")}}) +
                      button({{"actionid", QStringLiteral("old")},
                              {"actionid", QStringLiteral("second")},
                              {"filename", bitmap}}) +
                      QStringLiteral("</result></results>"),
              });
    // Loaded per exchange, answers in the host's buffer; "ChangeLeague"
    // differs in letter case and subscribes to nothing.
    const QString passing = folder_.AddProbe("xmlcommandprobe", QStringLiteral("brezolxb"));
    // This copy has no config2receive reply, yet is still asked for it; it subscribes only to
    // modifyleague.
    writeAnswers(passing,
                 {
                     QStringLiteral("events2receive\t") +
                         answer("events2receive", values({"ChangeLeague", "modifyleague"})),
                     QStringLiteral("buildtoolbarmainmenu\t") +
                         answer("buildtoolbarmainmenu", values({"mainmenu", "toolbar"})),
                     QStringLiteral("buildtoolbar\t<results><result>") +
                         button({{"actionid", QStringLiteral("third")}}) +
                         button({{"actionid", QStringLiteral("fourth &amp; last")}}) +
                         QStringLiteral("</result></results>"),
                 });

    // Plug-ins are found in the program folder that folder_ set, so both probe copies load.
    const TGestLibrairies libraries;
    TGestTemplate host;
    host.LoadPlugins(libraries);
    ASSERT_EQ(host.PluginCount(), 2);
    host.BuildToolbar(*bar_);

    // One space before the plug-in buttons, numbered from 1001 in list order.
    ASSERT_EQ(toolbar_->actions().size(), 5);
    for (std::int32_t id = 1001; id <= 1004; ++id)
        ASSERT_NE(bar_->FindButton(id), nullptr) << id;
    EXPECT_EQ(bar_->FindButton(1005), nullptr);
    // "images" set to "two" is not a number and gives one column; button 1002 has no "images" and
    // gets no picture.
    EXPECT_EQ(bar_->FindButton(1001)->stripColumns, 1); // "images" not a number
    EXPECT_EQ(bar_->FindButton(1002)->stripColumns, 0); // no "images": no picture
    EXPECT_EQ(bar_->FindButton(1001)->button->toolTip(), QStringLiteral("First hint"));

    const TGestTemplate::LeagueFacts league{2004, 2005, "France", "Ligue 1", "/d/f.chp"};
    // brezolxa subscribed to all four events and logs SetData 5 to 8; brezolxb gets only the
    // league modification, which sends the same command as a league change.
    host.NotifySportChanged("Soccer", "BrezolData.so");
    host.NotifyLanguageChanged("English");
    host.NotifyLeagueChanged(league);
    host.NotifyLeagueModified(league);
    bar_->FindButton(1002)->button->click();
    bar_->FindButton(1004)->button->click();

    // Rebuilds one log line: export name, call number and command text, separated by tabs.
    auto line = [](const char* exportName, int call, const std::string& text) {
        return QStringLiteral("%1\t%2\t").arg(QLatin1String(exportName)).arg(call) +
               QString::fromStdString(text);
    };
    const std::string leagueCommand = TGestTemplate::BuildLeagueCommand(league);
    // brezolxa stays loaded, so its numbers keep rising across exchanges: GetData up to 4, then
    // SetData 5 to 9.
    EXPECT_EQ(folder_.Log(QStringLiteral("brezolxa")),
              QStringList({line("GetData", 1, command("version", {})),
                           line("GetData", 1, command("config2receive", {})),
                           line("GetData", 2, command("events2receive", {})),
                           line("GetData", 3, command("buildtoolbarmainmenu", {})),
                           line("GetData", 4, command("buildtoolbar", {})),
                           line("SetData", 5,
                                command("changesport",
                                        {{"sport", "Soccer"}, {"library", "BrezolData.so"}})),
                           line("SetData", 6, command("changelanguage", {{"langue", "English"}})),
                           line("SetData", 7, leagueCommand), line("SetData", 8, leagueCommand),
                           line("SetData", 9, command("click", {{"actionid", "second"}}))}));
    // A new load for every exchange: each is the instance's first call.
    EXPECT_EQ(folder_.Log(QStringLiteral("brezolxb")),
              QStringList({line("GetData", 1, command("version", {})),
                           line("GetData", 1, command("config2receive", {})),
                           line("GetData", 2, command("events2receive", {})),
                           line("GetData", 3, command("buildtoolbarmainmenu", {})),
                           line("GetData", 1, command("buildtoolbar", {})),
                           line("SetData", 1, leagueCommand),
                           line("SetData", 1, command("click", {{"actionid", "fourth & last"}}))}));
}

// With no probe in the program folder, nothing loads and no separator is added to the toolbar.
TEST_F(XmlCommandHost, WithoutPluginsNothingIsSentAndNoSpaceAdded) {
    const TGestLibrairies libraries;
    TGestTemplate host;
    host.LoadPlugins(libraries);
    host.BuildToolbar(*bar_);
    host.NotifyLanguageChanged("English");
    EXPECT_EQ(host.PluginCount(), 0);
    EXPECT_TRUE(toolbar_->actions().isEmpty());
}

// Empty text, a truncated document and non-XML text all give empty results for both queries
// instead of failing.
TEST(XmlCommandAnswer, AnUnreadableAnswerGivesNothing) {
    for (const char* text : {"", "<results><result>", "not xml at all"}) {
        const xmlcommand::TXmlAnswer parsed(text);
        EXPECT_TRUE(parsed.Values("//attribute").empty()) << text;
        EXPECT_TRUE(parsed.CommandAttributes("/results/result/command").empty()) << text;
    }
}

} // namespace
} // namespace pluginstest
