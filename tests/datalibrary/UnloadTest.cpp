#include "Library.h"
#include "LoadedLibrary.h"

#include <gtest/gtest.h>

using testsupport::isLoaded;

// A library of ours that brought the XML parser into a host without one, and
// used it, is unloaded: the parser must stay, as what it set up on first use
// (memory it keeps for good, a thread key whose destructor is in its code)
// would otherwise be left pointing into nothing.
TEST(LibraryUnload, TheXmlParserALibraryBroughtAndUsedStays) {
    const QString xmlParser = QStringLiteral("libxml2.so.2");
    const QString probePath = QStringLiteral(PROBE_DIR "/XmlParserProbe.so");
    ASSERT_FALSE(isLoaded(xmlParser)) << "the test program itself must not use the XML parser";
    platform::Library probe(probePath);
    ASSERT_TRUE(probe.isLoaded()) << probe.errorString().toStdString();
    ASSERT_TRUE(isLoaded(xmlParser));
    EXPECT_EQ(probe.function<int (*)()>("ProbeSetUpParser")(), 1);
    probe.unload();
    ASSERT_FALSE(isLoaded(probePath)) << "the library itself leaves the process";
    EXPECT_TRUE(isLoaded(xmlParser));
}
