#pragma once

// The value step between two labels of a chart's value axis: a tenth of the
// largest value brought to a base (1, 10, 100... up to largestBase, by the
// size of that tenth), then widened by the base until two labels lie at
// least a text height plus 2 pixels apart at the given pixels per unit.
int ChartLabelStep(int largest, double pixelsPerUnit, int textHeight, int largestBase);
