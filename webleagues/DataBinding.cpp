#include "DataBinding.h"

#include "CallerText.h"
#include "CodePage.h"

namespace {

using FileNumberFunction = void (*)(std::uint16_t*);
using FileNameFunction = void (*)(std::uint16_t, std::uint16_t*, std::uint16_t*, char*, char*,
                                  char*, char*, std::uint16_t*);
using SetDataFileFunction = void (*)(const char*, std::uint32_t*, std::uint16_t*);
using GetWebFunction = void (*)(std::uint32_t, char*, char*);
using GetLastDayFunction = void (*)(std::uint32_t, std::uint16_t*);
using FreeFileFunction = void (*)(std::uint32_t);
using FolderNameFunction = void (*)(std::uint16_t, char**);

constexpr std::uint16_t dataFolderKind = 1;
constexpr const char* scanExports[] = {"GetFileNumber", "GetFileName", "SetDataFile",
                                       "GetWeb",        "GetLastDay",  "FreeFile"};

} // namespace

TDataBinding::TDataBinding(const std::string& libraryName) {
    library_.load(platform::fromAnsi(libraryName));
}

bool TDataBinding::CanScan() const {
    if (!library_.isLoaded())
        return false;
    for (const char* name : scanExports)
        if (!library_.symbol(name))
            return false;
    return true;
}

int TDataBinding::GetFileNumber() const {
    std::uint16_t count = 0;
    if (auto function = library_.function<FileNumberFunction>("GetFileNumber"))
        function(&count);
    return count;
}

std::optional<TDataBinding::LeagueFile> TDataBinding::GetFileName(int index) const {
    auto function = library_.function<FileNameFunction>("GetFileName");
    if (!function)
        return std::nullopt;
    LeagueFile file;
    CallerText<> country, league, folder, fileName;
    std::uint16_t readOnly = 0;
    function(static_cast<std::uint16_t>(index), &file.firstYear, &file.secondYear, country.buffer(),
             league.buffer(), folder.buffer(), fileName.buffer(), &readOnly);
    file.country = country.answer();
    file.league = league.answer();
    file.folder = platform::fromAnsi(folder.answer());
    file.fileName = platform::fromAnsi(fileName.answer());
    return file;
}

void TDataBinding::ReadLeague(const QString& fileName, std::string& authorName,
                              std::int32_t& lastDay) const {
    auto open = library_.function<SetDataFileFunction>("SetDataFile");
    auto web = library_.function<GetWebFunction>("GetWeb");
    auto day = library_.function<GetLastDayFunction>("GetLastDay");
    auto free = library_.function<FreeFileFunction>("FreeFile");
    if (!open || !web || !day || !free)
        return;
    const CallerText<> name(platform::toAnsi(fileName));
    std::uint32_t handle = 0;
    std::uint16_t ok = 0;
    open(name.text(), &handle, &ok);
    CallerText<> author, eMail;
    web(handle, author.buffer(), eMail.buffer());
    authorName = author.answer();
    std::uint16_t last = 0;
    day(handle, &last);
    lastDay = last;
    free(handle);
}

QString TDataBinding::GetDataFolder() const {
    auto function = library_.function<FolderNameFunction>("GetFolderName");
    if (!function)
        return {};
    CallerText<> folder;
    function(dataFolderKind, folder.pointer());
    return platform::fromAnsi(folder.answer());
}
