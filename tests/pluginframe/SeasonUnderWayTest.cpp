// The real plug-ins that write and read a foreign format bring a season
// under way back as it is: matchdays played, matchdays planned without
// results, and matchdays not planned yet.
#include "SeasonUnderWay.h"
#include "DataInterface.h"
#include "ModalAnswerer.h"
#include "ModalTimeLimit.h"
#include "PluginCalls.h"
#include "PluginTestFolders.h"

#include "FileName.h"
#include "Library.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdint>
#include <memory>

namespace {

using plugintest::Conversion;
using plugintest::createdBox;
using plugintest::exportedBox;
using plugintest::PluginStart;

class SeasonUnderWay : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub : {"data", "out", "back"})
            ASSERT_TRUE(QDir().mkpath(folder_.filePath(QString::fromLatin1(sub))));
        // Bound once the program folder is set, where it finds the library.
        data_ = std::make_unique<plugin::TDataInterface>();
        data_->StartDataLibrary(nullptr, "", Folder("data"), "", "", "", "", "", "", "", 0, "");
        ASSERT_TRUE(data_->IsValid());
    }
    void TearDown() override { data_.reset(); }
    std::string Folder(const char* sub) const {
        return folder_.filePath(QString::fromLatin1(sub)).toStdString() + "/";
    }
    // The sample season under way, as the converter tests play and plan it.
    QString WriteLeague() {
        const QString file = folder_.filePath(QStringLiteral("data/liga.chp"));
        EXPECT_TRUE(plugintest::WriteSeasonUnderWay(*data_, file));
        return file;
    }

    testsupport::TempFolder folder_;
    plugintest::PluginTestFolders folders_{folder_.path()};
    std::unique_ptr<plugin::TDataInterface> data_;
};

TEST_F(SeasonUnderWay, ComesBackThroughEveryPluginThatWritesAndReads) {
    const QString league = WriteLeague();
    const QStringList original = plugintest::CalendarAndResults(*data_, league);
    // 38 matchdays of 10 games, as the season text counts them; 19 of them
    // planned, 3 played.
    ASSERT_EQ(original.size(), 1 + 380);
    EXPECT_EQ(original.front(), QStringLiteral("days 38 games 10 last 3"));
    EXPECT_EQ(original.filter(QRegularExpression(QStringLiteral(" [1-9]\\d*-[1-9]\\d* "))).size(),
              190);
    EXPECT_EQ(original.filter(QRegularExpression(QStringLiteral(" \\d+:\\d+$"))).size(), 30);

    for (const char* library :
         {"brezollm98.so", "BrezolLM.so", "brezolsoccersoft.so", "brezolgoleador.so"}) {
        SCOPED_TRACE(library);
        for (const char* sub : {"out", "back"}) {
            QDir folder(folder_.filePath(QString::fromLatin1(sub)));
            ASSERT_TRUE(folder.removeRecursively() && QDir().mkpath(folder.path()));
        }
        platform::Library plugin(testsupport::programDir() + u'/' + QString::fromLatin1(library));
        ASSERT_TRUE(plugin.isLoaded());
        plugin.function<void (*)(const char*)>("SetRegistryKey")("Test/Key");
        plugin.function<void (*)(std::uint16_t, const char*)>("SetParameter")(
            1, Folder("out").c_str());
        plugin.function<PluginStart>("Start")(nullptr, "brezoldata.dll", Folder("data").c_str(),
                                              "user", "mail", "id");
        plugin.function<void (*)(const char*)>("SetLanguage")("brezolen.dll");
        plugintest::ModalAnswerer answers;
        const ModalTimeLimit limit(30);
        plugin.function<Conversion>("SaveFromBrezolant")(
            Folder("out").c_str(), Folder("data").c_str(), league.toStdString().c_str());
        ASSERT_EQ(answers.log.size(), 1);
        ASSERT_TRUE(answers.log.front().startsWith(exportedBox))
            << answers.log.front().toStdString();
        // "File: <name>\nFolder: <folder>"; the plug-ins take 8-bit texts.
        const QStringList lines = answers.log.front().split(u'\n');
        const QString file = lines.value(2).section(QStringLiteral(": "), 1) + u'/' +
                             lines.value(1).section(QStringLiteral(": "), 1);
        answers.log.clear();
        plugin.function<Conversion>("SaveAsBrezolant")(
            Folder("back").c_str(), Folder("back").c_str(), platform::toFileName(file).c_str());
        plugin.function<void (*)()>("Stop")();

        // A plain success, after the league-name dialog where there is one.
        ASSERT_FALSE(answers.log.isEmpty());
        EXPECT_EQ(answers.log.last(), createdBox) << answers.log.join(u'\n').toStdString();
        EXPECT_EQ(answers.log.filter(QStringLiteral("dialog ")).size() + 1, answers.log.size());
        // The league is in the folder the import was given, or where the
        // data library places a league it names itself.
        QStringList imported;
        for (const char* sub : {"back", "data"})
            for (const QFileInfo& chp : QDir(folder_.filePath(QString::fromLatin1(sub)))
                                            .entryInfoList({QStringLiteral("*.chp")}, QDir::Files))
                if (chp.absoluteFilePath() != QFileInfo(league).absoluteFilePath())
                    imported << chp.absoluteFilePath();
        ASSERT_EQ(imported.size(), 1) << imported.join(u' ').toStdString();
        EXPECT_EQ(plugintest::CalendarAndResults(*data_, imported.front()), original);
        QFile::remove(imported.front());
    }
}

} // namespace
