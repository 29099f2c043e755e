#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The language of Qt's own dialogs (files, colours, fonts, the date picker)
// follows the program's: the locale of the language library becomes the
// default one, and Qt's translations for it, when the system has them,
// replace those of the language before.
class TQtTranslations {
public:
    TQtTranslations();
    ~TQtTranslations();
    TQtTranslations(const TQtTranslations&) = delete;
    TQtTranslations& operator=(const TQtTranslations&) = delete;

    // The language library's file name ("brezolfr.so", a path or not).
    void Select(const QString& libraryFile);
    // The locale name Qt's dialogs speak now ("fr", "el"...).
    QString LocaleName() const { return localeName_; }

    // The locale of a language library by its file name; English for one
    // the program does not know.
    static QString LocaleOf(const QString& libraryFile);

private:
    std::unique_ptr<QTranslator> translator_;
    QString localeName_;
};
