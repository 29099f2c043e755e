#include "EnvironmentFolders.h"

#include "FileName.h"

#include <pwd.h>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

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

// "runtime-<user>" in `temporary`, a folder of the user's alone, made so
// when missing; never a link. Empty when it cannot be had.
QString privateRuntimeFolder(const QString& temporary) {
    const QString folder = temporary + QStringLiteral("/runtime-") + userName();
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)
        return {};
    return folder;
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
    const std::optional<QString> named = utf8Value(runtimeVariable);
    // Qt's own folder for an unset variable lies in its reading of TMPDIR.
    const QString folder = named && !named->isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : privateRuntimeFolder(temporaryFolder());
    return folder.isEmpty() ? temporaryFolder() : folder;
}

QString runtimeSocketPath(const QString& name) {
    const QString path = runtimeFolder() + QLatin1Char('/') + name;
    if (fitsSocketAddress(path))
        return path;
    const QString shortTemporary = QStringLiteral("/tmp");
    QString folder = privateRuntimeFolder(shortTemporary);
    if (folder.isEmpty())
        folder = shortTemporary;
    // Named after the whole path: each runtime folder keeps its own socket.
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
    return folder + QLatin1Char('/') + QString::fromLatin1(digest.left(32));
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
