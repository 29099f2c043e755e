#pragma once

#include "LangMgr.h"
#include "LeagueDataList.h"
#include "LeagueList.h"

#include <cstdint>
#include <memory>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

// The global state of the data library. The library is used between Start
// and Stop calls that nest: the first Start creates the language manager and
// the two lists, the last Stop frees them with every league still open.
class TDataLibrary {
public:
    // The texts a Start call gives; an empty text keeps the stored one.
    struct StartTexts {
        std::string referenceAuthorName;
        std::string dataFolder;
        std::string userName;
        std::string userEMail;
        std::string userIdentifier;
        std::string webBaseAddress;
        std::string xmlFolder;
        std::string dtdFolder;
        std::string styleSheetFolder;
    };

    // Inline: every export asks for it.
    static TDataLibrary& instance() {
        static TDataLibrary library;
        return library;
    }
    // The library if instance() has made it, else null: a read that makes
    // nothing, so that the exports that only look an open league up call
    // no function.
    static TDataLibrary* existing() { return existing_; }
    ~TDataLibrary();
    TDataLibrary(const TDataLibrary&) = delete;
    TDataLibrary& operator=(const TDataLibrary&) = delete;

    void Start(QWidget* hostWindow, const StartTexts& texts, std::uint16_t options);
    void Stop();
    bool started() const { return startCount_ > 0; }
    std::uint16_t startCount() const { return startCount_; }

    // Absent outside a Start / Stop bracket.
    TLangMgr* langMgr() const { return langMgr_.get(); }
    data::TLeagueDataList* leagues() const { return leagues_.get(); }
    TLeagueList* leagueFiles() const { return leagueFiles_.get(); }
    QWidget* hostWindow() const { return hostWindow_; }

    // Kind 1 the data folder, kind 2 the program's folder; other kinds are
    // not kept (false).
    void SetFolderName(std::uint16_t kind, const std::string& folder);
    bool GetFolderName(std::uint16_t kind, std::string& folder) const;
    void SetParamFileName(std::uint16_t kind, const std::string& fileName);
    bool GetParamFileName(std::uint16_t kind, std::string& fileName) const;

    void setHelpFileName(const std::string& name) { helpFileName_ = name; }
    const std::string& helpFileName() const { return helpFileName_; }
    void setCountryDictFileName(const std::string& name) { countryDictFileName_ = name; }
    const std::string& countryDictFileName() const { return countryDictFileName_; }
    void setLeagueDictFileName(const std::string& name) { leagueDictFileName_ = name; }
    void setWebEntityFileName(const std::string& name);
    const std::string& webEntityFileName() const { return webEntityFileName_; }

    const std::string& referenceAuthorName() const { return referenceAuthorName_; }
    const std::string& userIdentifier() const { return userIdentifier_; }
    const std::string& webBaseAddress() const { return webBaseAddress_; }
    const std::string& xmlFolder() const { return xmlFolder_; }
    const std::string& dtdFolder() const { return dtdFolder_; }
    const std::string& styleSheetFolder() const { return styleSheetFolder_; }
    std::uint16_t options() const { return options_; }
    // The option bit set a dialog export gives replaces the stored one, 0
    // included.
    void setOptions(std::uint16_t options);

private:
    TDataLibrary();
    void publishWriterSettings();

    static inline TDataLibrary* existing_ = nullptr;

    std::uint16_t startCount_ = 0;
    QPointer<QWidget> hostWindow_;
    std::unique_ptr<TLangMgr> langMgr_;
    std::unique_ptr<data::TLeagueDataList> leagues_;
    std::unique_ptr<TLeagueList> leagueFiles_;

    std::string referenceAuthorName_;
    std::string userIdentifier_;
    std::string webBaseAddress_;
    std::string xmlFolder_;
    std::string dtdFolder_;
    std::string styleSheetFolder_;
    std::uint16_t options_ = 0;

    std::string dataFolder_;
    std::string programFolder_;
    std::string paramFile1_;
    std::string helpFileName_;
    std::string countryDictFileName_;
    std::string leagueDictFileName_;
    std::string webEntityFileName_;
};
