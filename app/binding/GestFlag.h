#pragma once

#include "BaseDLL.h"

#include <cstdint>
#include <QImage>
#include <string>

class QWidget;

// The binding of the flag library "brezolflag.dll", created once by the
// program entry. A missing, foreign or too old library, or one lacking one of
// the eleven exports the binding needs, leaves it invalid without a message:
// every service then answers 0, false or an empty text. A country without a
// flag is fetched through the web library when its flag service is on.
class TGestFlag : public TBaseDLL {
public:
    static constexpr std::uint16_t TraceModule = 103;

    TGestFlag();

    // The window is the application window, shown again after the start;
    // the flags folder (folder 6 of the settings) and the language library
    // are handed to the library first.
    void Start(QWidget* window, const std::string& settingsKey, const std::string& applicationName,
               const std::string& userName, const std::string& languageFile);
    void Stop() const;
    std::string GetCopyright(const std::string& country) const;
    std::uint16_t GetNumberAnimation(const std::string& country) const;
    // Frame indexes count from 1; bitmap and transparent stay as they were
    // when the library has no such frame.
    bool GetAnimation(const std::string& country, std::uint16_t frame, bool& transparent,
                      QImage& bitmap) const;
    void SetFlag(const std::string& country, const std::string& flagFile) const;
    // The league catalogue's list of countries; an empty name is not passed.
    void SetCountriesFileName(const std::string& file) const;
    const std::string& GetFlagFolder() const { return flagFolder_; }

private:
    template <typename Function> Function Export(const char* name) const {
        return IsValid() ? library().function<Function>(name) : nullptr;
    }

    using Word = std::uint16_t;
    std::string flagFolder_;
    void (*searchFlags_)() = nullptr;
    void (*getFlagFolderName_)(char**) = nullptr;
    void (*getCopyright_)(const char*, char*) = nullptr;
    void (*getNumberAnimation_)(const char*, Word*) = nullptr;
    void (*getAnimation_)(const char*, Word, char*, Word*, Word*) = nullptr;
    void (*setFlag_)(const char*, const char*) = nullptr;
};

// The program's flag binding, set by the program entry; null until then.
TGestFlag* globalFlags();
void setGlobalFlags(TGestFlag* flags);
