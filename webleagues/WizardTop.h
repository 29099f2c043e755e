#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The white top panel of the library's wizards: a bold title, a wrapped
// description and the wizard's small picture at the right.
class TWizardTop : public QWidget {
public:
    TWizardTop(QWidget* parent, const QPixmap& picture);

    void setTexts(const QString& title, const QString& description);

private:
    QLabel* title_;
    QLabel* description_;
};
