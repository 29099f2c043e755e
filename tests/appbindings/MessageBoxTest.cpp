/*
 * Shows a yes/no confirmation in the English language and has ModalDriver press each button, or
 * Escape, checking the modal result and the title and button texts taken from the language
 * library. A custom message form then takes the application's display name as its title and shows
 * no image.
 */
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "shell/MessBox.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QApplication>

TEST(MessageBox, SpeaksTheCurrentLanguageAndAnswersModalResults) {
    ensureApplication();
    platform::setProgramFolder(testsupport::programDir());
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    ASSERT_TRUE(language.CheckLanguagesFound());
    // Languages are numbered from 1; the loop stops at the first whose library name contains
    // "brezolen", and leaves the last language selected when none does.
    for (int n = 1; n <= language.GetLanguageCount(); ++n) {
        language.SelectLanguage(n);
        if (language.GetLibraryFileName().find("brezolen") != std::string::npos)
            break;
    }
    const std::uint16_t yesNo = MessageButton::Yes | MessageButton::No;
    struct Case {
        const char* button;
        int result;
    } cases[] = {
        {"Button1", ModalResult::Yes}, {"Button2", ModalResult::No}, {"Escape", ModalResult::No}};
    for (const Case& c : cases) {
        // Must exist before the form is shown: its timer presses the button while the modal loop
        // runs.
        const ModalDriver user(QString::fromLatin1(c.button));
        EXPECT_EQ(ShowMessageForm(language, language.GetString(90), mtConfirmation, yesNo, 0),
                  c.result)
            << c.button;
        ASSERT_FALSE(user.titles().isEmpty());
        // The title and the two button captions come from language strings 78, 60 and 61.
        EXPECT_EQ(user.titles().front(), language.GetString(78));
        EXPECT_TRUE(user.buttonTexts().contains("Button1=" + language.GetString(60)));
        EXPECT_TRUE(user.buttonTexts().contains("Button2=" + language.GetString(61)));
    }
    EXPECT_FALSE(language.GetString(78).isEmpty());

    QApplication::setApplicationDisplayName(QStringLiteral("Brezolant"));
    std::unique_ptr<TMessageForm> custom(
        BuildMessageForm(language, QStringLiteral("x"), mtCustom, MessageButton::OK));
    // A custom message takes its title from the application's display name set just above.
    EXPECT_EQ(custom->windowTitle(), QStringLiteral("Brezolant"));
    // No child widget named "Image" is made for a custom message.
    EXPECT_EQ(custom->findChild<QWidget*>(QStringLiteral("Image")), nullptr);
    platform::setProgramFolder(QString());
}
