/*
 * Checks the plug-ins page of the options dialog: which libraries are found and loaded as import
 * plug-ins, the order they are listed in, and the data folder kept for each plug-in when the user
 * switches between them. Double-clicks on the credit label and the icon are checked through
 * OpenedUrls, which records the URLs opened for a scheme. The probe libraries built from
 * LoadProbe.cpp report being loaded, and the parameters they receive, through files named by two
 * environment variables that the test sets before building a dialog.
 */
#include "CfgPlugin.h"
#include "OptionsTest.h"

#include "OpenedUrls.h"

#include "TestPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

using optionstest::control;
using testsupport::OpenedUrls;

// Path of a built probe library inside OPTIONS_PROBE_DIR.
QString probe(const QString& name) {
    return QStringLiteral(OPTIONS_PROBE_DIR "/") + name + QStringLiteral(".so");
}

class PluginsPage : public optionstest::OptionsDialogTest {
protected:
    // Builds a left-button double-click at local point (2, 2); sendEvent delivers it at once, so
    // its effect is seen on return.
    void DoubleClick(QWidget* target) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2),
                          target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(PluginsPage, TheFiveImportPlugInsInOrderOfTheirNames) {
    QStringList names;
    for (const TCfgPlugin& plugin : FindPlugins(testsupport::programDir()))
        names << plugin.name;
    // FindPlugins' names are sorted case-sensitively for the first comparison, then
    // case-insensitively, since that is the list's order.
    names.sort();
    // The export-only SoccerStats and TeamStats are not listed.
    EXPECT_EQ(names,
              (QStringList{"$occer$oft", "Footistik v2.0", QString::fromUtf8("Goléador v5.0"),
                           "League Manager 2.05", "LigaManager '98 Free"}));

    const auto dialog = Dialog({}, testsupport::programDir());
    auto* list = control<QComboBox>(*dialog, "ComboBoxPluginName");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(shown, names);
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        // Emitted by hand because setCurrentIndex does not emit activated, and the page refills
        // its data controls on that signal.
        emit list->activated(i);
        EXPECT_EQ(control<QComboBox>(*dialog, "ComboBoxPluginData")->currentText(), "Data folder")
            << shown[i].toStdString();
        EXPECT_FALSE(control<QPushButton>(*dialog, "ButtonPluginFolder")->isHidden());
        EXPECT_FALSE(control<QLabel>(*dialog, "LabelPluginCopyright")->text().isEmpty());
    }
}

TEST_F(PluginsPage, ChoosingAnotherPlugInStoresTheFolderOfTheOneShown) {
    const auto dialog = Dialog({}, testsupport::programDir());
    auto* list = control<QComboBox>(*dialog, "ComboBoxPluginName");
    auto* folder = control<QLineEdit>(*dialog, "EditPluginData");
    const int liga = list->findText("LigaManager '98 Free");
    ASSERT_GE(liga, 0);
    list->setCurrentIndex(liga);
    emit list->activated(liga);
    folder->setText("/data/liga");
    // Any entry other than the chosen one will do.
    const int other = liga == 0 ? 1 : 0;
    list->setCurrentIndex(other);
    emit list->activated(other);
    // Leaving the plug-in writes its folder to the key under "<name> - 1", with a '/' appended.
    EXPECT_EQ(home_.Key().readString("Plugins", "LigaManager '98 Free - 1"), "/data/liga/");
    EXPECT_NE(folder->text(), "/data/liga/");
    list->setCurrentIndex(liga);
    emit list->activated(liga);
    EXPECT_EQ(folder->text(), "/data/liga/");

    OpenedUrls mail(QStringLiteral("mailto"));
    // Each double-click must open exactly one URL of its scheme: the credit opens a mail address,
    // the icon a web address.
    DoubleClick(control<QLabel>(*dialog, "LabelPluginCopyright"));
    ASSERT_EQ(mail.urls.size(), 1);
    EXPECT_EQ(mail.urls[0].toString(), "mailto:info@ligamanager.de");
    OpenedUrls web(QStringLiteral("http"));
    DoubleClick(control<QLabel>(*dialog, "PaintBoxIconPlugin"));
    ASSERT_EQ(web.urls.size(), 1);
    EXPECT_EQ(web.urls[0].toString(), "http://www.ligamanager.de");
}

// Only libraries named as plug-ins are loaded at all; a plug-in without
// parameter shows none, and OK hands it parameter 0.
TEST_F(PluginsPage, OnlyPlugInsAreLoadedAndOneWithoutParameterShowsNone) {
    testsupport::TempFolder folder;
    const QString mark = folder.filePath("loaded");
    const QString log = folder.filePath("parameters");
    // The probes write to these files, so their presence and content show what the dialog did to
    // them.
    qputenv("BREZOL_LOAD_MARK", QFile::encodeName(mark));
    qputenv("BREZOL_PARAMETER_LOG", QFile::encodeName(log));
    // The same load probe is copied under a library name and under a text name; neither is named
    // as a plug-in, so neither may be loaded.
    QFile::copy(probe("optionsloadprobe"), folder.filePath("anylibrary.so"));
    QFile::copy(probe("optionsloadprobe"), folder.filePath("readme.txt"));
    QFile::copy(probe("optionspluginprobe"), folder.filePath("BrezolProbe.so"));
    // Removed after copying so the mark can only come from building the dialog.
    QFile::remove(mark);

    const auto dialog = Dialog({}, folder.path());
    EXPECT_FALSE(QFile::exists(mark)) << "a library not named as a plug-in was loaded";
    auto* list = control<QComboBox>(*dialog, "ComboBoxPluginName");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), "Probe");
    // A plug-in without parameter hides every data and parameter control.
    for (const char* name :
         {"ComboBoxPluginData", "EditPluginData", "ButtonPluginFolder", "ButtonPluginMore"})
        EXPECT_TRUE(control<QWidget>(*dialog, name)->isHidden()) << name;
    PressOK(*dialog);
    // OK passes parameter 0 with an empty value, logged as "0=".
    EXPECT_EQ(testsupport::readFile(log), "0=\n");
    qunsetenv("BREZOL_LOAD_MARK");
    qunsetenv("BREZOL_PARAMETER_LOG");
}

TEST_F(PluginsPage, WithoutPlugInsThereIsNoPage) {
    const auto dialog = Dialog();
    // With no plug-ins found, there is no plug-ins page and the name list is empty.
    EXPECT_EQ(dialog->NodeAt(TFormCfgDlg::PluginsPage), nullptr);
    EXPECT_EQ(control<QComboBox>(*dialog, "ComboBoxPluginName")->count(), 0);
}

} // namespace
