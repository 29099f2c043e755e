#pragma once

class TDataInterface;

// Gives the data library's creation wizard the user's own leagues up/down
// file, else the one shipped with the program.
void UseWizardUpDownFile(TDataInterface& data);
