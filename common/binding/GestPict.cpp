/*
 * Binds the picture-format library by its fixed file name and accepts it only when it loads,
 * reports the requested interface number and reaches the requested version. Each method looks its
 * export up at call time, so a missing export skips the call and leaves the default answer. Start
 * and Stop also need the binding to be valid; the other methods run whenever their export is
 * found.
 */
#include "GestPict.h"

#include "CallerText.h"
#include "LibraryProbe.h"

namespace {

constexpr const char* libraryName = "brezolpict.dll";

} // namespace

TGestPict::TGestPict(std::uint16_t interfaceNumber, std::uint16_t major, std::uint16_t minor) {
    // Short-circuiting keeps the interface and version queries from running on a library that did
    // not load.
    valid_ = library_.load(QString::fromLatin1(libraryName)) &&
             GetInterfaceNumber() == interfaceNumber && CheckVersion(major, minor);
}

std::uint16_t TGestPict::GetInterfaceNumber() const {
    return LibraryInterfaceNumber(library_);
}

bool TGestPict::CheckVersion(std::uint16_t major, std::uint16_t minor) const {
    return LibraryReachesVersion(library_, major, minor);
}

void TGestPict::Start(QWidget* window) const {
    // The export is looked up first; the call runs only when the binding is valid and the export
    // exists.
    if (const auto start = Export<void (*)(void*)>("Start"); valid_ && start)
        start(window);
}

void TGestPict::Stop() const {
    if (const auto stop = Export<void (*)()>("Stop"); valid_ && stop)
        stop();
}

void TGestPict::SetLanguage(const std::string& languageFile) const {
    // Runs whenever the export exists, whether or not the binding is valid.
    if (const auto setLanguage = Export<void (*)(const char*)>("SetLanguage"))
        setLanguage(CallerName(languageFile).text());
}

std::uint16_t TGestPict::GetFormatNumber() const {
    std::uint16_t count = 0;
    if (const auto getCount = Export<void (*)(std::uint16_t*)>("GetFormatNumber"))
        getCount(&count);
    return count;
}

std::string TGestPict::GetFormatName(std::uint16_t index) const {
    const auto getName = Export<void (*)(std::uint16_t, char**)>("GetFormatName");
    if (!getName)
        return {};
    // The library answers through the char** that CallerText gives, and answer() turns that into
    // the result.
    CallerText name;
    getName(index, name.pointer());
    return name.answer();
}

bool TGestPict::Save(const std::string& source, std::uint16_t frameCount,
                     const std::string& destination, const std::string& options) const {
    const auto save =
        Export<void (*)(const char*, std::uint16_t, const char*, const char*, std::uint16_t*)>(
            "Save");
    if (!save)
        return false;
    // status keeps 0 unless the export writes it, and only 1 counts as written.
    std::uint16_t status = 0;
    // The CallerName and CallerText temporaries last until the end of the full expression, so
    // their pointers stay valid during the call.
    save(CallerName(source).text(), frameCount, CallerName(destination).text(),
         CallerText(options).text(), &status);
    return status == 1;
}
