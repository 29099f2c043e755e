/*
 * Finds the file names of numbered pictures and animations. A number picks an entry of a fixed
 * table; the entry's key is read from the user's store, and its default is a settings folder plus
 * the entry's tail. openStore reopens the store at each call, choosing the settings key once it
 * has the section "Divers" and otherwise the picture-names file, so a save between calls changes
 * where later names come from. While no global settings object is set, folder answers an empty
 * text, which leaves the bare tail as the default.
 */
#include "PictureNames.h"

#include "CodePage.h"
#include "EnvironmentFolders.h"
#include "IniFile.h"
#include "PrmSoftware.h"
#include "shell/Application.h"
#include "shell/InternalTable.h"

#include <array>
#include <QDir>

namespace {

constexpr int picturesFolder = 18;
constexpr int animationsFolder = 21;
const QString picturesSection = QStringLiteral("Images");
const QString animationsSection = QStringLiteral("Animations");
const QString miscSection = QStringLiteral("Divers");

struct PictureName {
    const char* key;
    const char* tail;
};

constexpr int firstPicture = 1;
constexpr std::array<PictureName, 10> pictures = {{
    {"Coupe C1", "Coupes/C1.bmp"},
    {"Coupe C3", "Coupes/C3.bmp"},
    {"Arbitre", "Cartons/arbitre.bmp"},
    {"Sifflet", "Cartons/sifflet.bmp"},
    {"Carton jaune", "Cartons/jaune.bmp"},
    {"Carton rouge", "Cartons/rouge.bmp"},
    {"Pelouse", "Fond/pelouse.bmp"},
    {"Tifo", "Fond/tifo.bmp"},
    {"France", "Fond/france.bmp"},
    {"Europe", "Fond/europe.bmp"},
}};

struct AnimationName {
    const char* countKey; // Windows-1252
    int defaultCount;
    const char* nameKey; // Windows-1252
    const char* tail;
};

constexpr int firstAnimation = 100;
constexpr std::array<AnimationName, 4> animations = {{
    {"Nombre Champion", 11, "Nom Champion", "Champion/Etoile"},
    {"Nombre Mont\xE9"
     "e",
     11,
     "Nom Mont\xE9"
     "e",
     "Monte/Haut"},
    {"Nombre Descente", 11, "Nom Descente", "Descente/Bas"},
    {"Nombre Dernier", 4, "Nom Dernier", "Dernier/Giroph"},
}};

QString settingsKeyFile() {
    return platform::IniFile::settingsKeyFile(
        platform::fromAnsi(CApplication().InternalString(InternalText::SettingsKey)));
}

// The settings key once the settings were saved; before, the picture-names
// file, a bare name of which lies in the program's configuration folder.
platform::IniFile openStore() {
    if (MiscSettingsKeyExists())
        return platform::IniFile(settingsKeyFile(), platform::IniFile::Encoding::Utf8);
    const CApplication application;
    const QString name =
        platform::fromAnsi(application.InternalString(InternalText::PictureNamesFile));
    // A name that is absolute or holds a slash is used as given. A bare name such as "x.ini"
    // becomes configFolder()/<application name>/x.ini.
    if (!QDir::isRelativePath(name) || name.contains('/'))
        return platform::IniFile(name, platform::IniFile::Encoding::Utf8);
    return platform::IniFile(
        platform::configFolder() + '/' +
            platform::fromAnsi(application.ApplicationName()) + '/' + name,
        platform::IniFile::Encoding::Utf8);
}

QString folder(int n) {
    const TPrmSoftware* settings = globalSettings();
    return settings ? settings->GetFolder(n) : QString();
}

} // namespace

bool MiscSettingsKeyExists() {
    return platform::IniFile(settingsKeyFile()).hasSection(miscSection);
}

QString GetPictureFileName(int picture) {
    // Picture 1 maps to index 0. For example, picture 3 reads the key "Arbitre", with the pictures
    // folder + "Cartons/arbitre.bmp" as its default.
    const int index = picture - firstPicture;
    if (index < 0 || index >= int(pictures.size()))
        return {};
    const PictureName& entry = pictures[std::size_t(index)];
    return openStore().readFileName(picturesSection, QString::fromLatin1(entry.key),
                                    folder(picturesFolder) + QString::fromLatin1(entry.tail));
}

void GetAnimationFile(int animation, QString& baseName, std::uint8_t& frameCount) {
    const int index = animation - firstAnimation;
    if (index < 0 || index >= int(animations.size()))
        return;
    const AnimationName& entry = animations[std::size_t(index)];
    // The store is opened once and read twice, so the count and the name come from the same file.
    const platform::IniFile store = openStore();
    // The value read is cast to 8 bits, so a stored 300 gives 44 frames. Without the key, the
    // table's count is used: 11 for animation 100, 4 for animation 103.
    frameCount = static_cast<std::uint8_t>(store.readInteger(
        animationsSection, QString::fromLatin1(entry.countKey), entry.defaultCount));
    baseName = store.readFileName(animationsSection, QString::fromLatin1(entry.nameKey),
                                  folder(animationsFolder) + QString::fromLatin1(entry.tail));
}
