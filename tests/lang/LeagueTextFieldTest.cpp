#include "LeagueTextField.h"

#include "LangMgr.h"
#include "LibraryResolver.h"
#include "ModalTimeLimit.h"
#include "ShownBoxes.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class LeagueTextFieldTest : public testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        langMgr_.LoadLanguageLibrary(
            platform::resolveLibraryPath("brezolen", testsupport::programDir()).toStdString());
    }

    // Types `typed` at the end of the edit, as a paste would bring it in;
    // answers the texts of the boxes shown meanwhile.
    static QStringList Type(QLineEdit& edit, const QString& typed) {
        edit.end(false);
        edit.insert(typed);
        QCoreApplication::processEvents();
        return testsupport::TakeShownBoxes();
    }

    static QString Refusal(const QString& characters) {
        return QStringLiteral("A league file cannot hold the characters %1: its texts are written "
                              "in the Western European code page (Windows-1252). Type the text "
                              "in other characters.")
            .arg(characters);
    }

    // The box of a paste refused whole.
    static QString PasteRefusal(const QString& pasted, const QString& characters) {
        return QStringLiteral("The whole text pasted, \"%1\", was refused: the field keeps what "
                              "it held.\n")
                   .arg(pasted) +
               Refusal(characters);
    }

    TLangMgr langMgr_;
};

TEST_F(LeagueTextFieldTest, RefusesAnEditBringingInWhatTheCodePageLacksAndNamesIt) {
    const struct {
        QString typed;
        QString kept;
        QStringList boxes;
    } cases[] = {
        {QStringLiteral(" Λίγκα"),
         QStringLiteral("Super"),
         {PasteRefusal(QStringLiteral(" Λίγκα"), QStringLiteral("Λ ί γ κ α"))}},
        {QStringLiteral(" Żółć"),
         QStringLiteral("Super"),
         {PasteRefusal(QStringLiteral(" Żółć"), QStringLiteral("Ż ł ć"))}},
        {QStringLiteral(" ⚽🏆⚽"),
         QStringLiteral("Super"),
         {PasteRefusal(QStringLiteral(" ⚽🏆⚽"), QStringLiteral("⚽ 🏆"))}},
        // One character, even outside the basic plane, is a key, not a paste.
        {QStringLiteral("🏆"), QStringLiteral("Super"), {Refusal(QStringLiteral("🏆"))}},
        {QStringLiteral(" Ligue é € ?"), QStringLiteral("Super Ligue é € ?"), {}},
    };
    for (const auto& c : cases) {
        QLineEdit edit(QStringLiteral("Super"));
        HoldToLeagueCodePage(edit, langMgr_);
        EXPECT_EQ(Type(edit, c.typed), c.boxes) << c.typed.toStdString();
        EXPECT_EQ(edit.text(), c.kept);
    }
}

// A typist's keys come one after the other, each to the widget that has the
// keyboard when it comes: the box a refused letter brings takes none of them
// and is answered by none, the letters held go to the field, and every letter
// refused is named once, in the box still showing.
TEST_F(LeagueTextFieldTest, TheTypingAfterARefusedLetterGoesOnInTheField) {
    const struct {
        QString typed;
        QString kept;
        QString named;
    } cases[] = {
        {QStringLiteral("Σούπερ Λίγκα"), QStringLiteral(" "),
         QStringLiteral("Σ ο ύ π ε ρ Λ ί γ κ α")},
        {QStringLiteral("Super Λίγκα Cup Λίγκα"), QStringLiteral("Super  Cup "),
         QStringLiteral("Λ ί γ κ α")},
        {QStringLiteral("Żółć Łódź"), QStringLiteral("ó ód"), QStringLiteral("Ż ł ć Ł ź")},
    };
    const ModalTimeLimit limit(20);
    for (const auto& c : cases) {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        HoldToLeagueCodePage(*edit, langMgr_);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();

        QString kept;
        QStringList boxes;
        QEventLoop typing;
        QTimer keys;
        qsizetype next = 0;
        QObject::connect(&keys, &QTimer::timeout, [&] {
            if (next < c.typed.size()) {
                const QChar key = c.typed.at(next++);
                // A key typed while no window has the keyboard goes nowhere.
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                              : QApplication::activeWindow();
                if (target)
                    QTest::sendKeyEvent(QTest::Click, target,
                                        key == u' ' ? Qt::Key_Space : Qt::Key_unknown, key,
                                        Qt::NoModifier);
                return;
            }
            keys.stop();
            kept = edit->text();
            boxes = testsupport::TakeShownBoxes();
            typing.quit();
        });
        keys.start(5);
        typing.exec();
        EXPECT_EQ(kept, c.kept) << c.typed.toStdString();
        EXPECT_EQ(boxes, QStringList(Refusal(c.named))) << c.typed.toStdString();
    }
}

TEST_F(LeagueTextFieldTest, JudgesTheTextAsStoredAndKeepsTheEditsOwnValidator) {
    QLineEdit edit;
    // No more than eight letters, as the edit's own rule.
    edit.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^0-9]{0,8}")), &edit));
    // A country shown translated is stored under its own name.
    const auto stored = [](const QString& shown) {
        return shown == QStringLiteral("Ελλάδα") ? QStringLiteral("Grèce") : shown;
    };
    HoldToLeagueCodePage(edit, langMgr_, {stored, {}, 0});
    EXPECT_EQ(Type(edit, QStringLiteral("Ελλάδα")), QStringList());
    EXPECT_EQ(edit.text(), QStringLiteral("Ελλάδα"));
    edit.clear();
    EXPECT_EQ(Type(edit, QStringLiteral("Ελλάς")),
              QStringList(PasteRefusal(QStringLiteral("Ελλάς"), QStringLiteral("Ε λ ά ς"))));
    EXPECT_EQ(Type(edit, QStringLiteral("Country 9")), QStringList());
    EXPECT_EQ(edit.text(), QString());
}

// A window shows one box at most: a refusal of another field replaces the
// box, which names the field by its label, and a refusal of the same field
// joins it.
TEST_F(LeagueTextFieldTest, AWindowShowsOneBoxNamingTheFieldOfTheLastRefusal) {
    QWidget window;
    auto* rows = new QFormLayout(&window);
    auto* team = new QLineEdit(&window);
    auto* city = new QLineEdit(&window);
    rows->addRow(QStringLiteral("&Team:"), team);
    rows->addRow(new QLabel(QStringLiteral("City"), &window), city);
    HoldToLeagueCodePage(*team, langMgr_);
    HoldToLeagueCodePage(*city, langMgr_);
    window.show();
    team->insert(QStringLiteral("Ω"));
    city->insert(QStringLiteral("Ж"));
    city->insert(QStringLiteral("Ω"));
    EXPECT_EQ(testsupport::TakeShownBoxes(),
              QStringList("In the field \"City\":\n" + Refusal(QStringLiteral("Ж Ω"))));
    team->insert(QStringLiteral("Ψ"));
    EXPECT_EQ(testsupport::TakeShownBoxes(),
              QStringList("In the field \"Team\":\n" + Refusal(QStringLiteral("Ψ"))));
}

// Where the user leaves a name's field, the name loses the blanks around
// it, whether typed or left by letters refused, and keeps those within; a
// name of blanks alone is refused as empty, beside its field.
TEST_F(LeagueTextFieldTest, ANameLosesTheBlanksAroundItAndIsRefusedWhenEmpty) {
    const QString empty = QStringLiteral(
        "In the field \"League\":\nA name cannot be left empty or made of blanks alone: type "
        "the name.");
    const struct {
        QString typed;
        QString kept;
        QStringList boxes;
    } names[] = {
        {QStringLiteral("  Super League"), QStringLiteral("Super League"), {}},
        {QStringLiteral("Super League \t"), QStringLiteral("Super League"), {}},
        {QStringLiteral("Super  League"), QStringLiteral("Super  League"), {}},
        {QStringLiteral("   "), QString(), {empty}},
        {QStringLiteral("\u00a0"), QString(), {empty}},
        {QString(), QString(), {empty}},
        // Typed key by key: the Greek letters refused leave "  2026".
        {QStringLiteral("Σούπερ Λίγκα 2026"), QStringLiteral("2026"), {}},
        {QStringLiteral("Λίγκα "), QString(), {empty}},
    };
    for (const auto& name : names) {
        QWidget window;
        auto* rows = new QFormLayout(&window);
        auto* edit = new QLineEdit(&window);
        rows->addRow(QStringLiteral("League"), edit);
        HoldToLeagueCodePage(*edit, langMgr_);
        window.show();
        for (const QChar key : name.typed)
            edit->insert(key);
        testsupport::TakeShownBoxes();
        EXPECT_EQ(NameKeptOrTold(*edit), name.kept.size() > 0) << name.typed.toStdString();
        EXPECT_EQ(edit->text(), name.kept) << name.typed.toStdString();
        EXPECT_EQ(testsupport::TakeShownBoxes(), name.boxes) << name.typed.toStdString();
    }
}

} // namespace
