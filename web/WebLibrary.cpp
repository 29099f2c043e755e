/*
 * Derives the library's addresses, connection state and request identity from its settings,
 * resources and language manager.
 */
#include "WebLibrary.h"

#include "CodePage.h"
#include "ProcessTempFolder.h"
#include "UserIdentifier.h"

namespace {

constexpr std::uint16_t defaultServerText = 1;
constexpr std::int32_t languageCodeText = 37;

} // namespace

// Members are built in declaration order, not in this list's order. So logs_ exists before
// extractor_ captures this to log, and before downloader_ and serverFiles_ receive the library.
TWebLibrary::TWebLibrary(const QString& settingsKey, const std::string& userText,
                         const std::string& agentSuffix)
    : userIdentifier_(userIdentifier(userText)), config_(settingsKey),
      extractor_([this](const std::string& text, std::uint16_t level) { log(text, level); }),
      downloader_(*this, agentSuffix), serverFiles_(*this) {}

QString TWebLibrary::baseAddress() const {
    if (!config_.serverAddress().isEmpty())
        return config_.serverAddress();
    return platform::fromAnsi(resource_.text(defaultServerText));
}

bool TWebLibrary::localServer() const {
    // Only the configured address is tested; the default address from the resources never counts
    // as local.
    return config_.serverAddress().contains(QStringLiteral("localhost"));
}

std::uint16_t TWebLibrary::connectionState() const {
    if (localServer())
        return TRasEncaps::open;
    return connection_.state(baseAddress());
}

QString TWebLibrary::temporaryFolder() {
    return platform::processTempFolder() + '/';
}

std::string TWebLibrary::requestIdentity() const {
    const QByteArray language =
        QByteArray::fromStdString(langMgr_.GetAnsiString(languageCodeText)).toPercentEncoding();
    return "lang=" + language.toStdString() + "&userid=" + userIdentifier_;
}
