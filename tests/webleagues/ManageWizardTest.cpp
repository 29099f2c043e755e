#include "AnswerByEnter.h"
#include "FileName.h"
#include "FolderContents.h"
#include "FormDriving.h"
#include "ModalDriver.h"
#include "NonRegularFiles.h"
#include "WatchedFifo.h"
#include "WebHostFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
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
    // Checks every league of the step's tree and goes on.
    static FormDriver::Action checkAllThenNext(const char* treeName) {
        return [treeName](QWidget* form) {
            checkAll(form, treeName);
            next(form);
        };
    }
    QString replacedFolder() const { return QDir(data.folder()).filePath("Replaced leagues"); }
    // The line an outcome ends with once league files were replaced.
    QString keptNote() const {
        return "\nThe replaced league files are kept in the folder " + replacedFolder() + ".";
    }
    // A message box's action: its text kept in `message`, then the button clicked.
    // Answers the box with the named button, or by Enter where none is named.
    static FormDriver::Action answer(QString& message, const char* button) {
        return [&message, button](QWidget* box) {
            message = box->findChild<QLabel*>("Message")->text();
            if (button)
                click(box, button);
            else
                testsupport::AnswerByEnter(*qobject_cast<QDialog*>(box));
        };
    }
    // The wizard's first steps to the leagues of the folder.
    static FormDriver& installFrom(FormDriver& driver, const QString& folder) {
        return driver.at(1, [](QWidget* form) { next(form); }).at(2, [folder](QWidget* form) {
            form->findChild<QLineEdit*>("EditAddDiskFolderName")->setText(folder);
            next(form);
        });
    }
    static int leagueNodes(QWidget* form, const char* treeName) {
        int count = 0;
        for (QTreeWidgetItemIterator it(form->findChild<QTreeWidget*>(treeName)); *it; ++it)
            count += (*it)->parent() && (*it)->parent()->parent();
        return count;
    }
    // The text of the one box the scan of the folder shows, its OK clicked;
    // the tree then lists `leagues` leagues, and the wizard is closed.
    QString scanBox(const QString& folder, int leagues) {
        QString message;
        FormDriver driver;
        installFrom(driver, folder)
            .at(-1, answer(message, "Button3")) // OK
            .at(8, [leagues](QWidget* form) {
                EXPECT_EQ(leagueNodes(form, "TreeViewAdd"), leagues);
                closeDialog(form, false);
            });
        data.detect();
        EXPECT_EQ(host.answer("DlgWizardManage"), 0);
        EXPECT_TRUE(driver.done());
        return message;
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
    serveLeague("l1", "l1.chp", leagueFile({"l1", 2005, "France", "One", "Ana"}));
    serveLeague("l2", "other.chp", "refused"); // not the league asked for
    serveLeague("l3", "l3.chp", leagueFile({"l3", 2005, "France", "Three", "Ana"}));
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

// A league list that could not be downloaded leaves its rows failed, and
// the cause under them, naming the server.
TEST_F(ManageWizardTest, AFailedListDownloadSaysWhy) {
    using Behaviour = testsupport::TestHttpServer::Behaviour;
    const QString gone = [] {
        const testsupport::TestHttpServer closed;
        return closed.baseUrl();
    }();
    const QString here = server.baseUrl();
    const auto answering = [](int status, Behaviour behaviour) {
        testsupport::TestHttpServer::Route route;
        route.status = status;
        route.behaviour = behaviour;
        route.body = QByteArray(64 * 1024, 'x');
        return route;
    };
    const struct {
        const char* name;
        QString server;
        testsupport::TestHttpServer::Route route;
        QString cause;
    } cases[] = {
        {"closed port", gone, answering(200, Behaviour::Normal),
         "The server " + gone + " cannot be reached."},
        {"missing", here, answering(404, Behaviour::Normal),
         "The server " + here + " answered with the HTTP error 404."},
        {"server error", here, answering(500, Behaviour::Normal),
         "The server " + here + " answered with the HTTP error 500."},
        {"too large", here, answering(200, Behaviour::Endless),
         "The server " + here + " sent more than this download may hold."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The web library reads its server at its start.
        web.function<void (*)()>("Stop")();
        platform::IniFile(settingsFile()).writeString("WEB", "URL", c.server);
        web.function<void (*)(const char*, const char*, const char*, const char*)>("Start")(
            settingsKey, "Brezolant", "user", "Brezolant 1.0");
        web.function<void (*)(const char*)>("SetLanguage")("brezolen.dll");
        server.setRoute("/download/leaguelist.php", c.route);
        FormDriver driver;
        driver.at(3, [&c](QWidget* form) {
            auto* failure = form->findChild<QLabel*>("LabelPageInternetFailure");
            EXPECT_TRUE(failure->isVisible());
            EXPECT_EQ(failure->text(), c.cause);
            EXPECT_TRUE(form->findChild<QLabel*>("ImagePageInternetStep2")->isVisible());
            EXPECT_FALSE(form->findChild<QTreeWidget*>("TreeViewInternet")->isVisible());
            EXPECT_FALSE(button(form, "ButtonNext")->isEnabled());
            closeDialog(form, false);
        });
        data.detect();
        EXPECT_EQ(host.answer("SelectLeagues"), 0);
        EXPECT_TRUE(driver.done());
    }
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
    // The files of the private temporary folders, the wizard's work folder
    // among them, but for the marks of the folders themselves.
    const auto temporaryFiles = [&tmp] {
        QStringList found;
        for (QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            if (const QString file = it.next(); it.fileName() != QStringLiteral(".owner"))
                found << file;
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
        .at(-1, [](QWidget* box) { click(box, "Button3"); }) // OK: "../evil.chp" left out
        .at(8,
            [&](QWidget* form) {
                // fra1 from the folder and from the archive; nothing else extracted.
                EXPECT_EQ(leagueNodes(form, "TreeViewAdd"), 3);
                // The dots of the search row are gone once it is done.
                EXPECT_EQ(label(form, "LabelPageAddStep2"), "Searching leagues");
                // The archive's league files were read one at a time, and none
                // is kept before it is installed.
                EXPECT_EQ(temporaryFiles(), QStringList());
                checkAll(form, "TreeViewAdd");
                next(form);
            })
        // The tree lists ita1, then fra1 from the archive, then the older fra1
        // of the folder: each replacing a newer league asks first.
        .at(-1, [](QWidget* box) { click(box, "Button2"); }) // keep the newer ita1 here
        .at(-1, [](QWidget* box) { click(box, "Button1"); }) // the older fra1 all the same
        .at(9, [this](QWidget* form) {
            // The archive's fra1 was replaced by the folder's, and kept.
            EXPECT_EQ(label(form, "LabelAddDiskSuccess"),
                      "2 leagues have been successfully installed." + keptNote());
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
    EXPECT_EQ(QDir(replacedFolder()).entryList(QDir::Files), QStringList{"fra1_2004.chp"});
}

// A hidden league file or archive (a leading dot) is a league file or an
// archive, as the data folder's scan lists league files: shown and installed
// under its own name.
TEST_F(ManageWizardTest, InstallsTheHiddenLeagueFilesAndArchivesOfAFolder) {
    const testsupport::TempFolder install;
    keep({"fra1_2004", 2004, "France", "Ligue 1", "Ana"});
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    install.write(
        ".leagues.zip",
        zipOf({{"esp1_2006.chp", leagueFile({"esp1_2006", 2006, "Espana", "Liga", "Ana"})}}));
    ASSERT_TRUE(QFile::rename(data.leaguePath("fra1_2004"), install.filePath(".fra1_2004.chp")));
    ASSERT_TRUE(QFile::rename(data.leaguePath("ita1_2005"), install.filePath("ita1_2005.chp")));
    data.detect();
    FormDriver driver;
    installFrom(driver, install.path())
        .at(8,
            [](QWidget* form) {
                EXPECT_EQ(leagueNodes(form, "TreeViewAdd"), 3);
                checkAll(form, "TreeViewAdd");
                next(form);
            })
        .at(9, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelAddDiskSuccess"),
                      "3 leagues have been successfully installed.");
            click(form, "ButtonTerminate");
        });
    host.answer("DlgWizardManage");
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(dataFiles(), (QStringList{".fra1_2004.chp", "esp1_2006.chp", "ita1_2005.chp"}));
}

// The files of the folder the wizard cannot take are named before the tree
// shows, never left out in silence: those whose names are no UTF-8 (league
// files and archives alike, as the disk holds them), then the league files
// under a name the data folder may not take. The tree and the count of the
// leagues installed hold the others only.
TEST_F(ManageWizardTest, NamesTheFilesOfAFolderItLeavesOut) {
    const testsupport::TempFolder install;
    install.write("ita1_2005.chp", leagueFile({"ita1_2005", 2005, "Italia", "Serie A", "Ana"}));
    // Each a league of its own, under a name that is refused.
    const struct {
        std::string name;
        DataFolderFixture::League league;
    } files[] = {
        {"\xE9t\xE9.chp", {"l1", 2001, "France", "One", "Ana"}},
        {"tab\tname.chp", {"l2", 2002, "France", "Two", "Ana"}},
        {":colon.chp", {"l3", 2003, "France", "Three", "Ana"}},
        {"..twodots.chp", {"l4", 2004, "France", "Four", "Ana"}},
        {".:colon.chp", {"l5", 2005, "France", "Five", "Ana"}},
        {"back\\slash.chp", {"l6", 2006, "France", "Six", "Ana"}},
        {"\xE9.zip", {"l7", 2007, "France", "Seven", "Ana"}},
    };
    for (const auto& file : files) {
        const QByteArray bytes = file.name.ends_with(".zip")
                                     ? zipOf({{"l7.chp", leagueFile(file.league)}})
                                     : leagueFile(file.league);
        std::ofstream(platform::toFileName(install.path()) + '/' + file.name, std::ios::binary)
            .write(bytes.constData(), bytes.size());
    }
    data.detect();
    const QString folder = install.path() + '/';
    QString notUtf8, refused;
    FormDriver driver;
    installFrom(driver, install.path())
        .at(-1, answer(notUtf8, "Button3")) // OK
        .at(-1, answer(refused, "Button3"))
        .at(8,
            [](QWidget* form) {
                EXPECT_EQ(leagueNodes(form, "TreeViewAdd"), 1);
                checkAll(form, "TreeViewAdd");
                next(form);
            })
        .at(9, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelAddDiskSuccess"),
                      "One league has been successfully installed.");
            click(form, "ButtonTerminate");
        });
    EXPECT_EQ(host.answer("DlgWizardManage"), 1);
    EXPECT_TRUE(driver.done());
    // What the box means first, then the folder once and one name a line.
    EXPECT_EQ(notUtf8.toStdString(),
              "These league files and archives cannot be opened, their names not being in "
              "UTF-8, and are left out of the list:\n" +
                  (folder + "\n    \\xE9.zip\n    \\xE9t\\xE9.chp").toStdString());
    EXPECT_EQ(refused.toStdString(),
              "These league files cannot be installed under their names, which hold a "
              "control character or a backslash, or start with a colon or with a dot "
              "followed by a dot or a colon, and are left out of the list:\n" +
                  (folder + "\n    ..twodots.chp\n    .:colon.chp\n    :colon.chp"
                            "\n    back\\slash.chp\n    tab\\x09name.chp")
                      .toStdString());
    EXPECT_EQ(dataFiles(), QStringList{"ita1_2005.chp"});
}

// The league files of an archive under names the data folder may not take
// are named, the archive first, never left out in silence; a hidden league
// file of an archive is taken under its own name, as a hidden one of the
// folder is.
TEST_F(ManageWizardTest, NamesTheLeagueFilesOfAnArchiveItLeavesOut) {
    const testsupport::TempFolder install;
    install.write("leagues.zip",
                  zipOf({{"../evil.chp", leagueFile({"l1", 2001, "France", "One", "Ana"})},
                         {".hidden.chp", leagueFile({"l2", 2002, "France", "Two", "Ana"})},
                         {"tab\tname.chp", leagueFile({"l3", 2003, "France", "Three", "Ana"})},
                         {"sub/l4.chp", leagueFile({"l4", 2004, "France", "Four", "Ana"})},
                         {"l5.chp", leagueFile({"l5", 2005, "France", "Five", "Ana"})}}));
    data.detect();
    QString refused;
    FormDriver driver;
    installFrom(driver, install.path())
        .at(-1, answer(refused, "Button3")) // OK
        .at(8,
            [](QWidget* form) {
                EXPECT_EQ(leagueNodes(form, "TreeViewAdd"), 2);
                checkAll(form, "TreeViewAdd");
                next(form);
            })
        .at(9, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelAddDiskSuccess"),
                      "2 leagues have been successfully installed.");
            click(form, "ButtonTerminate");
        });
    EXPECT_EQ(host.answer("DlgWizardManage"), 1);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(refused.toStdString(),
              ("The archive " + install.filePath("leagues.zip") +
               " holds league files under names that cannot be installed here, which hold a "
               "folder part, a control character or a backslash, or start with a colon or with "
               "a dot followed by a dot or a colon, and were left out:\n../evil.chp\n"
               "tab\\x09name.chp\nsub/l4.chp")
                  .toStdString());
    EXPECT_EQ(dataFiles(), (QStringList{".hidden.chp", "l5.chp"}));
}

// A league of an archive that cannot be inflated again at install, its
// archive gone, holding another file under its name or damaged since the
// listing, is named in the outcome with why, and not counted; the others are
// installed.
TEST_F(ManageWizardTest, AnArchivedLeagueThatCannotBeUnpackedAgainIsNamed) {
    const QByteArray one = leagueFile({"l1", 2001, "France", "One", "Ana"});
    const QByteArray two = leagueFile({"l2", 2002, "France", "Two", "Ana"});
    const struct {
        const char* name;
        std::optional<QByteArray> later; // b.zip once the tree shows; none: removed
        QString why;
    } cases[] = {
        {"archive gone", std::nullopt,
         "Not installed: the archive %1, which holds the league "
         "file l2.chp, can no longer be read."},
        {"archive replaced", zipOf({{"l2.chp", leagueFile({"l2", 2003, "France", "Two", "Ana"})}}),
         "Not installed: the league file l2.chp of the archive %1 is no longer the one listed: "
         "the archive has changed since it was read."},
        {"archive damaged", withDamagedFirstEntry(zipOf({{"l2.chp", two}})),
         "Not installed: the league file l2.chp of the archive %1 is damaged: it does not unpack "
         "to what the archive's directory declares."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& file : dataFiles())
            QFile::remove(QDir(data.folder()).filePath(file));
        const testsupport::TempFolder install;
        install.write("a.zip", zipOf({{"l1.chp", one}}));
        const QString archive = install.write("b.zip", zipOf({{"l2.chp", two}}));
        data.detect();
        FormDriver driver;
        installFrom(driver, install.path())
            .at(8,
                [&](QWidget* form) {
                    checkAll(form, "TreeViewAdd");
                    if (c.later)
                        install.write("b.zip", *c.later);
                    else
                        QFile::remove(archive);
                    next(form);
                })
            .at(9, [&](QWidget* form) {
                EXPECT_EQ(label(form, "LabelAddDiskSuccess"),
                          "One league has been successfully installed.\n" + c.why.arg(archive));
                click(form, "ButtonTerminate");
            });
        EXPECT_EQ(host.answer("DlgWizardManage"), 1);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(dataFiles(), QStringList{"l1.chp"});
        EXPECT_EQ(testsupport::readFile(data.leaguePath("l1")), one);
    }
}

// Where no work folder can be made, the league files of the archives cannot
// be read: a box names them with the folder the work folder was tried in,
// and the folder's own league files are listed all the same.
TEST_F(ManageWizardTest, ArchivedLeaguesWithoutAWorkFolderAreNamedWithTheFolderTried) {
    const testsupport::TempFolder install, tmp;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    install.write("a.zip", zipOf({{"l1.chp", leagueFile({"l1", 2001, "France", "One", "Ana"})}}));
    install.write("l2.chp", leagueFile({"l2", 2002, "France", "Two", "Ana"}));
    data.detect();
    {
        // The wizard's private folder, made in TMPDIR as it starts.
        FormDriver driver;
        driver.at(1, [](QWidget* form) { closeDialog(form, false); });
        EXPECT_EQ(host.answer("DlgWizardManage"), 0);
        EXPECT_TRUE(driver.done());
    }
    // The download folder: the innermost folder made.
    QString folder;
    for (QDirIterator it(tmp.path(), QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        if (const QString made = it.next(); made.size() > folder.size())
            folder = made;
    ASSERT_FALSE(folder.isEmpty());
    const QString kept = folder + ".kept";
    // A folder no one, root either, can make a folder in.
    ASSERT_TRUE(QFile::rename(folder, kept));
    ASSERT_TRUE(QFile::link("/proc/self/fdinfo", folder));

    const QString message = scanBox(install.path(), 1);
    EXPECT_TRUE(QFile::remove(folder));
    EXPECT_TRUE(QFile::rename(kept, folder));
    qunsetenv("TMPDIR");
    EXPECT_EQ(message.toStdString(),
              ("The archive " + install.filePath("a.zip") +
               " holds league files that could not be unpacked into the folder " + folder +
               " to be read, which were left out:\nl1.chp")
                  .toStdString());
}

// A league file of this computer is replaced by an older copy of it or by
// another league only when the user agrees (Enter answers No), and then
// kept: the archive's entry keeps its own date, so that the tree shows an
// older copy as present.
TEST_F(ManageWizardTest, AnInstallAsksBeforeReplacingByAnOlderCopyOrAnotherLeague) {
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    const QByteArray italy = testsupport::readFile(data.leaguePath("ita1_2005"));
    QFile::remove(data.leaguePath("ita1_2005"));
    keep({"fra1_2004", 2004, "France", "Ligue 1", "Ana"});
    const QByteArray france = testsupport::readFile(data.leaguePath("fra1_2004"));
    const QString older = QStringLiteral(
        "The league 2004/2005 - France - Ligue 1 on this computer is newer than the one to "
        "install.\nDo you want to replace it?");
    const QString other = QStringLiteral(
        "The file fra1_2004.chp on this computer holds the league 2004/2005 - France - Ligue 1; "
        "the one to install holds 2005/2006 - Italia - Serie A.\nDo you want to replace it?");
    const QString kept = keptNote();
    const struct {
        const char* name;
        QByteArray bytes;
        QDateTime date;
        bool inArchive;
        int picture; // present 6, newer 8
        QString question;
        bool yes;
        QString outcome;
        bool byEnter = false;
    } cases[] = {
        {"an older copy in an archive, kept here", france, localDate.addYears(-1), true, 6, older,
         false, "No league installed."},
        {"an older copy in an archive, installed", france, localDate.addYears(-1), true, 6, older,
         true, "One league has been successfully installed." + kept},
        {"another league in an archive", italy, localDate.addYears(1), true, 8, other, true,
         "One league has been successfully installed." + kept},
        {"another league in an archive, Enter", italy, localDate.addYears(1), true, 8, other, false,
         "No league installed.", true},
        {"another league as a plain file", italy, localDate.addYears(1), false, 8, other, true,
         "One league has been successfully installed." + kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder install;
        if (c.inArchive) {
            install.write("leagues.zip",
                          zipOf({{"fra1_2004.chp", c.bytes}}, ZIP_FL_ENC_RAW, c.date));
        } else {
            install.write("fra1_2004.chp", c.bytes);
            QFile file(install.filePath("fra1_2004.chp"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.setFileTime(c.date, QFileDevice::FileModificationTime);
        }
        QDir(replacedFolder()).removeRecursively();
        {
            // This computer's league as it was before each case.
            QFile file(data.leaguePath("fra1_2004"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(france), france.size());
            ASSERT_TRUE(file.flush());
            file.setFileTime(localDate, QFileDevice::FileModificationTime);
        }
        data.detect();
        QString question;
        FormDriver driver;
        installFrom(driver, install.path())
            .at(8,
                [&](QWidget* form) {
                    auto* tree = form->findChild<QTreeWidget*>("TreeViewAdd");
                    ASSERT_EQ(leagueNodes(form, "TreeViewAdd"), 1);
                    const QTreeWidgetItem* league = tree->topLevelItem(0)->child(0)->child(0);
                    EXPECT_EQ(league->data(0, Qt::UserRole + 1).toInt(), c.picture);
                    checkAll(form, "TreeViewAdd");
                    next(form);
                })
            .at(-1, answer(question, c.byEnter ? nullptr
                                     : c.yes   ? "Button1"
                                               : "Button2"))
            .at(9, [&](QWidget* form) {
                EXPECT_EQ(label(form, "LabelAddDiskSuccess"), c.outcome);
                click(form, "ButtonTerminate");
            });
        host.answer("DlgWizardManage");
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(question, c.question);
        EXPECT_EQ(testsupport::readFile(data.leaguePath("fra1_2004")), c.yes ? c.bytes : france);
        if (c.yes)
            EXPECT_EQ(testsupport::readFile(QDir(replacedFolder()).filePath("fra1_2004.chp")),
                      france);
        else
            EXPECT_FALSE(QFileInfo::exists(replacedFolder()));
    }
}

// A download under the name of another league of this computer asks first,
// and keeps the league it replaces.
TEST_F(ManageWizardTest, ADownloadAsksBeforeReplacingAnotherLeagueAndKeepsIt) {
    const QByteArray serieB = leagueFile({"ita1_2005", 2005, "Italia", "Serie B", "Ana"});
    keep({"ita1_2005", 2005, "Italia", "Serie A", "Ana"});
    const QByteArray italy = testsupport::readFile(data.leaguePath("ita1_2005"));
    serveList({weblist::leagueLine(
        {"2005", "2006", "Italia", "Serie B", "20051002000000", "Ana", "ita1_2005"})});
    serveLeague("ita1_2005", "ita1_2005.chp", serieB);
    QString question;
    FormDriver driver;
    driver.at(3, checkAllThenNext("TreeViewInternet"))
        .at(-1, answer(question, "Button1"))
        .at(12, [this](QWidget* form) {
            EXPECT_EQ(label(form, "LabelPageInternetDownload"),
                      "One league has been successfully downloaded." + keptNote());
            click(form, "ButtonTerminate");
        });
    data.detect();
    EXPECT_EQ(host.answer("SelectLeagues"), 1);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(question, "The file ita1_2005.chp on this computer holds the league 2005/2006 - "
                        "Italia - Serie A; the one to install holds 2005/2006 - Italia - Serie "
                        "B.\nDo you want to replace it?");
    EXPECT_EQ(testsupport::readFile(data.leaguePath("ita1_2005")), serieB);
    EXPECT_EQ(testsupport::readFile(QDir(replacedFolder()).filePath("ita1_2005.chp")), italy);
}

// The league a download replaces is the one of the file name the server
// gives ("Liga 2015.chp" for "Liga_2015"), asked about with the countries
// translated; a server's file that is not the league of its entry is
// refused and named.
TEST_F(ManageWizardTest, ADownloadReplacesOnlyWithTheLeagueOfItsEntry) {
    const QByteArray spain2025 = leagueFile({"eng_2011", 2025, "Espagne", "Liga", "Ana"});
    const QByteArray liga2015 = leagueFile({"liga2015", 2015, "Espagne", "Liga", "Ana"});
    // The data library names the files it creates in lower case.
    const QByteArray liga2014 = leagueFile({"liga2014", 2014, "Espagne", "Liga", "Ana"});
    {
        QFile here(data.leaguePath("Liga 2015"));
        ASSERT_TRUE(here.open(QIODevice::WriteOnly));
        ASSERT_EQ(here.write(liga2014), liga2014.size());
    }
    serveList({
        weblist::leagueLine(
            {"2011", "2012", "Angleterre", "Premier", "20051002000000", "Ana", "eng_2011"}),
        weblist::leagueLine(
            {"2015", "2016", "Espagne", "Liga", "20051002000000", "Ana", "Liga_2015"}),
    });
    serveLeague("eng_2011", "eng_2011.chp", spain2025);
    serveLeague("Liga_2015", "Liga 2015.chp", liga2015);
    // The English dictionary, for this test only.
    struct Dictionary {
        explicit Dictionary(LeaguesLibraryHost& host) : host(host) {
            host.setText("SetCountryDict",
                         (testsupport::programDir() + "/brezolen.country.dic").toStdString());
        }
        ~Dictionary() { host.setText("SetCountryDict", "/no dictionary"); }
        LeaguesLibraryHost& host;
    } dictionary(host);
    QString question;
    FormDriver driver;
    driver.at(3, checkAllThenNext("TreeViewInternet"))
        .at(-1, answer(question, "Button2")) // keep the league here
        .at(12, [](QWidget* form) {
            EXPECT_EQ(label(form, "LabelPageInternetDownload"),
                      "No league downloaded.\nThe file on the server for 2011/2012 - England - "
                      "Premier is not a valid league: it was left out.");
            click(form, "ButtonTerminate");
        });
    data.detect();
    EXPECT_EQ(host.answer("SelectLeagues"), 0);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(question, "The file Liga 2015.chp on this computer holds the league 2014/2015 - "
                        "Spain - Liga; the one to install holds 2015/2016 - Spain - Liga.\nDo "
                        "you want to replace it?");
    EXPECT_EQ(dataFiles(), QStringList{"Liga 2015.chp"});
    EXPECT_EQ(testsupport::readFile(data.leaguePath("Liga 2015")), liga2014);
    EXPECT_FALSE(QFileInfo::exists(replacedFolder()));
    EXPECT_EQ(leagueRequests().size(), 2);
}

// A download under the name of a FIFO here is refused and named, the FIFO
// never opened, nothing kept; the wizard does not wait on it.
TEST_F(ManageWizardTest, ADownloadUnderTheNameOfAFifoIsRefusedAndNamed) {
    serveList({weblist::leagueLine(
        {"2026", "2027", "Espagne", "Liga", "20261002000000", "Ana", "esp1_2026"})});
    serveLeague("esp1_2026", "esp1_2026.chp",
                leagueFile({"esp1_2026", 2026, "Espagne", "Liga", "Ana"}));
    const QString here = data.leaguePath("esp1_2026");
    const testsupport::WatchedFifo fifo(here);
    FormDriver driver(std::chrono::seconds(10));
    driver.at(3, checkAllThenNext("TreeViewInternet")).at(12, [&here](QWidget* form) {
        EXPECT_EQ(label(form, "LabelPageInternetDownload"),
                  "No league downloaded.\nThe file " + here +
                      " is not a regular file but a device, a pipe, a socket or a folder: "
                      "it is not read.");
        click(form, "ButtonTerminate");
    });
    data.detect();
    EXPECT_EQ(host.answer("SelectLeagues"), 0);
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(fifo.opened());
    EXPECT_EQ(QDir(data.folder())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"esp1_2026.chp"});
    EXPECT_FALSE(QFileInfo(here).isFile());
}

// A league here that an install or a download cannot replace is left as it
// was, nothing kept, and the outcome names its file and why: a read-only
// league, or one whose copy cannot be kept (a file stands where the folder
// of the replaced leagues would be made).
TEST_F(ManageWizardTest, ALeagueThatCannotBeReplacedIsLeftAsItWasAndNamed) {
    const QByteArray newer = leagueFile({"esp1_2026", 2026, "Espagne", "Liga", "Ana Bis"});
    keep({"esp1_2026", 2026, "Espagne", "Liga", "Ana"});
    const QString league = data.leaguePath("esp1_2026");
    const testsupport::TempFolder install;
    install.write("leagues.zip", zipOf({{"esp1_2026.chp", newer}}));
    serveList({weblist::leagueLine(
        {"2026", "2027", "Espagne", "Liga", "20261002000000", "Ana", "esp1_2026"})});
    serveLeague("esp1_2026", "esp1_2026.chp", newer);
    const QString readOnly = "Not updated: the file " + league + " on this computer is read-only.";
    const QString notReplaced =
        "Not updated: the file " + league + " on this computer could not be replaced.";
    const struct {
        const char* name;
        bool download;
        bool readOnly;
        QString outcome;
    } cases[] = {
        {"install over a read-only league", false, true, "No league installed.\n" + readOnly},
        {"install whose copy cannot be kept", false, false, "No league installed.\n" + notReplaced},
        {"download over a read-only league", true, true, "No league downloaded.\n" + readOnly},
        {"download whose copy cannot be kept", true, false,
         "No league downloaded.\n" + notReplaced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString replaced = replacedFolder();
        QFile::remove(replaced);
        if (c.readOnly)
            ASSERT_TRUE(QFile::setPermissions(league, QFile::ReadOwner | QFile::ReadGroup));
        else
            ASSERT_TRUE(QFile::setPermissions(league, QFile::ReadOwner | QFile::WriteOwner) &&
                        QFile(replaced).open(QIODevice::WriteOnly));
        data.detect();
        const auto before = testsupport::folderContents(data.folder());
        const char* page = c.download ? "LabelPageInternetDownload" : "LabelAddDiskSuccess";
        const auto outcome = [&c, page](QWidget* form) {
            EXPECT_EQ(label(form, page), c.outcome);
            click(form, "ButtonTerminate");
        };
        FormDriver driver;
        if (c.download)
            driver.at(3, checkAllThenNext("TreeViewInternet")).at(12, outcome);
        else
            installFrom(driver, install.path())
                .at(8, checkAllThenNext("TreeViewAdd"))
                .at(9, outcome);
        EXPECT_EQ(host.answer(c.download ? "SelectLeagues" : "DlgWizardManage"), 0);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(testsupport::folderContents(data.folder()), before);
    }
}

// A league the web library could not download is not counted, and the
// outcome gives the cause, once for the downloads that failed alike.
TEST_F(ManageWizardTest, AFailedLeagueDownloadSaysWhy) {
    serveList({
        weblist::leagueLine({"2005", "2006", "France", "Two", "20051002000000", "Ana", "l2"}),
        weblist::leagueLine({"2005", "2006", "France", "One", "20051002000000", "Ana", "l1"}),
    });
    const QString here = server.baseUrl();
    testsupport::TestHttpServer::Route serverError;
    serverError.status = 500;
    testsupport::TestHttpServer::Route damaged;
    damaged.body = "no archive";
    const struct {
        const char* name;
        testsupport::TestHttpServer::Route route;
        QString cause;
    } cases[] = {
        {"server error", serverError, "The server " + here + " answered with the HTTP error 500."},
        {"damaged archive", damaged,
         "The archive sent by the server " + here + " could not be unpacked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setRoute("/download/league.php?idname=l1", c.route);
        server.setRoute("/download/league.php?idname=l2", c.route);
        FormDriver driver;
        driver.at(3, checkAllThenNext("TreeViewInternet")).at(12, [&c](QWidget* form) {
            EXPECT_EQ(label(form, "LabelPageInternetDownload"),
                      "No league downloaded.\n" + c.cause);
            click(form, "ButtonTerminate");
        });
        data.detect();
        EXPECT_EQ(host.answer("SelectLeagues"), 0);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(dataFiles(), QStringList());
    }
}

// A league file larger than any league can be is left out of the scan with
// a message that gives the limit; it is never inflated. One that inflates to
// more than its archive's directory declares is left out and named too.
TEST_F(ManageWizardTest, AnArchivedLeagueFileTooLargeIsLeftOutWithAMessage) {
    constexpr quint64 tooLarge = 64 * 1024 * 1024 + 1;
    const struct {
        const char* name;
        QByteArray archive;
        const char* message;
    } cases[] = {
        {"too large", zipOfZeros("huge.chp", tooLarge, tooLarge, localDate),
         "big.zip holds league files larger than 64 MB, which were left out:\nhuge.chp"},
        {"lying about its size", zipOfZeros("huge.chp", 4096, 1000, localDate),
         "big.zip holds league files that do not match its directory, which were left out:\n"
         "huge.chp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempFolder install;
        install.write("big.zip", c.archive);
        const QString message = scanBox(install.path(), 0);
        EXPECT_TRUE(message.endsWith(c.message)) << message.toStdString();
    }
}

// An archive that is a link to a device is left out of the scan with a
// message naming it, unread; a FIFO is no file the scan lists, and is never
// opened either.
TEST_F(ManageWizardTest, AnArchiveThatIsNotARegularFileIsLeftOutUnread) {
    const testsupport::TempFolder install;
    const testsupport::NonRegularFiles outside(install.path(), "league.zip");
    data.detect();
    for (const auto& [kind, path] : outside.cases()) {
        const bool listed = kind != std::string("fifo");
        QString message;
        // Ends the wizard should a box it waits for never show.
        FormDriver driver(std::chrono::seconds(10));
        installFrom(driver, QFileInfo(path).path());
        if (listed)
            driver.at(-1, answer(message, "Button3")); // OK
        driver.at(8, [](QWidget* form) {
            EXPECT_EQ(leagueNodes(form, "TreeViewAdd"), 0);
            closeDialog(form, false);
        });
        EXPECT_EQ(host.answer("DlgWizardManage"), 0) << kind;
        EXPECT_TRUE(driver.done()) << kind;
        if (listed)
            EXPECT_EQ(message, "The file " + path +
                                   " is not a regular file but a device, a pipe, a socket or a "
                                   "folder: it is not read.");
    }
    EXPECT_FALSE(outside.fifoOpened());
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
