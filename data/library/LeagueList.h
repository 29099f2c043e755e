#pragma once

#include <cstdint>
#include <QString>
#include <string>
#include <vector>

class QObject;
class QWidget;

// The league files of the data folder, one entry per ".chp" file that
// opens, built by a scan that reports its progress to a window of the
// caller (message 2024) or in a progress window of its own.
class TLeagueList {
public:
    struct Entry {
        std::uint16_t firstYear = 0;
        std::uint16_t secondYear = 0;
        std::string country;
        std::string league;
        // As found in the folder, without the folder.
        QString fileName;
        bool readOnly = false;
        // Kept from the scan so that callers need not open the file again.
        std::string authorName;
        std::string authorEMail;
    };

    static constexpr std::uint32_t ProgressMessage = 2024;

    // Rebuilds the list from the data folder. Without a progress window the
    // library shows its own, over the application window.
    void DetectFiles(QObject* progressWindow, QWidget* applicationWindow);
    // Adds the entry of one file when it would open; a file that would not is
    // left out. Only the fixed part and the author fields are read; the
    // entry is read-only when the file's owner may not write it.
    void ReadFileSummary(const QString& path);

    int GetFileNumber() const { return static_cast<int>(entries_.size()); }
    // Entry 1 to GetFileNumber(); null outside.
    const Entry* GetFileEntry(int index) const;
    // The file of the first entry, in list order, of that season, country
    // and league name (compared exactly); empty when there is none.
    QString FindFileName(std::uint16_t firstYear, std::uint16_t secondYear,
                         const std::string& country, const std::string& league) const;

private:
    std::vector<Entry> entries_;
};
