#pragma once

#include "Converter.h"
#include "PluginDescription.h"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class TLangMgr;

namespace plugin {

// The state of one loaded plug-in behind its exports: the host window, the
// settings key, the language manager and the converter. Start creates the
// last two, Stop frees them; only the parameters outlive a use.
class TProcData {
public:
    using ConverterFactory = decltype(&CreateConverter);

    TProcData(const TPluginDescription& description, ConverterFactory createConverter);
    ~TProcData();
    TProcData(const TProcData&) = delete;
    TProcData& operator=(const TProcData&) = delete;

    const TPluginDescription& description() const { return description_; }
    bool IsToolOffered(int kind) const;

    void SetRegistryKey(const std::string& key) { settingsKey_ = key; }
    const std::string& settingsKey() const { return settingsKey_; }
    void SetLanguage(const std::string& languageLibrary);

    // A second Start only replaces the host window.
    void Start(QWidget* hostWindow, const TConverter::StartTexts& texts);
    void Stop();
    bool started() const { return converter_ != nullptr; }
    const TLangMgr* langMgr() const { return langMgr_.get(); }

    void SaveAsBrezolant(const std::string& sourceFolder, const std::string& dataFolder,
                         const std::string& fileName);
    void SaveFromBrezolant(const std::string& targetFolder, const std::string& dataFolder,
                           const std::string& leagueFileName);

    // CheckVersionLibrary: a data library of interface 4, version 1.1 or a
    // later 1.x.
    static bool AcceptsDataLibrary(std::uint16_t interfaceNumber, std::uint16_t major,
                                   std::uint16_t minor);

    // The window that owns the plug-in's dialogs and boxes: the host window
    // while a conversion runs, else none.
    static QWidget* ApplicationWindow();

private:
    template <typename Conversion> void Convert(Conversion conversion);

    const TPluginDescription& description_;
    ConverterFactory createConverter_;
    QWidget* hostWindow_ = nullptr;
    std::string settingsKey_;
    std::unique_ptr<TLangMgr> langMgr_;
    std::unique_ptr<TConverter> converter_;
};

// The state of this module, defined beside its exports.
TProcData& ModuleProcData();

} // namespace plugin
