#include "BenchLeague.h"
#include "DataSettings.h"
#include "LangMgr.h"
#include "LeagueData.h"
#include "LeagueDataXML.h"
#include "LeagueXmlWriter.h"

#include <benchmark/benchmark.h>
#include <LibraryResolver.h>
#include <ProgramFolder.h>
#include <QProcess>

namespace {

const QString programFolder = QStringLiteral(BREZOL_PROGRAM_DIR);

// The full bench league written once as a league document with its DTD.
const QString& leagueDocument() {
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

void BM_ImportLeagueXML(benchmark::State& state) {
    const QString& document = leagueDocument();
    TLangMgr lang;
    lang.LoadLanguageLibrary(platform::resolveLibraryPath("brezolen", programFolder).toStdString());
    for (auto _ : state) {
        data::TLeagueDataXML import(lang, [](const QString&) {});
        std::unique_ptr<data::TLeagueData> league;
        QString fileName;
        if (!import.LoadFromFile(document) || !import.ImportLeague(nullptr, league, fileName))
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(league.get());
    }
}
BENCHMARK(BM_ImportLeagueXML)->Unit(benchmark::kMillisecond);

// The same document merely parsed by xmllint, for comparison.
void BM_XmllintNoout(benchmark::State& state) {
    const QString& document = leagueDocument();
    for (auto _ : state) {
        if (QProcess::execute("xmllint", {"--noout", document}) != 0)
            state.SkipWithError("xmllint failed");
    }
}
BENCHMARK(BM_XmllintNoout)->Unit(benchmark::kMillisecond);

} // namespace
