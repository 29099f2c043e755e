#pragma once

#include "LangMgr.h"
#include "Library.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class TGestLibrairies;

// The main program's access to the language libraries: the languages the
// library list offers, the current one (bound by position, 1-based), its
// texts decoded to QString, dates, ordinals, the league-table column orders
// and the number formats with the language's separators.
class TLanguage {
public:
    explicit TLanguage(const TGestLibrairies& libraries);

    // False, after an error box, when no language was found.
    bool CheckLanguagesFound() const;
    int GetLanguageCount() const { return static_cast<int>(records_.size()); }
    // Binds the language at the position; above the count it is the first.
    void SelectLanguage(int position);
    int GetCurrentPosition() const { return current_; }
    // Tells the data library the language, country dictionary and help file.
    void InformDataLibrary(const std::string& countryDictionary, const std::string& helpFile) const;

    QString GetString(std::int32_t id) const { return texts_.GetString(id); }
    std::string GetStringAnsi(std::int32_t id) const { return texts_.GetAnsiString(id); }
    QString LibraryTextToWide(const std::string& text) const {
        return texts_.LibraryTextToWide(text);
    }
    static QString AnsiToWide(const std::string& text) { return TLangMgr::AnsiToWide(text); }

    QString OrdinalNumber(std::int32_t number, bool feminine) const {
        return texts_.OrdinalNumber(number, feminine);
    }
    QString StringDate(std::uint8_t day, std::uint8_t month, std::int32_t year, bool withWeekday,
                       bool numeric) const {
        return texts_.StringDate(day, month, year, withWeekday, numeric);
    }
    QString ShortStringDate(std::uint8_t day, std::uint8_t month) const;
    QString StringDay(std::uint8_t matchday) const;
    bool IsFeminine(const std::string& word) const { return texts_.IsFeminine(word); }
    std::uint16_t GetIdLanguage() const;
    // Fill count and the caller's column codes (room for 256); count is left
    // alone when no language was found.
    void GetLeagueTableOrder(std::int32_t& count, std::uint8_t* order) const;
    void GetExtendedLeagueTableOrder(std::int32_t& count, std::uint8_t* order) const;

    // Of the current language.
    std::string GetLanguageName() const;
    std::string GetLibraryFileName() const { return texts_.GetLanguageFileName(); }
    bool IsUnicode() const { return texts_.IsUnicode(); }
    std::uint8_t GetCharset() const { return texts_.GetCharset(); }
    // The name of the n-th language found (1-based), decoded by its library's encoding.
    QString GetLanguageNameW(int n) const;
    // "name v.major.minor.release - notice" of the current language.
    QString GetLibraryDescription() const;
    // The menu flag of the n-th language found (1-based); null when it has none.
    QImage GetLanguageFlag(int n) const;
    // The picture of that name of the current language: the file its library
    // names for it, else its bitmap resource. False when there is neither.
    bool LoadLanguageBitmap(const std::string& name, QImage& bitmap) const;
    // The library file of the n-th language found (1-based); empty outside.
    std::string GetLanguageFileName(int n) const {
        return n >= 1 && n <= GetLanguageCount() ? records_[std::size_t(n - 1)].file
                                                 : std::string();
    }
    // The current language's texts, which the menus and the toolbar re-read.
    const TLangMgr& Texts() const { return texts_; }

    QString FormatThousands(long long number) const;
    QString FormatReal(std::uint8_t width, std::uint8_t decimals, double value) const {
        return texts_.FormatNumber(value, width, decimals);
    }
    QString FormatRealTrimmed(std::uint8_t width, std::uint8_t decimals, double value) const {
        return FormatReal(width, decimals, value).trimmed();
    }
    static QString FormatTime(int hours, int minutes, int seconds);

private:
    struct Record {
        bool unicode;
        std::string name;
        std::string file;
        QString description;
        QImage flag;
        std::uint16_t index; // within its library; 0 without SetLanguageIndex
    };

    void EnumerateLanguages(const TGestLibrairies& libraries);

    std::vector<Record> records_;
    int current_ = 0;
    TLangMgr texts_;
    // The current library again, for the exports the language manager does
    // not bind (the loader hands out the same instance).
    platform::Library library_;
};
