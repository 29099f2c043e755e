/*
 * A widget whose every paint event opens a QPainter on it and hands that painter to the painting
 * function given at construction.
 */
#include "PaintBox.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent, Painting painting)
    : QWidget(parent), painting_(std::move(painting)) {}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painting_(painter);
}
