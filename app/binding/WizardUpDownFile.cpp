#include "WizardUpDownFile.h"

#include "DataInterface.h"
#include "FileName.h"
#include "PrmSoftware.h"
#include "ProgramFolder.h"

namespace {

// The settings file of the leagues up/down file.
constexpr int leaguesUpDownFile = 6;
// The parameter file kind of the creation wizard's up/down file.
constexpr std::uint16_t wizardParamFile = 1;

} // namespace

void UseWizardUpDownFile(TDataInterface& data) {
    const TPrmSoftware* settings = globalSettings();
    const QString file = settings ? settings->GetFileName(leaguesUpDownFile) : QString();
    data.SetParamFileName(wizardParamFile, platform::toFileName(platform::userOrShippedFile(file)));
}
