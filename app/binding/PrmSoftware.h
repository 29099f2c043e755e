#pragma once

#include "PrmSoftwareBase.h"

#include <QStringList>

// The main program's settings: the store plus four options that live only
// while the program runs (two of them from the command line), the option bit
// set handed to the data library and a trace record of two folders.
class TPrmSoftware : public TPrmSoftwareBase {
public:
    // Options of the command line and of the run.
    static constexpr int NoSplashOption = 19;
    static constexpr int NoExitOption = 20;

    // The arguments as the program got them, its own name first.
    TPrmSoftware(const QString& formerKey, const QString& settingsKey,
                 const QStringList& arguments);

    int GetOptionBitSet() const;
    void TraceFolders() const;
};

// The program's settings object, set by the program entry; null until then.
TPrmSoftware* globalSettings();
void setGlobalSettings(TPrmSoftware* settings);

// True when one of the parameters (after the program's name) is the text,
// letter case included.
bool IsCommandLineParameter(const QStringList& arguments, const QString& text);

// The trace record of a folder at start-up.
void TraceFolder(int kind, const QString& folder);
