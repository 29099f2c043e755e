#pragma once

#include <QString>
#include <QStringList>

// Country names as league files store them and their translations into the
// current language, read from the dictionary file of line pairs.
class TDicCountry {
public:
    // Empties the dictionary, then reads the file when it exists; the
    // translations are UTF-8 when `utf8`, else Windows-1252.
    void LoadFromFile(const QString& fileName, bool utf8);
    // The translation of the name; the name itself when it is unknown.
    void Translate(const QString& name, QString& translation) const;
    // The stored name of a translation; `name` is left alone when unknown.
    void ReverseTranslate(const QString& translation, QString& name) const;

private:
    QStringList names_;
    QStringList translations_;
};
