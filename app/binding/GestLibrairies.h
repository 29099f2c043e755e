#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QObject;

// The list of the program folder's language libraries (kind 1) and
// XML-command plug-ins (kind 3), made once by loading every library of the
// folder for a moment. Nothing of a library stays loaded.
class TGestLibrairies {
public:
    static constexpr std::uint16_t LanguageKind = 1;
    static constexpr std::uint16_t XmlCommandKind = 3;

    // Scans the program folder; the start-up step message goes to stepWindow
    // when there is one.
    explicit TGestLibrairies(QObject* stepWindow = nullptr);

    int GetCount() const { return static_cast<int>(entries_.size()); }
    // index counts from 1; false, outputs untouched, outside 1..count.
    bool GetLibrary(int index, std::string& fileName, std::uint16_t& kind, std::uint16_t& major,
                    std::uint16_t& minor, std::uint16_t& release) const;
    // Exact, case-sensitive comparison of bare file names.
    bool IsListed(const std::string& fileName) const;

private:
    struct Entry {
        std::string fileName;
        std::uint16_t kind;
        std::uint16_t major;
        std::uint16_t minor;
        std::uint16_t release;
    };

    void ScanLibraries(QObject* stepWindow);

    std::vector<Entry> entries_;
};
