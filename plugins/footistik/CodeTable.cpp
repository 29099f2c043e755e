/*
 * Looks up country and league names and codes in footistik.ini in the program folder. Each lookup
 * builds a fresh IniFile through Table, so changes to the file between calls are seen. Names come
 * back as decoded bytes from the Country or League section. Codes are found by comparing names
 * with only their ASCII letters upper-cased.
 */
#include "CodeTable.h"

#include "IniEscape.h"
#include "IniFile.h"
#include "ProgramFolder.h"

#include <QFileInfo>

namespace footistik {

namespace {

const QString countrySection = QStringLiteral("Country");
const QString leagueSection = QStringLiteral("League");
const QString defaultKey = QStringLiteral("Default");

// Only a to z change, so "é" and "É" still compare as different.
QString upperAscii(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

} // namespace

TCodeTable::TCodeTable() : path_(platform::programFolder() + QStringLiteral("/footistik.ini")) {}

bool TCodeTable::exists() const {
    return QFileInfo(path_).isFile();
}

platform::IniFile TCodeTable::Table() const {
    return platform::IniFile(path_, platform::IniFile::Encoding::Utf8);
}

QByteArray TCodeTable::Name(const QString& section, int code) const {
    const platform::IniFile table = Table();
    const auto value = [&table, &section](const QString& key) {
        return platform::iniescape::decode(table.readBytes(section, key));
    };
    // For a missing code, the "Default" key's value is itself used as a code key: with Default=0
    // and no key 7, code 7 reads key "0"; if both are empty, the result is "Inconnu".
    QByteArray name = value(QString::number(code));
    if (name.isEmpty())
        name = value(table.readString(section, defaultKey));
    return name.isEmpty() ? QByteArrayLiteral("Inconnu") : name;
}

QByteArray TCodeTable::CountryName(int code) const {
    return Name(countrySection, code);
}

QByteArray TCodeTable::LeagueName(int code) const {
    return Name(leagueSection, code);
}

std::optional<int> TCodeTable::CountryCode(const QString& name) const {
    const platform::IniFile table = Table();
    // Codes are tried from 0 upward and the search stops at the first empty value, so a name
    // stored after a gap in the numbering is never found.
    for (int code = 0;; ++code) {
        const QString value = table.readString(countrySection, QString::number(code));
        if (value.isEmpty())
            return std::nullopt;
        if (upperAscii(value) == upperAscii(name))
            return code;
    }
}

int TCodeTable::LeagueCode(const QString& name, bool firstLeague) const {
    const platform::IniFile table = Table();
    // Keys are scanned in the order the table lists them, and the scan stops at the first empty
    // value.
    for (const QString& key : table.keys(leagueSection)) {
        const QString value = table.readString(leagueSection, key);
        if (value.isEmpty())
            break;
        bool ok = false;
        const int code = key.toInt(&ok);
        // A key that is not an integer, or falls outside 0 to 255, is passed over even when its
        // name matches.
        if (upperAscii(value) == upperAscii(name) && ok && code >= 0 && code <= 255)
            return code;
    }
    return firstLeague ? 0 : 1;
}

} // namespace footistik
