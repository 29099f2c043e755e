#pragma once

#include <QString>

#include <string>

class CResource;
class TGestBlazons;
class TLanguage;
class TLeagueDataExpanded;

// What the dialogs that adjust the open league work on: the league itself,
// the full name of its file, the current language, the help file and, when
// the program has them, the blazon and resource libraries.
struct TLeagueDialogContext {
    const TLanguage& language;
    TLeagueDataExpanded& league;
    std::string leagueFile;
    const TGestBlazons* blazons = nullptr;
    const CResource* resource = nullptr;
    // The help file of the current language; no help without it.
    QString helpFile{};
};
