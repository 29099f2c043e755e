#pragma once

#include <QImage>
#include <QSize>

class TFenetreMDI;

// The current page of a window as a picture: measured by a screen paint,
// then drawn with its title and copyright lines as the settings ask, on
// white. The clipboard copy, the picture save and the tools share it.
QSize MeasurePagePicture(TFenetreMDI& window);
QImage DrawPagePicture(TFenetreMDI& window);
