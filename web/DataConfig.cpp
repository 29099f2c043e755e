/*
 * Reads and writes the WEB section of a settings key. The address and three switches are read once
 * at construction, and the switches are written back in one update at destruction. The retry
 * count, pause and timeouts are read afresh on each call, each with a default.
 */
#include "DataConfig.h"

namespace {

const QString section = QStringLiteral("WEB");
const QString urlKey = QStringLiteral("URL");
const QString startKey = QStringLiteral("Start");
const QString flagKey = QStringLiteral("FlagAutoLoad");
const QString blazonKey = QStringLiteral("BlazonAutoLoad");
const QString attemptsKey = QStringLiteral("NbAttempts");
const QString pauseKey = QStringLiteral("SleepBetweenAttempts");
const QString connectTimeoutKey = QStringLiteral("ConnectTimeout");
const QString stalledTimeoutKey = QStringLiteral("StalledTimeout");
const QString totalTimeoutKey = QStringLiteral("TotalTimeout");

constexpr int defaultAttempts = 3;
constexpr int defaultPause = 3000;
constexpr int defaultConnectTimeout = 30;
constexpr int defaultStalledTimeout = 60;
// Far beyond what a league file needs even over a slow line.
constexpr int defaultTotalTimeout = 900;

} // namespace

// A switch counts as on only when it is stored as exactly 1; web access defaults to on, the two
// services to off.
TDataConfig::TDataConfig(const QString& settingsKey)
    : settings_(platform::IniFile::settingsKey(settingsKey)),
      serverAddress_(settings_.readString(section, urlKey)),
      webAccess_(settings_.readInteger(section, startKey, 1) == 1),
      flagService_(settings_.readInteger(section, flagKey, 0) == 1),
      blazonService_(settings_.readInteger(section, blazonKey, 0) == 1) {}

// Only the switches are written back, and the writes sit between beginUpdate and endUpdate; the
// address read at construction is not written here.
TDataConfig::~TDataConfig() {
    settings_.beginUpdate();
    settings_.writeInteger(section, startKey, webAccess_ ? 1 : 0);
    settings_.writeInteger(section, flagKey, flagService_ ? 1 : 0);
    settings_.writeInteger(section, blazonKey, blazonService_ ? 1 : 0);
    settings_.endUpdate();
}

int TDataConfig::attempts() const {
    return settings_.readInteger(section, attemptsKey, defaultAttempts);
}

int TDataConfig::pauseBetweenAttempts() const {
    return settings_.readInteger(section, pauseKey, defaultPause);
}

long TDataConfig::connectTimeout() const {
    return seconds(connectTimeoutKey, defaultConnectTimeout);
}

long TDataConfig::stalledTimeout() const {
    return seconds(stalledTimeoutKey, defaultStalledTimeout);
}

long TDataConfig::totalTimeout() const {
    return seconds(totalTimeoutKey, defaultTotalTimeout);
}

// Values below 1 fall back to the default: a stored 0 or -5 for TotalTimeout gives 900.
long TDataConfig::seconds(const QString& key, int defaultValue) const {
    const int value = settings_.readInteger(section, key, defaultValue);
    return value >= 1 ? value : defaultValue;
}
