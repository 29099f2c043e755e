#pragma once

class QPagedPaintDevice;
class TFenetreMDI;

// Prints the window's current page on a printer or a PDF writer: distances
// grow with the printer's resolution against the screen's and, when the page
// would reach past the printable width, the whole drawing is made smaller to
// fit it. A window that does not break its pages itself goes on over the
// sheets it needs, each between its header and footer. False when the
// printer does not start.
bool PrintPage(TFenetreMDI& window, QPagedPaintDevice& printer);
