#pragma once

#include <cstdint>
#include <QString>
#include <string>
#include <utility>
#include <vector>

// The application object of the program: its internal text table, the
// identity texts made from it, the HTML head template and the version texts.
// Texts are 8-bit (Windows-1252).
class CApplication {
public:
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

    // "major.minor", then ".release" unless release and build are both 0,
    // then ".build" unless it is 0.
    static std::string ComposeVersionText(int major, int minor, int release, int build);

private:
    std::vector<std::pair<std::uint16_t, std::string>> entries_;
};
