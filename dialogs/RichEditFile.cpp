#include "RichEditFile.h"

#include "FormatText.h"
#include "LangMgr.h"
#include "RefusalTexts.h"
#include "RegularFile.h"
#include "TextLines.h"

QStringList readRichEditFile(const TLangMgr& langMgr, const QString& path) {
    platform::ReadFailure failure;
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(path, richEditFileLimit, &failure);
    if (failure.refusal == platform::ReadRefusal::TooLarge)
        return {FormatText(langMgr.GetString(tooLargeFileText),
                           {path, QString::number(richEditFileLimit / (1024 * 1024))})};
    if (!bytes)
        return {};
    // Line breaks are the same bytes in every 8-bit encoding: the file is
    // decoded whole, then split.
    return splitLines(langMgr.LibraryTextToWide(
        std::string_view(bytes->constData(), std::size_t(bytes->size()))));
}
