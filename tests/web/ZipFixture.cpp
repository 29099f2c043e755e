#include "ZipFixture.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& entries, zip_flags_t nameEncoding) {
    const testsupport::TempFolder folder;
    const QByteArray path = folder.filePath(QStringLiteral("fixture.zip")).toLocal8Bit();
    int error = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(zip, nullptr);
    if (!zip)
        return {};
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(zip, content.constData(),
                                                 static_cast<zip_uint64_t>(content.size()), 0);
        EXPECT_GE(zip_file_add(zip, name.constData(), source, nameEncoding), 0) << name.data();
    }
    EXPECT_EQ(zip_close(zip), 0);
    return testsupport::readFile(QString::fromLocal8Bit(path));
}

QByteArray withoutUtf8Marks(QByteArray zip) {
    constexpr char utf8Mark = 0x08; // bit 11 of the general purpose flags
    // Local headers hold the flags at offset 6, central directory entries at 8.
    for (const auto& [signature, offset] :
         {std::pair{QByteArray("PK\x03\x04"), 6 + 1}, std::pair{QByteArray("PK\x01\x02"), 8 + 1}}) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1))
            zip[at + offset] = static_cast<char>(zip[at + offset] & ~utf8Mark);
    }
    return zip;
}
