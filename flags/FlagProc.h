#pragma once

#include "FlagCatalogue.h"
#include "IniFile.h"

#include <optional>
#include <QImage>
#include <QString>
#include <QStringList>

// The flag catalogue of the flag library: which country has which flag file
// of the flags folder, kept in the settings section "Drapeaux" across runs;
// the current flag read from its file, cut into frames; flag files made from
// BMP or GIF pictures; and the countries the host offers.
class TFlagProc {
public:
    struct Frame {
        bool ok = false;
        QString fileName; // a BMP file in the private temporary folder
        bool transparent = false;
    };

    static constexpr const char* fileExtension = ".fgc";
    static constexpr const char* fileDescription = "Flag";

    // Reads the flags folder setting, converts flags of the older settings
    // form into flag files, then builds the catalogue.
    TFlagProc(const QString& settingsKey, const QString& creator1, const QString& creator2,
              const QString& defaultFolder);
    // Writes the catalogue to the settings.
    ~TFlagProc();
    TFlagProc(const TFlagProc&) = delete;
    TFlagProc& operator=(const TFlagProc&) = delete;

    void Rebuild();
    int GetCount() const { return catalogue_.count(); }
    QString GetCountry(int n) const;
    QString GetFileName(int n) const;
    // Always ends with "/".
    const QString& GetFolder() const { return folder_; }
    QString FileOfCountry(const QString& country) const;
    void AddEntry(const QString& country, const QString& file);
    void RemoveEntry(const QString& country);
    // Gives the country the flag file; a file from another folder is copied
    // into the flags folder first. An empty name takes the country's flag away.
    void SetFlag(const QString& country, const QString& file);

    bool ReadFlagFile(const QString& path);
    // The flag file's bytes, read already; nothing read gives no flag.
    bool ReadFlagFile(const QByteArray& bytes);
    void LoadFlag(const QString& name);
    // A country other than the current one becomes current and its flag is
    // read from the catalogue, so that a flag found by the scan gives its
    // frames before the catalogue has reached the settings; an empty country
    // means the current one.
    QString GetCopyright(const QString& country);
    int GetNumberAnimation(const QString& country);
    Frame GetAnimation(const QString& country, int n);
    Frame WriteFrame(int n) const;
    // Transparency of the flag read last.
    bool IsTransparent() const { return transparent_; }

    // Answers the flag file's name, empty when no flag was made.
    QString CreateFlag(const QString& country, const QString& picture, int option);
    void ModifyTransparentFlag(const QString& country, int value);
    QString WriteFlagFile(const QString& country, const QString& picture,
                          const QString& secondCreator, std::optional<QRgb> colour,
                          bool transparent);

    void ReadCountryList(const QString& fileName);
    int GetCountryListCount() const { return static_cast<int>(countries_.size()); }
    QString GetCountryListItem(int n) const;

    // The flag file a country's own flag is written to: its name, kept inside
    // the flags folder.
    static QString flagFileNameOf(const QString& country);

private:
    void MigrateLegacyFlags();
    void ReadRegistryCatalogue();
    void ScanFolder();
    void WriteRegistryCatalogue();
    void selectCountry(const QString& country);
    void clearCurrentFlag();
    QString importFlagFile(const QString& country, const QString& path);

    platform::IniFile settings_;
    QString creator1_;
    QString creator2_;
    QString folder_;
    TFlagCatalogue catalogue_;
    QStringList countries_;

    QString currentCountry_;
    QImage strip_;
    bool transparent_ = false;
    int frameCount_ = 0;
    QString flagCreator1_;
    QString flagCreator2_;
};
