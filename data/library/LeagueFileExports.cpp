#include "ExportSupport.h"

#include <PathLimits.h>

using namespace dataexports;

BREZOL_EXPORT void DetectFiles(void* progressWindow) {
    guarded([&] {
        TDataLibrary& state = library();
        if (TLeagueList* files = state.leagueFiles())
            files->DetectFiles(static_cast<QWidget*>(progressWindow), state.hostWindow());
    });
}

BREZOL_EXPORT void GetFileNumber(std::uint16_t* count) {
    guarded([&] {
        const TLeagueList* files = library().leagueFiles();
        put(count, files ? files->GetFileNumber() : 0);
    });
}

// Outside the list nothing is written but read-only, answered 0.
BREZOL_EXPORT void GetFileName(std::uint16_t index, std::uint16_t* firstYear,
                               std::uint16_t* secondYear, char* country, char* leagueName,
                               char* folder, char* fileName, std::uint16_t* readOnly) {
    guarded([&] {
        put(readOnly, 0);
        const TLeagueList* files = library().leagueFiles();
        const TLeagueList::Entry* entry = files ? files->GetFileEntry(index) : nullptr;
        if (!entry)
            return;
        put(firstYear, entry->firstYear);
        put(secondYear, entry->secondYear);
        exportbuffer::copyText(country, entry->country);
        exportbuffer::copyText(leagueName, entry->league);
        std::string dataFolder;
        library().GetFolderName(1, dataFolder);
        exportbuffer::copyNameBytes(folder, dataFolder);
        exportbuffer::copyName(fileName, entry->fileName);
        put(readOnly, entry->readOnly ? 1 : 0);
    });
}

// The author fields of a league found by the last scan, so that a catalogue
// need not open every file again; outside the list both texts are empty.
BREZOL_EXPORT void GetFileWeb(std::uint16_t index, char* name, char* eMail) {
    guarded([&] {
        const TLeagueList* files = library().leagueFiles();
        const TLeagueList::Entry* entry = files ? files->GetFileEntry(index) : nullptr;
        exportbuffer::copyText(name, entry ? entry->authorName : std::string());
        exportbuffer::copyText(eMail, entry ? entry->authorEMail : std::string());
    });
}

// The file name buffer gives the wished name and receives the league's.
BREZOL_EXPORT void CreateDataFile(const char* country, const char* leagueName,
                                  std::uint16_t firstYear, std::uint16_t secondYear,
                                  std::int16_t teams, std::int16_t days, char* fileName,
                                  std::uint32_t* handle) {
    guarded([&] {
        data::TLeagueDataList* leagues = library().leagues();
        if (!leagues)
            return;
        QString name = path(fileName);
        data::TLeagueDataList::Handle created = 0;
        if (!leagues->CreateLeague(text(country), text(leagueName), firstYear, secondYear, teams,
                                   days, name, created))
            return;
        exportbuffer::copyName(fileName, name);
        put(handle, created);
    });
}

BREZOL_EXPORT void SetDataFile(const char* fileName, std::uint32_t* handle, std::uint16_t* ok) {
    guarded([&] {
        put(handle, 0);
        put(ok, 0);
        data::TLeagueDataList* leagues = library().leagues();
        data::TLeagueDataList::Handle opened = 0;
        if (!leagues || !leagues->OpenLeague(path(fileName), opened))
            return;
        put(handle, opened);
        put(ok, 1);
    });
}

BREZOL_EXPORT void FreeFile(std::uint32_t handle) {
    guarded([&] {
        if (data::TLeagueDataList* leagues = library().leagues())
            leagues->ReleaseLeague(handle);
    });
}

// Without a league, the e-mail becomes the author e-mail of leagues imported
// from XML.
BREZOL_EXPORT void SetWeb(std::uint32_t handle, const char* name, const char* eMail) {
    guarded([&] {
        data::TLeagueDataList* leagues = library().leagues();
        if (!leagues)
            return;
        if (handle == 0)
            leagues->SetDefaultAuthorEMail(text(eMail));
        else if (League* open = leagues->ValidateHandle(handle))
            open->SetWeb(text(name), text(eMail));
    });
}

BREZOL_EXPORT void GetWeb(std::uint32_t handle, char* name, char* eMail) {
    guarded([&] {
        std::string authorName;
        std::string authorEMail;
        if (League* open = league(handle))
            open->GetWeb(authorName, authorEMail);
        exportbuffer::copyText(name, authorName);
        exportbuffer::copyText(eMail, authorEMail);
    });
}

BREZOL_EXPORT void GetLeagueFileName(std::uint32_t handle, char** buffer) {
    guarded([&] {
        if (League* open = league(handle))
            exportbuffer::copyName(buffer, open->GetLeagueFileName());
    });
}

BREZOL_EXPORT void ReLoadFile(std::uint32_t handle) {
    apply<BREZOL_LEAGUE(ReLoadFile)>(handle);
}

// Saves answer 1 when the file was written, 0 when it was not (the old file
// stays whole) or the league is not open; callers that expect no answer
// lose nothing.
BREZOL_EXPORT std::uint8_t SaveFile(std::uint32_t handle) {
    std::uint8_t saved = 0;
    answer<BREZOL_LEAGUE(SaveFile)>(handle, &saved);
    return saved;
}

// A name the system cannot take whole is refused before the league takes it.
BREZOL_EXPORT std::uint8_t SaveAsFile(std::uint32_t handle, const char* fileName) {
    std::uint8_t saved = 0;
    guarded([&] {
        const std::string wanted = name(fileName);
        League* open = league(handle);
        if (open && !wanted.empty() && platform::fitsTheSystem(wanted))
            saved = open->SaveAsFile(platform::fromFileName(wanted)) ? 1 : 0;
    });
    return saved;
}
