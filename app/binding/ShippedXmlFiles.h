#pragma once

class TPrmSoftwareBase;

// The DTD folder (folder 10) and the style-sheet folder of the XML documents
// (folder 11) get each DTD and each style sheet of the program folder they
// lack, so that an exported document can have them copied beside it. A file
// the user has there is left as it is.
void ProvideShippedXmlFiles(const TPrmSoftwareBase& settings);
