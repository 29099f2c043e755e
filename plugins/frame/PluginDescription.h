#pragma once

#include "Converter.h"

#include <memory>
#include <QString>

namespace plugin {

// What sets one plug-in apart from the others; each plug-in defines
// Description() and CreateConverter() once.
struct TPluginDescription {
    const char* name;      // the foreign program, as the menus show it
    const char* extension; // of the foreign files, without the dot
    const char* credit;    // the foreign program's author
    const char* webPage;
    const char* eMail;
    bool importOffered;
    bool exportOffered;
    // Parameters 1..parameterCount exist; parameter 1 is the folder of the
    // foreign program's files. 0 for a plug-in without parameters.
    int parameterCount;
    // The default of parameter n when it was never set: empty for none.
    QString (*defaultParameter)(int n);
};

const TPluginDescription& Description();
std::unique_ptr<TConverter> CreateConverter(const TConverter::StartTexts& texts,
                                            const TLangMgr& langMgr);

} // namespace plugin
