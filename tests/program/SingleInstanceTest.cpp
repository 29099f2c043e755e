#include "KilledChild.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The user the tests run as root give a socket of their own: nobody.
constexpr uid_t otherUser = 65534;

QString userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromUtf8(user->pw_name) : QString::number(::geteuid());
}

QString socketName() {
    const QString user = qEnvironmentVariable("USER");
    return QStringLiteral("brezoltest-") + (user.isEmpty() ? QString::number(getuid()) : user);
}

// A socket another user listens on at `path` while the object lives,
// answering each start that connects as a running instance would. It is
// bound by root, then listened on as that user, whose credentials it shows.
class OtherUsersSocket {
public:
    explicit OtherUsersSocket(const QString& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy_n(name.constData(), std::min<qsizetype>(name.size(), sizeof address.sun_path - 1),
                    address.sun_path);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        child_ = testsupport::forkTiedChild();
        if (child_ == 0) {
            const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (server < 0 ||
                ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::setresgid(otherUser, otherUser, otherUser) != 0 ||
                ::setresuid(otherUser, otherUser, otherUser) != 0 || ::listen(server, 16) != 0 ||
                ::write(ready[1], "l", 1) != 1)
                std::_Exit(1);
            for (;;)
                if (const int peer = ::accept(server, nullptr, nullptr); peer >= 0) {
                    char message[64];
                    [[maybe_unused]] const auto read = ::read(peer, message, sizeof message);
                    [[maybe_unused]] const auto written = ::write(peer, "1", 1);
                    ::close(peer);
                }
        }
        ::close(ready[1]);
        char signal = 0;
        listening_ = child_ > 0 && ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherUsersSocket() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    OtherUsersSocket(const OtherUsersSocket&) = delete;
    OtherUsersSocket& operator=(const OtherUsersSocket&) = delete;
    bool listening() const { return listening_; }

private:
    pid_t child_ = -1;
    bool listening_ = false;
};

// The claim's lock file, taken as a start takes it while it claims (a lock of
// the whole file), and let go with the object.
class ClaimLock {
public:
    explicit ClaimLock(const QString& path)
        : descriptor_(
              ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~ClaimLock() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    ClaimLock(const ClaimLock&) = delete;
    ClaimLock& operator=(const ClaimLock&) = delete;
    // Waits for the start that holds it to let go.
    bool take() { return descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) == 0; }

private:
    int descriptor_;
};

// Starts of the program (the instance probe) in a runtime folder of their own.
class Starts : public ::testing::Test {
protected:
    void SetUp() override {
        QFile(runtime_.path())
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }
    // A probe that waits for `others` later starts, and for the claim's lock
    // as long as `lockTimeoutMs` says, when it says.
    std::unique_ptr<QProcess> StartProbe(int others, const QString& lockTimeoutMs = {}) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        QStringList arguments{QStringLiteral("brezoltest"), QString::number(others), go_};
        if (!lockTimeoutMs.isEmpty())
            arguments << lockTimeoutMs;
        process->start(QStringLiteral(INSTANCE_PROBE), arguments);
        return process;
    }
    // Whether a start listens on `path` within a minute.
    static bool Listens(const QString& path) {
        for (int attempt = 0; attempt < 600; ++attempt) {
            QLocalSocket probe;
            probe.connectToServer(path);
            if (probe.waitForConnected(100))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    static QString Printed(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
    // Starts `count` probes at once and answers what each printed.
    QStringList StartTogether(int count, const QString& lockTimeoutMs = {}) {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int n = 0; n < count; ++n)
            processes.push_back(StartProbe(count - 1, lockTimeoutMs));
        QFile::remove(go_);
        for (auto& process : processes)
            EXPECT_TRUE(process->waitForStarted());
        // All claim at the same moment.
        QFile signal(go_);
        EXPECT_TRUE(signal.open(QIODevice::WriteOnly));
        QStringList printed;
        for (auto& process : processes)
            printed << Printed(*process);
        return printed;
    }

    testsupport::TempFolder runtime_;
    testsupport::TempFolder signals_;
    const QString go_ = signals_.filePath(QStringLiteral("go"));
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(Starts, TwelveStartsTogetherLeaveOneInstanceThatHearsFromTheOthers) {
    const QStringList printed = StartTogether(12);
    EXPECT_EQ(printed.count(QStringLiteral("won 11")), 1) << printed.join(' ').toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("handed")), 11) << printed.join(' ').toStdString();
}

// A runtime folder whose path is too long for a socket address (108 bytes
// with the terminating zero), or nearly so, still keeps the program to one
// instance.
TEST_F(Starts, ARuntimeFolderTooDeepForASocketAddressStillLeavesOneInstance) {
    const QString user = qEnvironmentVariable("USER");
    const QString socket =
        QStringLiteral("/brezoltest-") + (user.isEmpty() ? QString::number(getuid()) : user);
    const qsizetype shortest =
        QFile::encodeName(runtime_.path() + QStringLiteral("/") + socket).size();
    // Socket paths of 105 bytes (where the temporary folder leaves room),
    // which Qt cannot listen on for the user alone, and of over the limit.
    for (const qsizetype length : {std::max<qsizetype>(1, 105 - shortest), qsizetype(120)}) {
        const QString deep = runtime_.filePath(QString(length, u'r'));
        ASSERT_TRUE(QDir().mkdir(deep));
        // As Qt takes a runtime folder: the user's alone.
        ASSERT_TRUE(
            QFile(deep).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), deep);
        const QStringList printed = StartTogether(3);
        EXPECT_EQ(printed.count(QStringLiteral("won 2")), 1) << printed.join(' ').toStdString();
        EXPECT_EQ(printed.count(QStringLiteral("handed")), 2) << printed.join(' ').toStdString();
    }
}

TEST_F(Starts, ASocketLeftByAnInstanceThatEndedDoesNotStopTheNextStart) {
    QFile stale(runtime_.filePath(socketName()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(StartTogether(1), QStringList{QStringLiteral("won 0")});
}

// Another user listening under the program's socket name in the runtime
// folder is no running instance: the first start passes it over and becomes
// the one instance, which the others find.
TEST_F(Starts, AnotherUsersSocketUnderTheNameIsPassedOver) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can listen as another user";
    const OtherUsersSocket other(runtime_.filePath(socketName()));
    ASSERT_TRUE(other.listening());
    const QStringList printed = StartTogether(3);
    EXPECT_EQ(printed.count(QStringLiteral("won 2")), 1) << printed.join(' ').toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("handed")), 2) << printed.join(' ').toStdString();
}

// Without a runtime folder, another user who made the user's "runtime-<user>"
// of the temporary folder first and listens under the program's name in the
// temporary folder itself stops no start: the program keeps its socket in a
// folder of the user's own, and leaves the other's alone.
TEST_F(Starts, AnotherUserHoldingTheRuntimeFolderStopsNoStart) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const testsupport::TempFolder temporary;
    const QString runtime = temporary.filePath(QStringLiteral("runtime-") + userName());
    ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), otherUser, otherUser), 0);
    const QString guessed = temporary.filePath(socketName());
    const OtherUsersSocket other(guessed);
    ASSERT_TRUE(other.listening());
    environment_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment_.insert(QStringLiteral("TMPDIR"), temporary.path());
    const QStringList printed = StartTogether(3);
    EXPECT_EQ(printed.count(QStringLiteral("won 2")), 1) << printed.join(' ').toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("handed")), 2) << printed.join(' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(guessed)) << "the other's socket is left alone";
}

// A start stopped while it claims (Ctrl+Z) holds the claim's lock for as
// long as it is stopped. A start that cannot have the lock and finds no
// instance runs without the rule: it neither listens nor takes the socket
// the holder is about to make.
TEST_F(Starts, AStartThatCannotHaveTheLockRunsWithoutTheRule) {
    const QString socket = runtime_.filePath(socketName());
    ClaimLock lock(socket + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.take());
    EXPECT_EQ(StartTogether(1, QStringLiteral("100")).join(u' ').toStdString(), "without the rule");
    EXPECT_FALSE(QFileInfo::exists(socket));
}

// The lock held by another start stops no start from handing its message to
// the instance that answers.
TEST_F(Starts, AStartThatCannotHaveTheLockHandsOverToTheInstanceThatAnswers) {
    QFile signal(go_);
    ASSERT_TRUE(signal.open(QIODevice::WriteOnly));
    const std::unique_ptr<QProcess> first = StartProbe(1);
    ASSERT_TRUE(Listens(runtime_.filePath(socketName())));
    // The first start lets go of the lock just after it listens.
    ClaimLock lock(runtime_.filePath(socketName() + QStringLiteral(".lock")));
    ASSERT_TRUE(lock.take());
    const std::unique_ptr<QProcess> second = StartProbe(0, QStringLiteral("100"));
    EXPECT_EQ(Printed(*second), QStringLiteral("handed"));
    EXPECT_EQ(Printed(*first), QStringLiteral("won 1"));
}

// A lock file a crash left empty, between making and writing it, holds no
// start back: the claim takes it at once.
TEST_F(Starts, AnEmptyLockFileACrashLeftHoldsNoStartBack) {
    QFile left(runtime_.filePath(socketName() + QStringLiteral(".lock")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    EXPECT_EQ(StartTogether(1, QStringLiteral("100")), QStringList{QStringLiteral("won 0")});
}

// Without a runtime folder, a start that finds the temporary folder's
// "runtime-<user>" one it cannot have (others may enter it, as when another
// user made it) keeps its socket in the cache folder's. A later start that
// can have the temporary folder's, once it is mended, still finds that
// instance: one instance, whichever folder each start could use.
TEST_F(Starts, StartsThatTookDifferentRuntimeFoldersFindEachOther) {
    const testsupport::TempFolder temporary;
    const QByteArray shared =
        QFile::encodeName(temporary.filePath(QStringLiteral("runtime-") + userName()));
    ASSERT_EQ(::mkdir(shared.constData(), 0700), 0);
    ASSERT_EQ(::chmod(shared.constData(), 0755), 0);
    environment_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment_.insert(QStringLiteral("TMPDIR"), temporary.path());
    QFile signal(go_);
    ASSERT_TRUE(signal.open(QIODevice::WriteOnly));
    const std::unique_ptr<QProcess> first = StartProbe(1);
    ASSERT_TRUE(Listens(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/runtime-") +
                        userName() + u'/' + socketName()));
    ASSERT_EQ(::chmod(shared.constData(), 0700), 0);
    const std::unique_ptr<QProcess> second = StartProbe(0);
    EXPECT_EQ(Printed(*second), QStringLiteral("handed"));
    EXPECT_EQ(Printed(*first), QStringLiteral("won 1"));
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(shared) + u'/' + socketName()));
}
