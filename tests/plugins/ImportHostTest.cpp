/*
 * Drives the import/export plug-in host: scanning a folder of probe plug-ins for one data type,
 * building Import and Export menu items from the result, making their pictures, and running an
 * import and an export through the calls each makes into the plug-in. The fixture first selects
 * English from the language libraries of the program folder, then points the program folder at a
 * temporary folder of five probes and hands the plug-in manager a Host whose fields reappear in
 * the probes' logs. A triggered import opens a modal file dialog, so answerFileDialog arms a timer
 * before the trigger to answer it from inside the dialog's event loop.
 */
#include "PluginTestSupport.h"

#include "binding/DataInterface.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "menus/HMIMainMenu.h"
#include "plugins/GestImport.h"

#include "LangMgr.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace pluginstest {
namespace {

// Data type asked for by the scans; "a" and "B" answer to it, the other probes do not.
constexpr std::uint16_t soccer = 1900;

// Answers the next modal file dialog: picks the file, or cancels when
// empty. It keeps answering that dialog until it is gone, since the dialog
// may still be reading its folder at the first answer. The folder it opened
// in goes to `shownFolder` when given.
void answerFileDialog(const QString& file, QString* shownFolder = nullptr) {
    // Heap-allocated and unparented because it must keep running after this function returns,
    // inside the modal loop the following trigger enters; it deletes itself once the dialog is
    // gone.
    auto* timer = new QTimer;
    // The QPointer clears itself when the dialog is destroyed, and the shared pointers let each
    // timeout see what earlier ones found.
    auto answered = std::make_shared<QPointer<QFileDialog>>();
    auto seen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, file, answered, seen, shownFolder] {
        // First phase: look among the top-level widgets for a visible file dialog; until one shows
        // up, a tick does nothing.
        if (!*seen) {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible())
                    *answered = shown, *seen = true;
            if (!*seen)
                return;
            // Read at first sight, before any answer could change the dialog's folder.
            if (shownFolder)
                *shownFolder = answered->data()->directory().absolutePath();
        }
        QFileDialog* dialog = answered->data();
        // Closed or destroyed: the timer stops and is deleted once control returns to the event
        // loop.
        if (!dialog || !dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
        } else if (file.isEmpty()) {
            dialog->reject();
        } else {
            // Typed as the user would, then confirmed.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(file);
            // Invoked by slot name; if the dialog is still visible at the next tick, it is
            // answered again.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    timer->start(10);
}

class ImportHost : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        // The English language library of the program folder.
        platform::setProgramFolder(testsupport::programDir());
        languages_ = std::make_unique<TGestLibrairies>();
        language_ = std::make_unique<TLanguage>(*languages_);
        // Positions start at 1; a library named "English" is selected.
        for (int n = 1; n <= language_->GetLanguageCount(); ++n)
            if (language_->GetLanguageNameW(n) == QStringLiteral("English"))
                language_->SelectLanguage(n);
        platform::setProgramFolder(folder_.path());

        // importprobe_b serves both brezolplugb and otherplugin, but only the name with the
        // "brezol" prefix is listed, as "B".
        folder_.AddProbe("importprobe_b", QStringLiteral("brezolplugb"));
        folder_.AddProbe("importprobe_a", QStringLiteral("BrezolPlugA"));
        folder_.AddProbe("importprobe_old", QStringLiteral("brezolplugold"));
        folder_.AddProbe("importprobe_other", QStringLiteral("brezolplugother"));
        folder_.AddProbe("importprobe_b", QStringLiteral("otherplugin"));

        menu_ = std::make_unique<THMIMainMenu>(&window_, nullptr, texts_,
                                               folder_.path() + QStringLiteral("/key.ini"));
        menu_->AddTextItem(0, 800, nullptr, true, QString(), QStringLiteral("Tools"));
        // The text of each item is just its id.
        for (std::int32_t id :
             {TGestImport::ImportMenu, TGestImport::ExportMenu, TGestImport::PluginMenuSeparator})
            menu_->AddTextItem(800, id, nullptr, true, QString(), QString::number(id));

        TGestImport::Host& host = host_;
        host.window = &window_;
        host.registryKey = "Software/Test";
        host.dataFolder = "/data";
        host.userName = "user";
        host.userEMail = "mail";
        host.userId = "id";
        host.language = language_.get();
        // The league path and the 7 reappear in the export's SaveFromBrezolant and SetLastDay log
        // lines.
        host.openLeague = [] { return std::pair<std::string, int>("/data/league.chp", 7); };
        // Counts imports the host is told of; a cancelled import adds none.
        host.leaguesImported = [this] { ++imports_; };
        plugins_.SetHost(host);
    }

    bool visible(std::int32_t id) const { return menu_->FindItem(id)->menuItem->isVisible(); }
    // The Start line a probe logs: the bound data library's file name, then data folder, user
    // name, e-mail and id joined by "|".
    std::string startLine() const {
        std::string library;
        data_.GetLibraryFileName(library);
        return "Start " + library + "|/data|user|mail|id";
    }
    // Each listed plug-in is started and stopped once by the scan.
    QStringList expectedScanLog() const {
        // The log holds the bytes the probe received, read back as Latin-1.
        return {QString::fromLatin1(startLine()), QStringLiteral("Stop")};
    }

    GuiApplication application_;
    PluginFolder folder_;
    std::unique_ptr<TGestLibrairies> languages_;
    std::unique_ptr<TLanguage> language_;
    // Bound to the program's data library; the first test requires its interface number to be 4.
    TDataInterface data_{
        (testsupport::programDir() + QStringLiteral("/BrezolData.so")).toStdString()};
    QMainWindow window_;
    TLangMgr texts_;
    std::unique_ptr<THMIMainMenu> menu_;
    // Declared after data_, which it is given.
    TGestImport plugins_{data_, nullptr};
    TGestImport::Host host_;
    int imports_ = 0;
};

TEST_F(ImportHost, ListsThePluginsOfTheDataTypeByName) {
    ASSERT_EQ(data_.GetInterfaceNumber(), 4);
    plugins_.ScanImportPlugins(soccer, nullptr);
    plugins_.AttachMainMenu(*menu_);
    // Not listed: another data type, a rejected data library version, a
    // name outside "brezol*".
    ASSERT_EQ(plugins_.GetPluginCount(), 2);
    // Names come back by one-based position, sorted without regard to case: "a" before "B".
    EXPECT_EQ(plugins_.GetPluginName(1), "a");
    EXPECT_EQ(plugins_.GetPluginName(2), "B");
    EXPECT_EQ(plugins_.GetPluginCredit(2), "Credit of B");
    // Past the count the name is empty.
    EXPECT_EQ(plugins_.GetPluginName(3), "");
    EXPECT_FALSE(plugins_.IsToolOffered(1, TGestImport::ImportTool));
    EXPECT_TRUE(plugins_.IsToolOffered(1, TGestImport::ExportTool));
    EXPECT_TRUE(plugins_.IsToolOffered(2, TGestImport::ImportTool));
    // 3 is not one of the tools, and position 0 is no plug-in.
    EXPECT_FALSE(plugins_.IsToolOffered(2, 3));
    EXPECT_FALSE(plugins_.IsToolOffered(0, TGestImport::ExportTool));

    for (std::int32_t id :
         {TGestImport::ImportMenu, TGestImport::ExportMenu, TGestImport::PluginMenuSeparator})
        EXPECT_TRUE(visible(id)) << id;
    // Import items 1001 and 1002, export items 1000 + 2 + p.
    EXPECT_EQ(menu_->FindItem(1001)->menuItem->text(), QStringLiteral("a"));
    // Plug-in 1 offers no import, so its import item stays hidden while plug-in 2's shows.
    EXPECT_FALSE(visible(1001)); // export only
    EXPECT_TRUE(visible(1002));
    EXPECT_EQ(menu_->FindItem(1003)->menuItem->text(), QStringLiteral("a"));
    EXPECT_TRUE(visible(1003));
    EXPECT_EQ(menu_->FindItem(1004)->menuItem->text(), QStringLiteral("B"));
    // Export items are children of the Export node.
    EXPECT_EQ(menu_->FindItem(1004)->parentId, TGestImport::ExportMenu);
    // B was only started and stopped by the scan; the old-version probe was never called.
    EXPECT_EQ(folder_.Log(QStringLiteral("brezolplugb")), expectedScanLog());
    EXPECT_TRUE(folder_.Log(QStringLiteral("brezolplugold")).isEmpty());

    // A scan for a data type without plug-ins empties and hides the menus.
    plugins_.ScanImportPlugins(4321, nullptr);
    EXPECT_EQ(plugins_.GetPluginCount(), 0);
    for (std::int32_t id :
         {TGestImport::ImportMenu, TGestImport::ExportMenu, TGestImport::PluginMenuSeparator})
        EXPECT_FALSE(visible(id)) << id;
}

TEST_F(ImportHost, TheStartUpScanMakesThePicturesBeforeTheMenuExists) {
    // As at start-up: the scan runs before the main menu is built.
    plugins_.ScanImportPlugins(soccer, nullptr);
    ASSERT_EQ(plugins_.GetPluginName(2), "B");
    // Pictures are made square at the menu icon size even before a menu exists.
    const int side = THMIMainMenu::IconSize();
    const QImage picture = plugins_.GetPluginPicture(2);
    ASSERT_EQ(picture.size(), QSize(side, side));
    EXPECT_EQ(picture.pixelColor(0, side - 1).alpha(), 0);
    EXPECT_TRUE(plugins_.GetPluginPicture(1).isNull()); // "a" has no "MENU" bitmap

    // Attaching later hands the stored pictures to the new items; "a" has none, so its export item
    // stays without an icon.
    plugins_.AttachMainMenu(*menu_);
    EXPECT_FALSE(menu_->FindItem(1002)->menuItem->icon().isNull());
    EXPECT_FALSE(menu_->FindItem(1004)->menuItem->icon().isNull());
    EXPECT_TRUE(menu_->FindItem(1003)->menuItem->icon().isNull());
}

TEST_F(ImportHost, AnImportAndAnExportRunThroughTheirCalls) {
    plugins_.ScanImportPlugins(soccer, nullptr);
    plugins_.AttachMainMenu(*menu_);
    // An empty file on disk lets the dialog accept it as an existing file.
    const QString foreign = folder_.path() + QStringLiteral("/season.ext");
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Cancelled: no plug-in work, nothing rebuilt.
    answerFileDialog(QString());
    // The cancelled dialog still leaves its SetRegistryKey and GetParameter 1 lines in B's log,
    // but no Start.
    menu_->FindItem(1002)->menuItem->trigger();
    EXPECT_EQ(imports_, 0);
    answerFileDialog(foreign);
    menu_->FindItem(1002)->menuItem->trigger();
    EXPECT_EQ(imports_, 1);
    // The export opens no dialog; it writes the league returned by openLeague.
    menu_->FindItem(1004)->menuItem->trigger();

    const QString start = QString::fromLatin1(startLine());
    const QString key = QStringLiteral("SetRegistryKey Software/Test");
    const QString language =
        QStringLiteral("SetLanguage ") + QString::fromStdString(language_->GetLibraryFileName());
    QStringList expected = expectedScanLog();
    // Each click first sets the registry key; an import also asks parameter 1 before its dialog,
    // and the cancelled one stops there.
    expected << key << QStringLiteral("GetParameter 1");
    // The chosen path reaches the plug-in as UTF-8 bytes, compared here as the Latin-1 the log is
    // read back in.
    expected << key << QStringLiteral("GetParameter 1") << start << language
             << QStringLiteral("SaveAsBrezolant /data|/data|") +
                    QString::fromLatin1(foreign.toUtf8())
             << QStringLiteral("Stop");
    expected << key << start << language << QStringLiteral("SetLastDay 7")
             << QStringLiteral("SaveFromBrezolant /data|/data|/data/league.chp")
             << QStringLiteral("Stop");
    EXPECT_EQ(folder_.Log(QStringLiteral("brezolplugb")), expected);
    // A offers no import, so the clicks reach only B.
    EXPECT_EQ(folder_.Log(QStringLiteral("BrezolPlugA")), expectedScanLog());
}

TEST_F(ImportHost, TheImportOpensWhereTheExportsWriteNotInTheProgramFolder) {
    plugins_.ScanImportPlugins(soccer, nullptr);
    plugins_.AttachMainMenu(*menu_);
    const testsupport::TempFolder data;
    // Given with a trailing slash; the dialog's folder is compared without it.
    host_.dataFolder = data.path().toStdString() + "/";
    plugins_.SetHost(host_);
    // The probe's folder of foreign files is its own, the program folder:
    // no export writes there, they write into the data folder.
    QString shown;
    answerFileDialog(QString(), &shown);
    menu_->FindItem(1002)->menuItem->trigger();
    // The dialog is cancelled; only the folder it opened in is checked.
    EXPECT_EQ(shown, data.path());

    // A foreign folder of its own is kept.
    const testsupport::TempFolder foreign;
    // Once the probe names a foreign folder of its own, the import opens there instead.
    folder_.SetProbeFolder(QStringLiteral("brezolplugb"), foreign.path());
    answerFileDialog(QString(), &shown);
    menu_->FindItem(1002)->menuItem->trigger();
    EXPECT_EQ(shown, foreign.path());
}

} // namespace
} // namespace pluginstest
