#include "FormDriving.h"
#include "ModalDriver.h"
#include "WebHostFixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>
#include <QTreeWidget>
#include <zip.h>

namespace {

class ManageWizardTest : public WebHostTest {
protected:
    static QPushButton* button(QWidget* form, const char* name) {
        return form->findChild<QPushButton*>(name);
    }
    static QString label(QWidget* form, const char* name) {
        return form->findChild<QLabel*>(name)->text();
    }
    static void next(QWidget* form) { click(form, "ButtonNext"); }
    // Checks every league of the tree through its season nodes.
    static void checkAll(QWidget* form, const char* treeName) {
        auto* tree = form->findChild<QTreeWidget*>(treeName);
        ASSERT_TRUE(tree->isVisible());
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            clickCheck(tree, tree->topLevelItem(i));
    }
    static int leagueNodes(QWidget* form, const char* treeName) {
        int count = 0;
        for (QTreeWidgetItemIterator it(form->findChild<QTreeWidget*>(treeName)); *it; ++it)
            count += (*it)->parent() && (*it)->parent()->parent();
        return count;
    }
    static QStringList zipEntries(const QString& path) {
        QStringList names;
        int error = 0;
        zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        if (!zip)
            return names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
            names << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
        zip_discard(zip);
        names.sort();
        return names;
    }
};

TEST_F(ManageWizardTest, SelectLeaguesOpensOnTheWebAndDownloadsTheCheckedLeagues) {
    platform::IniFile(settingsFile()).writeInteger(updateSection, "Frequency", 4);
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    follow({{2005, 2006, "France", "One", "Ana"},
            {2005, 2006, "France", "Two", "Ana"},
            {2005, 2006, "France", "Three", "Ana"},
            {2005, 2006, "Italia", "Serie A", "Ana"}});
    serveList({
        weblist::leagueLine({"2005", "2006", "France", "Three", "20051002000000", "Ana", "l3"}),
        weblist::leagueLine({"2005", "2006", "France", "Two", "20051002000000", "Ana", "l2"}),
        weblist::leagueLine({"2005", "2006", "France", "One", "20051002000000", "Ana", "l1"}),
        weblist::leagueLine(
            {"2005", "2006", "Italia", "Serie A", "20051001100000", "Ana", "ita1_2005"}),
    });
    serveLeague("l1", "l1.chp", "one");
    serveLeague("l2", "other.chp", "refused"); // not the league asked for
    serveLeague("l3", "l3.chp", "three");
    FormDriver driver;
    driver
        .at(3,
            [](QWidget* form) {
                EXPECT_FALSE(button(form, "ButtonPrevious")->isEnabled());
                EXPECT_TRUE(button(form, "ButtonNext")->isEnabled());
                EXPECT_FALSE(form->findChild<QListWidget*>("ListBoxLogWEB")->isVisible());
                // "User ask": the followed leagues new here arrive checked, the
                // present one does not.
                auto* tree = form->findChild<QTreeWidget*>("TreeViewInternet");
                QTreeWidgetItem* season = tree->topLevelItem(0);
                EXPECT_EQ(season->child(0)->checkState(0), Qt::Checked);   // France
                EXPECT_EQ(season->child(1)->checkState(0), Qt::Unchecked); // Italia
                next(form);
            })
        .at(12, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelPageInternetDownload"),
                      "2 leagues have been successfully downloaded.");
            // The downloads' progress is over: the buttons are back, the bar gone.
            QCoreApplication::processEvents();
            EXPECT_TRUE(button(form, "ButtonTerminate")->isVisible());
            EXPECT_FALSE(form->findChild<QProgressBar*>()->isVisible());
            EXPECT_TRUE(button(form, "ButtonTerminate")->isEnabled());
            EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
            click(form, "ButtonTerminate");
        });
    data.detect();
    EXPECT_EQ(host.answer("SelectLeagues"), 1);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(dataFiles(), (QStringList{"ita1_2005.chp", "l1.chp", "l3.chp"}));
    for (const QByteArray& request : leagueRequests())
        EXPECT_FALSE(request.contains("subscribe")) << request.toStdString();
}

// Cancel in the web library's download window stops the whole run of
// downloads, and the wizard still ends with its buttons.
TEST_F(ManageWizardTest, CancellingOneDownloadStopsTheOthers) {
    platform::IniFile(settingsFile()).writeInteger(updateSection, "Frequency", 4);
    platform::IniFile(settingsFile()).writeString("WEB", "StalledTimeout", "600");
    follow({{2005, 2006, "France", "One", "Ana"}, {2005, 2006, "France", "Two", "Ana"}});
    serveList({
        weblist::leagueLine({"2005", "2006", "France", "Two", "20051002000000", "Ana", "l2"}),
        weblist::leagueLine({"2005", "2006", "France", "One", "20051002000000", "Ana", "l1"}),
    });
    testsupport::TestHttpServer::Route never;
    never.behaviour = testsupport::TestHttpServer::Behaviour::NeverAnswer;
    server.setRoute("/download/league.php?idname=l1", never);
    server.setRoute("/download/league.php?idname=l2", never);
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&cancel, this] {
        if (leagueRequests().isEmpty())
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* button = window->findChild<QPushButton*>("ButtonCancel");
                button && window->isVisible() && !window->property("step").isValid()) {
                cancel.stop();
                button->click();
            }
    });
    FormDriver driver;
    driver
        .at(3,
            [&cancel](QWidget* form) {
                cancel.start(100);
                next(form);
            })
        .at(12, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelPageInternetDownload"), "No league downloaded.");
            QCoreApplication::processEvents();
            EXPECT_TRUE(button(form, "ButtonTerminate")->isVisible());
            click(form, "ButtonTerminate");
        });
    data.detect();
    EXPECT_EQ(host.answer("SelectLeagues"), 0); // nothing changed
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(leagueRequests().size(), 1);
    EXPECT_EQ(dataFiles(), QStringList());
}

TEST_F(ManageWizardTest, TheLogOfTheListDownloadStaysUnderTheTree) {
    platform::IniFile stored(settingsFile());
    stored.writeInteger("ManageLeagues", "LogLevel", 5);
    stored.writeInteger("ManageLeagues", "LogView", 1);
    serveList(
        {weblist::leagueLine({"2005", "2006", "France", "One", "20051002000000", "Ana", "l1"})});
    FormDriver driver;
    driver.at(3, [](QWidget* form) {
        auto* log = form->findChild<QListWidget*>("ListBoxLogWEB");
        EXPECT_TRUE(log->isVisible());
        EXPECT_TRUE(form->findChild<QTreeWidget*>("TreeViewInternet")->isVisible());
        ASSERT_GT(log->count(), 0);
        // Newest first; detail lines (level 8) are left out by the mask 5.
        EXPECT_TRUE(log->item(0)->text().endsWith(" - Decompressing zip file completed"))
            << log->item(0)->text().toStdString();
        for (int i = 0; i < log->count(); ++i)
            EXPECT_FALSE(log->item(i)->text().contains("Request:"));
        closeDialog(form, false);
    });
    data.detect();
    EXPECT_EQ(host.answer("SelectLeagues"), 0);
    EXPECT_TRUE(driver.done());
}

TEST_F(ManageWizardTest, WithoutConnectionTheWebChoiceFallsBack) {
    web.function<void (*)()>("Stop")();
    FormDriver driver;
    driver.at(1, [](QWidget* form) {
        auto* internet = form->findChild<QRadioButton*>("RadioButtonManageAddInternet");
        EXPECT_FALSE(internet->isEnabled());
        internet->setChecked(true);
        QElapsedTimer waited;
        waited.start();
        auto* disk = form->findChild<QRadioButton*>("RadioButtonManageAddDisk");
        while (!disk->isChecked() && waited.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(disk->isChecked());
        // No league file: neither delete nor archive.
        EXPECT_FALSE(form->findChild<QRadioButton*>("RadioButtonManageDelete")->isEnabled());
        closeDialog(form, false);
    });
    EXPECT_EQ(host.answer("DlgWizardManage"), 0);
    EXPECT_TRUE(driver.done());
}

TEST_F(ManageWizardTest, InstallsFromAFolderAndItsArchives) {
    const testsupport::TempFolder install, tmp;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    keep({"fra1_2004", 2004, "France", "Ligue 1", "Ana"});
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    const QByteArray france = testsupport::readFile(data.leaguePath("fra1_2004"));
    const QByteArray italy = testsupport::readFile(data.leaguePath("ita1_2005"));
    QFile::copy(data.leaguePath("ita1_2005"), install.filePath("ita1_2005.chp"));
    {
        QFile old(install.filePath("ita1_2005.chp"));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        old.setFileTime(localDate.addDays(-30), QFileDevice::FileModificationTime);
    }
    QFile::rename(data.leaguePath("fra1_2004"), install.filePath("fra1_2004.chp"));
    {
        QFile old(install.filePath("fra1_2004.chp"));
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        old.setFileTime(localDate.addDays(-30), QFileDevice::FileModificationTime);
    }
    install.write("leagues.zip", zipOf({{"fra1_2004.chp", france},
                                        {"readme.txt", "text"},
                                        {"UPPER.CHP", france},
                                        {"../evil.chp", france}}));
    const auto evilFiles = [&tmp] {
        QStringList found;
        for (QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            if (QFileInfo(it.next()).fileName() != "fra1_2004.chp")
                found << it.filePath();
        return found;
    };
    FormDriver driver;
    driver.at(1, [](QWidget* form) { next(form); })
        .at(2,
            [&](QWidget* form) {
                auto* folder = form->findChild<QLineEdit*>("EditAddDiskFolderName");
                folder->setText(data.folder().toUpper());
                folder->setText(data.folder());
                EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
                folder->setText(install.path());
                EXPECT_TRUE(button(form, "ButtonNext")->isEnabled());
                next(form);
            })
        .at(8,
            [&](QWidget* form) {
                // fra1 from the folder and from the archive; nothing else extracted.
                EXPECT_EQ(leagueNodes(form, "TreeViewAdd"), 3);
                // The dots of the search row are gone once it is done.
                EXPECT_EQ(label(form, "LabelPageAddStep2"), "Searching leagues");
                EXPECT_EQ(evilFiles(), QStringList());
                checkAll(form, "TreeViewAdd");
                next(form);
            })
        // The tree lists ita1, then fra1 from the archive, then the older fra1
        // of the folder: each replacing a newer league asks first.
        .at(-1, [](QWidget* box) { click(box, "Button2"); }) // keep the newer ita1 here
        .at(-1, [](QWidget* box) { click(box, "Button1"); }) // the older fra1 all the same
        .at(9, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelAddDiskSuccess"),
                      "2 leagues have been successfully installed.");
            click(form, "ButtonTerminate");
        });
    data.detect();
    EXPECT_EQ(host.answer("DlgWizardManage"), 1);
    EXPECT_TRUE(driver.done());
    qunsetenv("TMPDIR");
    EXPECT_EQ(dataFiles(), (QStringList{"fra1_2004.chp", "ita1_2005.chp"}));
    EXPECT_EQ(testsupport::readFile(data.leaguePath("fra1_2004")), france);
    EXPECT_EQ(testsupport::readFile(data.leaguePath("ita1_2005")), italy);
    EXPECT_EQ(QDir(data.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"data"});
}

TEST_F(ManageWizardTest, ArchivesAndDeletesCheckedLeagues) {
    const testsupport::TempFolder archive;
    keep({"fra1_2004", 2004, "France", "Ligue 1", "Ana"});
    keep({"fra2_2004", 2004, "France", "Ligue 2", "Ana"});
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    data.detect();
    for (const char* outcome :
         {"Archive file successfully created", "Archive file successfully updated"}) {
        SCOPED_TRACE(outcome);
        FormDriver driver;
        driver
            .at(1,
                [](QWidget* form) {
                    form->findChild<QRadioButton*>("RadioButtonManageArchive")->click();
                    next(form);
                })
            .at(5,
                [&](QWidget* form) {
                    auto* folder = form->findChild<QLineEdit*>("EditArchiveFolderName");
                    folder->setText(data.folder());
                    EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
                    folder->setText(archive.path()); // without a trailing "/"
                    form->findChild<QLineEdit*>("EditArchiveFileName")->setText("leagues.zip");
                    EXPECT_TRUE(button(form, "ButtonNext")->isEnabled());
                    next(form);
                })
            .at(10,
                [](QWidget* form) {
                    auto* tree = form->findChild<QTreeWidget*>("TreeViewArchive");
                    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
                    EXPECT_EQ(tree->toolTip(), "2005/2006 - Italia - Serie A (Ana) - 1st");
                    tree->setCurrentItem(tree->topLevelItem(0));
                    EXPECT_EQ(tree->toolTip(), "");
                    checkAll(form, "TreeViewArchive");
                    next(form);
                })
            .at(11, [outcome](QWidget* form) {
                EXPECT_EQ(label(form, "LabelArchiveSuccess"), outcome);
                click(form, "ButtonTerminate");
            });
        EXPECT_EQ(host.answer("DlgWizardManage"), 0);
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(zipEntries(archive.filePath("leagues.zip")),
              (QStringList{"fra1_2004.chp", "fra2_2004.chp", "ita1_2005.chp"}));

    FormDriver driver;
    driver
        .at(1,
            [](QWidget* form) {
                form->findChild<QRadioButton*>("RadioButtonManageDelete")->click();
                next(form);
            })
        .at(4,
            [&](QWidget* form) {
                checkAll(form, "TreeViewDelete");
                QFile::remove(data.leaguePath("fra2_2004")); // gone meanwhile
                next(form);
            })
        .at(6,
            [](QWidget* form) {
                EXPECT_EQ(label(form, "LabelDeleteConfirmation"),
                          "Do you really want to remove 3 leagues?");
                EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
                form->findChild<QRadioButton*>("RadioButtonDeleteConfirmationYes")->click();
                next(form);
            })
        .at(7, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelDeleteResultSuccess"),
                      "2 leagues have been successfully removed.");
            EXPECT_EQ(label(form, "LabelDeleteResultError"),
                      "An error occured while removing a league. The league is not deleted.");
            click(form, "ButtonTerminate");
        });
    EXPECT_EQ(host.answer("DlgWizardManage"), 1);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(dataFiles().isEmpty());
    const platform::IniFile stored(settingsFile());
    EXPECT_EQ(stored.readString("ManageLeagues", "FileArchive"), "leagues.zip");
}

} // namespace
