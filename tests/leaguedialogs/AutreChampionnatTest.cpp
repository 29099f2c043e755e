/*
 * Checks the other-league dialog built over a catalogue of six entries. The fixture writes one
 * flag icon and a country list into a temporary folder, points the settings at them, fills and
 * translates the catalogue, and makes entry 2 current. Each test builds a dialog with PrepareTree
 * from a first index. Outline then turns the tree into indented text, so a whole tree can be
 * compared as one string. The tests cover which seasons, countries and leagues appear, the
 * pictures and language texts, how OK follows the selected node, and how OK, Cancel and closing
 * change or keep the current entry.
 */
#include "windows/leaguedialogs/AutreChampionnat.h"

#include "binding/GestLeague.h"
#include "binding/Resource.h"
#include "CommandsFixture.h"
#include "IconFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

namespace {

// One catalogue entry; a season whose first and last years are equal is listed under a single
// year, as 2006 shows in the first test.
struct League {
    std::uint16_t firstYear, lastYear;
    const char* country;
    const char* league; // Windows-1252
};

// Catalogue order: newest season first, then country and league.
const League leagues[] = {
    {2004, 2005, "France", "Ligue 2"}, {2003, 2004, "France", "Ligue 1"},
    {2005, 2006, "Espagne", "Liga"},   {2004, 2005, "Allemagne", "Bundesliga"},
    {2004, 2005, "France", "Ligue 1"}, {2006, 2006, "Norv\xe8ge", "Eliteserien"},
};

class OtherLeague : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the code fr gets an icon file, so France shows a flag while Espagne, mapped to xx,
        // shows none.
        ASSERT_TRUE(leaguedialogstest::writeIcon(flags_.path(), "fr", Qt::blue));
        environment_.settings->SetFileName(
            7, flags_.write("country.xml", "<countries><country name=\"France\" code=\"fr\"/>"
                                           "<country name=\"Espagne\" code=\"xx\"/></countries>"));
        environment_.settings->SetFolder(19, flags_.path());
        // The entries go in out of order; the indices the tests expect number them newest season
        // first, then by country and league, not by their place in this array.
        for (const League& l : leagues)
            catalogue_.AddCatalogueEntry(l.firstYear, l.lastYear, QString::fromLatin1(l.country),
                                         l.league, false, "", "", "", "");
        catalogue_.TranslateCatalogue();
        // The tests on Cancel and closing check that this entry stays current.
        catalogue_.SetCurrentIndex(2);
    }
    // Builds the dialog over the shared catalogue and fills its tree from the given 1-based first
    // index; a null resource gives the same tree without pictures.
    std::unique_ptr<TAutreChampionnat> Dialog(int first, const CResource* resource) {
        auto dialog = std::make_unique<TAutreChampionnat>(
            nullptr, *environment_.language, catalogue_, *environment_.settings, resource);
        dialog->PrepareTree(first);
        return dialog;
    }
    static QTreeWidget* Tree(const QDialog& dialog) {
        return dialog.findChild<QTreeWidget*>("TntTreeViewLeagues");
    }
    static QPushButton* Button(const QDialog& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(name);
    }
    // One line per node, indented by level: its text, "[flag]" for a country
    // with an icon, "#n" for a league's catalogue index.
    static std::string Outline(QTreeWidget* tree) {
        QString lines;
        // The iterator walks depth first, parents before children, so the lines come out in the
        // order the tree shows them.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QTreeWidgetItem* node = *it;
            int level = 0;
            // The depth is counted by walking up the parents: 0 for a season, 1 for a country, 2
            // for a league.
            for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
                ++level;
            QString line = QString(level * 2, ' ') + node->text(0);
            if (level == 1 && !node->icon(0).isNull())
                line += " [flag]";
            if (level == 2)
                line += " #" + node->data(0, Qt::UserRole).toString();
            lines += line + '\n';
        }
        return lines.toStdString();
    }

    // Declared before catalogue_, whose initialiser reads its settings; members are built in
    // declaration order, so moving this field below catalogue_ would hand it settings not yet
    // built.
    commandstest::ProgramEnvironment environment_;
    testsupport::TempFolder flags_;
    TGestLeague catalogue_{*environment_.settings, nullptr};
    const CResource resource_;
};

TEST_F(OtherLeague, ListsSeasonsCountriesAndLeaguesFromTheFirstIndex) {
    const auto all = Dialog(1, &resource_);
    EXPECT_EQ(Outline(Tree(*all)), "2006\n"
                                   "  Norv\u00e8ge\n"
                                   "    Eliteserien #1\n"
                                   "2005/2006\n"
                                   "  Espagne\n" // its icon file is missing
                                   "    Liga #2\n"
                                   "2004/2005\n"
                                   "  Allemagne\n"
                                   "    Bundesliga #3\n"
                                   "  France [flag]\n"
                                   "    Ligue 1 #4\n"
                                   "    Ligue 2 #5\n"
                                   "2003/2004\n"
                                   "  France [flag]\n"
                                   "    Ligue 1 #6\n");

    // From index 5 only Ligue 2 of 2004/2005 and Ligue 1 of 2003/2004 remain, each still under its
    // season and country.
    const auto fromFifth = Dialog(5, &resource_);
    EXPECT_EQ(Outline(Tree(*fromFifth)), "2004/2005\n"
                                         "  France [flag]\n"
                                         "    Ligue 2 #5\n"
                                         "2003/2004\n"
                                         "  France [flag]\n"
                                         "    Ligue 1 #6\n");

    // Seven is one past the six entries and 254 lies far beyond them; both leave an empty tree and
    // OK disabled.
    for (const int first : {7, 254}) {
        const auto none = Dialog(first, &resource_);
        EXPECT_EQ(Tree(*none)->topLevelItemCount(), 0);
        EXPECT_FALSE(Button(*none, "ButtonOK")->isEnabled());
    }
}

TEST_F(OtherLeague, ShowsTheTreePicturesAndTheTextsOfTheLanguage) {
    const auto dialog = Dialog(1, &resource_);
    EXPECT_EQ(dialog->windowTitle(), "Other league");
    EXPECT_EQ(Button(*dialog, "ButtonOK")->text(), "&OK");
    EXPECT_EQ(Button(*dialog, "ButtonCancel")->text(), "&Cancel");
    // The dialog is centred on the available area of the primary screen.
    EXPECT_EQ(dialog->geometry().center(),
              QGuiApplication::primaryScreen()->availableGeometry().center());

    const QTreeWidgetItem* season = Tree(*dialog)->topLevelItem(0);
    const QTreeWidgetItem* league = season->child(0)->child(0);
    const QImage seasonPicture = season->icon(0).pixmap(16, 16).toImage();
    const QImage leaguePicture = league->icon(0).pixmap(16, 16).toImage();
    ASSERT_FALSE(seasonPicture.isNull());
    ASSERT_FALSE(leaguePicture.isNull());
    // Seasons and leagues take different pictures from the resource.
    EXPECT_NE(seasonPicture, leaguePicture);
    // The strip's background colour is transparent.
    EXPECT_EQ(seasonPicture.pixelColor(0, 0).alpha(), 0);

    // Without the resource library the tree is the same, without pictures.
    const auto bare = Dialog(1, nullptr);
    EXPECT_EQ(Outline(Tree(*bare)), Outline(Tree(*dialog)));
    EXPECT_TRUE(Tree(*bare)->topLevelItem(0)->icon(0).isNull());
}

TEST_F(OtherLeague, OkIsEnabledOnALeagueAndMakesItTheCurrentEntry) {
    const auto dialog = Dialog(1, &resource_);
    QTreeWidget* tree = Tree(*dialog);
    QPushButton* ok = Button(*dialog, "ButtonOK");
    // Top-level item 2 is 2004/2005, its child 1 is France and that node's child 1 is Ligue 2,
    // catalogue index 5.
    QTreeWidgetItem* season = tree->topLevelItem(2);
    QTreeWidgetItem* france = season->child(1);
    QTreeWidgetItem* ligue2 = france->child(1);
    const struct {
        QTreeWidgetItem* node;
        bool enabled;
    } steps[] = {{season, false}, {ligue2, true}, {france, false}, {ligue2, true}};
    for (const auto& step : steps) {
        tree->setCurrentItem(step.node);
        EXPECT_EQ(ok->isEnabled(), step.enabled) << step.node->text(0).toStdString();
    }

    // The click is queued before exec so that it runs inside the dialog's own event loop; exec
    // returns 1 for OK, and the chosen league's index 5 becomes current.
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(dialog->exec(), 1);
    EXPECT_EQ(catalogue_.GetCurrentIndex(), 5);
}

TEST_F(OtherLeague, CancelAndClosingLeaveTheCurrentEntry) {
    for (const bool button : {true, false}) {
        const auto dialog = Dialog(1, &resource_);
        Tree(*dialog)->setCurrentItem(Tree(*dialog)->topLevelItem(2)->child(1)->child(1));
        // Both Cancel and closing the window end exec with 2 and leave entry 2 from SetUp current,
        // although Ligue 2 was selected.
        QTimer::singleShot(0, dialog.get(), [&dialog, button] {
            if (button)
                Button(*dialog, "ButtonCancel")->click();
            else
                dialog->close();
        });
        EXPECT_EQ(dialog->exec(), 2);
        EXPECT_EQ(catalogue_.GetCurrentIndex(), 2);
    }
}

} // namespace
