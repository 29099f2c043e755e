/*
 * Times TLeagueList's detection of league files in the 2,000-league folder against a floor made of
 * plain POSIX reads of the bytes that detection needs. The scan is registered against that floor
 * with a factor of 1.5. Both benchmarks check on each pass that all 2,000 files were found and
 * skip otherwise.
 */
#include "BenchComparisons.h"
#include "BenchLeague.h"
#include "LeagueFileLayout.h"
#include "LeagueList.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void BM_ScanDataFolder(benchmark::State& state) {
    // Called only so that the folder exists before timing starts; making it is not timed.
    bench::leagueFolder();
    QObject* window = bench::hostWindow();
    TLeagueList list;
    for (auto _ : state) {
        list.DetectFiles(window, nullptr);
        if (list.GetFileNumber() != bench::FolderLeagues)
            state.SkipWithError("the scan missed league files");
    }
}

// The bytes the scan needs, merely read with plain system calls: list the
// folder once, and of every league file its fixed part and the author fields
// behind the calendar, with the file's status for its size and permission.
void BM_ReadNeededBytes(benchmark::State& state) {
    const QByteArray folder = QFile::encodeName(bench::leagueFolder());
    constexpr std::size_t authorBytes = data::LeagueFileLayout::AuthorNameCapacity +
                                        data::LeagueFileLayout::AuthorEMailCapacity + 2;
    for (auto _ : state) {
        std::int64_t total = 0;
        DIR* listing = ::opendir(folder.constData());
        if (!listing) {
            state.SkipWithError("the folder cannot be listed");
            break;
        }
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name(entry->d_name);
            if (entry->d_type == DT_REG && name.ends_with(".chp"))
                names.emplace_back(name);
        }
        ::closedir(listing);
        // A directory descriptor lets openat take the bare names from the listing without building
        // full paths.
        const int folderFile = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (const std::string& name : names) {
            const int file = ::openat(folderFile, name.c_str(), O_RDONLY | O_CLOEXEC);
            // A file that cannot be opened is passed over; only the count of listed names is
            // checked below.
            if (file < 0)
                continue;
            struct stat status {};
            // The fixed part is the header up to data::header::Points; its Teams and Days bytes
            // size the layout that locates the author fields.
            char fixed[data::header::Points];
            char author[authorBytes];
            if (::fstat(file, &status) == 0 && ::pread(file, fixed, sizeof fixed, 0) > 0) {
                const data::LeagueFileLayout layout(fixed[data::header::Teams],
                                                    fixed[data::header::Days]);
                // Bytes read, plus one for an owner-writable file: both the permission and the
                // author read feed total, which DoNotOptimize keeps alive.
                total += ::pread(file, author, sizeof author, layout.authorName()) +
                         ((status.st_mode & S_IWUSR) ? 1 : 0);
            }
            ::close(file);
        }
        ::close(folderFile);
        // Checked after the files are read, so a short listing is still timed before the skip.
        if (names.size() != bench::FolderLeagues)
            state.SkipWithError("league files missed");
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(BM_ReadNeededBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanDataFolder)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool compared =
    bench::compare("BM_ScanDataFolder", "BM_ReadNeededBytes", 1.5);
