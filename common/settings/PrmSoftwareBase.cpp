/*
 * Holds the program's settings in an INI file chosen by the settings key. Construction first moves
 * settings from the former key, then loads every group while the key is open, then writes the
 * league comparison defaults. The key is open only between OpenKey and CloseKey; during that time
 * changes are gathered into one update that is written on close. Reads outside that window answer
 * their defaults, and writes are dropped. SaveSettings writes all groups in a fixed order and
 * reports a failed save through saveFailed_.
 */
#include "PrmSoftwareBase.h"

#include "SettingsKeyMove.h"

#include "DocumentsFolder.h"

#include <BrezolVersion.h>

namespace {
constexpr int maxLeagues = 253;
}

TPrmSoftwareBase::TPrmSoftwareBase(const QString& formerKey, const QString& settingsKey)
    : formerKey_(formerKey), settingsKey_(settingsKey) {
    LoadSettings();
    // Runs after LoadSettings, which has already closed the key.
    WriteDefaultLeagueCompare();
}

TPrmSoftwareBase::~TPrmSoftwareBase() = default;

QString TPrmSoftwareBase::SettingsFile() const {
    return platform::IniFile::settingsKeyFile(settingsKey_);
}

// Does nothing if a key is already open, so nested calls share one update.
void TPrmSoftwareBase::OpenKey() {
    if (key_)
        return;
    key_ = std::make_unique<platform::IniFile>(SettingsFile(), platform::IniFile::Encoding::Utf8);
    // Changes made while the key is open are written together when it closes.
    key_->beginUpdate();
    key_->create();
}

// Without an open key there is nothing to write, so the answer is success. A failed write keeps
// the file's error text in error_, and a success clears it.
bool TPrmSoftwareBase::CloseKey() {
    if (!key_)
        return true;
    const bool saved = key_->endUpdate();
    error_ = saved ? QString() : key_->errorString();
    key_.reset();
    return saved;
}

bool TPrmSoftwareBase::CheckSettingsKey() {
    OpenKey();
    CloseKey();
    return true;
}

// Each reader answers its default while no key is open.
QString TPrmSoftwareBase::ReadString(const QString& section, const QString& key,
                                     const QString& defaultValue) const {
    return key_ ? key_->readString(section, key, defaultValue) : defaultValue;
}

QString TPrmSoftwareBase::ReadFileName(const QString& section, const QString& key,
                                       const QString& defaultValue) const {
    return key_ ? key_->readFileName(section, key, defaultValue) : defaultValue;
}

int TPrmSoftwareBase::ReadInteger(const QString& section, const QString& key,
                                  int defaultValue) const {
    return key_ ? key_->readInteger(section, key, defaultValue) : defaultValue;
}

bool TPrmSoftwareBase::ReadBool(const QString& section, const QString& key,
                                bool defaultValue) const {
    return key_ ? key_->readBool(section, key, defaultValue) : defaultValue;
}

// Each writer silently drops its value while no key is open.
void TPrmSoftwareBase::WriteString(const QString& section, const QString& key,
                                   const QString& value) {
    if (key_)
        key_->writeString(section, key, value);
}

void TPrmSoftwareBase::WriteFileName(const QString& section, const QString& key,
                                     const QString& value) {
    if (key_)
        key_->writeFileName(section, key, value);
}

void TPrmSoftwareBase::WriteInteger(const QString& section, const QString& key, int value) {
    if (key_)
        key_->writeInteger(section, key, value);
}

void TPrmSoftwareBase::WriteBool(const QString& section, const QString& key, bool value) {
    if (key_)
        key_->writeBool(section, key, value);
}

void TPrmSoftwareBase::LoadSettings() {
    // The former key is moved first, so the reads below see the settings at the current key.
    MoveFormerSettingsKey(formerKey_, settingsKey_);
    OpenKey();
    // Remembers a settings file that was refused as too large; SaveSettings then refuses to write,
    // so the save cannot replace that file.
    refusedFile_ = key_->refusal() == platform::ReadRefusal::TooLarge ? SettingsFile() : QString();
    LoadFolders();
    LoadValues();
    LoadCharts();
    LoadFonts();
    ReadWindowPlacement();
    ReadColors();
    CloseKey();
}

bool TPrmSoftwareBase::SaveSettings() {
    // Refuses before opening the key, so nothing is written and saveFailed_ is not called.
    if (!refusedFile_.isEmpty())
        return false;
    OpenKey();
    WriteFileName(QStringLiteral("Divers"), QStringLiteral("Sport"), files_[2]);
    SaveStatDays();
    // SaveNumbers writes the listed numbers in the order given; that order, and the order of the
    // calls around it, sets the order of the writes.
    SaveNumbers({1, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 16, 4, 5, 6, 7, 8, 9, 10, 11});
    SaveCharts();
    SaveBlazonSizes();
    SaveFolders();
    SaveOptions();
    WriteBool(QStringLiteral("Configuration"), QStringLiteral("Bouton explorer"), explorerButton_);
    SaveNumbers({2});
    SaveFonts();
    WriteString(QStringLiteral("Divers"), QStringLiteral("Langue"),
                QString::fromStdString(language_));
    WriteInteger(QStringLiteral("Configuration"), QStringLiteral("Bouton lieu classement"),
                 placeButton_);
    WriteBool(QStringLiteral("Configuration"),
              QStringLiteral("Bouton X dernières journées enfoncé"), lastDaysButtonDown_);
    SaveNumbers({3});
    WriteInteger(QStringLiteral("Configuration"), QStringLiteral("Image carton arbitre"),
                 refereeCardImage_);
    SaveWindowPlacement();
    WriteColors();
    const bool saved = CloseKey();
    // The callback runs only on the first failure after a success, or the first failure ever, and
    // only if one is set. For fail, fail, succeed, fail, it runs twice.
    if (!saved && !lastSaveFailed_ && saveFailed_)
        saveFailed_(error_);
    lastSaveFailed_ = !saved;
    return saved;
}

int TPrmSoftwareBase::GetMaxLeagues() const {
    return maxLeagues;
}

// Major, minor and release come from the build's version macros, and the answer is always true.
bool TPrmSoftwareBase::GetProgramVersion(int& major, int& minor, int& release, int& build) {
    major = BREZOL_VERSION_MAJOR;
    minor = BREZOL_VERSION_MINOR;
    release = BREZOL_VERSION_RELEASE;
    // The project version has three numbers; the build number stays 0.
    build = 0;
    return true;
}

// Only the documents folder is known; any other folder number gives an empty string.
QString TPrmSoftwareBase::GetSpecialFolder(int shellFolder) {
    if (shellFolder != DocumentsShellFolder)
        return {};
    return platform::documentsFolder();
}
