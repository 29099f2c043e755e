#include "LeagueTextField.h"

#include "LangMgr.h"
#include "LibraryResolver.h"
#include "ModalDriver.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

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
        QStringList boxes;
        ModalDriver driver([&boxes](QWidget* box) {
            boxes << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
            closeDialog(box, true);
        });
        edit.end(false);
        edit.insert(typed);
        QCoreApplication::processEvents();
        return boxes;
    }

    static QString Refusal(const QString& characters) {
        return QStringLiteral("A league file cannot hold the characters %1: its texts are written "
                              "in the Western European code page (Windows-1252). Type the text "
                              "in other characters.")
            .arg(characters);
    }

    TLangMgr langMgr_;
};

TEST_F(LeagueTextFieldTest, RefusesAnEditBringingInWhatTheCodePageLacksAndNamesIt) {
    const struct {
        QString typed;
        QString kept;
        QStringList boxes;
    } cases[] = {
        {QStringLiteral(" Λίγκα"), QStringLiteral("Super"), {Refusal(QStringLiteral("Λ ί γ κ α"))}},
        {QStringLiteral(" Żółć"), QStringLiteral("Super"), {Refusal(QStringLiteral("Ż ł ć"))}},
        {QStringLiteral(" ⚽🏆⚽"), QStringLiteral("Super"), {Refusal(QStringLiteral("⚽ 🏆"))}},
        {QStringLiteral(" Ligue é € ?"), QStringLiteral("Super Ligue é € ?"), {}},
    };
    for (const auto& c : cases) {
        QLineEdit edit(QStringLiteral("Super"));
        HoldToLeagueCodePage(edit, langMgr_);
        EXPECT_EQ(Type(edit, c.typed), c.boxes) << c.typed.toStdString();
        EXPECT_EQ(edit.text(), c.kept);
    }
}

TEST_F(LeagueTextFieldTest, JudgesTheTextAsStoredAndKeepsTheEditsOwnValidator) {
    QLineEdit edit;
    // No more than eight letters, as the edit's own rule.
    edit.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^0-9]{0,8}")), &edit));
    // A country shown translated is stored under its own name.
    HoldToLeagueCodePage(edit, langMgr_, [](const QString& shown) {
        return shown == QStringLiteral("Ελλάδα") ? QStringLiteral("Grèce") : shown;
    });
    EXPECT_EQ(Type(edit, QStringLiteral("Ελλάδα")), QStringList());
    EXPECT_EQ(edit.text(), QStringLiteral("Ελλάδα"));
    edit.clear();
    EXPECT_EQ(Type(edit, QStringLiteral("Ελλάς")), QStringList(Refusal(QStringLiteral("Ε λ ά ς"))));
    EXPECT_EQ(Type(edit, QStringLiteral("Country 9")), QStringList());
    EXPECT_EQ(edit.text(), QString());
}

} // namespace
