#include "LeagueFileName.h"

#include "DataSettings.h"

#include <CodePage.h>
#include <QRandomGenerator>
#include <SafeFileName.h>

namespace data {
namespace {

const QString Extension = QStringLiteral(".chp");
// A shorter name never holds the extension and always receives it.
constexpr int ShortNameLength = 5;
constexpr int RandomNameLength = 8;
// Random names use the capital letters A to Y.
constexpr int RandomLetters = 25;

QChar foldedLetter(QChar c) {
    switch (c.unicode()) {
    case u'ß':
        return u'b';
    case u'à':
    case u'â':
    case u'ä':
        return u'a';
    case u'ç':
        return u'c';
    case u'è':
    case u'é':
    case u'ê':
    case u'ë':
        return u'e';
    case u'î':
    case u'ï':
        return u'i';
    case u'ô':
    case u'ö':
        return u'o';
    case u'ù':
    case u'û':
    case u'ü':
        return u'u';
    default:
        return c;
    }
}

// Folds the file name only; the folder keeps its letter case, since folders
// on Linux are told apart by it.
QString foldNameKeepingFolder(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + foldFileName(path.mid(slash + 1));
}

QString randomName() {
    QString name;
    for (int i = 0; i < RandomNameLength; ++i)
        name += QChar(u'A' + QRandomGenerator::global()->bounded(RandomLetters));
    return DataSettings::current().inDataFolder(foldFileName(name) + Extension);
}

} // namespace

QString withLeagueExtension(const QString& fileName) {
    if (fileName.size() < ShortNameLength || !fileName.toUpper().contains(Extension.toUpper()))
        return fileName + Extension;
    return fileName;
}

QString foldFileName(const QString& name) {
    QString folded = name.toLower();
    for (QChar& c : folded)
        c = foldedLetter(c);
    return folded;
}

QString newLeagueFileName(const QString& givenName, const std::string& country,
                          const std::string& league, std::uint16_t firstYear,
                          const std::function<bool(const QString&)>& isTaken) {
    // A made name carries no "?": in a league's texts it may stand for a
    // character an earlier version could not write.
    const auto stem = [](const std::string& text) {
        return platform::fromAnsi(text).remove(u'?').left(2);
    };
    QString name = givenName.isEmpty()
                       ? platform::safeFileName(stem(country) + stem(league) +
                                                QString::number(firstYear) + Extension)
                       : withLeagueExtension(givenName);
    name = DataSettings::current().inDataFolder(foldNameKeepingFolder(name));
    while (isTaken(name))
        name = randomName();
    return name;
}

} // namespace data
