/*
 * Drives the options library for a single use. The constructor loads the library and starts it
 * with the application window and both settings keys; the destructor stops it. ShowDialog writes
 * the catalogue's country and league pairs, deduplicated and sorted, into a fresh INI file in the
 * process's temporary folder. It passes that file's name with the country dictionary, then the
 * help file, shows the dialog, shows the application window again and deletes the list.
 * RunOptionsCommand ties one object to one showing and runs the hooks only when the settings
 * changed.
 */
#include "CfgOptions.h"

#include "ExportCall.h"
#include "GestLeague.h"
#include "utilities/TextUtilities.h"

#include "CodePage.h"
#include "FileName.h"
#include "IniFile.h"
#include "ProcessTempFolder.h"
#include "TickCount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Resolved in the program folder, where the library lives.
constexpr const char* libraryName = "BrezolCfg.dll";
const QString leagueSection = QStringLiteral("Leagues");
constexpr int leagueListValueLength = 255;

using TextFunction = void (*)(const char*);

struct LeaguePair {
    std::string country; // as the league files store it
    std::string league;
    bool operator==(const LeaguePair&) const = default;
};

std::string folded(const std::string& text) {
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(), FoldAccent);
    return result;
}

// Countries ascending, then leagues of one country descending, accents
// folded and the first differing byte deciding. A text that is a prefix of
// the other counts as the smaller, and texts equal once folded keep the
// catalogue's order, so that the order is the same whatever the sort meets.
bool CompareLeaguePairs(const LeaguePair& a, const LeaguePair& b) {
    const std::string countryA = folded(a.country);
    const std::string countryB = folded(b.country);
    if (countryA != countryB)
        return countryA < countryB;
    return folded(a.league) > folded(b.league);
}

std::vector<LeaguePair> leaguePairs(const TGestLeague& catalogue) {
    std::vector<LeaguePair> pairs;
    // Catalogue entries count from 1 up to GetLeagueCount inclusive.
    for (int index = 1; index <= catalogue.GetLeagueCount(); ++index) {
        QString country;
        LeaguePair pair;
        catalogue.GetEntryCountry(index, false, country);
        catalogue.GetEntryLeagueName(index, pair.league);
        pair.country = platform::toAnsi(country);
        // Repeats are found by a linear search over the pairs kept so far, compared after the
        // country was converted to 8-bit, so entries that convert to the same bytes count as one.
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
            pairs.push_back(std::move(pair));
    }
    std::stable_sort(pairs.begin(), pairs.end(), CompareLeaguePairs);
    return pairs;
}

QString listValue(const std::string& text) {
    // Bytes are cut before widening: a 300-byte name keeps its first 255 bytes.
    return platform::fromAnsi(text.substr(0, leagueListValueLength));
}

// The tick count and ".ini" in the process's private folder, which no other
// process writes to; a name already there gets a number added.
QString freshLeagueListName() {
    const QDir folder(platform::processTempFolder());
    const QString tick = QString::number(platform::tickCount());
    QString name = folder.filePath(tick + QStringLiteral(".ini"));
    // With tick 5000 the names tried are 5000.ini, then 5000-1.ini, 5000-2.ini and so on, until
    // one does not exist.
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = folder.filePath(QStringLiteral("%1-%2.ini").arg(tick).arg(n));
    return name;
}

void callName(const platform::Library& library, const char* exportName, const std::string& name) {
    // Without the export nothing is called; the buffer lives until the call returns.
    if (auto function = library.function<TextFunction>(exportName)) {
        const exportcall::NameBuffer buffer = exportcall::toNameBuffer(name);
        function(buffer.data());
    }
}

} // namespace

TCfgOptions::TCfgOptions(Sources sources) : sources_(std::move(sources)) {
    using StartFunction = void (*)(void*, const char*, const char*);
    // A failed load leaves the object unloaded, and Start is never called.
    if (!library_.load(QString::fromLatin1(libraryName)))
        return;
    if (auto start = library_.function<StartFunction>("Start")) {
        // The buffers must outlive the start call, which gets raw pointers into them.
        const exportcall::TextBuffer former = exportcall::toBuffer(sources_.formerSettingsKey);
        const exportcall::TextBuffer key = exportcall::toBuffer(sources_.settingsKey);
        start(sources_.applicationWindow, former.data(), key.data());
    }
}

TCfgOptions::~TCfgOptions() {
    // Stop is looked for and called even when Start was missing.
    if (auto stop = library_.function<void (*)()>("Stop"))
        stop();
}

void TCfgOptions::SetLanguage(const std::string& languageFile) const {
    callName(library_, "SetLanguage", languageFile);
}

void TCfgOptions::WriteLeagueListIni() {
    using SetFunction = void (*)(const char*, const char*);
    auto setLeagueFileName = library_.function<SetFunction>("SetLeagueFileName");
    // Without this export no list file is written and the library is told nothing.
    if (!setLeagueFileName)
        return;
    // With no catalogue or an empty one, no file is written and leagueListFile_ stays empty, so
    // the library receives an empty list name.
    if (sources_.catalogue && sources_.catalogue->GetLeagueCount() > 0) {
        leagueListFile_ = freshLeagueListName();
        // A failed write leaves the dialog without its league list.
        platform::IniFile list(leagueListFile_);
        list.beginUpdate();
        int n = 0;
        for (const LeaguePair& pair : leaguePairs(*sources_.catalogue)) {
            // Keys count from 1 in sorted order: the first pair becomes Country1 and League1.
            ++n;
            list.writeString(leagueSection, QStringLiteral("Country%1").arg(n),
                             listValue(pair.country));
            list.writeString(leagueSection, QStringLiteral("League%1").arg(n),
                             listValue(pair.league));
        }
        list.endUpdate();
    }
    const exportcall::NameBuffer dictionary = exportcall::toNameBuffer(
        sources_.countryDictionary ? sources_.countryDictionary() : std::string());
    const exportcall::NameBuffer list =
        exportcall::toNameBuffer(platform::toFileName(leagueListFile_));
    setLeagueFileName(dictionary.data(), list.data());
}

bool TCfgOptions::ShowDialog() {
    auto show = library_.function<void (*)(std::uint16_t*)>("ShowDialog");
    if (!show)
        return false;
    // The list must exist before the dialog opens; it is removed only after show returns.
    WriteLeagueListIni();
    callName(library_, "SetHelpFileName", sources_.helpFile ? sources_.helpFile() : std::string());
    std::uint16_t changed = 0;
    show(&changed);
    if (sources_.applicationWindow)
        sources_.applicationWindow->show();
    // Only a file written by this call is removed. The name is cleared so that a later call with
    // an empty catalogue does not pass a deleted file.
    if (!leagueListFile_.isEmpty())
        QFile::remove(leagueListFile_);
    leagueListFile_.clear();
    return changed != 0;
}

void RunOptionsCommand(TCfgOptions::Sources sources, const std::string& languageFile,
                       const OptionsCommandHooks& hooks) {
    // The object lives for this command only, so the library is started here and stopped when the
    // function returns, after the hooks.
    TCfgOptions options(std::move(sources));
    options.SetLanguage(languageFile);
    // A missing library or dialog, or a dialog closed without a change, ends the command without
    // running any hook.
    if (!options.ShowDialog())
        return;
    for (const auto& hook :
         {hooks.reloadSettings, hooks.updateButtonPopupChecks, hooks.refreshAllWindows})
        if (hook)
            hook();
}
