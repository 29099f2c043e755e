#pragma once

#include <QString>

class TPrmSoftwareBase;

// A user's flags folder without any flag file gets the flags the program
// comes with (the "Flags" folder of the program folder), so that a new user
// sees flags at once. A folder holding flags is left as it is.
void ProvideShippedFlags(const QString& flagsFolder);

// The DTD folder (folder 10) and the style-sheet folder of the XML documents
// (folder 11) get each DTD and each style sheet of the program folder they
// lack, so that an exported document can have them copied beside it. A file
// the user has there is left as it is.
void ProvideShippedXmlFiles(const TPrmSoftwareBase& settings);
