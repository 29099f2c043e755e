/*
 * Checks how the bindings to shared libraries react when a probe library is copied into the traced
 * program folder under a binding's file name. The first test expects each binding to refuse its
 * probe and leave exactly one trace record whose module, numbers and packed data match the case.
 * The second expects bindings that report nothing to accept or refuse their probes while leaving
 * no record. The last expects a blazon binding that is not valid to answer false and an empty
 * name.
 */
#include "AppTestSupport.h"
#include "binding/GestBlazons.h"
#include "binding/GestDlg.h"
#include "binding/GestFlag.h"
#include "GestPict.h"
#include "binding/Resource.h"
#include "binding/Web.h"
#include "ModalDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>

namespace {

// Packs each 16-bit value as two bytes, high byte first, in the form the trace record's data is
// compared against; words({1, 9}) gives the four bytes 00 01 00 09.
std::string words(std::initializer_list<std::uint16_t> values) {
    std::string data;
    for (const std::uint16_t value : values) {
        data += static_cast<char>(value >> 8);
        data += static_cast<char>(value & 0xFF);
    }
    return data;
}

// One refusal case: the library file name the probe is copied to, the probe to copy, the check
// that builds the binding, and the module, failure code and packed data its single trace record
// must hold.
struct TracedCase {
    const char* file;
    const char* probe;
    std::function<bool()> valid;
    std::uint16_t module;
    std::uint16_t failure;
    std::string data;
};

} // namespace

TEST(Bindings, RefuseAnotherInterfaceOrTooOldAVersionWithTheirTraceRecord) {
    // Each lambda constructs a fresh binding, so the binding is built only when the loop calls it,
    // after the probe has been copied into place.
    const auto resource = [] { return CResource().IsValid(); };
    const auto dialogs = [] { return TGestDlg(nullptr, false).IsValid(); };
    const auto web = [] { return CWeb({}, {}).IsValid(); };
    const auto flags = [] { return TGestFlag().IsValid(); };
    const TracedCase cases[] = {
        {"brezolres.so", "bindprobe_i9", resource, 10, TBaseDLL::WrongInterface, words({1, 9})},
        {"brezolres.so", "bindprobe_i1_v20", resource, 10, TBaseDLL::TooOld, words({2, 1, 2, 0})},
        {"BrezolDlg.so", "bindprobe_i9", dialogs, 105, TBaseDLL::WrongInterface, words({2, 9})},
        {"BrezolDlg.so", "bindprobe_i2_v10", dialogs, 105, TBaseDLL::TooOld, words({1, 1, 1, 0})},
        {"brezolweb.so", "bindprobe_i9", web, 15, TBaseDLL::WrongInterface, words({4, 9})},
        {"brezolweb.so", "bindprobe_i4_v11", web, 15, TBaseDLL::TooOld, words({1, 2, 1, 1})},
        {"BrezolFlag.so", "bindprobe_i9", flags, 103, TBaseDLL::WrongInterface, words({2, 9})},
        {"BrezolFlag.so", "bindprobe_i2_v11", flags, 103, TBaseDLL::TooOld, words({1, 2, 1, 1})},
    };
    for (const TracedCase& c : cases) {
        // Recreated for each case, so every probe goes into a new traced folder and only that
        // case's records are read.
        apptest::RecordingTrace recording(QStringLiteral("bindprobe_trace"));
        ASSERT_TRUE(QFile::copy(apptest::probePath(c.probe),
                                recording.folder() + '/' + QString::fromLatin1(c.file)));
        const ModalDriver errorBoxes({});
        EXPECT_FALSE(c.valid()) << c.file << ' ' << c.probe;
        // An assertion rather than an expectation, because front() on the next line needs a record
        // to exist.
        ASSERT_EQ(recording.records().size(), 1u) << c.file << ' ' << c.probe;
        const ProbeRecord& record = recording.records().front();
        EXPECT_EQ(record.module, c.module) << c.file;
        EXPECT_EQ(record.numbers[0], 1);
        EXPECT_EQ(record.numbers[1], 8);
        EXPECT_EQ(record.numbers[2], c.failure) << c.file << ' ' << c.probe;
        EXPECT_EQ(record.data, c.data) << c.file << ' ' << c.probe;
    }
}

// Each case copies one probe and compares IsValid with the expected answer; whether the binding
// accepts or refuses, it must write no trace record.
TEST(Bindings, ThoseThatReportNothingTestInterfaceVersionAndExports) {
    struct Case {
        const char* file;
        const char* probe;
        std::function<bool()> valid;
        bool expected;
    };
    const auto pict = [] { return TGestPict(1, 1, 0).IsValid(); };
    const auto blazons = [] { return TGestBlazons(2, 1, 1).IsValid(); };
    const Case cases[] = {
        {"brezolpict.so", "bindprobe_i1_v09", pict, false},
        {"brezolpict.so", "bindprobe_i1_v10", pict, true},
        {"brezolpict.so", "bindprobe_i9", pict, false},
        {"BrezolBlazon.so", "bindprobe_i1_v20", blazons, false},
        {"BrezolBlazon.so", "bindprobe_i2_v10", blazons, false},
        // Interface and version pass, but none of the twelve exports is there.
        {"BrezolBlazon.so", "bindprobe_i2_v21", blazons, false},
        // Accepted as far as the tests go, but the eleven exports are missing.
        {"BrezolFlag.so", "bindprobe_i2_v21", [] { return TGestFlag().IsValid(); }, false},
    };
    for (const Case& c : cases) {
        apptest::RecordingTrace recording(QStringLiteral("bindprobe_trace"));
        ASSERT_TRUE(QFile::copy(apptest::probePath(c.probe),
                                recording.folder() + '/' + QString::fromLatin1(c.file)));
        EXPECT_EQ(c.valid(), c.expected) << c.file << ' ' << c.probe;
        EXPECT_TRUE(recording.records().empty()) << c.file << ' ' << c.probe;
    }
}

// With the program folder scope in place the binding is not valid, so SetFileName answers false
// and GetFileName answers an empty string.
TEST(Bindings, AnInvalidBlazonBindingCallsNothing) {
    apptest::ProgramFolderScope emptyFolder;
    const TGestBlazons blazons(2, 1, 1);
    EXPECT_FALSE(blazons.IsValid());
    TGestBlazons::Handle handle = 0;
    EXPECT_FALSE(blazons.SetFileName("/tmp/x.chp", 2, "France", "L1", 2023, 2024, handle));
    EXPECT_EQ(blazons.GetFileName(1), "");
}
