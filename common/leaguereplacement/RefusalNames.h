#pragma once

#include "ReplacedLeagues.h"

#include <QByteArray>
#include <QStringView>

namespace leaguereplacement {

// How the update report names a refusal ("NotRegular", "ReadOnly",
// "NoSpace", "DiskFull", "Failed"), and back; an unknown name is no refusal.
QByteArray RefusalName(Refusal refusal);
Refusal RefusalOfName(QStringView name);

// The language text that names the refused file and why (its "%s" the
// file); 0 for no refusal.
int RefusalText(Refusal refusal);

} // namespace leaguereplacement
