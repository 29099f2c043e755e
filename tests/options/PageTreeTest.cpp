/*
 * Tests the page tree of the options dialog. It checks which nodes the tree lists with and without
 * a league list and plug-ins, which panel and title a parent node shows, and that Help opens the
 * help file at a fragment while the dialog stays open. It also checks that no text is clipped on
 * any page in any language. The helpers read the texts of all nodes, the one visible Panel child
 * other than PanelTitle, and the title label.
 */
#include "OptionsTest.h"

#include "ClippedTexts.h"
#include "ModalDriver.h"
#include "ModalTimeLimit.h"
#include "StandInOpener.h"
#include "TestPaths.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using optionstest::control;

class PageTree : public optionstest::OptionsDialogTest {
protected:
    static QStringList Nodes(const TFormCfgDlg& dialog) {
        QStringList texts;
        for (QTreeWidgetItemIterator it(control<QTreeWidget>(dialog, "TreeViewPage")); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }
    // The one page panel shown.
    static QString ShownPanel(const TFormCfgDlg& dialog) {
        QStringList shown;
        // Only direct children whose names begin with "Panel" count; PanelTitle is left out.
        for (const QWidget* panel : dialog.findChildren<QWidget*>(
                 QRegularExpression(QStringLiteral("^Panel")), Qt::FindDirectChildrenOnly))
            if (panel->objectName() != "PanelTitle" && panel->isVisibleTo(&dialog))
                shown << panel->objectName();
        // Exactly one panel must be visible, and the names of all visible panels go into the
        // message.
        EXPECT_EQ(shown.size(), 1) << shown.join(' ').toStdString();
        return shown.value(0);
    }
    static QString Title(const TFormCfgDlg& dialog) {
        return control<QLabel>(dialog, "PanelTitle")->text();
    }
};

TEST_F(PageTree, WithoutLeagueListOrPlugInsTheLastNodeIsEdit) {
    const auto dialog = Dialog();
    const QStringList nodes = Nodes(*dialog);
    // Without a list or plug-ins there are 22 nodes. The first page, Fonts, shows at the start,
    // and its title has two leading spaces.
    EXPECT_EQ(nodes.size(), 22);
    EXPECT_EQ(nodes.constFirst(), "Fonts");
    EXPECT_EQ(nodes.constLast(), "Edit");
    EXPECT_EQ(ShownPanel(*dialog), "PanelFont");
    EXPECT_EQ(Title(*dialog), "  Fonts");
}

TEST_F(PageTree, ParentNodesShowTheirFirstPage) {
    const auto dialog = Dialog();
    struct Case {
        int node;
        int shown;
        const char* panel;
        const char* title;
    };
    for (const Case& c :
         {Case{TFormCfgDlg::ColorsNode, 2, "PanelColor", "  Colors - League table"},
          Case{TFormCfgDlg::StatisticsNode, 10, "PanelStatisticDay", "  Statistics - Day"},
          Case{TFormCfgDlg::SaveNode, 17, "PanelSaveGraphic", "  Save - Bitmap"},
          Case{TFormCfgDlg::XmlPage, 20, "PanelSaveXML", "  Save - XML"},
          Case{TFormCfgDlg::GraphsPage, 15, "PanelGraphic", "  Graphs"}}) {
        // Selecting a parent moves the current item to its first page, whose tree index is
        // c.shown, for example index 2 for ColorsNode.
        SelectPage(*dialog, c.node);
        const auto* tree = control<QTreeWidget>(*dialog, "TreeViewPage");
        EXPECT_EQ(dialog->NodeIndex(tree->currentItem()), c.shown) << c.node;
        EXPECT_EQ(ShownPanel(*dialog), c.panel) << c.node;
        EXPECT_EQ(Title(*dialog), c.title) << c.node;
    }
}

TEST_F(PageTree, PlugInsComeLastAfterTheLeagueComparison) {
    // Plug-ins are found in the program folder, which adds a 23rd node, Plugins, at the end.
    const auto plugins = Dialog({}, testsupport::programDir());
    QStringList nodes = Nodes(*plugins);
    ASSERT_EQ(nodes.size(), 23);
    EXPECT_EQ(nodes.constLast(), "Plugins");
    SelectPage(*plugins, TFormCfgDlg::PluginsPage);
    EXPECT_EQ(ShownPanel(*plugins), "PanelPlugin");

    const QString list = noPlugins_.write("leagues.ini", "[Leagues]\n");
    const auto both = Dialog(list, testsupport::programDir());
    nodes = Nodes(*both);
    ASSERT_EQ(nodes.size(), 24);
    // With the list as well, League comparison takes index 22 and Plugins index 23.
    EXPECT_EQ(nodes.mid(22), (QStringList{"League comparison", "Plugins"}));
    SelectPage(*both, TFormCfgDlg::LeagueComparisonPage);
    EXPECT_EQ(ShownPanel(*both), "PanelLeagueComparison");
}

TEST_F(PageTree, HelpLeavesTheDialogOpen) {
    const ModalTimeLimit limit(20);
    const testsupport::StandInOpener opener;
    // A help file is given, so the Help button is shown.
    const TFormCfgDlg::Sources sources{langMgr_, *settings_, "/help/brezolen.html",
                                       {},       {},         noPlugins_.path()};
    TFormCfgDlg dialog(nullptr, sources);
    int result = -1;
    ModalDriver driver([&](QWidget* shown) {
        click(shown, "ButtonHelp");
        EXPECT_TRUE(shown->isVisible()) << "still open after Help";
        click(shown, "ButtonCancel");
    });
    // exec runs the modal loop, and the driver clicks Help and then Cancel inside it.
    result = dialog.exec();
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(result, QDialog::Rejected);
    // The opener records each URL it is asked to open, and Help must ask exactly once.
    const QList<QUrl> opened = opener.urls();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), "/help/brezolen.html");
    EXPECT_EQ(opened[0].fragment(), "1007");
}

// Every page in every language, the plug-ins and league comparison pages
// included, shows its texts whole.
TEST_F(PageTree, NoTextIsCutOnAnyPage) {
    for (const char* language : {"brezolen.dll", "brezolfr.dll", "brezolde.dll", "brezolesp.dll",
                                 "BrezolPort.dll", "brezolgr.dll", "brezolgren.dll"}) {
        langMgr_.LoadLanguageLibrary(language);
        // The list and the plug-in folder make both optional pages appear in every language.
        const QString list =
            noPlugins_.write("leagues.ini", "[Leagues]\nCountry1=France\nLeague1=Ligue 1\n");
        const auto dialog = Dialog(list, testsupport::programDir());
        dialog->show();
        for (QTreeWidgetItemIterator it(control<QTreeWidget>(*dialog, "TreeViewPage")); *it; ++it) {
            // Every node is selected in turn, parents included, and each shows a page whose texts
            // are then checked.
            control<QTreeWidget>(*dialog, "TreeViewPage")->setCurrentItem(*it);
            const QStringList clipped = testsupport::ClippedTexts(*dialog);
            EXPECT_TRUE(clipped.isEmpty()) << language << " " << (*it)->text(0).toStdString()
                                           << ": " << clipped.join("; ").toStdString();
        }
        dialog->hide();
    }
}

} // namespace
