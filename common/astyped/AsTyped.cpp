#include "AsTyped.h"

#include <QLabel>
#include <QTextDocument>

namespace astyped {

QString caption(const QString& text) {
    QString doubled = text;
    return doubled.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

namespace {

const QString modifiedMark = QStringLiteral("[*]");
const QString doubledMark = QStringLiteral("[*][*]");

} // namespace

QString windowTitle(const QString& text) {
    QString doubled = text;
    return doubled.replace(modifiedMark, doubledMark);
}

QString shownWindowTitle(const QString& title) {
    QString shown = title;
    return shown.replace(doubledMark, modifiedMark);
}

// A tool tip has no plain-text mode: a text Qt would take for markup goes
// as markup that shows it verbatim, lines and blanks kept.
QString toolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

void setLabel(QLabel& label, const QString& text) {
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

void setLabel(QLabel* label, const QString& text) {
    if (label)
        setLabel(*label, text);
}

} // namespace astyped
