#pragma once

#include <QString>

// The window menu's entry of the open window of that number (from 1) and
// title, as its title bar shows the title. The first nine answer their
// digit as access key; the others none, so that no two entries share one.
QString WindowMenuEntry(qsizetype number, const QString& title);
