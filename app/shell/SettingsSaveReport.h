#pragma once

class TLanguage;
class TPrmSoftware;

// From now on a failed save of the settings is shown to the user in a message
// box with its reason, once for a run of failed saves.
void ReportFailedSettingsSaves(TPrmSoftware& settings, const TLanguage& language);
