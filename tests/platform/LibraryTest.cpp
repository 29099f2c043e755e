/*
 * Tests the platform library layer. resolveLibraryPath and findLibraries map .dll names and
 * patterns onto .so files of a folder without regard to letter case, Library loads a file and
 * looks up its exports, and LibraryHold and keepLoadedUntilExit keep a library mapped after its
 * unload. The loading tests copy the probe library from PROBE_DIR into a temporary folder and use
 * testsupport::isLoaded to see whether that file is still mapped in the process.
 */
#include "Library.h"
#include "LibraryResolver.h"
#include "LoadedLibrary.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>

using platform::derivedBaseName;
using platform::resolveLibraryPath;

TEST(LibraryResolver, NamesMapToSharedObjectsWithoutRegardToCase) {
    testsupport::TempFolder folder;
    folder.write("BrezolData.so", "x");
    folder.write("brezolen.so", "x");
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"BrezolData.dll", "BrezolData.so"}, {"brezoldata.DLL", "BrezolData.so"},
        {"BREZOLEN", "brezolen.so"},         {"brezolen.so", "brezolen.so"},
        {"missing.dll", "missing.so"},
    };
    // Each name resolves to the folder's own spelling: "brezoldata.DLL" finds "BrezolData.so", and
    // "BREZOLEN" with no extension gains ".so". "missing.dll" matches nothing and still becomes
    // "missing.so" in the folder.
    for (const auto& c : cases)
        EXPECT_EQ(resolveLibraryPath(c.name, folder.path()), folder.filePath(c.expected)) << c.name;
    // A path with a folder is returned unchanged, keeping its ".dll" too.
    EXPECT_EQ(resolveLibraryPath("/opt/x/Other.dll", folder.path()), "/opt/x/Other.dll")
        << "a name with a folder is used as given";
}

TEST(LibraryResolver, PatternsMatchLibrariesOfTheFolder) {
    testsupport::TempFolder folder;
    for (const char* name :
         {"BrezolData.so", "brezolweb.so", "brezolen.so", "Brezol.txt", "other.so"})
        folder.write(name, "x");
    // Only .so files match, so "Brezol.txt" and "other.so" drop out, and the order is Data, en,
    // web (d < e < w) whatever their case.
    EXPECT_EQ(platform::findLibraries("Brezol*.dll", folder.path()),
              (QStringList{folder.filePath("BrezolData.so"), folder.filePath("brezolen.so"),
                           folder.filePath("brezolweb.so")}))
        << "sorted by name without regard to letter case";
}

TEST(LibraryResolver, DerivedBaseNameDropsTheExtension) {
    // The extension goes but its dot stays, leaving a base to append to.
    EXPECT_EQ(derivedBaseName("/p/brezolen.so"), "/p/brezolen.");
    // A dot in the folder's name is not taken for an extension, so a dot is appended.
    EXPECT_EQ(derivedBaseName("/p.d/brezolen"), "/p.d/brezolen.");
}

TEST(Library, LoadsFromTheFolderAndFindsExportsByName) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_DIR "/PlatformProbe.so"),
                            folder.filePath("PlatformProbe.so")));
    // The request differs from the copied file in both case and extension, so loading depends on
    // the resolver.
    platform::Library library(resolveLibraryPath("platformprobe.DLL", folder.path()));
    ASSERT_TRUE(library.isLoaded()) << library.errorString().toStdString();
    auto answer = library.function<int (*)()>("ProbeAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(library.symbol("NoSuchExport"), nullptr);

    // A default-made Library that fails to load reports why and yields no symbols.
    platform::Library missing;
    EXPECT_FALSE(missing.load(folder.filePath("absent.so")));
    EXPECT_FALSE(missing.errorString().isEmpty());
    EXPECT_EQ(missing.symbol("ProbeAnswer"), nullptr);
}

using testsupport::isLoaded;

TEST(LibraryHold, KeepsWhatWasLoadedUntilItEnds) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_DIR "/PlatformProbe.so"),
                            folder.filePath("PlatformProbe.so")));
    const QString path = folder.filePath("PlatformProbe.so");
    platform::Library library;
    ASSERT_TRUE(library.load(path));
    library.unload();
    // This is the baseline the hold changes.
    ASSERT_FALSE(isLoaded(path)) << "without a hold an unloaded library leaves the process";

    auto hold = std::make_unique<platform::LibraryHold>();
    // While the hold lives, each of three load and unload rounds leaves the file mapped.
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(library.load(path));
        EXPECT_EQ(library.function<int (*)()>("ProbeAnswer")(), 42);
        library.unload();
        EXPECT_TRUE(isLoaded(path)) << "load " << load;
    }
    // A library still in use when the hold ends stays until its last user.
    platform::Library user(path);
    // Ending the hold while `user` still has it loaded does not unmap it; it goes only with the
    // last unload.
    hold.reset();
    EXPECT_TRUE(isLoaded(path));
    user.unload();
    EXPECT_FALSE(isLoaded(path));
    // Loads after the hold are not kept.
    ASSERT_TRUE(library.load(path));
    library.unload();
    EXPECT_FALSE(isLoaded(path));
}

TEST(Library, OneKeptUntilExitOutlivesItsLastUnload) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_DIR "/PlatformProbe.so"),
                            folder.filePath("PlatformProbe.so")));
    const QString path = folder.filePath("PlatformProbe.so");
    platform::Library library(path);
    ASSERT_TRUE(library.isLoaded());
    // Given an address inside a loaded library, the call pins that library and reports success.
    EXPECT_TRUE(platform::keepLoadedUntilExit(library.symbol("ProbeAnswer")));
    library.unload();
    EXPECT_TRUE(isLoaded(path));
    ASSERT_TRUE(library.load(path));
    EXPECT_EQ(library.function<int (*)()>("ProbeAnswer")(), 42);

    int onTheStack = 0;
    // An address in no library, or null, is refused.
    EXPECT_FALSE(platform::keepLoadedUntilExit(&onTheStack)) << "no library holds the stack";
    EXPECT_FALSE(platform::keepLoadedUntilExit(nullptr));
}
