/*
 * Hands DataKind's answers to the host through its pointer and buffer arguments. put skips a null
 * pointer, and GetNameData and GetUpperLimit run inside guarded.
 */
#include "DataKind.h"
#include "ExportSupport.h"

using namespace dataexports;

BREZOL_EXPORT void GetTypeData(std::uint16_t* type) {
    put(type, datakind::TypeData);
}

BREZOL_EXPORT void GetNameData(std::uint16_t kind, char** buffer) {
    guarded([&] { exportbuffer::copyText(buffer, datakind::nameData(kind)); });
}

BREZOL_EXPORT void GetManagement(std::uint16_t kind, std::uint16_t* answer) {
    put(answer, datakind::management(kind));
}

BREZOL_EXPORT void GetMaxSize(std::uint16_t kind, std::uint16_t* size) {
    put(size, datakind::maxSize(kind));
}

BREZOL_EXPORT void GetUpperLimit(std::uint16_t entry, std::uint16_t* limit) {
    guarded([&] {
        const data::TLeagueDataList* leagues = library().leagues();
        // Before Start there is no league list, so the answer is 0.
        put(limit, leagues ? leagues->GetUpperLimit(entry) : 0);
    });
}

BREZOL_EXPORT void GetFileExtension(char** buffer) {
    exportbuffer::copyText(buffer, datakind::FileExtension);
}
