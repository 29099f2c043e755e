/*
 * Holds the program's built-in texts as a constant array of id–text pairs and exposes it as a
 * span. The formats use printf-style %s and %d, which callers fill through the text formatter.
 */
#include "InternalTable.h"

namespace {

// Error texts take their arguments in the order the library bindings give them.
constexpr InternalEntry entries[] = {
    {InternalText::ApplicationName, "Brezolant"},
    {InternalText::AuthorName, "The Brezolant authors"},
    {InternalText::CopyrightYears, "%d"},
    {InternalText::CopyrightNotice, " - Copyright \xA9 %s"},
    {InternalText::CopyrightLine, "Copyright \xA9 %s"},
    {InternalText::HelpFile, "brezol.html"},
    {InternalText::PictureNamesFile, "brezol.ini"},
    {InternalText::FormerSettingsKey, "Brezolant\\Preferences"},
    {InternalText::SettingsKey, "Brezolant\\Settings"},
    {InternalText::TitleSuffixFormat, " - %s"},
    {InternalText::TitleSuffix, "Soccer leagues"},
    {InternalText::LibraryTooOld,
     "The library %s has version %d.%d; version %d.%d or later is needed."},
    {InternalText::LibraryWrongInterface,
     "The library %s has interface number %d; interface number %d is needed."},
    {InternalText::LibraryNotLoaded, "The library %s cannot be loaded."},
    {InternalText::NoLanguageLibrary, "No language library was found."},
};

} // namespace

// The array has static storage, so the span never dangles.
std::span<const InternalEntry> internalTable() {
    return entries;
}
