#pragma once

#include <cstdint>
#include <QString>
#include <string>
#include <utility>
#include <vector>

class TLanguage;
class TPrmSoftwareBase;

// The application object of the program: its internal text table, the
// identity texts made from it, the HTML head template and the version texts.
// Texts are 8-bit (Windows-1252).
class CApplication {
public:
    // The year the copyright texts start from.
    static constexpr int FirstCopyrightYear = 2004;

    CApplication();

    void LoadInternalStrings();
    // The first entry with the id; empty when there is none.
    std::string InternalString(std::uint16_t id) const;
    std::string RegistryKey(bool former) const;
    std::string ApplicationName() const;
    std::string AuthorName() const;
    std::string CopyrightYears() const;
    std::string DisplayName() const;
    std::string CopyrightNotice() const;
    std::string CopyrightLine() const;
    // Writes the HTML head template to a new file of the process's temporary
    // folder and answers its name; the caller deletes the file after use.
    QString ExtractHTMLHeader() const;

    std::string MajorVersion() const;
    std::string MinorVersion() const;
    std::string ReleaseNumber() const;
    std::string BuildNumber() const;
    std::string VersionText() const;
    std::string Version() const { return VersionText(); }
    std::string VersionSuffix() const;
    std::string FullTitle() const;

    // Files named after the current language library ("brezolen.so" gives
    // "brezolen.txt", "brezolen.html", "brezolen.country.dic") in the
    // settings' tips, help and dictionary folders. A missing help file gives
    // the English one, and so does a missing country dictionary except for
    // French, whose league files' names need no translation.
    static std::string TipsFileName(const TPrmSoftwareBase& settings, const TLanguage& language);
    static std::string HelpFileName(const TPrmSoftwareBase& settings, const TLanguage& language);
    static std::string CountryDictionaryFileName(const TPrmSoftwareBase& settings,
                                                 const TLanguage& language);

    // "major.minor", then ".release" unless release and build are both 0,
    // then ".build" unless it is 0.
    static std::string ComposeVersionText(int major, int minor, int release, int build);

private:
    std::vector<std::pair<std::uint16_t, std::string>> entries_;
};
