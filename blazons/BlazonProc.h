#pragma once

#include <cstdint>
#include <optional>
#include <QImage>
#include <QString>
#include <vector>

// One open blazon file: the blazons of a league's teams, one picture per team
// slot (1 to 22) with its transparency, kept in memory until saved.
class TBlazonProc {
public:
    struct Slot {
        std::optional<QImage> picture;
        int32_t size = 0; // byte length of the picture's BMP stream
        uint8_t flag = 0; // 1 transparent, 0 opaque
    };
    struct Blazon {
        QString fileName; // a BMP file in the private temporary folder
        bool transparent = false;
    };

    // The blazon file of a league file: its name less its last four
    // characters, plus ".ecu". An empty name gives a file without slots.
    explicit TBlazonProc(const QString& leagueFileName);

    const QString& fileName() const { return fileName_; }
    int slotCount() const { return static_cast<int>(slots_.size()); }

    // Reads the file into the slots; a missing file reads as no change. A file
    // that cannot be read whole is refused and changes nothing.
    bool ReadFile(QString* error = nullptr);
    // Writes through a temporary file: a failure keeps the old file.
    bool SaveFile(QString* error = nullptr) const;

    bool CheckBlazon(int slot) const;
    std::optional<Blazon> GetBlazon(int slot) const;
    // From a BMP file; false when the slot is out of range or the file no picture.
    bool SetBlazon(int slot, const QString& bitmapFile, uint16_t flag);
    void RemoveBlazon(int slot);
    void SetSizeBlazon(int width, int height);

private:
    Slot* slotAt(int slot);
    const Slot* slotAt(int slot) const;

    QString fileName_;
    int maximumWidth_ = -1;
    int maximumHeight_ = -1;
    std::vector<Slot> slots_;
};
