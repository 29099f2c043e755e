#include "shell/AboutBox.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/Resource.h"
#include "ProgramFolder.h"
#include "shell/Application.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// argc and argv are static because QApplication keeps references to them for as long as it exists;
// the instance is created only once per process.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "about_box_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// The move has no button pressed, so the widget sees plain hovering.
void MoveMouse(QWidget* widget, QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST(AboutBox, ShowsNameVersionAndCopyrightInTheCurrentLanguage) {
    EnsureApplication();
    platform::setProgramFolder(testsupport::programDir());
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    ASSERT_TRUE(language.CheckLanguagesFound());
    // Languages are numbered from 1. If no library name matches, the last language stays selected.
    for (int n = 1; n <= language.GetLanguageCount(); ++n) {
        language.SelectLanguage(n);
        if (language.GetLibraryFileName().find("brezolfr") != std::string::npos)
            break;
    }
    const CApplication application;
    const CResource resource;
    TBoiteAPropos about(nullptr, application, resource, nullptr, language);

    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("À propos de Brezolant"));
    EXPECT_EQ(about.Button1()->text(), language.GetString(7100));
    EXPECT_EQ(about.Label10()->text(),
              QStringLiteral("%1 (%2)").arg(QString::fromStdString(application.ApplicationName()),
                                            QString::fromStdString(application.VersionText())));
    EXPECT_FALSE(application.VersionText().empty());
    EXPECT_EQ(about.Label7()->text(), TLanguage::AnsiToWide(application.CopyrightLine()));
    EXPECT_FALSE(about.Label7()->text().isEmpty());

    // Over logo 1 the hint is the program's name; in the gap below logo 2 none.
    QWidget* logos = about.PaintBoxLogo();
    MoveMouse(logos, about.LogoRect(1).center());
    EXPECT_EQ(about.LogoUnderMouse(), 1);
    EXPECT_EQ(logos->toolTip(), QString::fromStdString(application.ApplicationName()));
    MoveMouse(logos, about.LogoRect(2).center());
    EXPECT_EQ(about.LogoUnderMouse(), 2);
    const QRect second = about.LogoRect(2);
    const QRect third = about.LogoRect(3);
    // The gap case runs only when logos 2 and 3 are more than 2 pixels apart, so bottom + 2 lies
    // outside both logos.
    if (third.top() - second.bottom() > 2) {
        MoveMouse(logos, QPoint(second.center().x(), second.bottom() + 2));
        EXPECT_EQ(about.LogoUnderMouse(), 0);
        EXPECT_TRUE(logos->toolTip().isEmpty());
        EXPECT_FALSE(logos->testAttribute(Qt::WA_SetCursor));
    }

    // The button closes the box with modal result 1.
    QTimer::singleShot(0, about.Button1(), &QPushButton::click);
    EXPECT_EQ(about.exec(), 1);
    // Clears the program folder so that later tests start without it.
    platform::setProgramFolder(QString());
}

} // namespace
