/*
 * Reads the tips file within its size limit, picks the decoding by its byte-order mark or else
 * takes ANSI text, and splits the result into lines.
 */
#include "TipsFile.h"

#include "CodePage.h"
#include "TextLines.h"

#include <QStringDecoder>

namespace {

QString decode(const QByteArray& bytes) {
    // Each mark is cut off before decoding, so the first tip does not start with it.
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return platform::fromAnsi(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

QStringList readTipsFile(const QString& path, platform::ReadFailure* failure) {
    const std::optional<QByteArray> bytes = platform::readRegularFile(path, tipsFileLimit, failure);
    if (!bytes)
        return {};
    return splitLines(decode(*bytes));
}
