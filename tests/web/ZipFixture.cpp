#include "ZipFixture.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <zip.h>

QByteArray zipOf(const QList<QPair<QByteArray, QByteArray>>& entries) {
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
        EXPECT_GE(zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_RAW), 0) << name.data();
    }
    EXPECT_EQ(zip_close(zip), 0);
    return testsupport::readFile(QString::fromLocal8Bit(path));
}
