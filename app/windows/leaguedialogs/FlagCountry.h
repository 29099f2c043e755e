#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// Finds the flag icon of a country: the country list file (XML, a root
// "countries" of "country" elements with the attributes "name" and "code")
// gives the icon's code, and the icon is the file "<code>.ico" of the
// flag-icon folder.
class TFlagCountry {
public:
    // The folder ends with its separator.
    TFlagCountry(QString countryListFile, QString flagIconFolder);

    // Draws the country's icon into bitmap, made width by height when null or
    // of another size, stretched inside a border of one pixel. Every element
    // of that name that has a code draws in turn, over the one before. False
    // when no icon was drawn.
    bool GetFlagBitmap(const QString& country, int width, QImage& bitmap, int height) const;

private:
    // Each country's codes in file order, read once; none when the file
    // cannot be read or is not well-formed.
    static QHash<QString, QStringList> ReadCountryCodes(const QString& countryListFile);

    QHash<QString, QStringList> codes_;
    QString flagIconFolder_;
};
