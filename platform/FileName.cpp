#include "FileName.h"

#include "CodePage.h"

#include <QFile>

namespace platform {

QString fromFileName(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toFileName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString fromUtf8OrAnsi(std::string_view bytes) {
    return isUtf8(bytes) ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                         : fromAnsi(bytes);
}

QString shownFileName(std::string_view bytes) {
    QString shown;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view sequence = bytes.substr(at, length);
        if (sequence.size() == length && isUtf8(sequence)) {
            shown += QString::fromUtf8(sequence.data(), static_cast<qsizetype>(length));
            at += length;
        } else {
            // Only bytes from 0x80 up fail to read: two digits each.
            shown += QStringLiteral("\\x") + QString::number(lead, 16).toUpper();
            ++at;
        }
    }
    return shown;
}

bool isUtf8(std::string_view bytes) {
    // What is no UTF-8, a sequence cut at the end too, decodes as U+FFFD and
    // does not read back.
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(view).toUtf8() == view;
}

QString pageFileName(const QString& pattern, int page) {
    const qsizetype at = pattern.lastIndexOf(QLatin1String("%d"));
    return at < 0 ? pattern : QString(pattern).replace(at, 2, QString::number(page));
}

} // namespace platform
