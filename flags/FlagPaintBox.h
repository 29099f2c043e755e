#pragma once

#include <QImage>
#include <QWidget>

// The flag dialog's preview: one frame drawn at the top-left corner, or the
// button face colour without one.
class TFlagPaintBox : public QWidget {
public:
    explicit TFlagPaintBox(QWidget* parent) : QWidget(parent) {}
    void setFrame(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};
