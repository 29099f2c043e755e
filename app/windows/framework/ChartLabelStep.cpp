/*
 * Takes as base the power of ten just below a tenth of the largest value, then widens the step by
 * that base; for example, largest 450, largestBase 1000, 1 pixel per unit and text height 12 give
 * base 10 and then step 20.
 */
#include "ChartLabelStep.h"

int ChartLabelStep(int largest, double pixelsPerUnit, int textHeight, int largestBase) {
    const int tenth = largest / 10;
    int base = 1;
    while (base < largestBase && tenth >= base * 10)
        base *= 10;
    // With a non-positive scale, the widening loop below would never end, so the base is returned
    // as it is.
    if (pixelsPerUnit <= 0)
        return base;
    int step = base;
    while (step * pixelsPerUnit < textHeight + 2)
        step += base;
    return step;
}
