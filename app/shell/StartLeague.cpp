/*
 * Chooses the league the program starts on and loads it, tracing what was opened.
 * ChooseStartLeague tries the command-line arguments in order, skipping options and requiring a
 * file to be the data folder's own file before asking the catalogue to select it. Failing that, it
 * tries the remembered last league file, then the remembered years, country and name.
 * OpenCurrentLeague then loads the catalogue's current entry into the one TOpenLeague that
 * openLeague() hands out, so the choice must be made before the open. Trace records go through the
 * global trace object only when there is one.
 */
#include "StartLeague.h"

#include "binding/GestLeague.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Trace.h"
#include "CodePage.h"
#include "FileName.h"
#include "ProgramFolder.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr std::uint16_t startModule = 3;
constexpr int dataFolder = 1;

// Sends one trace record under startModule, or nothing when globalTrace() gives null; the text
// length is passed cast to 16 bits.
void trace(std::uint16_t n1, std::uint16_t n2, std::uint16_t n3, const std::string& data) {
    if (CTrace* target = globalTrace())
        target->AddTrace(0, startModule, n1, n2, n3, static_cast<std::uint16_t>(data.size()),
                         data.data());
}

} // namespace

TOpenLeague& openLeague() {
    // A function-local static: built on the first call and shared by every caller for the rest of
    // the run.
    static TOpenLeague open;
    return open;
}

TStartLeagueChoice ChooseStartLeague(TGestLeague& catalogue, const TPrmSoftwareBase& settings,
                                     const QStringList& arguments) {
    TStartLeagueChoice choice;
    const QDir folder(settings.GetFolder(dataFolder));
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        QFileInfo file(argument);
        // A bare file name that is not here names the data folder's file.
        if (!file.exists() && file.fileName() == argument)
            file = QFileInfo(folder, argument);
        // The canonical path of the same file name inside the data folder; Qt gives an empty
        // canonical path for a file that does not exist.
        const QString inFolder = QFileInfo(folder, file.fileName()).canonicalFilePath();
        // exists() is checked first because two missing files would both give empty canonical
        // paths and compare equal. Comparing canonical paths means a same-named file elsewhere,
        // e.g. "other/x" while the data folder also holds "x", does not match.
        if (file.exists() && file.canonicalFilePath() == inFolder &&
            catalogue.SelectByFileName(platform::toFileName(file.fileName()))) {
            // The first argument the catalogue accepts ends the loop, so later arguments are
            // neither tried nor listed as unreadable.
            choice.fromCommandLine = true;
            return choice;
        }
        // Kept exactly as typed, not as the resolved path.
        choice.unreadable << argument;
    }
    const int type = catalogue.GetTypeData();
    const QString lastFile = settings.GetLastLeagueFile(type);
    if (!lastFile.isEmpty() && catalogue.SelectByPath(lastFile))
        return choice;
    // Empty when no file was remembered; SelectLeague's result is not checked, so the catalogue
    // keeps whatever it then has current.
    choice.rememberedGone = lastFile;
    catalogue.SelectLeague(static_cast<std::uint16_t>(settings.GetLastLeagueYear(type, true)),
                           static_cast<std::uint16_t>(settings.GetLastLeagueYear(type, false)),
                           platform::toAnsi(settings.GetLastLeagueCountry(type)),
                           platform::toAnsi(settings.GetLastLeagueName(type)));
    return choice;
}

void OpenCurrentLeague(const TGestLeague& catalogue, const TPrmSoftwareBase& settings) {
    // Returns before the reset, so an empty catalogue leaves any previously open league in place.
    if (catalogue.GetLeagueCount() == 0)
        return;
    TOpenLeague& open = openLeague();
    // The old league is destroyed before the new one is built, so two leagues never exist
    // together.
    open.league.reset();
    std::string fileName;
    catalogue.GetCurrentFileName(fileName);
    // The folder and file name are joined as text, with no separator added between them.
    open.league = std::make_unique<TLeagueDataExpanded>(
        platform::toFileName(settings.GetFolder(dataFolder)) + fileName, &settings);
    // Only a league with matchdays and teams updates these fields; otherwise they keep the
    // previous league's values.
    if (open.league->GetNumberDays() != 0 && open.league->GetNumberTeams() != 0) {
        open.calendarDays = open.league->GetCalendarDays();
        // Both last-day fields start equal after an open.
        open.lastDay = open.knownLastDay = open.league->GetLastDay();
    }
    QString country;
    std::string leagueName;
    catalogue.GetCurrentCountry(false, country);
    catalogue.GetCurrentLeagueName(leagueName);
    trace(3, 1, 6,
          std::to_string(catalogue.GetCurrentYear(true)) + " - " +
              std::to_string(catalogue.GetCurrentYear(false)) + " - " + platform::toAnsi(country) +
              " - " + leagueName);
    // The last day travels as a single char, so only its low 8 bits are traced.
    trace(3, 1, 7, std::string(1, static_cast<char>(open.lastDay)));
}

void TraceStartFolders(const TPrmSoftwareBase& settings) {
    trace(3, 2, 2, platform::toFileName(platform::programFolder()));
    trace(3, 2, 1, platform::toFileName(settings.GetFolder(dataFolder)));
}
