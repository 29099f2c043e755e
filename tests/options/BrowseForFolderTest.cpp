/*
 * Tests the folder browser. Execute shows a QFileDialog, which a ModalDriver answers. A cancel
 * leaves FolderName as it was and DisplayName empty. An accept replaces FolderName with the chosen
 * path and sets DisplayName to its last part. SetFlags always drops bf_EditBox, and FolderName
 * starts at the home folder.
 */
#include "BrowseForFolder.h"

#include "ModalDriver.h"
#include "TempFolder.h"
#include "TestApplication.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileDialog>

namespace {

TEST(BrowseForFolder, ConfirmedFolderReplacesTheNameAndCancelKeepsIt) {
    testsupport::ensureGuiApplication();
    testsupport::TempFolder folder;
    QDir(folder.path()).mkdir("Pictures");
    const QString pictures = QDir(folder.path()).absoluteFilePath("Pictures");
    TBrowseForFolder browser(nullptr);
    browser.FolderName = folder.path();
    browser.Caption = "Choose";

    // The driver answers the next modal dialog, so it is created before Execute shows one.
    ModalDriver cancel([](QWidget* dialog) { closeDialog(dialog, false); });
    EXPECT_FALSE(browser.Execute());
    EXPECT_TRUE(cancel.acted());
    EXPECT_EQ(browser.FolderName, folder.path());
    EXPECT_TRUE(browser.DisplayName.isEmpty());

    ModalDriver choose([&](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle(), "Choose");
        EXPECT_EQ(QDir(chooser->directory()).absolutePath(), QDir(folder.path()).absolutePath())
            << "it starts at the folder name";
        // Pictures is chosen inside the starting folder, so FolderName becomes its absolute path
        // and DisplayName its last part.
        chooser->setDirectory(pictures);
        static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_TRUE(browser.Execute());
    EXPECT_EQ(browser.FolderName, pictures);
    EXPECT_EQ(browser.DisplayName, "Pictures");
}

TEST(BrowseForFolder, TheEditBoxFlagIsNeverKept) {
    TBrowseForFolder browser(nullptr);
    EXPECT_EQ(browser.Flags(), 0);
    browser.SetFlags(TBrowseForFolder::bf_EditBox);
    EXPECT_EQ(browser.Flags(), 0);
    // Only the bf_EditBox bit is removed, and the other flags in the same call are kept.
    browser.SetFlags(TBrowseForFolder::bf_EditBox | TBrowseForFolder::bf_statustext);
    EXPECT_EQ(browser.Flags(), TBrowseForFolder::bf_statustext);
    EXPECT_EQ(browser.FolderName, QDir::homePath());
}

} // namespace
