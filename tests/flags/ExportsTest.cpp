/*
 * Loads each plugin library with dlopen and checks with dlsym that every listed entry point is
 * present and that one internal name is not exported. Failures name the module and the missing
 * export. A library that cannot load fails with dlerror's text.
 */
#include "TestPaths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

void expectExports(const char* module, const std::vector<const char*>& names) {
    const std::string path = (testsupport::programDir() + "/" + module).toStdString();
    // RTLD_NOW resolves every undefined symbol at load, so an unresolved reference fails here
    // rather than at a first call; RTLD_LOCAL keeps the symbols out of the global scope.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // The ASSERT returns from expectExports only, skipping the symbol checks and dlclose for a
    // library that never opened.
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : names)
        EXPECT_NE(dlsym(library, name), nullptr) << module << ": " << name;
    EXPECT_EQ(dlsym(library, "TFlagProc"), nullptr); // nothing else leaks out
    dlclose(library);
}

TEST(Exports, FlagLibraryHasEveryExport) {
    // dlsym finds these plain names only if they are exported unmangled, as C linkage gives.
    expectExports("BrezolFlag.so", {"GetInterfaceNumber",
                                    "GetVersion",
                                    "Start",
                                    "Stop",
                                    "SetFolder",
                                    "SetHelpFileName",
                                    "SetLanguage",
                                    "SetCountryDict",
                                    "SetCountriesFileName",
                                    "SearchFlags",
                                    "GetFlagFolderName",
                                    "GetFileExtName",
                                    "GetFileExtDescr",
                                    "GetNumberFlags",
                                    "GetCountryName",
                                    "GetFileName",
                                    "GetCopyright",
                                    "GetNumberAnimation",
                                    "GetAnimation",
                                    "CreateFlag",
                                    "LoadFlag",
                                    "SetFlag",
                                    "ModifyTransparentFlag",
                                    "GetLibraryName",
                                    "ShowDialogConfig",
                                    "GetModuleResource"});
}

TEST(Exports, BlazonLibraryHasEveryExport) {
    expectExports("BrezolBlazon.so",
                  {"GetInterfaceNumber", "GetVersion", "Start", "Stop", "SetSizeBlazon",
                   "SetFileName", "GetFileName", "LoadFile", "SaveFile", "FreeFile",
                   "GetNumberBlazons", "CheckBlazon", "GetBlazon", "SetBlazon", "RemoveBlazon",
                   "GetBitmapFileName", "GetModuleResource"});
}

} // namespace
