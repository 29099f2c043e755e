#pragma once

#include <QString>

class CApplication;

// The main window's caption: the program's name, its version and the title
// suffix of the internal table.
QString BuildWindowTitle(const CApplication& application);
