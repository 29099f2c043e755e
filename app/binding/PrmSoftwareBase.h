#pragma once

// The settings object is shared with the options library (common/settings).
#include <PrmSoftwareBase.h>
