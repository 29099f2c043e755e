#pragma once

// Not 0 when the system knows at least one printer.
int PrintersAvailable();
