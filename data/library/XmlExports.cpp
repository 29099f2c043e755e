#include "ExportSupport.h"

#include <LeagueListImport.h>

using namespace dataexports;

// Imports a league XML document as a new, saved league of the open-league
// list; the outputs are written only on success.
BREZOL_EXPORT void CreateFromXML(const char* xmlFileName, char* fileName, std::uint32_t* handle) {
    guarded([&] {
        TDataLibrary& state = library();
        data::TLeagueDataList* leagues = state.leagues();
        if (!leagues || !state.langMgr())
            return;
        QString created;
        data::TLeagueDataList::Handle imported = 0;
        if (!data::CreateFromXML(*leagues, *state.langMgr(), path(xmlFileName), created, imported))
            return;
        exportbuffer::copyName(fileName, created);
        put(handle, imported);
    });
}
