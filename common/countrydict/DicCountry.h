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
    // Whether no country was read.
    bool IsEmpty() const { return names_.isEmpty(); }
    // The translation of the name; the name itself when it is unknown.
    void Translate(const QString& name, QString& translation) const;
    // The stored name of a translation; `name` is left alone when unknown.
    void ReverseTranslate(const QString& translation, QString& name) const;
    // The country as league files store it: the stored name of a
    // translation, else the shown text itself.
    QString StoredName(const QString& shown) const;
    // Whether a translation begins with the text, letter case ignored: the
    // first letters of a country name as the user types it.
    bool BeginsTranslation(const QString& text) const;

private:
    QStringList names_;
    QStringList translations_;
};
