#include "Library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

constexpr char XmlParser[] = "libxml2.so.2";

bool resident(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace

// A library of ours that brought the XML parser into a host without one, and
// used it, is unloaded: the parser must stay, as what it set up on first use
// (memory it keeps for good, a thread key whose destructor is in its code)
// would otherwise be left pointing into nothing.
TEST(LibraryUnload, TheXmlParserALibraryBroughtAndUsedStays) {
    ASSERT_FALSE(resident(XmlParser)) << "the test program itself must not use the XML parser";
    platform::Library probe(QStringLiteral(PROBE_DIR "/XmlParserProbe.so"));
    ASSERT_TRUE(probe.isLoaded()) << probe.errorString().toStdString();
    ASSERT_TRUE(resident(XmlParser));
    EXPECT_EQ(probe.function<int (*)()>("ProbeSetUpParser")(), 1);
    probe.unload();
    ASSERT_FALSE(resident(QStringLiteral(PROBE_DIR "/XmlParserProbe.so").toLocal8Bit().constData()))
        << "the library itself leaves the process";
    EXPECT_TRUE(resident(XmlParser));
}
