#pragma once

#include "PrmSoftwareBase.h"

// The options library's settings object on the program's settings key: the
// program's definition, but the count of next matchdays may also be 0, which
// the dialog offers as "All".
class TCfgSettings : public TPrmSoftwareBase {
public:
    static constexpr int NextMatchdaysNumber = 2;

    TCfgSettings(const QString& formerKey, const QString& settingsKey);
};
