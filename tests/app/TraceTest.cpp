/*
 * Tests CTrace, which loads a trace library from the program folder and forwards messages and
 * trace records to it only when the library reports the expected interface and a recent enough
 * version. apptest::RecordingTrace loads a probe library that keeps each AddTrace call, so the
 * tests can read the records back. A refused or missing library leaves the trace invalid: its
 * messages are dropped and its version reads as zeros. With the real trace library in place, each
 * record becomes one line of a log named after the trace.
 */
#include "AppTestSupport.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

TEST(CTrace, AcceptsAnInterface2LibraryFromVersion3) {
    apptest::RecordingTrace recording;
    EXPECT_TRUE(recording.trace().IsValid());
    // The name given to the library is the program folder and the trace name, with no extension.
    EXPECT_EQ(recording.assignedFile(), (recording.folder() + "/brezol").toStdString())
        << "the program folder and the trace name, without extension";
    // Text data carries its terminating zero, so "hello" records 6 bytes and an empty text records
    // one zero byte.
    recording.trace().AddMessage("");
    TraceMessage("hello");
    recording.trace().AddTraceString(0, 24, 5, 254, 2, "ab");
    ASSERT_EQ(recording.records().size(), 3u);
    EXPECT_EQ(recording.records()[0].module, CTrace::MessageModule);
    EXPECT_EQ(recording.records()[0].data, std::string(1, '\0'))
        << "an empty text is its zero byte";
    EXPECT_EQ(recording.records()[1].data, std::string("hello", 6));
    EXPECT_EQ(recording.records()[2].numbers[2], 2);
    EXPECT_EQ(recording.records()[2].data, std::string("ab", 3));
}

TEST(CTrace, RefusesAnotherInterfaceOrAnOlderVersion) {
    // Only the trace_recorder probes export the record list, so only they can show that the
    // message was dropped.
    for (const char* probe : {"trace_recorder_old", "trace_recorder_iface1", "probe_v30"}) {
        apptest::RecordingTrace recording(probe);
        EXPECT_FALSE(recording.trace().IsValid()) << probe;
        recording.trace().AddMessage("dropped");
        if (QString(probe).startsWith("trace_recorder")) {
            EXPECT_TRUE(recording.records().empty()) << probe;
        }
    }
    apptest::RecordingTrace old("trace_recorder_old");
    std::uint16_t major = 0, minor = 0, release = 0;
    old.trace().GetLibraryVersion(major, minor, release);
    // The version read from a refused library is kept: 2 * 10000 + 9 * 100 + 9 = 20909.
    EXPECT_EQ(major * 10000 + minor * 100 + release, 20909) << "the version read is kept";
}

TEST(CTrace, TheTraceLibraryWritesItsLogAndNothingIsWrittenWithoutIt) {
    apptest::ProgramFolderScope folder;
    {
        // With no trace.so in the program folder the trace is invalid, messages are dropped, the
        // version is set to zeros and no file is written.
        const CTrace absent("brezol");
        EXPECT_FALSE(absent.IsValid());
        absent.AddMessage("dropped");
        std::uint16_t major = 1, minor = 1, release = 1;
        absent.GetLibraryVersion(major, minor, release);
        EXPECT_EQ(major + minor + release, 0);
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    ASSERT_TRUE(QFile::copy(testsupport::programDir() + "/trace.so", folder.path() + "/trace.so"));
    const CTrace trace("brezol");
    ASSERT_TRUE(trace.IsValid());
    trace.AddMessage("Hi");
    trace.AddTrace(0, 8, 1, 8, 2, 4, "\x00\x04\x00\x02");
    // Each log line holds the record's numbers, then the data length and the data bytes in hex;
    // "Hi" with its zero byte gives a length of 3.
    EXPECT_EQ(testsupport::readFile(folder.path() + "/brezol.log"),
              "0 254 0 0 0 3 486900\n0 8 1 8 2 4 00040002\n");
}
