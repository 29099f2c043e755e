#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A plain surface whose owner paints it.
class TPaintBox : public QWidget {
public:
    using Painting = std::function<void(QPainter&)>;

    TPaintBox(QWidget* parent, Painting painting);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painting painting_;
};
