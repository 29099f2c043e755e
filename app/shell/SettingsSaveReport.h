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

// When the settings name folders by names that are no UTF-8, names them in a
// message box, their bytes outside UTF-8 escaped: the program cannot open
// them, keeps them in the settings as written and uses its own folder.
void ReportUnopenableFolders(const TPrmSoftware& settings, const TLanguage& language);
