// The tip naming what a field refused: what kind of window it is, where it
// stands, and how it names its field.
#include "LeagueTextField.h"

#include "LangMgr.h"
#include "LibraryResolver.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

class RefusalTipTest : public testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        langMgr_.LoadLanguageLibrary(
            platform::resolveLibraryPath("brezolen", testsupport::programDir()).toStdString());
    }

    // The windows showing a refusal, whatever their kind.
    static std::vector<QWidget*> Tips() {
        std::vector<QWidget*> tips;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* message = window->findChild<QLabel*>(QStringLiteral("Message"));
            if (window->isVisible() && message && message->window() == window)
                tips.push_back(window);
        }
        return tips;
    }

    static QString TipText(QWidget* tip) {
        return tip->findChild<QLabel*>(QStringLiteral("Message"))->text().section(u'\n', 0, 0);
    }

    static QRect OnScreen(const QWidget* widget) {
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }

    TLangMgr langMgr_;
};

// The tip is no dialog: no frame, no title bar, no task-bar entry, never the
// keyboard; and it shows as the key is refused, before any event is handled.
TEST_F(RefusalTipTest, ATipWithoutFrameShowsAsTheKeyIsRefused) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    HoldToLeagueCodePage(*edit, langMgr_);
    window.show();
    edit->insert(QStringLiteral("Ω"));
    const std::vector<QWidget*> tips = Tips();
    ASSERT_EQ(tips.size(), 1u);
    QWidget* tip = tips.front();
    EXPECT_EQ(tip->windowType(), Qt::ToolTip);
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(tip->inherits("QDialog"));
    // A letter joining the tip leaves it the window it was.
    edit->insert(QStringLiteral("Ψ"));
    EXPECT_EQ(Tips(), tips);
    EXPECT_EQ(tip->findChild<QLabel*>(QStringLiteral("Message"))->text(),
              QStringLiteral("A league file cannot hold the characters Ω Ψ: its texts are "
                             "written in the Western European code page (Windows-1252). Type "
                             "the text in other characters."));
}

// Beside its field on the first side that keeps within the screen and covers
// no button and no other field: right, else below, else above, else left;
// and at that place again after the window moved.
TEST_F(RefusalTipTest, ATipStandsBesideItsFieldOverNoOtherControl) {
    constexpr int gap = 4;
    enum Side { Right, Below, Above, Left };
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // Windows whose field ends 200 and 230 pixels short of the screen's edge.
    const int nearTheEdge = screen.right() + 1 - 520;
    const int shortOfTheEdge = screen.right() + 1 - 550;
    const struct {
        const char* name;
        QPoint window; // the window's place on the screen
        bool buttonRight, fieldBelow, buttonAbove;
        Side side;
    } cases[] = {
        {"room everywhere", {100, 100}, false, false, false, Right},
        {"a button to the right", {100, 100}, true, false, false, Below},
        {"the screen ending to the right", {nearTheEdge, 100}, false, false, false, Below},
        {"a button right, a field below", {100, 100}, true, true, false, Above},
        {"button right, field below, button above", {shortOfTheEdge, 100}, true, true, true, Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A field in the middle of its window, its neighbours a small gap away.
        QWidget window;
        window.setGeometry(QRect(c.window, QSize(360, 300)));
        auto* field = new QLineEdit(&window);
        field->setGeometry(120, 130, 200, 24);
        std::vector<QWidget*> others;
        if (c.buttonRight) {
            others.push_back(new QPushButton(QStringLiteral("Create"), &window));
            others.back()->setGeometry(326, 128, 30, 28);
        }
        if (c.fieldBelow) {
            others.push_back(new QLineEdit(&window));
            others.back()->setGeometry(120, 160, 200, 24);
        }
        if (c.buttonAbove) {
            others.push_back(new QPushButton(QStringLiteral("Cancel"), &window));
            others.back()->setGeometry(120, 100, 200, 26);
        }
        HoldToLeagueCodePage(*field, langMgr_);
        window.show();
        field->insert(QStringLiteral("Ω"));
        const std::vector<QWidget*> tips = Tips();
        ASSERT_EQ(tips.size(), 1u);
        const QWidget* tip = tips.front();
        const auto check = [&] {
            const QRect at = OnScreen(field);
            const QRect place = tip->frameGeometry();
            const QPoint expected[] = {{at.right() + 1 + gap, at.top()},
                                       {at.left(), at.bottom() + 1 + gap},
                                       {at.left(), at.top() - gap - place.height()},
                                       {at.left() - gap - place.width(), at.top()}};
            EXPECT_EQ(place.topLeft(), expected[c.side]);
            EXPECT_TRUE(screen.contains(place));
            EXPECT_FALSE(place.intersects(at));
            for (const QWidget* other : others)
                EXPECT_FALSE(place.intersects(OnScreen(other))) << other->metaObject()->className();
        };
        check();
        window.move(window.pos() + QPoint(-30, 40));
        QApplication::processEvents();
        check();
    }
}

// A field is named by its label; where another field of the window bears the
// same label, by its page too: a tab's caption, or the title of a wizard's
// step.
TEST_F(RefusalTipTest, AFieldLabelledAsAnotherIsNamedWithItsPage) {
    const auto page = [](QWidget* parent, const QString& title, const QString& label,
                         QLineEdit*& edit) {
        auto* widget = new QWidget(parent);
        widget->setWindowTitle(title);
        edit = new QLineEdit(widget);
        (new QFormLayout(widget))->addRow(label, edit);
        return widget;
    };
    QWidget steps;
    auto* stack = new QStackedWidget(&steps);
    QLineEdit *country = nullptr, *league = nullptr, *author = nullptr;
    stack->addWidget(page(stack, QStringLiteral("Country"), QStringLiteral("&Name:"), country));
    stack->addWidget(page(stack, QStringLiteral("League"), QStringLiteral("Name"), league));
    stack->addWidget(page(stack, QStringLiteral("Author"), QStringLiteral("Author"), author));
    QWidget tabbed;
    auto* tabs = new QTabWidget(&tabbed);
    QLineEdit *team = nullptr, *referee = nullptr;
    tabs->addTab(page(tabs, {}, QStringLiteral("Name"), team), QStringLiteral("&Teams"));
    tabs->addTab(page(tabs, {}, QStringLiteral("Name"), referee), QStringLiteral("&Referees"));
    const struct {
        QWidget* window;
        QStackedWidget* pages;
        int index;
        QLineEdit* edit;
        QString named;
    } cases[] = {
        {&steps, stack, 1, league, QStringLiteral("In the field \"Name\" of the page \"League\":")},
        {&steps, stack, 0, country,
         QStringLiteral("In the field \"Name\" of the page \"Country\":")},
        {&steps, stack, 2, author, QStringLiteral("In the field \"Author\":")},
        {&tabbed, nullptr, 1, referee,
         QStringLiteral("In the field \"Name\" of the page \"Referees\":")},
    };
    for (const auto& c : cases) {
        HoldToLeagueCodePage(*c.edit, langMgr_);
        if (c.pages)
            c.pages->setCurrentIndex(c.index);
        else
            tabs->setCurrentIndex(c.index);
        c.window->show();
        c.edit->insert(QStringLiteral("Ω"));
        const std::vector<QWidget*> tips = Tips();
        ASSERT_EQ(tips.size(), 1u) << c.named.toStdString();
        EXPECT_EQ(TipText(tips.front()), c.named);
        c.window->hide();
        QApplication::processEvents();
    }
}

} // namespace
