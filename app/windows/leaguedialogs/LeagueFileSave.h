#pragma once

class TLanguage;
class TLeagueDataExpanded;

// Saves the open league into its file; when the file cannot be written the
// user is told which file, and the answer is false.
bool SaveLeagueFile(const TLanguage& language, TLeagueDataExpanded& league);
