#pragma once

#include "IniFile.h"

#include <QString>

// The section "WEB" of the settings key: the server address and the three
// switches, read at creation and the switches written back at destruction;
// the retry and timeout settings are read each time they are needed.
class TDataConfig {
public:
    explicit TDataConfig(const QString& settingsKey);
    ~TDataConfig();
    TDataConfig(const TDataConfig&) = delete;
    TDataConfig& operator=(const TDataConfig&) = delete;

    const QString& serverAddress() const { return serverAddress_; }
    bool webAccess() const { return webAccess_; }
    void setWebAccess(bool on) { webAccess_ = on; }
    bool flagService() const { return flagService_; }
    void setFlagService(bool on) { flagService_ = on; }
    bool blazonService() const { return blazonService_; }
    void setBlazonService(bool on) { blazonService_ = on; }

    int attempts() const;
    int pauseBetweenAttempts() const; // milliseconds
    // Seconds to make a connection, without a byte before a transfer counts
    // as stalled, and for one whole transfer; a value below 1 gives the
    // default.
    long connectTimeout() const;
    long stalledTimeout() const;
    long totalTimeout() const;

private:
    long seconds(const QString& key, int defaultValue) const;

    platform::IniFile settings_;
    QString serverAddress_;
    bool webAccess_;
    bool flagService_;
    bool blazonService_;
};
