/*
 * For each reader, a fresh temporary folder gets the /dev/zero link and the watched FIFO under the
 * reader's file name; every case must be refused and the FIFO never opened. The memory cap comes
 * first, since memory_ is built before the constructor's body runs.
 */
#include "NonRegularFiles.h"
#include "TempFolder.h"
#include "WatchedFifo.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace testsupport {

NonRegularFiles::NonRegularFiles(const QString& folder, const QString& name)
    : memory_(rlim_t(2) << 30) {
    const QDir base(folder);
    for (const char* kind : {"zero", "fifo"}) {
        EXPECT_TRUE(base.mkpath(QLatin1String(kind)));
        cases_.push_back({kind, base.filePath(QLatin1String(kind) + u'/' + name)});
    }
    // cases_[0] is the zero case, by the order of the loop above.
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), cases_[0].path));
    fifo_ = std::make_unique<WatchedFifo>(cases_[1].path);
}

bool NonRegularFiles::fifoOpened() const {
    return fifo_->opened();
}

void expectEachRefusesNonRegularFiles(const std::vector<OutsideReader>& readers) {
    for (const OutsideReader& reader : readers) {
        const TempFolder outside;
        const NonRegularFiles files(outside.path(), QLatin1String(reader.name));
        for (const auto& [kind, path] : files.cases())
            EXPECT_FALSE(reader.read(path)) << reader.name << " " << kind;
        EXPECT_FALSE(files.fifoOpened()) << reader.name;
    }
}

NonRegularFiles::~NonRegularFiles() {
    fifo_.reset();
}

} // namespace testsupport
