/*
 * Tests TBaseDLL's checks when binding a library: loading it, its interface number and its minimum
 * version, using probe libraries built for these tests. RecordingTrace captures the trace, so each
 * failure can be checked for exactly one record carrying the module, the failure code and the
 * numbers involved. ErrorBoxes answers the modal boxes and keeps their texts for comparison.
 */
#include "binding/BaseDLL.h"
#include "AppTestSupport.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// A binding as the program's bindings are made.
class ProbeBinding : public TBaseDLL {
public:
    // Bind runs in the constructor, so the outcome is fixed once the binding exists.
    ProbeBinding(const std::string& name, std::uint16_t module, std::uint16_t interfaceNumber,
                 std::uint16_t major, std::uint16_t minor, bool showErrors) {
        Bind(name, module, interfaceNumber, major, minor, showErrors);
    }
};

// Packs each value as two bytes, high byte first: {2, 1} gives the bytes 0, 2, 0, 1.
std::string words(std::initializer_list<std::uint16_t> values) {
    std::string data;
    for (const std::uint16_t value : values) {
        data += static_cast<char>(value >> 8);
        data += static_cast<char>(value & 0xFF);
    }
    return data;
}

std::string probe(const char* name) {
    return apptest::probePath(name).toStdString();
}

// Answers every error box with OK and keeps its text.
class ErrorBoxes {
public:
    ErrorBoxes() {
        apptest::ensureGuiApplication();
        // The box is modal and the code under test blocks inside it, so a timer polls for it and
        // clicks OK.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start(10);
    }
    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

} // namespace

TEST(TBaseDLL, EachFailedTestWritesItsRecordAndMakesTheBindingInvalid) {
    const struct {
        const char* probe;
        std::uint16_t interfaceNumber;
        std::uint16_t major;
        std::uint16_t minor;
        bool valid;
        std::uint16_t failure;
        std::string data;
    } cases[] = {
        {"probe_v21", 2, 2, 1, true, 0, {}},
        {"probe_v30", 2, 2, 1, true, 0, {}},
        {"probe_v20", 2, 2, 1, false, TBaseDLL::TooOld, words({2, 1, 2, 0})},
        {"probe_v21", 4, 1, 2, false, TBaseDLL::WrongInterface, words({4, 2})},
        {"probe_v21", 0x0102, 1, 2, false, TBaseDLL::WrongInterface, words({0x0102, 2})},
        {"probe_bare", 1, 0, 0, false, TBaseDLL::WrongInterface, words({1, 0})},
        {"no_such_library", 1, 0, 0, false, TBaseDLL::FailedLoad, probe("no_such_library")},
    };
    for (const auto& c : cases) {
        apptest::RecordingTrace recording;
        const ProbeBinding binding(probe(c.probe), 15, c.interfaceNumber, c.major, c.minor, false);
        EXPECT_EQ(binding.IsValid(), c.valid) << c.probe;
        if (c.valid) {
            EXPECT_TRUE(recording.records().empty()) << c.probe;
            continue;
        }
        ASSERT_EQ(recording.records().size(), 1u)
            << c.probe << ": one test failed, no later one ran";
        const ProbeRecord& record = recording.records().front();
        // These fields are the same for every failure; only numbers[2] tells which check failed.
        EXPECT_EQ(record.first, 0);
        EXPECT_EQ(record.module, 15);
        EXPECT_EQ(record.numbers[0], 1);
        EXPECT_EQ(record.numbers[1], 8);
        EXPECT_EQ(record.numbers[2], c.failure) << c.probe;
        EXPECT_EQ(record.data, c.data) << c.probe;
    }
}

// probe_bare has neither export, so both answer zero: a 0.0 minimum still passes and 0.1 fails.
TEST(TBaseDLL, MissingExportsAnswerZero) {
    TBaseDLL binding;
    binding.SetLibraryName(probe("probe_bare"));
    // 3 is the module number the binding passes to the trace.
    ASSERT_TRUE(binding.LoadLibraryChecked(3));
    EXPECT_EQ(binding.GetInterfaceNumber(), 0);
    std::uint16_t major = 9, minor = 9, release = 9;
    binding.GetVersion(major, minor, release);
    EXPECT_EQ(major + minor + release, 0);
    EXPECT_TRUE(binding.CheckMinimumVersion(0, 0));
    EXPECT_FALSE(binding.CheckMinimumVersion(0, 1));
    EXPECT_FALSE(binding.IsValid());
    // Marking the binding valid does not change what CheckMinimumVersion answers.
    binding.SetValid(true);
    EXPECT_TRUE(binding.CheckMinimumVersion(0, 0));
}

// The box names the library's own file; the trace keeps the name asked for.
TEST(TBaseDLL, AFailedLoadUsesTheModuleGivenAndShowsOneBoxNamingTheFile) {
    apptest::RecordingTrace recording;
    ErrorBoxes boxes;
    TBaseDLL binding;
    binding.SetLibraryName("brezolweb.dll");
    EXPECT_FALSE(binding.LoadLibraryChecked(105));
    EXPECT_FALSE(binding.IsValid());
    EXPECT_EQ(boxes.texts(), QStringList{"The library brezolweb.so cannot be loaded."});
    ASSERT_EQ(recording.records().size(), 1u);
    EXPECT_EQ(recording.records().front().module, 105);
    EXPECT_EQ(recording.records().front().data, "brezolweb.dll");
}

TEST(TBaseDLL, ErrorBoxesGiveTheFoundAndNeededNumbers) {
    ErrorBoxes boxes;
    const ProbeBinding tooOld(probe("probe_v20"), 10, 2, 2, 1, true);
    const ProbeBinding otherInterface(probe("probe_v21"), 10, 4, 1, 2, true);
    // With showErrors false, the same failure shows no box, so the list holds only two texts.
    const ProbeBinding silent(probe("probe_v21"), 10, 4, 1, 2, false);
    EXPECT_EQ(
        boxes.texts(),
        (QStringList{
            QString::fromStdString("The library " + probe("probe_v20") +
                                   " has version 2.0; version 2.1 or later is needed."),
            QString::fromStdString("The library " + probe("probe_v21") +
                                   " has interface number 2; interface number 4 is needed.")}));
}
