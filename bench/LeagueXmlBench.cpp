/*
 * Times writing the bench league as an XML league document, importing that document back, doing
 * both in turn, and a bare libxml2 parse of it as a yardstick. leagueDocument() writes the
 * document on its first call, after pointing the data settings and the program folder at the built
 * program's folder. Every benchmark shares its path, and the write benchmarks overwrite that same
 * file on each iteration. An empty path means the first write failed.
 */
#include "BenchComparisons.h"
#include "BenchLeague.h"
#include "DataSettings.h"
#include "LangMgr.h"
#include "LeagueData.h"
#include "LeagueDataXML.h"
#include "LeagueXmlWriter.h"

#include <benchmark/benchmark.h>
#include <LibraryResolver.h>
#include <libxml/parser.h>
#include <ProgramFolder.h>
#include <QFile>

namespace {

// Compile-time program folder, the source of the DTDs, the stylesheets, the entity file and the
// language library.
const QString programFolder = QStringLiteral(BREZOL_PROGRAM_DIR);

// The full bench league written once as a league document with its DTD.
const QString& leagueDocument() {
    // A static local set by a lambda runs once, on the first call; later calls return the cached
    // path, even an empty one.
    static const QString path = [] {
        auto& settings = data::DataSettings::current();
        settings.setDtdFolder(programFolder);
        settings.setStylesheetFolder(programFolder);
        settings.setEntityFileName(programFolder + "/html.txt");
        settings.setXmlOptions(1);
        // The import validates against the DTD of the program folder.
        platform::setProgramFolder(programFolder);
        data::TLeagueXmlWriter::install();
        data::TLeagueData league;
        // The document sits beside the league file, with ".xml" appended to its whole name:
        // "x.chp" gives "x.chp.xml".
        const QString document = bench::fullLeagueFile() + ".xml";
        if (!league.OpenFile(bench::fullLeagueFile(), true) ||
            !league.WriteLeagueXML(1, 0, 0, document))
            return QString();
        return document;
    }();
    return path;
}

void BM_WriteLeagueXML(benchmark::State& state) {
    const QString& document = leagueDocument();
    data::TLeagueData league;
    // Each benchmark opens its own copy of the league; the document serves only as the output path
    // here.
    if (document.isEmpty() || !league.OpenFile(bench::fullLeagueFile(), true)) {
        state.SkipWithError("the bench league could not be written");
        return;
    }
    for (auto _ : state) {
        if (!league.WriteLeagueXML(1, 0, 0, document))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteLeagueXML)->Unit(benchmark::kMillisecond);

TLangMgr& english() {
    // Allocated once and never deleted, so one loaded library serves every import.
    static TLangMgr* lang = [] {
        auto* loaded = new TLangMgr;
        loaded->LoadLanguageLibrary(
            platform::resolveLibraryPath("brezolen", programFolder).toStdString());
        return loaded;
    }();
    return *lang;
}

bool importLeague(const QString& document) {
    data::TLeagueDataXML import(english(), [](const QString&) {});
    std::unique_ptr<data::TLeagueData> league;
    QString fileName;
    const bool imported =
        import.LoadFromFile(document) && import.ImportLeague(nullptr, league, fileName);
    benchmark::DoNotOptimize(league.get());
    return imported;
}

void BM_ImportLeagueXML(benchmark::State& state) {
    const QString& document = leagueDocument();
    for (auto _ : state) {
        if (!importLeague(document))
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_ImportLeagueXML)->Unit(benchmark::kMillisecond);

// The round trip: the open league written as a document, the document imported.
void BM_WriteAndImportLeagueXML(benchmark::State& state) {
    const QString& document = leagueDocument();
    data::TLeagueData league;
    if (document.isEmpty() || !league.OpenFile(bench::fullLeagueFile(), true)) {
        state.SkipWithError("the bench league could not be written");
        return;
    }
    for (auto _ : state) {
        // The import is skipped when the write fails.
        if (!league.WriteLeagueXML(1, 0, 0, document) || !importLeague(document))
            state.SkipWithError("write or import failed");
    }
}
BENCHMARK(BM_WriteAndImportLeagueXML)->Unit(benchmark::kMillisecond);

// The same document merely parsed by libxml2 in this process, for comparison.
void BM_ParseLeagueXML(benchmark::State& state) {
    // Converts to the local 8-bit file name encoding for libxml2's char* API; an empty path makes
    // every parse fail.
    const QByteArray document = QFile::encodeName(leagueDocument());
    for (auto _ : state) {
        // XML_PARSE_NONET forbids network fetches, and no validation flag is passed, so no DTD
        // check is made here.
        xmlDoc* parsed = xmlReadFile(document.constData(), nullptr, XML_PARSE_NONET);
        if (!parsed)
            state.SkipWithError("the document did not parse");
        xmlFreeDoc(parsed);
    }
}
BENCHMARK(BM_ParseLeagueXML)->Unit(benchmark::kMillisecond);

// Evaluated during static initialisation, before main; the && chain stops at the first false
// result.
[[maybe_unused]] const bool compared =
    bench::compare("BM_WriteAndImportLeagueXML", "BM_ParseLeagueXML", 3) &&
    bench::compare("BM_WriteLeagueXML", "BM_ParseLeagueXML") &&
    bench::compare("BM_ImportLeagueXML", "BM_ParseLeagueXML");

} // namespace
