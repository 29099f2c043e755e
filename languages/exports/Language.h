#pragma once

#include "LanguageRules.h"
#include "TextTable.h"

#include <cstdint>

// What one language library is made of: its table, its rules and the number
// GetIdLanguage answers. Each library defines language() in its own core.
struct TLanguage {
    const TTextTable& texts;
    const TLanguageRules& rules;
    uint16_t idLanguage;
};

const TLanguage& language();
