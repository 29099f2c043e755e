/*
 * Works out the program's 21 folders and the file names built from them. Each folder number has
 * one row giving its section and key in the settings, and whether its default lies under the
 * program folder or in a data folder under the user's documents. LoadFolders reads the rows in
 * table order and turns each value into a folder that exists. It also notes each stored name that
 * is no UTF-8 and names no folder. Only after every folder is set does it build the derived file
 * names. SaveFolders writes back five folders and leaves the noted ones as they were written.
 */
#include "PrmSoftwareBase.h"

#include "DocumentsFolder.h"
#include "FileName.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "SettingsIndex.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

namespace {

// The data folder under the documents folder, in which every Documents-origin default is made.
const QString dataFolderName = QStringLiteral("Brezolant");

// Documents defaults go through DefaultDataFolder, which makes them on disk; Program defaults are
// only named under the program folder.
enum class Origin { Documents, Program };

// n is the folder number; subFolder is added to the origin's folder and is empty for that folder
// itself.
struct FolderSetting {
    int n;
    const char* section;
    const char* key;
    Origin origin;
    const char* subFolder;
};

// In the order they are read: each default folder is made before its value is read.
const FolderSetting folderSettings[] = {
    {1, "Folder", "Data", Origin::Documents, ""},
    {10, "Folder", "DTD", Origin::Documents, "DTD"},
    {11, "Folder", "DTD", Origin::Documents, "DTD"},
    {7, "Folder", "Dictionnary", Origin::Documents, ""},
    {8, "Folder", "HTMLEntity", Origin::Documents, ""},
    {5, "Folder", "CSS", Origin::Documents, "CSS"},
    {6, "Folder", "Flags", Origin::Documents, "Flags"},
    {19, "Folder", "FlagsIco", Origin::Documents, "Flags/ico"},
    {20, "Folder", "Country", Origin::Documents, ""},
    // The save folders are the user's: the program folder may be read-only.
    {2, "Bitmap", "Répertoire", Origin::Documents, "Pictures"},
    {3, "Texte", "Répertoire", Origin::Documents, "Text"},
    {4, "HTML", "Répertoire", Origin::Documents, "HTML"},
    {9, "XML", "Répertoire", Origin::Documents, "XML"},
    {12, "Folder", "MainMenu", Origin::Documents, ""},
    {13, "Folder", "ButtonBar", Origin::Documents, ""},
    {14, "Folder", "HelpFile", Origin::Program, ""},
    {15, "Folder", "LeaguesUpDown", Origin::Documents, ""},
    {16, "Folder", "DictCountry", Origin::Program, ""},
    {17, "Folder", "Hint", Origin::Program, ""},
    {18, "Folder", "Pictures", Origin::Program, "Images"},
    {21, "Folder", "Animations", Origin::Program, "Ani"},
};

// The order in which the folders are written back.
constexpr int savedFolders[] = {1, 2, 4, 3, 9};

// Files worked out from a folder at load: file number, folder number, name.
struct DerivedFile {
    // n is the number of the file that is set; folder is the number of the folder whose path comes
    // before the name.
    int n;
    int folder;
    const char* name;
};
// Example: folder 8 read as "/d/" gives file 2 the name "/d/html.txt".
const DerivedFile derivedFiles[] = {
    {2, 8, "html.txt"},           {4, 12, "mainmenu.xml"}, {5, 13, "buttonbar.xml"},
    {6, 15, "leaguesupdown.xml"}, {7, 20, "country.xml"},  {1, 7, "league.cdl"},
};

// Adds a "/" only when one is missing: "a" gives "a/", and "a/" stays as it is.
QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// Linear search of the table, null for a number it lacks; DefaultFolder and ReadFolder use the row
// without checking, so they need n to be one of its numbers.
const FolderSetting* folderSetting(int n) {
    for (const FolderSetting& setting : folderSettings) {
        if (setting.n == n)
            return &setting;
    }
    return nullptr;
}

} // namespace

QString TPrmSoftwareBase::ProgramFolder() {
    return withSlash(platform::programFolder());
}

// Falls back to the program folder when the platform gives no documents folder or the folder
// cannot be made. Example: documents "D" and sub-folder "Flags/ico" give "D/Brezolant/Flags/ico/".
QString TPrmSoftwareBase::DefaultDataFolder(const QString& subFolder) {
    const QString documents = GetSpecialFolder(DocumentsShellFolder);
    if (documents.isEmpty())
        return ProgramFolder();
    QString folder = withSlash(documents) + dataFolderName + '/';
    if (!subFolder.isEmpty())
        folder = withSlash(folder + subFolder);
    // Made at every start, whatever the key holds.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return ProgramFolder();
    return folder;
}

// Program-origin defaults are only named, never made: sub-folder "Ani" gives the program folder
// followed by "Ani/".
QString TPrmSoftwareBase::DefaultFolder(int n) {
    const FolderSetting* setting = folderSetting(n);
    const QString subFolder = QString::fromUtf8(setting->subFolder);
    return setting->origin == Origin::Documents ? DefaultDataFolder(subFolder)
                                                : withSlash(ProgramFolder() + subFolder);
}

QString TPrmSoftwareBase::GetFolder(int n) const {
    return settingOr(folders_, n, QString());
}

// Drops any unopenable mark for n, so that the next SaveFolders writes this folder in place of the
// stored name; when settingAt finds no slot for n, nothing is stored.
void TPrmSoftwareBase::SetFolder(int n, const QString& folder) {
    std::erase_if(unopenableFolders_, [n](const auto& entry) { return entry.first == n; });
    if (QString* stored = settingAt(folders_, n))
        *stored = UsableFolder(folder);
}

// Folders 10 and 11 share one key, so the same bytes can be noted twice; the contains check lists
// each shown name once.
QStringList TPrmSoftwareBase::UnopenableFolders() const {
    QStringList names;
    for (const auto& [n, bytes] : unopenableFolders_) {
        const QString name = platform::shownFileName(bytes.toStdString());
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// Example: "./", ".\\", an empty name or a path that is no folder give the program folder; an
// existing "/srv/data" gives "/srv/data/".
QString TPrmSoftwareBase::UsableFolder(const QString& folder) {
    const bool current = folder == QLatin1String("./") || folder == QLatin1String(".\\");
    return folder.isEmpty() || current || !QFileInfo(folder).isDir() ? ProgramFolder()
                                                                     : withSlash(folder);
}

// Returns before ReadFolder when the key holds no entry and the default would lie in the
// unopenable documents folder, because ReadFolder always works out, and so makes, the default
// folder.
QString TPrmSoftwareBase::StoredFolder(const QString& settingsKey, int n) {
    const FolderSetting* setting = folderSetting(n);
    if (!setting)
        return QString();
    const platform::IniFile key = platform::IniFile::settingsKey(settingsKey);
    const bool byDefault =
        !key.hasKey(QString::fromUtf8(setting->section), QString::fromUtf8(setting->key));
    if (byDefault && setting->origin == Origin::Documents &&
        !platform::unopenableDocumentsFolder().isEmpty())
        return QString();
    return ReadFolder(&key, n, nullptr);
}

QString TPrmSoftwareBase::ReadFolder(const platform::IniFile* key, int n, QByteArray* unopenable) {
    const FolderSetting* setting = folderSetting(n);
    const QString section = QString::fromUtf8(setting->section);
    const QString name = QString::fromUtf8(setting->key);
    const QString defaultFolder = DefaultFolder(n);
    if (!key)
        return UsableFolder(defaultFolder);
    const QString folder = key->readFileName(section, name, defaultFolder);
    // Bytes that are no UTF-8 name a folder of an earlier version in
    // Windows-1252; when there is none of that name, they are another
    // system's encoding, which a name read here would only mangle.
    const QByteArray stored = key->readFileNameBytes(section, name);
    // Only LoadFolders asks for the bytes; StoredFolder passes null and so notes nothing.
    if (unopenable && !platform::isUtf8(stored.toStdString()) && !QFileInfo(folder).isDir())
        *unopenable = stored;
    return UsableFolder(folder);
}

QString TPrmSoftwareBase::GetFileName(int n) const {
    return settingOr(files_, n, QString());
}

void TPrmSoftwareBase::SetFileName(int n, const QString& name) {
    storeSetting(files_, n, name);
}

// Collects the unopenable names in a list of its own and assigns it after the loop, because each
// SetFolder call erases the entry for its own number. The file names come last, as they read the
// folders set in the loop.
void TPrmSoftwareBase::LoadFolders() {
    std::vector<std::pair<int, QByteArray>> unopenable;
    for (const FolderSetting& setting : folderSettings) {
        QByteArray name;
        SetFolder(setting.n, ReadFolder(key_.get(), setting.n, &name));
        if (!name.isEmpty())
            unopenable.emplace_back(setting.n, name);
    }
    unopenableFolders_ = std::move(unopenable);
    for (const DerivedFile& file : derivedFiles)
        SetFileName(file.n, GetFolder(file.folder) + QString::fromUtf8(file.name));
}

// Only folders 1, 2, 4, 3 and 9 are written, in that order; the key keeps whatever it holds for
// the others.
void TPrmSoftwareBase::SaveFolders() {
    for (const int n : savedFolders) {
        // A folder whose name cannot be opened stays in the settings as written.
        if (std::ranges::any_of(unopenableFolders_,
                                [n](const auto& entry) { return entry.first == n; }))
            continue;
        const FolderSetting* setting = folderSetting(n);
        WriteFileName(QString::fromUtf8(setting->section), QString::fromUtf8(setting->key),
                      GetFolder(n));
    }
}
