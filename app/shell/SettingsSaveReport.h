#pragma once

class TLanguage;
class TPrmSoftware;

// From now on a failed save of the settings is shown to the user in a message
// box with its reason, once for a run of failed saves.
void ReportFailedSettingsSaves(TPrmSoftware& settings, const TLanguage& language);

// When the settings file was refused for its size, says so in a message box
// naming it and the limit, with what the program does then: it starts with
// the default settings and leaves the file as it is.
void ReportRefusedSettingsFile(const TPrmSoftware& settings, const TLanguage& language);

// For each folder the environment names for the configuration, temporary
// and runtime files by bytes that are no UTF-8, names it in a message box
// with its variable and the folder the program takes in its place. When the
// desktop's documents folder is named by bytes that are no UTF-8, names it in
// a message box with the documents folder the program takes in its place
// ("Documents" in the home). When the settings name folders by such names,
// names them in a message box: the program cannot open them, keeps them in
// the settings as written and uses its own folder. Their bytes outside UTF-8
// are escaped.
void ReportUnopenableFolders(const TPrmSoftware& settings, const TLanguage& language);
