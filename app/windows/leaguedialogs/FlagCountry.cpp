#include "FlagCountry.h"

#include "PictureFileLimit.h"
#include "RegularFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QXmlStreamReader>

#include <utility>

namespace {

const QLatin1String rootElement("countries");
const QLatin1String countryElement("country");
const QLatin1String nameAttribute("name");
const QLatin1String codeAttribute("code");
const QByteArray iconFormat = "ico";
// The country list names a few hundred countries: some kilobytes. One
// stating more than a few megabytes is refused unread, as is an icon larger
// than any picture file.
constexpr qint64 countryListLimit = 4 * 1024 * 1024;

} // namespace

TFlagCountry::TFlagCountry(QString countryListFile, QString flagIconFolder)
    : codes_(ReadCountryCodes(countryListFile)), flagIconFolder_(std::move(flagIconFolder)) {}

// The name attribute is compared as text, never put into a query, so a name
// holding quotes or brackets only ever matches itself. The reader resolves no
// external entity; a file declaring entities of its own is refused.
QHash<QString, QStringList> TFlagCountry::ReadCountryCodes(const QString& countryListFile) {
    QFile file;
    if (!platform::openRegularFile(file, countryListFile) || file.size() > countryListLimit)
        return {};
    QXmlStreamReader xml(&file);
    QHash<QString, QStringList> codes;
    int depth = 0;
    bool countriesRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty())
                return {};
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                countriesRoot = xml.name() == rootElement;
            } else if (depth == 2 && countriesRoot && xml.name() == countryElement) {
                const QXmlStreamAttributes attributes = xml.attributes();
                if (attributes.hasAttribute(codeAttribute))
                    codes[attributes.value(nameAttribute).toString()]
                        << attributes.value(codeAttribute).toString();
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return xml.hasError() ? QHash<QString, QStringList>() : codes;
}

bool TFlagCountry::GetFlagBitmap(const QString& country, int width, QImage& bitmap,
                                 int height) const {
    bool drawn = false;
    for (const QString& code : codes_.value(country)) {
        // The list file is data: its codes name icons of the folder, never
        // paths.
        if (code.contains(QLatin1Char('/')))
            continue;
        QFile file;
        if (!platform::openRegularFile(file, flagIconFolder_ + code + QLatin1String(".ico")) ||
            file.size() > picture::pictureFileLimit)
            continue;
        QImageReader reader(&file, iconFormat);
        const QImage icon = reader.read();
        if (icon.isNull())
            continue;
        if (bitmap.isNull() || bitmap.size() != QSize(width, height)) {
            bitmap = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
            bitmap.fill(Qt::transparent);
        }
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(1, 1, width - 2, height - 2), icon);
        drawn = true;
    }
    return drawn;
}
