#include "RegularFile.h"
#include "LinksLeadingNowhere.h"
#include "NonRegularFiles.h"
#include "ProcFolder.h"
#include "ReadWatch.h"
#include "TempFolder.h"
#include "WatchedFifo.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using platform::ReadRefusal;

namespace {

// A socket bound to `path`, closed with the object; the name stays. It is
// bound by its name within its folder, the current one meanwhile: a socket's
// address holds 107 bytes, fewer than a long temporary folder's path.
class BoundSocket {
public:
    explicit BoundSocket(const QString& path) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QFileInfo file(path);
        const QByteArray name = QFile::encodeName(file.fileName());
        EXPECT_LT(name.size(), qsizetype(sizeof address.sun_path));
        std::copy_n(name.constData(), std::min<qsizetype>(name.size(), sizeof address.sun_path - 1),
                    address.sun_path);
        const int here = ::open(".", O_RDONLY | O_DIRECTORY);
        EXPECT_GE(here, 0);
        EXPECT_EQ(::chdir(QFile::encodeName(file.path()).constData()), 0);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::fchdir(here), 0);
        ::close(here);
    }
    ~BoundSocket() { ::close(socket_); }

private:
    int socket_;
};

// The gate runs as where /proc is not mounted while the object lives.
class WithoutProc {
public:
    WithoutProc() { platform::setProcFolder(QFile::encodeName(empty_.path())); }
    ~WithoutProc() { platform::setProcFolder({}); }

private:
    testsupport::TempFolder empty_;
};

} // namespace

TEST(RegularFile, ReadsARegularFileWithinItsLimitAndRefusesAnythingElseNamingIt) {
    for (const bool proc : {true, false}) {
        SCOPED_TRACE(proc ? "with /proc" : "without /proc");
        std::optional<WithoutProc> withoutProc;
        if (!proc)
            withoutProc.emplace();
        const testsupport::TempFolder folder;
        // Named as a format would read it: every message names it as it is.
        const QString plain = folder.write("plain %1 %d %s %%.ini", "0123456789");
        const QString empty = folder.write("empty.ini", {});
        ASSERT_TRUE(QFile::link(plain, folder.filePath("link.ini")));
        const QString longest = testsupport::linkChain(folder.path(), "longest.ini",
                                                       testsupport::mostLinksFollowed, plain);
        const auto nowhere = testsupport::linksLeadingNowhere(folder.path(), "nowhere.ini");
        const BoundSocket socket(folder.filePath("socket.ini"));
        const testsupport::NonRegularFiles nonRegular(folder.path(), "outside.ini");

        const struct {
            QString path;
            qint64 limit;
            ReadRefusal refusal;
            QByteArray bytes;
        } cases[] = {
            {plain, 10, ReadRefusal::None, "0123456789"},
            {plain, platform::noReadLimit, ReadRefusal::None, "0123456789"},
            {empty, 0, ReadRefusal::None, ""},
            {folder.filePath("link.ini"), 10, ReadRefusal::None, "0123456789"},
            {longest, 10, ReadRefusal::None, "0123456789"},
            // One byte past the limit is enough.
            {plain, 9, ReadRefusal::TooLarge, {}},
            {folder.filePath("missing.ini"), 10, ReadRefusal::Unopened, {}},
            {folder.path(), 10, ReadRefusal::NotRegular, {}},
            {folder.filePath("socket.ini"), 10, ReadRefusal::NotRegular, {}},
            {nonRegular.cases()[0].path, platform::noReadLimit, ReadRefusal::NotRegular, {}},
            {nonRegular.cases()[1].path, platform::noReadLimit, ReadRefusal::NotRegular, {}},
            {nowhere[0].path, 10, ReadRefusal::TooManyLinks, {}},
            {nowhere[1].path, 10, ReadRefusal::TooManyLinks, {}},
        };
        for (const auto& [path, limit, refusal, bytes] : cases) {
            SCOPED_TRACE(path.toStdString());
            platform::ReadFailure failure{ReadRefusal::Failed, "before"};
            const std::optional<QByteArray> read = platform::readRegularFile(path, limit, &failure);
            EXPECT_EQ(failure.refusal, refusal);
            EXPECT_EQ(read.has_value(), refusal == ReadRefusal::None);
            EXPECT_EQ(read.value_or(QByteArray()), bytes);
            EXPECT_EQ(failure.message.contains(path), refusal != ReadRefusal::None)
                << failure.message.toStdString();

            QFile file;
            const bool opened = platform::openRegularFile(file, path);
            EXPECT_EQ(opened, refusal == ReadRefusal::None || refusal == ReadRefusal::TooLarge);
            EXPECT_EQ(file.readAll(), opened ? testsupport::readFile(path) : QByteArray());
            EXPECT_EQ(platform::isRegularFile(path), opened);
            ReadRefusal status = ReadRefusal::Failed;
            EXPECT_EQ(platform::regularFileSize(path, &status).has_value(), opened);
            EXPECT_EQ(status, refusal == ReadRefusal::TooLarge ? ReadRefusal::None : refusal);

            // Read whole from its start, whatever was read of it before.
            QFile again;
            if (platform::openRegularFile(again, path)) {
                again.peek(1);
                EXPECT_EQ(platform::readOpenRegularFile(again, limit), read);
            }
        }
        EXPECT_FALSE(nonRegular.fifoOpened());
    }
}

// A file stating more than the limit is refused from its size, unread; one
// stating 0, as the system's own files and devices do, is counted as read.
TEST(RegularFile, RefusesAFileStatedPastItsLimitUnreadAndCountsAFileStatingNoSize) {
    const testsupport::TempFolder folder;
    const QString large = folder.write("large.ini", {});
    ASSERT_TRUE(QFile::resize(large, 1 << 20));
    const testsupport::ReadWatch watch(large);
    platform::ReadFailure failure;
    EXPECT_FALSE(platform::readRegularFile(large, (1 << 20) - 1, &failure));
    EXPECT_EQ(failure.refusal, ReadRefusal::TooLarge);
    QFile opened;
    ASSERT_TRUE(platform::openRegularFile(opened, large));
    EXPECT_FALSE(platform::readOpenRegularFile(opened, (1 << 20) - 1, &failure));
    EXPECT_EQ(failure.refusal, ReadRefusal::TooLarge);
    EXPECT_FALSE(watch.wasRead());

    const QString statesNoSize = QStringLiteral("/proc/self/status");
    ASSERT_EQ(QFileInfo(statesNoSize).size(), 0);
    EXPECT_FALSE(platform::readRegularFile(statesNoSize, 10, &failure));
    EXPECT_EQ(failure.refusal, ReadRefusal::TooLarge);
    EXPECT_TRUE(platform::readRegularFile(statesNoSize).value_or(QByteArray()).size() > 10);
}

// A path that another thread keeps renaming between a regular file and a
// FIFO: the FIFO is never opened, whatever the path names as it is taken.
TEST(RegularFile, NeverOpensAFifoRenamedInUnderThePath) {
    const testsupport::TempFolder folder;
    const QByteArray regular = QFile::encodeName(folder.write("regular.ini", "0123456789"));
    const QByteArray fifo = QFile::encodeName(folder.filePath("fifo.ini"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int opens = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(opens, fifo.constData(), IN_OPEN), 0);
    const QString path = folder.filePath("target.ini");
    const QByteArray target = QFile::encodeName(path);
    const QByteArray staged = QFile::encodeName(folder.filePath("staged.ini"));

    std::atomic<bool> done{false};
    std::thread renamer([&] {
        for (bool toFifo = false; !done; toFifo = !toFifo) {
            ::link(toFifo ? fifo.constData() : regular.constData(), staged.constData());
            ::rename(staged.constData(), target.constData());
        }
    });
    int read = 0;
    int refused = 0;
    // At least 5,000 reads, and on until both kinds were met: on a busy
    // machine the renaming thread may get its first turn late.
    for (int attempt = 0; attempt < 5000 || ((read == 0 || refused == 0) && attempt < 2000000);
         ++attempt) {
        platform::ReadFailure failure;
        if (platform::readRegularFile(path, 10, &failure))
            ++read;
        else if (failure.refusal == ReadRefusal::NotRegular)
            ++refused;
    }
    done = true;
    renamer.join();
    // Both kinds stood under the name while it was read.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    alignas(inotify_event) char events[4096];
    EXPECT_LT(::read(opens, events, sizeof events), 0) << "the FIFO was opened";
    ::close(opens);
}

// A file put in the place of the located one before it is opened: through
// /proc the located file is read all the same (even once removed); without
// /proc it is opened again by its path, and anything but the located file
// itself is refused, naming the path, without following a link or waiting
// on a FIFO.
TEST(RegularFile, AFileReplacedBeforeItIsOpenedIsNeverTakenForTheLocatedOne) {
    const testsupport::TempFolder folder;
    const QString path = folder.filePath("league.chp");
    const QString other = folder.write("other.chp", "another file");
    const QString staged = folder.filePath("staged.chp");
    std::optional<testsupport::WatchedFifo> fifo;
    const struct {
        const char* name;
        std::function<void()> replace;
        ReadRefusal withoutProc;
    } cases[] = {
        {"nothing", [] {}, ReadRefusal::None},
        {"another file renamed in",
         [&] {
             ASSERT_TRUE(QFile::copy(other, staged) &&
                         ::rename(qPrintable(staged), qPrintable(path)) == 0);
         },
         ReadRefusal::Unopened},
        {"a link to another file",
         [&] { ASSERT_TRUE(QFile::remove(path) && QFile::link(other, path)); },
         ReadRefusal::Unopened},
        {"a FIFO",
         [&] {
             ASSERT_TRUE(QFile::remove(path));
             fifo.emplace(path);
         },
         ReadRefusal::NotRegular},
        {"nothing, removed", [&] { ASSERT_TRUE(QFile::remove(path)); }, ReadRefusal::Unopened},
    };
    for (const bool proc : {true, false}) {
        std::optional<WithoutProc> withoutProc;
        if (!proc)
            withoutProc.emplace();
        for (const auto& [name, replace, withoutProcRefusal] : cases) {
            SCOPED_TRACE(std::string(proc ? "with /proc: " : "without /proc: ") + name);
            QFile::remove(path);
            folder.write("league.chp", "located");
            platform::setBetweenLocateAndOpen(replace);
            platform::ReadFailure failure;
            const std::optional<QByteArray> read = platform::readRegularFile(path, 100, &failure);
            platform::setBetweenLocateAndOpen({});
            const ReadRefusal refusal = proc ? ReadRefusal::None : withoutProcRefusal;
            EXPECT_EQ(failure.refusal, refusal) << failure.message.toStdString();
            EXPECT_EQ(read.value_or("refused"),
                      refusal == ReadRefusal::None ? "located" : "refused");
            EXPECT_EQ(failure.message.contains(path), refusal != ReadRefusal::None);
            if (fifo) {
                EXPECT_FALSE(fifo->waitedOn());
                fifo.reset();
            }
        }
    }
}
