/*
 * Reads the next-matchdays count from the "Configuration" section while the key is open, and hands
 * ClampSetting the default 2 and the range 0..100 for that setting.
 */
#include "CfgSettings.h"

namespace {
constexpr int nextMatchdaysDefault = 2;
constexpr int nextMatchdaysMaximum = 100;
} // namespace

TCfgSettings::TCfgSettings(const QString& formerKey, const QString& settingsKey)
    : TPrmSoftwareBase(formerKey, settingsKey) {
    OpenKey();
    ClampSetting(NextMatchdaysNumber,
                 ReadInteger(QStringLiteral("Configuration"), QStringLiteral("Prochaines journées"),
                             nextMatchdaysDefault),
                 0, nextMatchdaysMaximum, nextMatchdaysDefault);
    CloseKey();
}
