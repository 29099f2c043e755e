/*
 * Loads the program folder's BrezolData library once, on the first call to either accessor,
 * resolves five exports and starts the library with the folder of the generated full league file.
 * dataExports hands out the resolved pointers only when the load, every lookup and the Start call
 * all went through.
 */
#include "BenchDataLibrary.h"

#include "BenchLeague.h"

#include "FileName.h"
#include "Library.h"
#include "ProgramFolder.h"

#include <QFileInfo>
#include <string>

namespace bench {
namespace {

using StartFunction = void (*)(void*, const char*, const char*, const char*, const char*,
                               const char*, const char*, const char*, const char*, const char*,
                               std::uint16_t);

std::string ansi(const QString& text) {
    return platform::toFileName(text);
}

struct LoadedExports {
    // The league file is generated first and its name kept, so fullLeagueFileName has a value even
    // when loading fails later. The program folder and the host QCoreApplication are set up before
    // the library loads.
    LoadedExports() {
        const QFileInfo league(fullLeagueFile());
        fileName = ansi(league.fileName());
        platform::setProgramFolder(QStringLiteral(BREZOL_PROGRAM_DIR));
        hostWindow();
        if (!library.load(QStringLiteral("BrezolData")))
            return;
        const auto start = library.function<StartFunction>("Start");
        exports.setDataFile = library.function<decltype(exports.setDataFile)>("SetDataFile");
        exports.freeFile = library.function<decltype(exports.freeFile)>("FreeFile");
        exports.getCrowds = library.function<decltype(exports.getCrowds)>("GetCrowds");
        exports.getScorerName = library.function<decltype(exports.getScorerName)>("GetScorerName");
        if (!start || !exports.setDataFile || !exports.freeFile || !exports.getCrowds ||
            !exports.getScorerName)
            return;
        // The folder is passed with a trailing slash.
        const std::string folder = ansi(league.absolutePath()) + '/';
        start(nullptr, "", folder.c_str(), "", "", "", "", "", "", "", 0);
        loaded = true;
    }

    platform::Library library;
    DataExports exports{};
    std::string fileName;
    bool loaded = false;
};

LoadedExports& loadedExports() {
    static LoadedExports loaded;
    return loaded;
}

} // namespace

const DataExports* dataExports() {
    LoadedExports& loaded = loadedExports();
    return loaded.loaded ? &loaded.exports : nullptr;
}

const char* fullLeagueFileName() {
    return loadedExports().fileName.c_str();
}

} // namespace bench
