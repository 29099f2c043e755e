#pragma once

#include <QString>

class TGestLeague;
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

// The sample leagues the program comes with (its "sample" folder) that the
// catalogue found in the data folder, byte for byte, join the compared
// leagues, each (country, league) pair once and after those listed, so that
// a new user given the samples compares them from the first start.
void CompareSampleLeagues(TPrmSoftwareBase& settings, const TGestLeague& catalogue);
