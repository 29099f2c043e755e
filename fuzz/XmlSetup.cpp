/*
 * Prepares the XML harnesses: initializeXml starts the shared application, points the data
 * settings at the private and program folders, and loads the English texts that language() hands
 * out.
 */
#include "XmlSetup.h"

#include "FuzzInput.h"

#include <DataSettings.h>
#include <LibraryResolver.h>

namespace fuzz {
namespace {

TLangMgr& english() {
    static TLangMgr manager;
    return manager;
}

} // namespace

void initializeXml(int* argc, char*** argv) {
    initialize(argc, argv);
    auto& settings = data::DataSettings::current();
    settings.setDataFolder(folder());
    settings.setDtdFolder(programFolder());
    english().LoadLanguageLibrary(
        platform::resolveLibraryPath(QStringLiteral("brezolen"), programFolder()).toStdString());
}

const TLangMgr& language() {
    return english();
}

} // namespace fuzz
