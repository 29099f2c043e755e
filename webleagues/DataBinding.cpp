/*
 * Reaches a dynamically loaded data library export by export: each method looks up an export by
 * name, calls it through its function pointer type, and takes its texts from caller-owned buffers
 * (CallerText, CallerName). A league file is read in a fixed order: SetDataFile yields a handle,
 * the getters read through it, and FreeFile releases it last. CanScan and CanReadFiles report
 * whether every export a caller will use is present.
 */
#include "DataBinding.h"

#include "CallerText.h"
#include "CodePage.h"
#include "ExportCall.h"
#include "FileName.h"

namespace {

using FileNumberFunction = void (*)(std::uint16_t*);
using FileNameFunction = void (*)(std::uint16_t, std::uint16_t*, std::uint16_t*, char*, char*,
                                  char*, char*, std::uint16_t*);
using SetDataFileFunction = void (*)(const char*, std::uint32_t*, std::uint16_t*);
using GetWebFunction = void (*)(std::uint32_t, char*, char*);
using GetLastDayFunction = void (*)(std::uint32_t, std::uint16_t*);
using FreeFileFunction = void (*)(std::uint32_t);
using FolderNameFunction = void (*)(std::uint16_t, char**);

using YearFunction = void (*)(std::uint32_t, std::uint16_t*, std::uint16_t*);
using LeagueTextFunction = void (*)(std::uint32_t, char*);
using ExtensionFunction = void (*)(char**);

// The folder kind passed to GetFolderName when the data folder is asked for.
constexpr std::uint16_t dataFolderKind = 1;
// ReadLeagueFile calls these without checking each one, so all of them must be present, which
// CanReadFiles checks first.
constexpr const char* fileExports[] = {"SetDataFile",      "GetYear",   "GetCountryName",
                                       "GetLeagueName",    "GetWeb",    "FreeFile",
                                       "GetFileExtension", "GetLastDay"};
// The listing exports plus the four that ReadLeague opens, reads and frees a league with.
constexpr const char* scanExports[] = {"GetFileNumber", "GetFileName", "SetDataFile",
                                       "GetWeb",        "GetLastDay",  "FreeFile"};

} // namespace

TDataBinding::TDataBinding(const std::string& libraryName) {
    library_.load(platform::fromFileName(libraryName));
}

// False when the library did not load, or as soon as one name has no symbol.
bool TDataBinding::HasAll(std::span<const char* const> names) const {
    if (!library_.isLoaded())
        return false;
    for (const char* name : names)
        if (!library_.symbol(name))
            return false;
    return true;
}

bool TDataBinding::CanScan() const {
    return HasAll(scanExports);
}

int TDataBinding::GetFileNumber() const {
    std::uint16_t count = 0;
    // The count stays 0 when the export is missing.
    if (auto function = library_.function<FileNumberFunction>("GetFileNumber"))
        function(&count);
    return count;
}

std::optional<TDataBinding::LeagueFile> TDataBinding::GetFileName(int index) const {
    auto function = library_.function<FileNameFunction>("GetFileName");
    if (!function)
        return std::nullopt;
    LeagueFile file;
    CallerText<> country, league;
    CallerName folder, fileName;
    std::uint16_t readOnly = 0;
    // The index is narrowed to 16 bits, and the years are written straight into `file`; the texts
    // are read from the buffers after the call returns.
    function(static_cast<std::uint16_t>(index), &file.firstYear, &file.secondYear, country.buffer(),
             league.buffer(), folder.buffer(), fileName.buffer(), &readOnly);
    file.country = country.answer();
    file.league = league.answer();
    // Folder and file name are converted as file names, while country and league keep the
    // library's bytes.
    file.folder = platform::fromFileName(folder.answer());
    file.fileName = platform::fromFileName(fileName.answer());
    return file;
}

void TDataBinding::ReadLeague(const QString& fileName, std::string& authorName,
                              std::int32_t& lastDay) const {
    auto open = library_.function<SetDataFileFunction>("SetDataFile");
    auto web = library_.function<GetWebFunction>("GetWeb");
    auto day = library_.function<GetLastDayFunction>("GetLastDay");
    auto free = library_.function<FreeFileFunction>("FreeFile");
    // With an export missing, the outputs are left as the caller passed them.
    if (!open || !web || !day || !free)
        return;
    const CallerName name(platform::toFileName(fileName));
    std::uint32_t handle = 0;
    std::uint16_t ok = 0;
    open(name.text(), &handle, &ok);
    CallerText<> author, eMail;
    web(handle, author.buffer(), eMail.buffer());
    authorName = author.answer();
    std::uint16_t last = 0;
    day(handle, &last);
    // The 16-bit matchday widens to the 32-bit output.
    lastDay = last;
    // FreeFile comes after the last read, and the handle is not used after it.
    free(handle);
}

QString TDataBinding::GetDataFolder() const {
    auto function = library_.function<FolderNameFunction>("GetFolderName");
    if (!function)
        return {};
    CallerName folder;
    // This export hands back a pointer to its text through pointer(), rather than filling a
    // buffer.
    function(dataFolderKind, folder.pointer());
    return platform::fromFileName(folder.answer());
}

bool TDataBinding::CanReadFiles() const {
    return HasAll(fileExports);
}

std::optional<TDataBinding::LeagueFacts> TDataBinding::ReadLeagueFile(const QString& path) const {
    const std::string name = platform::toFileName(path);
    // A name that would not fit the library's buffer is refused before it is copied, so it is
    // never cut. Checking the exports first allows the unchecked calls below.
    if (!CanReadFiles() || name.size() >= platform::nameBufferSize)
        return std::nullopt;
    const CallerName file(name);
    std::uint32_t handle = 0;
    std::uint16_t ok = 0;
    library_.function<SetDataFileFunction>("SetDataFile")(file.text(), &handle, &ok);
    // Anything but 1 means the file did not open.
    if (ok != 1)
        return std::nullopt;
    LeagueFacts facts;
    library_.function<YearFunction>("GetYear")(handle, &facts.firstYear, &facts.secondYear);
    CallerText<> country, league, author, eMail;
    library_.function<LeagueTextFunction>("GetCountryName")(handle, country.buffer());
    library_.function<LeagueTextFunction>("GetLeagueName")(handle, league.buffer());
    library_.function<GetWebFunction>("GetWeb")(handle, author.buffer(), eMail.buffer());
    std::uint16_t lastDay = 0;
    library_.function<GetLastDayFunction>("GetLastDay")(handle, &lastDay);
    // The handle is released before the texts are converted; the buffers are local, so their
    // answers stay readable.
    library_.function<FreeFileFunction>("FreeFile")(handle);
    facts.country = country.answer();
    facts.league = league.answer();
    facts.authorName = author.answer();
    facts.lastDay = lastDay;
    return facts;
}

QString TDataBinding::GetFileExtension() const {
    auto function = library_.function<ExtensionFunction>("GetFileExtension");
    if (!function)
        return {};
    CallerText<> extension;
    function(extension.pointer());
    // The extension is library text, so it is decoded from Windows-1252.
    return platform::fromAnsi(extension.answer());
}
