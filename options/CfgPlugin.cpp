/*
 * Finds import plug-ins in a folder and describes each one for the options dialog. FindPlugins
 * lists the libraries that match the plug-in name pattern and loads each one. It keeps a library
 * only if isImportPlugin accepts its interface number and its exports. From an accepted library it
 * reads the name and credit through fixed 256-byte buffers, reads the optional web page and e-mail
 * the same way, and takes the menu picture from a module resource. textOf turns each filled buffer
 * into a QString.
 */
#include "CfgPlugin.h"

#include "CodePage.h"
#include "Library.h"
#include "LibraryResolver.h"
#include "ModuleResourceReader.h"
#include "TransparentColour.h"

#include <QFileInfo>
#include <QImage>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint16_t pluginInterface = 2;
constexpr const char* pluginPattern = "brezol*.dll";
constexpr const char* menuPicture = "MENU";
const char* const requiredExports[] = {"SaveAsBrezolant", "SetParameter", "GetParameter",
                                       "CheckParameter", "GetExternApplicationName"};

using Buffer = std::array<char, 256>;

// Reads at most 255 bytes and stops at the first zero, so a buffer the plug-in filled to its end
// without a terminator still gives a bounded string; an untouched zeroed buffer gives an empty
// text.
QString textOf(const Buffer& buffer) {
    return platform::fromAnsi(
        std::string(buffer.data(), strnlen(buffer.data(), buffer.size() - 1)));
}

bool isImportPlugin(const platform::Library& library) {
    using GetWord = void (*)(std::uint16_t*);
    // A library without this export, or one reporting any number other than 2, is not an import
    // plug-in.
    auto getInterface = library.function<GetWord>("GetInterfaceNumber");
    if (!getInterface)
        return false;
    std::uint16_t number = 0;
    getInterface(&number);
    if (number != pluginInterface)
        return false;
    // GetExternApplicationName is among the names checked here, which is what lets FindPlugins
    // call it without a null test.
    for (const char* name : requiredExports)
        if (!library.symbol(name))
            return false;
    return true;
}

QPixmap pictureOf(const platform::Library& library) {
    QImage picture;
    if (!picture.loadFromData(readModuleResource(library, menuPicture)))
        return QPixmap();
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The colour of the top-left pixel is taken as the background; converting to ARGB32 first
    // gives every pixel an alpha channel to clear.
    MakeColourTransparent(picture, picture.pixel(0, 0));
    return QPixmap::fromImage(picture);
}

} // namespace

std::vector<TCfgPlugin> FindPlugins(const QString& folder) {
    std::vector<TCfgPlugin> plugins;
    for (const QString& path :
         platform::findLibraries(QString::fromLatin1(pluginPattern), folder)) {
        // Skips directories whose names happen to match the pattern.
        if (!QFileInfo(path).isFile())
            continue;
        platform::Library library;
        if (!library.load(path) || !isImportPlugin(library))
            continue;
        Buffer name{}, extension{}, credit{};
        char* names[] = {name.data(), extension.data(), credit.data()};
        // Each buffer's address goes through the pointer array because the export takes char**
        // arguments.
        library.function<void (*)(char**, char**, char**)>("GetExternApplicationName")(
            &names[0], &names[1], &names[2]);
        TCfgPlugin plugin{textOf(name),
                          QFileInfo(path).absoluteFilePath(),
                          textOf(credit),
                          pictureOf(library),
                          {},
                          {}};
        // GetInternetData is optional; without it webPage and eMail stay empty.
        if (auto internetData = library.function<void (*)(char**, char**)>("GetInternetData")) {
            Buffer page{}, eMail{};
            char* texts[] = {page.data(), eMail.data()};
            internetData(&texts[0], &texts[1]);
            plugin.webPage = textOf(page);
            plugin.eMail = textOf(eMail);
        }
        plugins.push_back(std::move(plugin));
    }
    return plugins;
}
