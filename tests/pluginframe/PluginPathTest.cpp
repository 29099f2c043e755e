// A real plug-in exports and imports through folders whose paths pass 255
// bytes, named in Greek, as deep desktops reach: every name crosses whole, and
// a name past the system's limits is refused whole, naming it, with nothing
// written. A name whose bytes are no UTF-8 is refused too, named as the disk
// holds it.
#include "DataInterface.h"
#include "DeepFolder.h"
#include "ModalAnswerer.h"
#include "ModalTimeLimit.h"
#include "PluginCalls.h"
#include "PluginTestFolders.h"
#include "SeasonUnderWay.h"

#include "FileName.h"
#include "Library.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace {

using plugintest::Conversion;
using plugintest::createdBox;
using plugintest::exportedBox;
using plugintest::PluginStart;

// The box that ends an import refused for `cause`.
QString importRefused(const QString& cause) {
    return QStringLiteral("An error occurred while building the league\n") + cause;
}

// The box of a name the system cannot take.
QString tooLong(const QString& name) {
    return QStringLiteral("The name ") + name + QStringLiteral(" is too long for this system");
}

class PluginPaths : public ::testing::Test {
protected:
    void TearDown() override {
        StopPlugin();
        data_.reset();
    }
    void StopPlugin() {
        if (plugin_)
            plugin_->function<void (*)()>("Stop")();
        plugin_.reset();
    }
    // Starts the data library and the plug-in (LigaManager '98 unless named)
    // on the data folder, given as its bytes, its export folder `out`.
    void Start(const std::string& dataFolder, const QString& out,
               const QString& library = QStringLiteral("brezollm98.so")) {
        dataFolder_ = dataFolder + "/";
        out_ = platform::toFileName(out) + "/";
        data_ = std::make_unique<plugin::TDataInterface>();
        data_->StartDataLibrary(nullptr, "", dataFolder_, "", "", "", "", "", "", "", 0, "");
        ASSERT_TRUE(data_->IsValid());
        plugin_ = std::make_unique<platform::Library>(testsupport::programDir() + u'/' + library);
        ASSERT_TRUE(plugin_->isLoaded());
        plugin_->function<void (*)(const char*)>("SetRegistryKey")("Test/Key");
        plugin_->function<void (*)(std::uint16_t, const char*)>("SetParameter")(1, out_.c_str());
        plugin_->function<PluginStart>("Start")(nullptr, "brezoldata.dll", dataFolder_.c_str(),
                                                "user", "mail", "id");
        plugin_->function<void (*)(const char*)>("SetLanguage")("brezolen.dll");
    }
    // Exports the league into `folder`, given as the plug-in's folder too.
    void Export(const QString& league, const std::string& folder) {
        const ModalTimeLimit limit(30);
        plugin_->function<void (*)(std::uint16_t, const char*)>("SetParameter")(1, folder.c_str());
        plugin_->function<Conversion>("SaveFromBrezolant")(folder.c_str(), dataFolder_.c_str(),
                                                           platform::toFileName(league).c_str());
    }
    void Import(const QString& file) { Import(platform::toFileName(file)); }
    void Import(const std::string& file) {
        const ModalTimeLimit limit(30);
        plugin_->function<Conversion>("SaveAsBrezolant")(dataFolder_.c_str(), dataFolder_.c_str(),
                                                         file.c_str());
    }
    // Every file under the test's folder but the settings.
    QStringList Files() const {
        QStringList files;
        QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(folder_.filePath(QStringLiteral("config/"))))
                files << file;
        }
        files.sort();
        return files;
    }

    testsupport::TempFolder folder_;
    plugintest::PluginTestFolders folders_{folder_.path()};
    std::unique_ptr<plugin::TDataInterface> data_;
    std::unique_ptr<platform::Library> plugin_;
    std::string dataFolder_, out_;
    plugintest::ModalAnswerer answers_;
};

TEST_F(PluginPaths, AnExportAndAnImportPastTwoHundredFiftyFiveBytesLandWhole) {
    const QString data = testsupport::makeDeepFolder(folder_.filePath(QStringLiteral("d")), 260);
    const QString out = testsupport::makeDeepFolder(folder_.filePath(QStringLiteral("o")), 270);
    Start(platform::toFileName(data), out);
    const QString league = data + QStringLiteral("/liga.chp");
    ASSERT_TRUE(plugintest::WriteSeasonUnderWay(*data_, league));

    Export(league, out_);
    ASSERT_EQ(answers_.log.size(), 1);
    EXPECT_TRUE(answers_.log.front().startsWith(exportedBox)) << answers_.log.front().toStdString();
    const QStringList written = QDir(out).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    const QString foreign = out + u'/' + written.front();
    EXPECT_EQ(QFileInfo(foreign).completeBaseName(), QStringLiteral("liga"));
    EXPECT_EQ(Files(), (QStringList{league, foreign}));

    // A new league beside the first, named "a" and 110 Greek letters; the
    // first is named whole in the box that leaves it as it is.
    const QString stem = testsupport::greekName(221);
    const QString copy = out + u'/' + stem + u'.' + QFileInfo(foreign).suffix();
    ASSERT_TRUE(QFile::copy(foreign, copy));
    answers_.log.clear();
    Import(copy);
    ASSERT_FALSE(answers_.log.isEmpty());
    EXPECT_EQ(answers_.log.last(), createdBox) << answers_.log.join(u'\n').toStdString();
    answers_.log.clear();
    Import(foreign);
    ASSERT_EQ(answers_.log.size(), 1);
    EXPECT_TRUE(answers_.log.front().contains(
        QStringLiteral("The league %1 is as new as the file %2").arg(league, foreign)))
        << answers_.log.front().toStdString();
    const QString made = data + u'/' + stem + QStringLiteral(".chp");
    QStringList expected{league, made, foreign, copy};
    expected.sort();
    EXPECT_EQ(Files(), expected);
    EXPECT_EQ(plugintest::CalendarAndResults(*data_, made),
              plugintest::CalendarAndResults(*data_, league));
}

TEST_F(PluginPaths, NamesPastTheSystemsPathLimitAreRefusedWholeWithNothingWritten) {
    // Room for the league's file, not for a longer name beside it.
    const QString data = testsupport::makeDeepFolder(folder_.filePath(QStringLiteral("d")), 4080);
    const QString out = testsupport::makeDeepFolder(folder_.filePath(QStringLiteral("o")), 4090);
    const QString near = folder_.filePath(QStringLiteral("near"));
    ASSERT_TRUE(QDir().mkpath(near));
    Start(platform::toFileName(data), out);
    const QString league = data + QStringLiteral("/liga.chp");
    ASSERT_TRUE(plugintest::WriteSeasonUnderWay(*data_, league));

    Export(league, out_);
    ASSERT_EQ(answers_.log.size(), 1);
    EXPECT_TRUE(answers_.log.front().contains(tooLong(out + QStringLiteral("/liga.l98"))))
        << answers_.log.front().toStdString();
    EXPECT_EQ(Files(), QStringList{league});

    Export(league, platform::toFileName(near) + "/");
    const QString foreign = near + QStringLiteral("/liga.l98");
    const QString longer = near + QStringLiteral("/μακρύτερο.l98");
    ASSERT_TRUE(QFile::copy(foreign, longer));
    answers_.log.clear();
    Import(longer);
    ASSERT_EQ(answers_.log.size(), 1) << answers_.log.join(u'\n').toStdString();
    EXPECT_TRUE(answers_.log.front().contains(tooLong(data + QStringLiteral("/μακρύτερο.chp"))))
        << answers_.log.front().toStdString();
    QStringList expected{league, foreign, longer};
    expected.sort();
    EXPECT_EQ(Files(), expected);
}

// A folder of another system's encoding ("été" in Windows-1252), given as its
// bytes or as a file dialog hands it over (each stray byte read as U+FFFD):
// an export into it and an import from it end with the box naming it as the
// disk holds it, nothing written and no folder made under a decoded name.
TEST_F(PluginPaths, NamesThatAreNoUtf8AreRefusedNamedAsTheDiskHoldsThem) {
    const std::string top = platform::toFileName(folder_.path());
    const std::string foreign = top + "/\xE9t\xE9";
    ASSERT_EQ(::mkdir(foreign.c_str(), 0700), 0);
    const QString data = folder_.filePath(QStringLiteral("d"));
    ASSERT_TRUE(QDir().mkpath(data));
    const QString shown = folder_.path() + QStringLiteral("/\\xE9t\\xE9/liga");
    const QString unopenable = QStringLiteral(" cannot be opened: its name is not in UTF-8.");
    const std::string asListed = top + "/\xEF\xBF\xBDt\xEF\xBF\xBD";
    for (const auto& [library, suffix] :
         {std::pair{"brezollm98.so", ".l98"}, std::pair{"BrezolLM.so", ".lge"}}) {
        SCOPED_TRACE(library);
        Start(platform::toFileName(data), folder_.filePath(QStringLiteral("o")),
              QString::fromLatin1(library));
        const QString league = data + QStringLiteral("/liga.chp");
        ASSERT_TRUE(plugintest::WriteSeasonUnderWay(*data_, league));
        for (const std::string& folder : {foreign, asListed}) {
            answers_.log.clear();
            Export(league, folder + "/");
            ASSERT_EQ(answers_.log.size(), 1);
            EXPECT_TRUE(
                answers_.log.front().contains(shown + QString::fromLatin1(suffix) + unopenable))
                << answers_.log.front().toStdString();
        }
        EXPECT_EQ(Files(), QStringList{league});
        EXPECT_FALSE(QFileInfo::exists(platform::fromFileName(asListed)));

        // A file of the format's name lies there: its name is what is refused.
        const std::string file = foreign + "/liga" + suffix;
        std::FILE* written = std::fopen(file.c_str(), "w");
        ASSERT_NE(written, nullptr);
        std::fclose(written);
        for (const std::string& folder : {foreign, asListed}) {
            answers_.log.clear();
            Import(folder + "/liga" + suffix);
            ASSERT_EQ(answers_.log.size(), 1) << answers_.log.join(u'\n').toStdString();
            EXPECT_TRUE(
                answers_.log.front().contains(shown + QString::fromLatin1(suffix) + unopenable))
                << answers_.log.front().toStdString();
        }
        EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("liga.chp")});
        ASSERT_EQ(std::remove(file.c_str()), 0);
        ASSERT_TRUE(QFile::remove(league));
        StopPlugin();
    }
}

// An import into a data folder whose name is no UTF-8, given to the plug-in
// as the host gives it (at its start and with the conversion), is refused
// with the box naming the folder as the disk holds it: no league is made,
// neither under a decoded name nor anywhere else.
TEST_F(PluginPaths, ImportsIntoADataFolderWhoseNameIsNoUtf8AreRefusedNamingIt) {
    const std::string foreign = platform::toFileName(folder_.path()) + "/\xE9t\xE9";
    ASSERT_EQ(::mkdir(foreign.c_str(), 0700), 0);
    const QString data = folder_.filePath(QStringLiteral("d"));
    const QString out = folder_.filePath(QStringLiteral("o"));
    ASSERT_TRUE(QDir().mkpath(data) && QDir().mkpath(out));
    const QString league = data + QStringLiteral("/liga.chp");
    // Footistik writes no file of its own: one of its name stands for it.
    const QString footistik = folder_.write(QStringLiteral("o/liga.ftk"), "FTKV1.0 ");
    for (const char* library : {"brezollm98.so", "BrezolLM.so", "brezolsoccersoft.so",
                                "brezolgoleador.so", "brezolfootistik.so"}) {
        SCOPED_TRACE(library);
        Start(platform::toFileName(data), out, QString::fromLatin1(library));
        if (!QFileInfo::exists(league))
            ASSERT_TRUE(plugintest::WriteSeasonUnderWay(*data_, league));
        const QStringList before = QDir(out).entryList(QDir::Files);
        Export(league, out_);
        QStringList written = QDir(out).entryList(QDir::Files);
        for (const QString& name : before)
            written.removeOne(name);
        const QString file = written.isEmpty() ? footistik : out + u'/' + written.front();
        StopPlugin();

        Start(foreign, out, QString::fromLatin1(library));
        const QStringList files = Files();
        answers_.log.clear();
        Import(file);
        EXPECT_EQ(answers_.log, QStringList{importRefused(
                                    folder_.path() + QStringLiteral("/\\xE9t\\xE9/ cannot be "
                                                                    "opened: its name is not in "
                                                                    "UTF-8."))});
        EXPECT_EQ(Files(), files);
        StopPlugin();
    }
    EXPECT_EQ(::rmdir(foreign.c_str()), 0) << "nothing is made in it";
}

// A folder an earlier version made under the decoded name of one whose name
// is no UTF-8 stands beside it, each holding a file of the same name: an
// import of the file as a file dialog hands it over, and an export into the
// folder so named, are refused naming both, neither file read nor written.
TEST_F(PluginPaths, ANameReadingAsATwinThatIsNoUtf8BesideItIsRefusedNamingBoth) {
    const std::string top = platform::toFileName(folder_.path());
    const std::string foreign = top + "/\xE9t\xE9";
    ASSERT_EQ(::mkdir(foreign.c_str(), 0700), 0);
    const QString decoded = folder_.filePath(QStringLiteral("\uFFFDt\uFFFD"));
    const QString data = folder_.filePath(QStringLiteral("d"));
    const QString out = folder_.filePath(QStringLiteral("o"));
    ASSERT_TRUE(QDir().mkpath(decoded) && QDir().mkpath(data) && QDir().mkpath(out));
    Start(platform::toFileName(data), out);
    const QString league = data + QStringLiteral("/liga.chp");
    ASSERT_TRUE(plugintest::WriteSeasonUnderWay(*data_, league));
    Export(league, out_);
    const QByteArray exported = testsupport::readFile(out + QStringLiteral("/liga.l98"));
    ASSERT_FALSE(exported.isEmpty());
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            std::fopen((foreign + "/liga.l98").c_str(), "wb"), std::fclose);
        ASSERT_TRUE(file);
        ASSERT_EQ(std::fwrite(exported.constData(), 1, std::size_t(exported.size()), file.get()),
                  std::size_t(exported.size()));
    }
    const QString twin = decoded + QStringLiteral("/liga.l98");
    ASSERT_TRUE(QFile::copy(out + QStringLiteral("/liga.l98"), twin));
    const QString both =
        twin + QStringLiteral(" cannot be opened: ") + folder_.path() +
        QStringLiteral("/\\xE9t\\xE9/liga.l98 beside it, whose name is not in UTF-8, reads the "
                       "same, and which of the two is meant cannot be told.");

    answers_.log.clear();
    Import(twin);
    EXPECT_EQ(answers_.log, QStringList{importRefused(both)});
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("liga.chp")});

    folder_.write(QStringLiteral("\uFFFDt\uFFFD/liga.l98"), "kept");
    answers_.log.clear();
    Export(league, platform::toFileName(decoded) + "/");
    EXPECT_EQ(answers_.log,
              QStringList{QStringLiteral("An error occurred while exporting the league\n") + both});
    EXPECT_EQ(testsupport::readFile(twin), "kept");
}

} // namespace
