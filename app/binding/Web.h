#pragma once

#include "BaseDLL.h"

#include <cstdint>
#include <QImage>
#include <QString>
#include <string>

class QWidget;

// The binding of the web library "brezolweb.dll", created once by the program
// entry, started at creation when accepted and stopped when freed. Each
// service does nothing and answers false, 0 or an empty text when its export
// is missing.
class CWeb : public TBaseDLL {
public:
    static constexpr std::uint16_t TraceModule = 15;
    // Services of GetService.
    static constexpr std::uint16_t FlagService = 1;
    static constexpr std::uint16_t BlazonService = 2;

    // The user's name and identifier as the host keeps them (empty is fine).
    CWeb(const std::string& userName, const std::string& userIdentifier);
    ~CWeb() override;

    void Stop() const;
    const platform::Library& GetLibraryHandle() const { return library(); }

    // The window that receives the progress message; null stops the messages.
    void SetWndHandle(QWidget* window) const;
    std::uint16_t GetStatusConnection() const;
    // In: the running program's version; out: as the library leaves it.
    // Without the export all four are 0 and the answer is false.
    bool CheckNewVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release,
                         bool& newer) const;
    std::string GetEmailAddress() const;
    std::string GetURL() const;
    std::string LoadStringDLL(std::uint16_t id) const;
    // The page to open when a newer version exists.
    std::string GetDownloadURL() const;
    void ShowProgress(bool on) const;
    // In flagFile the flag folder; on success the full name of the flag file
    // the library stored there.
    bool CheckFlagCountry(const std::string& country, std::string& flagFile) const;
    // The league's blazon file, which the library creates when needed.
    bool CheckBlazonsLeague(std::uint16_t firstYear, std::uint16_t lastYear,
                            const std::string& country, const std::string& league,
                            const std::string& blazonFile) const;
    // The downloaded league list and the library's status, also when it is
    // not 1.
    bool CheckLeagues(std::string& leagueListFile, std::uint16_t& status) const;
    // Why the library's last download failed, a sentence naming the server,
    // in the language library's own encoding; empty when it did not fail.
    std::string GetFailureText() const;
    // 1 when fetching that kind of picture from the server is switched on.
    std::uint16_t GetService(std::uint16_t service) const;
    bool GetConnect() const;
    void SetLanguage(const std::string& languageFile) const;
    // A bitmap resource of the library, opaque; empty when it has none.
    bool LoadBitmapResource(const char* name, QImage& bitmap) const;

private:
    template <typename Function> Function Export(const char* name) const {
        return IsValid() ? library().function<Function>(name) : nullptr;
    }
    void Start(const std::string& userName, const std::string& userIdentifier) const;
    std::string TextAnswer(const char* exportName) const;

    using Word = std::uint16_t;
    // Kept from creation; the rarely used exports are looked up when needed.
    void (*checkLeagues_)(char**, Word*) = nullptr;
    void (*loadStringDLL_)(Word, char**) = nullptr;
    void (*showProgress_)(Word) = nullptr;
    void (*getStatusConnection_)(Word*) = nullptr;
    void (*checkFlagCountry_)(const char*, char**, Word*) = nullptr;
    void (*checkBlazonsLeague_)(Word, Word, const char*, const char*, char**, Word*) = nullptr;
    void (*getService_)(Word, Word*) = nullptr;
    void (*getConnect_)(Word*) = nullptr;
};

// Opens the address in the user's web browser; false when none opened it.
bool OpenInBrowser(const QString& address);

// The program's web binding, set by the program entry; null until then.
CWeb* globalWeb();
void setGlobalWeb(CWeb* web);
