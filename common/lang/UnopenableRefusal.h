#pragma once

#include "MessageForm.h"

#include <QString>
#include <string_view>

// The refusal of a name that cannot be opened here for bytes that are no
// UTF-8 (platform::unopenableNames), in the words of `texts`: the name as the
// disk holds it, or a name that stands beside a twin reading the same, named
// with it. Empty for a name that can be opened.
QString UnopenableRefusal(std::string_view name, const MessageTexts& texts);
