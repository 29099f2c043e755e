/*
 * Each reader gets a fresh folder: an empty file resized to one byte past its limit must be
 * refused unread, and then the same path, rewritten with bytes it accepts, must be taken.
 */
#include "FilesPastTheirLimit.h"

#include "ReadWatch.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QFile>

namespace testsupport {

void expectEachRefusesFilesPastItsLimit(const std::vector<BoundedReader>& readers) {
    for (const BoundedReader& reader : readers) {
        const TempFolder folder;
        const QString path = folder.write(QLatin1String(reader.name), {});
        ASSERT_TRUE(QFile::resize(path, reader.limit + 1)) << reader.name;
        {
            // The watch lives only for the refusal and ends before the file is rewritten.
            const ReadWatch watch(path);
            EXPECT_FALSE(reader.read(path)) << reader.name << " past its limit";
            EXPECT_FALSE(watch.wasRead()) << reader.name << " past its limit";
        }
        folder.write(QLatin1String(reader.name), reader.taken);
        EXPECT_TRUE(reader.read(path)) << reader.name;
    }
}

} // namespace testsupport
