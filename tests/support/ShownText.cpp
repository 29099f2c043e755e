/*
 * Turns text given to a widget into what it displays, using Qt's markup detection, mnemonic
 * parsing and a native window's title handling.
 */
#include "ShownText.h"

#include <QKeySequence>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

namespace testsupport {

namespace {

// Parses the text as HTML and keeps the plain text, so tags vanish and entities become characters.
QString asMarkup(const QString& text) {
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace

QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand moves on to the next character, so "&&" keeps one "&" and "&F" keeps "F"; a
        // lone "&" at the end is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

bool takesShortcut(const QString& caption) {
    return !QKeySequence::mnemonic(caption).isEmpty();
}

QString shownToolTip(const QString& toolTip) {
    return Qt::mightBeRichText(toolTip) ? asMarkup(toolTip) : toolTip;
}

QString shownLabel(const QLabel& label) {
    const bool markup = label.textFormat() == Qt::RichText ||
                        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return markup ? asMarkup(label.text()) : label.text();
}

QString shownWindowTitle(const QString& title) {
    QWidget window;
    // Creating the native window first makes windowHandle non-null when the title is read back.
    window.winId();
    window.setWindowTitle(title);
    return window.windowHandle()->title();
}

} // namespace testsupport
