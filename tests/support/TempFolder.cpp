#include "TempFolder.h"

#include "ScriptNames.h"

#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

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

} // namespace

TempFolder::TempFolder() : dir_(nextFolderTemplate()) {
    EXPECT_TRUE(dir_.isValid());
}

// Qt's own removal reads names decoded and leaves those that are no UTF-8;
// the system's bytes remove them. What this leaves (a folder without write
// permission) the temporary folder's removal takes on.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path()).toStdString()),
                                ignored);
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
