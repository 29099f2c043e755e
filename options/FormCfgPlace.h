#pragma once

#include <QComboBox>
#include <QRect>
#include <QString>
#include <QWidget>

namespace formcfg {

// A control of the options dialog at its place on its panel, named as the
// form names it.
template <typename Widget> Widget* place(QWidget* parent, const char* name, QRect geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A drop-down list of the numbers first to last.
inline QComboBox* numberList(QWidget* parent, const char* name, QRect geometry, int first,
                             int last) {
    auto* list = place<QComboBox>(parent, name, geometry);
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n));
    return list;
}

// The entry whose text is the number, or -1.
inline int entryOfNumber(const QComboBox& list, int value) {
    return list.findText(QString::number(value), Qt::MatchExactly);
}

} // namespace formcfg
