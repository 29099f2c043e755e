#include "FileName.h"

#include "CodePage.h"

#include <QFile>
#include <QStringDecoder>

namespace platform {

QString fromFileName(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toFileName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString fromUtf8OrAnsi(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString name = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? fromAnsi(bytes) : name;
}

QString pageFileName(const QString& pattern, int page) {
    const qsizetype at = pattern.lastIndexOf(QLatin1String("%d"));
    return at < 0 ? pattern : QString(pattern).replace(at, 2, QString::number(page));
}

} // namespace platform
