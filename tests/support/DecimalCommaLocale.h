#pragma once

#include "TempFolder.h"

#include <string>

namespace testsupport {

// Gives the process a locale whose numbers have a decimal comma, as on a
// German desktop, while the object lives. The locale is compiled with
// localedef into a private folder that the C library finds through LOCPATH,
// so the machine needs no installed locale.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // Whether the C library now writes 0.5 as "0,5".
    bool active() const;

private:
    TempFolder folder_;
    std::string previous_;
};

} // namespace testsupport
