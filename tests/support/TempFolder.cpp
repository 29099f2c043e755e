#include "TempFolder.h"

#include "FolderContents.h"
#include "ScriptNames.h"

#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <vector>

namespace testsupport {

namespace {

// Each folder is named in another script in turn, so that every fixture path
// crosses the program's boundaries with characters Windows-1252 lacks.
QString nextFolderTemplate() {
    static std::atomic<qsizetype> next{0};
    const QStringList names = scriptNames();
    return QDir::tempPath() + QLatin1Char('/') + names[next++ % names.size()] +
           QStringLiteral("-XXXXXX");
}

void removeFolder(const QString& path) {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                ignored);
}

// Every folder removed in the test program, checked once its tests ran: one
// that is there again was made anew by what wrote into it after its removal
// (settings written as a library stops, the history of a file dialog), and
// would stay behind in the temporary folder. The check fails the run, names
// what it found, and removes it.
class FoldersMadeAgain : public testing::Environment {
public:
    void removed(const QString& path) {
        const std::lock_guard lock(mutex_);
        removed_.push_back(path);
    }
    void TearDown() override {
        const std::lock_guard lock(mutex_);
        for (const QString& path : removed_) {
            if (!QFileInfo::exists(path))
                continue;
            QStringList files;
            for (const auto& entry : folderContents(path))
                files << QDir(path).relativeFilePath(entry.first);
            ADD_FAILURE() << "Left behind in the temporary folder, made again after its removal: "
                          << path.toStdString() << " (" << files.join(u' ').toStdString() << ")";
            removeFolder(path);
        }
    }

private:
    std::mutex mutex_;
    std::vector<QString> removed_;
};

// Registered before main; the test framework owns it.
FoldersMadeAgain& foldersMadeAgain() {
    static auto* const folders =
        static_cast<FoldersMadeAgain*>(testing::AddGlobalTestEnvironment(new FoldersMadeAgain));
    return *folders;
}
const bool checkedAtTheEnd = (foldersMadeAgain(), true);

} // namespace

TempFolder::TempFolder() : dir_(nextFolderTemplate()) {
    EXPECT_TRUE(dir_.isValid());
}

// Qt's own removal reads names decoded and leaves those that are no UTF-8;
// the system's bytes remove them. What this leaves (a folder without write
// permission) the temporary folder's removal takes on.
TempFolder::~TempFolder() {
    removeFolder(path());
    if (!QFileInfo::exists(path()))
        foldersMadeAgain().removed(path());
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString path = filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void backdate(const QString& path) {
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace testsupport
