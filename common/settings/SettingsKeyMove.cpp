#include "SettingsKeyMove.h"

#include "IniFile.h"

#include <QFile>

namespace {

const QChar separator = '\\';

// The names of the direct sub-keys of a sub-key ("" is the key itself);
// nested sub-keys are sections named with "\" between the levels.
QStringList subKeys(const QStringList& sections, const QString& path) {
    QStringList names;
    const QString prefix = path.isEmpty() ? QString() : path + separator;
    for (const QString& section : sections) {
        if (!section.startsWith(prefix, Qt::CaseInsensitive) || section.size() == prefix.size())
            continue;
        const QString name = section.mid(prefix.size()).section(separator, 0, 0);
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool keyExists(const platform::IniFile& key, const QString& path) {
    return key.hasSection(path) || !subKeys(key.sections(), path).isEmpty();
}

// A sub-key without sub-keys moves whole unless the destination has it; one
// with sub-keys moves them one by one, and its own values stay behind.
void MoveSettingsKey(const platform::IniFile& former, platform::IniFile& current,
                     const QString& path) {
    const QStringList names = subKeys(former.sections(), path);
    if (names.isEmpty()) {
        if (!path.isEmpty() && !keyExists(current, path))
            current.copySection(former, path);
        return;
    }
    for (const QString& name : names)
        MoveSettingsKey(former, current, path.isEmpty() ? name : path + separator + name);
}

} // namespace

bool MoveFormerSettingsKey(const QString& formerKey, const QString& settingsKey) {
    const QString formerFile = platform::IniFile::settingsKeyFile(formerKey);
    const QString currentFile = platform::IniFile::settingsKeyFile(settingsKey);
    if (formerKey.isEmpty() || formerFile == currentFile)
        return true;
    const platform::IniFile former(formerFile, platform::IniFile::Encoding::Utf8);
    if (!former.exists())
        return true;
    if (!former.readable())
        return false;
    platform::IniFile current(currentFile, platform::IniFile::Encoding::Utf8);
    current.beginUpdate();
    MoveSettingsKey(former, current, QString());
    if (!current.endUpdate())
        return false;
    return QFile::remove(formerFile);
}
