#include "UnopenableRefusal.h"

#include "FileName.h"
#include "FormatText.h"
#include "RefusalTexts.h"

QString UnopenableRefusal(std::string_view name, const MessageTexts& texts) {
    const QStringList names = platform::unopenableNames(name);
    if (names.isEmpty())
        return {};
    return FormatText(texts(names.size() > 1 ? twinNamesText : unopenableNameText), names);
}
