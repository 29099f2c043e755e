#include "EnvironmentFolders.h"

#include "FileName.h"

#include <pwd.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char configVariable[] = "XDG_CONFIG_HOME";
constexpr char temporaryVariable[] = "TMPDIR";
constexpr char runtimeVariable[] = "XDG_RUNTIME_DIR";
constexpr char cacheVariable[] = "XDG_CACHE_HOME";

// The variable's value when its bytes are UTF-8 (empty when it is not set);
// none when they are not, the value being then unusable.
std::optional<QString> utf8Value(const char* variable) {
    const QByteArray value = qgetenv(variable);
    if (!isUtf8(std::string_view(value.constData(), std::size_t(value.size()))))
        return std::nullopt;
    return QString::fromUtf8(value);
}

QString userName() {
    if (const passwd* user = ::getpwuid(::geteuid());
        user && user->pw_name && isUtf8(user->pw_name))
        return QString::fromUtf8(user->pw_name);
    return QString::number(::geteuid());
}

// Whether `folder` is a folder of the user's alone: theirs, no link, and
// nobody else may enter it.
bool isUsersAlone(const QString& folder) {
    struct stat status {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The path of "runtime-<user>" in `parent`, whatever it is.
QString runtimeFolderIn(const QString& parent) {
    return parent + QStringLiteral("/runtime-") + userName();
}

// XDG_RUNTIME_DIR when it names a folder of the user's alone in UTF-8.
std::optional<QString> namedRuntimeFolder() {
    if (const std::optional<QString> named = utf8Value(runtimeVariable);
        named && !named->isEmpty() && !QDir::isRelativePath(*named) && isUsersAlone(*named))
        return named;
    return std::nullopt;
}

// "runtime-<user>" in `parent`, a folder of the user's alone, made so when
// missing. Empty when it cannot be had: another user made it first, it is a
// link, or others may enter it.
QString privateRuntimeFolder(const QString& parent) {
    const QString folder = runtimeFolderIn(parent);
    QDir().mkpath(parent);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isUsersAlone(folder) ? folder : QString();
}

// XDG_CACHE_HOME when it names an absolute path in UTF-8, else ".cache" in
// the home.
QString cacheFolder() {
    const std::optional<QString> folder = utf8Value(cacheVariable);
    if (!folder || folder->isEmpty() || QDir::isRelativePath(*folder))
        return QDir::homePath() + QStringLiteral("/.cache");
    return *folder;
}

// The folders a private runtime folder is made in where the environment
// names none, in the order they are tried: the temporary folder (`temporary`),
// then the user's own cache and configuration folders.
QStringList runtimeParents(const QString& temporary) {
    return {temporary, cacheFolder(), configFolder()};
}

// The first private runtime folder of those parents that can be had, and
// whose path `fits`; empty when none can.
QString firstPrivateRuntimeFolder(const QStringList& parents,
                                  const std::function<bool(const QString&)>& fits) {
    for (const QString& parent : parents)
        if (const QString folder = privateRuntimeFolder(parent); !folder.isEmpty() && fits(folder))
            return folder;
    return {};
}

// A socket address holds its path with the terminating zero. Qt needs a few
// bytes more to bind a socket only its user may reach (paths over 104 bytes
// fail): the room its binding through a folder beside the path, named
// "<path>-XXXXXX/s", would take is kept.
bool fitsSocketAddress(const QString& path) {
    constexpr std::size_t privateBindingLength = 9;
    return std::size_t(QFile::encodeName(path).size()) + privateBindingLength <
           sizeof(sockaddr_un{}.sun_path);
}

// The name of the socket whose path `path` is too long for a socket address,
// made from that whole path: each runtime folder keeps its own socket.
QString shortSocketName(const QString& path) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

} // namespace

QString configFolder() {
    const std::optional<QString> folder = utf8Value(configVariable);
    if (!folder || folder->isEmpty() || QDir::isRelativePath(*folder))
        return QDir::homePath() + QStringLiteral("/.config");
    return *folder;
}

QString temporaryFolder() {
    // Qt resolves the links of TMPDIR's folder and answers nothing when there
    // is none.
    if (utf8Value(temporaryVariable))
        if (const QString folder = QDir::tempPath(); !folder.isEmpty())
            return folder;
    return QStringLiteral("/tmp");
}

QString runtimeFolder() {
    if (const std::optional<QString> named = namedRuntimeFolder())
        return *named;
    return firstPrivateRuntimeFolder(runtimeParents(temporaryFolder()),
                                     [](const QString&) { return true; });
}

QString runtimeSocketPath(const QString& name) {
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return {};
    const QString path = folder + QLatin1Char('/') + name;
    if (fitsSocketAddress(path))
        return path;
    const QString shortName = shortSocketName(path);
    const QString shortFolder = firstPrivateRuntimeFolder(
        runtimeParents(QStringLiteral("/tmp")), [&shortName](const QString& candidate) {
            return fitsSocketAddress(candidate + QLatin1Char('/') + shortName);
        });
    return shortFolder.isEmpty() ? QString() : shortFolder + QLatin1Char('/') + shortName;
}

QStringList runtimeSocketPaths(const QString& name) {
    runtimeSocketPath(name);
    QStringList folders;
    if (const std::optional<QString> named = namedRuntimeFolder())
        folders << *named;
    for (const QString& parent : runtimeParents(temporaryFolder()))
        folders << runtimeFolderIn(parent);
    QStringList paths;
    const auto add = [&paths](const QString& path) {
        if (fitsSocketAddress(path) && isUsersAlone(QFileInfo(path).path()) &&
            !paths.contains(path))
            paths << path;
    };
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (fitsSocketAddress(path)) {
            add(path);
            continue;
        }
        const QString shortName = shortSocketName(path);
        for (const QString& parent : runtimeParents(QStringLiteral("/tmp")))
            add(runtimeFolderIn(parent) + QLatin1Char('/') + shortName);
    }
    return paths;
}

void keepQtSettingsInConfigFolder() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, configFolder());
}

std::vector<UnopenableEnvironmentFolder> unopenableEnvironmentFolders() {
    const struct {
        const char* variable;
        QString (*taken)();
    } folders[] = {{configVariable, configFolder},
                   {temporaryVariable, temporaryFolder},
                   {runtimeVariable, runtimeFolder}};
    std::vector<UnopenableEnvironmentFolder> unopenable;
    for (const auto& folder : folders)
        if (!utf8Value(folder.variable))
            unopenable.push_back({QString::fromLatin1(folder.variable),
                                  shownFileName(qgetenv(folder.variable).toStdString()),
                                  folder.taken()});
    return unopenable;
}

} // namespace platform
