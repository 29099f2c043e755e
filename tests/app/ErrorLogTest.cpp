/*
 * Checks that TBrezolApplication catches an exception thrown from an event handler, reports the
 * event as not handled, and writes the exception's text to the trace.
 */
#include "AppTestSupport.h"
#include "shell/BrezolApplication.h"

#include <gtest/gtest.h>
#include <QEvent>
#include <stdexcept>

namespace {

// An event handler that fails.
class FailingHandler : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(event);
    }
};

TEST(TBrezolApplication, AnErrorEscapingAHandlerIsTracedAndTheProgramGoesOn) {
    apptest::ensureGuiApplication();
    ASSERT_NE(dynamic_cast<TBrezolApplication*>(QCoreApplication::instance()), nullptr);
    apptest::RecordingTrace recording;
    FailingHandler handler;
    QEvent event(QEvent::User);
    // The exception does not reach the test; sendEvent just returns false.
    EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &event));

    bool traced = false;
    for (const ProbeRecord& record : recording.records()) {
        // Any record with these numbers sets traced, and the last such record decides the result.
        if (record.module == 17 && record.numbers[0] == 1 && record.numbers[1] == 9 &&
            record.numbers[2] == 4)
            traced = record.data == "handler failed";
    }
    EXPECT_TRUE(traced) << "the error's text goes to the trace as record 17/1/9/4";
}

} // namespace
