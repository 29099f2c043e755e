/*
 * Binds the blazon library and makes every call depend on validity. The constructor sets valid_
 * only after the library loads, answers the expected interface number, reaches the minimum version
 * and exposes every name in requiredExports. Each service fetches its export through Export(),
 * which answers null while the binding is invalid, casts it to the function type, and passes texts
 * through fixed caller buffers. GetBlazonBitmap chains GetBlazon, loading and deleting the
 * temporary bitmap, and FitBlazonBitmap.
 */
#include "BlazonBinding.h"

#include "CallerText.h"
#include "FileName.h"
#include "LibraryProbe.h"
#include "TransparentColour.h"

#include <QFile>
#include <QPainter>

namespace {

constexpr const char* libraryName = "brezolblazon.dll";

// All are required, although each program calls only some of them.
constexpr const char* requiredExports[] = {
    "SetSizeBlazon", "SetFileName", "GetFileName",      "LoadFile",
    "FreeFile",      "SaveFile",    "GetNumberBlazons", "CheckBlazon",
    "GetBlazon",     "SetBlazon",   "RemoveBlazon",     "GetBitmapFileName",
};

} // namespace

TBlazonBinding::TBlazonBinding(std::uint16_t interfaceNumber, std::uint16_t major,
                               std::uint16_t minor) {
    // The checks run in order and stop at the first failure; the interface number and version are
    // asked before any export is checked.
    if (!library_.load(QString::fromLatin1(libraryName)) ||
        GetInterfaceNumber() != interfaceNumber || !CheckVersion(major, minor))
        return;
    for (const char* name : requiredExports) {
        if (!library_.symbol(name))
            return;
    }
    valid_ = true;
}

std::uint16_t TBlazonBinding::GetInterfaceNumber() const {
    return LibraryInterfaceNumber(library_);
}

bool TBlazonBinding::CheckVersion(std::uint16_t major, std::uint16_t minor) const {
    return LibraryReachesVersion(library_, major, minor);
}

void* TBlazonBinding::Export(const char* name) const {
    // Because services reach the library only through here, SetValid(false) turns every one of
    // them off.
    return valid_ ? library_.symbol(name) : nullptr;
}

bool TBlazonBinding::SetFileName(const std::string& leagueFile, std::uint16_t teams,
                                 const std::string& country, const std::string& league,
                                 std::uint16_t firstYear, std::uint16_t lastYear,
                                 Handle& handle) const {
    using Function = void (*)(const char*, std::uint16_t, const char*, const char*, std::uint16_t,
                              std::uint16_t, Handle*, std::uint16_t*);
    const auto setFileName = reinterpret_cast<Function>(Export("SetFileName"));
    if (!setFileName)
        return false;
    // A league file name too long for its buffer goes as an empty name; country and league are cut
    // to 255 bytes.
    const CallerName file(leagueFile);
    const CallerText countryText(country), leagueText(league);
    // status starts at 0, so a library that never writes it reports failure.
    std::uint16_t status = 0;
    setFileName(file.text(), teams, countryText.text(), leagueText.text(), firstYear, lastYear,
                &handle, &status);
    return status == 1;
}

bool TBlazonBinding::GetBlazon(Handle handle, std::uint16_t team, bool& transparent,
                               std::string& bitmapFile) const {
    using Function = void (*)(Handle, std::uint16_t, std::uint16_t*, char**, std::uint16_t*);
    const auto getBlazon = reinterpret_cast<Function>(Export("GetBlazon"));
    if (!getBlazon)
        return false;
    // The buffer starts out holding the caller's bitmapFile, and the answer is read at whatever
    // pointer the library leaves.
    CallerName file(bitmapFile);
    std::uint16_t status = 0;
    std::uint16_t transparentAnswer = 0;
    getBlazon(handle, team, &status, file.pointer(), &transparentAnswer);
    if (status != 1)
        return false;
    bitmapFile = file.answer();
    transparent = transparentAnswer == 1;
    return true;
}

bool TBlazonBinding::GetBlazonBitmap(Handle handle, std::uint16_t team, bool& transparent,
                                     QImage& target, const QColor& background, int width,
                                     int height) const {
    std::string file;
    if (!GetBlazon(handle, team, transparent, file))
        return false;
    const QString path = platform::fromFileName(file);
    const QImage source(path);
    // The temporary file is removed as soon as it is loaded, whether or not it decoded.
    QFile::remove(path);
    // The transparent corner needs no further step: every pixel of the key
    // colour, the top-left one included, is already transparent.
    return FitBlazonBitmap(source, target, width, height, background, transparent);
}

std::string TBlazonBinding::GetFileName(Handle handle) const {
    const auto getFileName = reinterpret_cast<void (*)(Handle, char**)>(Export("GetFileName"));
    if (!getFileName)
        return {};
    CallerName file;
    getFileName(handle, file.pointer());
    return file.answer();
}

bool TBlazonBinding::FitBlazonBitmap(const QImage& source, QImage& target, int width, int height,
                                     QColor background, bool transparent) {
    // The fill takes the source's top-left colour, so the margins share the key colour and turn
    // transparent with it.
    if (transparent && !source.isNull())
        background = source.pixelColor(0, 0);
    // Negative sizes become 0, which gives a null target; drawing and the transparency step are
    // then skipped and the call still answers true.
    target = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    target.fill(background);
    if (!source.isNull() && !target.isNull()) {
        QRect drawn(0, 0, source.width(), source.height());
        // Only a source that overflows is scaled, along its longer side. For example, a 200x100
        // source in a 64x64 target draws 64x32, moved to x 0, y 16.
        if (source.width() > width || source.height() > height) {
            if (source.width() > source.height()) {
                drawn.setWidth(std::min(width, source.width()));
                drawn.setHeight(drawn.width() * source.height() / source.width());
            } else {
                drawn.setHeight(std::min(height, source.height()));
                drawn.setWidth(drawn.height() * source.width() / source.height());
            }
        }
        // Halving by a shift: a negative difference rounds toward minus infinity.
        drawn.moveTo((width - drawn.width()) >> 1, (height - drawn.height()) >> 1);
        QPainter painter(&target);
        painter.drawImage(drawn, source);
    }
    if (transparent && !target.isNull())
        MakeColourTransparent(target, target.pixel(0, 0));
    return true;
}
