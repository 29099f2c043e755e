// GetIdLanguage: every library but the Spanish one carries it.
#include "ExportBuffer.h"
#include "Language.h"

BREZOL_EXPORT void GetIdLanguage(uint16_t* id) {
    if (id)
        *id = language().idLanguage;
}
