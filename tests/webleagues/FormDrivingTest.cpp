#include "FormDriving.h"

#include "TestApplication.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QDialog>
#include <QTimer>

namespace {

// A form whose step never comes fails the test within the limit and is
// closed, rather than holding the test until it is killed.
TEST(FormDrivingTest, AStepThatNeverComesFailsWithinTheLimit) {
    testsupport::ensureGuiApplication();
    QDialog form;
    form.setProperty("step", 1);
    form.setProperty("ready", true);
    bool acted = false;
    EXPECT_NONFATAL_FAILURE(
        {
            FormDriver driver(std::chrono::milliseconds(200));
            driver.at(2, [&acted](QWidget*) { acted = true; });
            // Only a safeguard of this test itself: the driver closes the form long before.
            QTimer::singleShot(30000, &form, &QDialog::accept);
            EXPECT_EQ(form.exec(), QDialog::Rejected);
            EXPECT_FALSE(driver.done());
        },
        "no form for the action at step 2");
    EXPECT_FALSE(acted);
}

} // namespace
