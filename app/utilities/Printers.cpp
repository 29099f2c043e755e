#include "Printers.h"

#include <QPrinterInfo>

// Counts the printer names Qt reports; zero means none.
int PrintersAvailable() {
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}
