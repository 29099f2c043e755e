/*
 * Reads a dictionary of alternating name and translation lines into two parallel lists, where the
 * same index pairs a stored name with its translation. Every lookup is a linear scan that ignores
 * letter case and takes the first match. StoredName and BeginsTranslation serve a country field
 * that is being typed in.
 */
#include "DicCountry.h"

#include "CodePage.h"
#include "RegularFile.h"

#include <algorithm>
#include <QFile>

namespace {

// A country dictionary pairs a few hundred names: some kilobytes. One
// stating more than a few megabytes is refused unread.
constexpr qint64 dictionaryLimit = 4 * 1024 * 1024;

QByteArray readLine(QFile& file) {
    QByteArray line = file.readLine();
    // Strips both \n and \r\n endings, and any run of them.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

qsizetype indexOf(const QStringList& list, const QString& text) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The first match wins, so a later duplicate is never found.
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void TDicCountry::LoadFromFile(const QString& fileName, bool utf8) {
    names_.clear();
    translations_.clear();
    QFile file;
    // A missing, irregular or oversized file leaves the dictionary empty.
    if (!platform::openRegularFile(file, fileName) || file.size() > dictionaryLimit)
        return;
    while (!file.atEnd()) {
        const QByteArray name = readLine(file);
        // With an odd number of lines, the last name gets an empty translation, because reading at
        // the end gives an empty line.
        const QByteArray translation = readLine(file);
        // Names are always read as Windows-1252; only the translations follow `utf8`.
        names_.append(platform::fromAnsi(name.toStdString()));
        translations_.append(utf8 ? QString::fromUtf8(translation)
                                  : platform::fromAnsi(translation.toStdString()));
    }
}

void TDicCountry::Translate(const QString& name, QString& translation) const {
    const qsizetype index = indexOf(names_, name);
    // An unknown name answers itself.
    translation = index < 0 ? name : translations_[index];
}

void TDicCountry::ReverseTranslate(const QString& translation, QString& name) const {
    const qsizetype index = indexOf(translations_, translation);
    if (index >= 0)
        name = names_[index];
}

QString TDicCountry::StoredName(const QString& shown) const {
    QString stored = shown;
    // Starts as the shown text, which stays when no translation matches.
    ReverseTranslate(shown, stored);
    return stored;
}

bool TDicCountry::BeginsTranslation(const QString& text) const {
    return std::any_of(translations_.begin(), translations_.end(), [&text](const QString& name) {
        // An empty text begins every translation, so this is true whenever the dictionary holds
        // any country.
        return name.startsWith(text, Qt::CaseInsensitive);
    });
}
