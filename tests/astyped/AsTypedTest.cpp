#include "AsTyped.h"

#include "ShownText.h"
#include "TestApplication.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString typedNames[] = {
    QStringLiteral("Ligue <A> & \"B\""), QStringLiteral("Brighton & Hove Albion"),
    QStringLiteral("R&&B &amp; <b>Soul</b>"), QStringLiteral("&"), QStringLiteral("Ends with &")};

class AsTyped : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureGuiApplication(); }
};

// Each kind of widget that reads "&" as a shortcut: the caption made of a
// name shows the name and takes no shortcut key.
TEST_F(AsTyped, CaptionsShowTheNameAndTakeNoShortcut) {
    using Shows = std::function<QString(const QString&)>;
    const struct {
        const char* kind;
        Shows shows;
    } kinds[] = {
        {"button", [](const QString& c) { return QPushButton(c).text(); }},
        {"check box", [](const QString& c) { return QCheckBox(c).text(); }},
        {"radio button", [](const QString& c) { return QRadioButton(c).text(); }},
        {"group box", [](const QString& c) { return QGroupBox(c).title(); }},
        {"menu item", [](const QString& c) { return QAction(c).text(); }},
        {"tab",
         [](const QString& c) {
             QTabBar tabs;
             return tabs.tabText(tabs.addTab(c));
         }},
    };
    for (const auto& kind : kinds)
        for (const QString& name : typedNames) {
            const QString caption = kind.shows(astyped::caption(name));
            EXPECT_EQ(testsupport::shownCaption(caption), name)
                << kind.kind << ": " << name.toStdString();
            EXPECT_FALSE(testsupport::takesShortcut(caption))
                << kind.kind << ": " << name.toStdString();
        }
}

// Inside a text of the language tables only the name is escaped: the
// table's own shortcut stays.
TEST_F(AsTyped, ALanguageTextKeepsItsShortcutAroundAName) {
    const QString caption =
        QStringLiteral("&Form of %1").arg(astyped::caption(QStringLiteral("Brighton & Hove")));
    EXPECT_EQ(QKeySequence::mnemonic(caption), QKeySequence(Qt::ALT | Qt::Key_F));
    EXPECT_EQ(testsupport::shownCaption(caption), QStringLiteral("Form of Brighton & Hove"));
}

TEST_F(AsTyped, LabelsAndToolTipsShowTheNameAsPlainText) {
    QLabel label;
    for (const QString& name : typedNames) {
        astyped::setLabel(label, name);
        EXPECT_EQ(testsupport::shownLabel(label), name) << name.toStdString();
        EXPECT_EQ(testsupport::shownToolTip(astyped::toolTip(name)), name) << name.toStdString();
    }
    // Lines and runs of blanks of a tip that looks like markup are kept.
    const QString lines = QStringLiteral("<b>Ann</b>  &  Bob\nann@example.org");
    EXPECT_EQ(testsupport::shownToolTip(astyped::toolTip(lines)), lines);
    // A tip Qt shows as plain text is left as it is.
    EXPECT_EQ(astyped::toolTip(QStringLiteral("Ann & Bob")), QStringLiteral("Ann & Bob"));
}

// A "[*]" of a name, which a window title takes for the place of the
// modified mark, shows as typed, and the window list reads the title back.
TEST_F(AsTyped, WindowTitlesShowTheModifiedMarkAsTyped) {
    const QString texts[] = {QStringLiteral("Ligue [*] 1"), QStringLiteral("[*]"),
                             QStringLiteral("[*][*][*]"),   QStringLiteral("[[*]]"),
                             QStringLiteral("[*]*] [*"),    QStringLiteral("Ligue 1")};
    for (const QString& text : texts) {
        const QString title = astyped::windowTitle(text);
        EXPECT_EQ(testsupport::shownWindowTitle(title), text) << title.toStdString();
        EXPECT_EQ(astyped::shownWindowTitle(title), text) << title.toStdString();
    }
}

} // namespace
