#pragma once

#include <LangMgr.h>

namespace fuzz {

// Starts the application object (see initialize) with the data settings the
// XML imports read (data folder, DTD folder) and the English
// texts for their messages.
void initializeXml(int* argc, char*** argv);
const TLangMgr& language();

} // namespace fuzz
