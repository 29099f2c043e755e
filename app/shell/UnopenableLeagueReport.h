#pragma once

class TGestLeague;
class TLanguage;

// Names to the user, in one message box, the league files of the data folder
// that the last build of the catalogue left out for their names are no
// UTF-8; a file already named in this run is not named again.
void ReportUnopenableLeagueFiles(TGestLeague& catalogue, const TLanguage& language);
