#include "NonRegularFiles.h"
#include "TempFolder.h"
#include "WatchedFifo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace testsupport {

namespace {

// The bytes of address space the process holds now.
rlim_t addressSpace() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readLine().split(' ').value(0).toULongLong()) * rlim_t(::getpagesize());
}

} // namespace

NonRegularFiles::NonRegularFiles(const QString& folder, const QString& name) {
    getrlimit(RLIMIT_AS, &memory_);
    rlimit cap = memory_;
    cap.rlim_cur = std::min(memory_.rlim_cur, addressSpace() + (rlim_t(2) << 30));
    setrlimit(RLIMIT_AS, &cap);
    const QDir base(folder);
    for (const char* kind : {"zero", "fifo"}) {
        EXPECT_TRUE(base.mkpath(QLatin1String(kind)));
        cases_.push_back({kind, base.filePath(QLatin1String(kind) + u'/' + name)});
    }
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
    setrlimit(RLIMIT_AS, &memory_);
}

} // namespace testsupport
