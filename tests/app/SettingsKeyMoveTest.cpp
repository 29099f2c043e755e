/*
 * Tests that moving a former settings key into the current one copies in only the sections the
 * current key lacks, matching section names without regard to case, and deletes the former key's
 * file once the move is saved. Building a TPrmSoftware with both keys runs the move before any
 * value is read. MoveFormerSettingsKey can also be called alone and returns whether the move was
 * saved. Each test opens an apptest::SettingsHome before touching any key file.
 */
#include "SettingsKeyMove.h"
#include "AppTestSupport.h"
#include "binding/PrmSoftware.h"
#include "FileSizeLimit.h"
#include "IniFile.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

const QString formerKey = QStringLiteral("Brezolant\\Former");
const QString settingsKey = QStringLiteral("Brezolant\\Settings");

// A key named with backslashes maps to one ini file, so a key's presence can be checked as the
// file's presence.
QString keyFile(const QString& key) {
    return platform::IniFile::settingsKeyFile(key);
}

} // namespace

TEST(SettingsKeyMove, SectionsTheKeyLacksMoveInAndTheFormerKeyGoes) {
    apptest::SettingsHome home;
    platform::IniFile former(keyFile(formerKey));
    ASSERT_TRUE(former.writeString("Divers", "Langue", "Deutsch") &&
                former.writeString("Divers", "Sport", "old") &&
                former.writeInteger("Séries", "Aucune victoire", 7) &&
                former.writeString("Sport1", "League", "Bundesliga"));
    // The current key has the section in capitals; the match is case-blind, so the former "Divers"
    // counts as present and none of its keys, "Sport" among them, come across.
    platform::IniFile current(keyFile(settingsKey));
    ASSERT_TRUE(current.writeString("DIVERS", "Langue", "English"));

    const TPrmSoftware settings(formerKey, settingsKey, {"brezol"});
    // The former key's file is gone as soon as the settings object exists.
    EXPECT_FALSE(QFile::exists(keyFile(formerKey)));
    EXPECT_EQ(settings.GetLanguage(), "English") << "a section the key has keeps its values";
    EXPECT_EQ(settings.GetFileName(3), "") << "and the former one is dropped whole";
    EXPECT_EQ(settings.GetNumber(8), 7);
    EXPECT_EQ(settings.GetLastLeagueName(1), "Bundesliga");
}

// A former key "A" that has sub-keys is not moved as a section: each sub-key is matched and moved
// on its own.
TEST(SettingsKeyMove, NestedSubKeysMoveOneByOne) {
    apptest::SettingsHome home;
    platform::IniFile former(keyFile(formerKey));
    ASSERT_TRUE(former.writeInteger("A", "own", 1) && former.writeInteger("A\\B", "b", 2) &&
                former.writeInteger("A\\C", "c", 3) && former.writeInteger("D", "d", 4));
    platform::IniFile current(keyFile(settingsKey));
    // Lower-case "a\c" matches the former "A\C", so 30 stays and the former 3 is not taken.
    ASSERT_TRUE(current.writeInteger("a\\c", "c", 30));

    ASSERT_TRUE(MoveFormerSettingsKey(formerKey, settingsKey));
    EXPECT_FALSE(current.hasKey("A", "own")) << "values of a key with sub-keys stay behind";
    EXPECT_EQ(current.readInteger("A\\B", "b", 0), 2);
    EXPECT_EQ(current.readInteger("A\\C", "c", 0), 30);
    EXPECT_EQ(current.readInteger("D", "d", 0), 4);
    EXPECT_FALSE(QFile::exists(keyFile(formerKey)));
}

// The inner braces end the 64-byte file size limit before the second move, which then succeeds.
TEST(SettingsKeyMove, TheFormerKeyStaysWhenTheMoveCannotBeSaved) {
    apptest::SettingsHome home;
    platform::IniFile former(keyFile(formerKey));
    // A 512-character value cannot fit under a 64-byte limit, so writing the moved section fails.
    ASSERT_TRUE(former.writeString("Divers", "Langue", QString(512, 'x')));
    {
        testsupport::FileSizeLimit full(64);
        EXPECT_FALSE(MoveFormerSettingsKey(formerKey, settingsKey));
    }
    EXPECT_TRUE(QFile::exists(keyFile(formerKey)));
    EXPECT_TRUE(MoveFormerSettingsKey(formerKey, settingsKey));
    EXPECT_FALSE(QFile::exists(keyFile(formerKey)));
}
