// The eleven exports every language library carries.
#include "BrezolVersion.h"
#include "ExportBuffer.h"
#include "Language.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace {

// The number GetInterfaceNumber reports, the same for every library built from this file.
constexpr uint16_t interfaceNumber = 3;
constexpr int32_t languageNameText = 0;
constexpr int32_t matchdayWordText = 9003;
// The home and away blocks of the extended league table: games and goals columns.
constexpr uint8_t extendedLeagueTableOrder[] = {4, 5, 6, 7, 8, 9, 10};

// No exception may leave an export; the answer then stays as it was.
template <typename Body> void guarded(Body body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

} // namespace

// Each out-pointer is checked on its own, so a caller may pass null for any answer it does not
// want and the others are still written.
BREZOL_EXPORT void GetInterfaceNumber(uint16_t* number) {
    if (number)
        *number = interfaceNumber;
}

BREZOL_EXPORT void GetVersion(uint16_t* major, uint16_t* minor, uint16_t* release) {
    if (major)
        *major = BREZOL_VERSION_MAJOR;
    if (minor)
        *minor = BREZOL_VERSION_MINOR;
    if (release)
        *release = BREZOL_VERSION_RELEASE;
}

BREZOL_EXPORT void GetLanguageName(char** buffer) {
    // An unknown text number answers an empty view, so the caller's buffer then holds just the
    // terminator.
    copyToBuffer(buffer, language().texts.text(languageNameText), shortBufferSize);
}

BREZOL_EXPORT void LoadStringLanguage(int32_t id, char** buffer) {
    // Texts are cut to textBufferSize - 1 = 1024 bytes before the terminator is added.
    copyToBuffer(buffer, language().texts.text(id), textBufferSize);
}

BREZOL_EXPORT void IsFeminine(const char* word, uint8_t* feminine) {
    if (!feminine)
        return;
    *feminine = 0;
    if (word && language().rules.IsFeminine(language().texts, word))
        *feminine = 1;
}

BREZOL_EXPORT void OrdinalNumber(int32_t number, uint8_t feminine, char** buffer) {
    // Building the ordinal allocates a std::string, which is why this export and the date exports
    // below are wrapped.
    guarded([&] {
        copyToBuffer(buffer, language().rules.OrdinalNumber(number, feminine != 0),
                     shortBufferSize);
    });
}

BREZOL_EXPORT void StringDate(uint8_t day, uint8_t month, int32_t year, uint8_t withWeekday,
                              uint8_t numeric, char** buffer) {
    guarded([&] {
        const TLanguage& library = language();
        copyToBuffer(buffer,
                     library.rules.StringDate(library.texts, day, month, year, withWeekday != 0,
                                              numeric != 0),
                     shortBufferSize);
    });
}

BREZOL_EXPORT void ShortStringDate(uint8_t day, uint8_t month, char** buffer) {
    guarded([&] {
        copyToBuffer(buffer, language().rules.ShortStringDate(day, month), shortBufferSize);
    });
}

BREZOL_EXPORT void StringDay(uint8_t day, char** buffer) {
    guarded([&] {
        const TLanguage& library = language();
        // The ordinal is always asked for in its feminine form, so French day 1 gives "1ère"
        // followed by a space and text matchdayWordText.
        copyToBuffer(buffer,
                     library.rules.OrdinalNumber(day, true) + " " +
                         std::string(library.texts.text(matchdayWordText)),
                     shortBufferSize);
    });
}

BREZOL_EXPORT void GetLeagueTableOrder(int32_t* count, uint8_t* order) {
    // All twelve columns are copied, so a non-null order must point at room for leagueTableColumns
    // bytes.
    const TLanguageRules::LeagueTableOrder columns = language().rules.GetLeagueTableOrder();
    if (count)
        *count = static_cast<int32_t>(columns.size());
    if (order)
        std::copy(columns.begin(), columns.end(), order);
}

BREZOL_EXPORT void GetExtendedLeagueTableOrder(int32_t* count, uint8_t* order) {
    // Always seven columns, so order must take seven bytes.
    if (count)
        *count = static_cast<int32_t>(std::size(extendedLeagueTableOrder));
    if (order)
        std::copy(std::begin(extendedLeagueTableOrder), std::end(extendedLeagueTableOrder), order);
}
