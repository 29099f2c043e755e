#pragma once

#include <QImage>
#include <QString>

// Draws one picture of the resource table: `motif` names the drawing, `argument`
// its parameter as the table gives it. Answers a null image for an unknown motif.
QImage drawMotif(const QString& motif, const QString& argument, int width, int height);
// The folder of the SVG sources that the motifs "svg" and "svgstrip" render.
void setSvgFolder(const QString& folder);

// Where the pointing hand of the cursor motif points.
constexpr int handHotSpotX = 9;
constexpr int handHotSpotY = 2;
