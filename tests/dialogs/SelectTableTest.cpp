/*
 * Tests the table selection dialog behind SelectTable for a 38-matchday season. The run helper
 * presets the caller's values and lets a scripted action click radio buttons and combo boxes. It
 * then closes the dialog and returns the six values and the ok flag written back. Cases cover how
 * each choice maps onto kind, venue, first and last matchday, matchday count and last-N mode.
 * Others cover which choices the last played matchday enables, and that Cancel or a stopped
 * library leaves the caller's values alone.
 */
#include "DialogTest.h"
#include "QtPrinters.h"

#include <QComboBox>
#include <QRadioButton>

// Lets gtest print a TTableValues field by field when an EXPECT_EQ on them fails.
void PrintTo(const TTableValues& v, std::ostream* os) {
    *os << "{kind " << v.tableKind << ", venue " << v.venue << ", " << v.firstMatchday << ".."
        << v.lastMatchday << ", count " << v.matchdayCount << ", last-N " << v.lastMatchesMode
        << "}";
}

namespace {

constexpr int seasonMatchdays = 38; // 20 teams

QRadioButton* radio(QWidget* dialog, const char* name) {
    auto* button = dialog->findChild<QRadioButton*>(name);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_NE(button, nullptr) << name;
    return button;
}
QComboBox* list(QWidget* dialog, const char* name) {
    return dialog->findChild<QComboBox*>(name);
}

struct Outcome {
    TTableValues values;
    uint16_t ok;
};

class SelectTableTest : public DialogTest {
protected:
    // Opens the selection with the caller's values, lets `act` play the user,
    // then presses OK.
    Outcome run(int lastPlayed, TTableValues given, const std::function<void(QWidget*)>& act,
                const char* closeWith = "ButtonOK") {
        // ok is preset to 7 so an unwritten flag shows; the values start as the caller's.
        Outcome outcome{given, 7};
        ModalDriver driver([&](QWidget* dialog) {
            act(dialog);
            click(dialog, closeWith);
        });
        library().SelectTable(seasonMatchdays, lastPlayed, outcome.values, outcome.ok);
        EXPECT_TRUE(driver.acted());
        return outcome;
    }
    static void nothing(QWidget*) {}
};

TEST_F(SelectTableTest, EachChoiceGivesItsSixValues) {
    const TTableValues given{3, 2, 5, 9, 6, 1};
    // Expected values read kind, venue, first, last, count, last-N. With 10 played the N list
    // holds 1..10, so index 4 answers 5. Indexes 2 to 7 are matchdays 3 to 8, 8 − 3 + 1 = 6
    // matchdays. Moving the end to the 4th with the begin at the 7th shrinks the begin list to
    // 1..4 and pulls the begin to the 4th, giving 4..4.
    const struct {
        const char* name;
        int lastPlayed;
        std::function<void(QWidget*)> act;
        TTableValues expected;
    } cases[] = {
        // The caller's values preset nothing but the N list.
        {"defaults", 10, nothing, {1, 1, 1, 10, 10, 0}},
        {"whole season", 38, nothing, {1, 1, 1, 38, 38, 0}},
        {"attack table, away games",
         10,
         [](QWidget* d) {
             radio(d, "RadioButtonClassementAttaques")->click();
             radio(d, "RadioButtonLieuExterieur")->click();
         },
         {2, 3, 1, 10, 10, 0}},
        {"last N preselected from the caller's count",
         10,
         [](QWidget* d) { radio(d, "RadioButtonJourneesXDernieres")->click(); },
         {1, 1, 1, 10, 6, 1}},
        {"last N, another N chosen",
         10,
         [](QWidget* d) {
             radio(d, "RadioButtonJourneesXDernieres")->click();
             list(d, "ComboBoxXDernieresJournees")->setCurrentIndex(4);
         },
         {1, 1, 1, 10, 5, 1}},
        {"between 3 and 8 counts six matchdays",
         10,
         [](QWidget* d) {
             radio(d, "RadioButtonJourneesPeriode")->click();
             list(d, "ComboBoxPeriodeDebut")->setCurrentIndex(2);
             list(d, "ComboBoxPeriodeFin")->setCurrentIndex(7);
         },
         {1, 1, 3, 8, 6, 0}},
        {"between, the end moved before the begin",
         10,
         [](QWidget* d) {
             radio(d, "RadioButtonJourneesPeriode")->click();
             list(d, "ComboBoxPeriodeDebut")->setCurrentIndex(6);
             list(d, "ComboBoxPeriodeFin")->setCurrentIndex(3);
             EXPECT_EQ(list(d, "ComboBoxPeriodeDebut")->count(), 4);
             EXPECT_EQ(list(d, "ComboBoxPeriodeDebut")->currentIndex(), 3);
         },
         {1, 1, 4, 4, 1, 0}},
        {"between, the end moved after the begin keeps it",
         10,
         [](QWidget* d) {
             radio(d, "RadioButtonJourneesPeriode")->click();
             list(d, "ComboBoxPeriodeDebut")->setCurrentIndex(1);
             list(d, "ComboBoxPeriodeFin")->setCurrentIndex(4);
         },
         {1, 1, 2, 5, 4, 0}},
        {"second half at L = 20",
         20,
         [](QWidget* d) { radio(d, "RadioButtonJourneesMatchsRetour")->click(); },
         {1, 1, 20, 20, 1, 0}},
        {"last N, then first half",
         38,
         [](QWidget* d) {
             // Choosing the first half after last N sets the mode back to 0 and covers matchdays 1
             // to 19; at 38 played the second half is 20..38, also 19, and at 20 played only
             // 20..20.
             radio(d, "RadioButtonJourneesXDernieres")->click();
             radio(d, "RadioButtonJourneesMatchsAller")->click();
         },
         {1, 1, 1, 19, 19, 0}},
        {"second half of the whole season",
         38,
         [](QWidget* d) { radio(d, "RadioButtonJourneesMatchsRetour")->click(); },
         {1, 1, 20, 38, 19, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.lastPlayed, given, c.act);
        EXPECT_EQ(outcome.ok, 1);
        EXPECT_EQ(outcome.values, c.expected);
    }
}

TEST_F(SelectTableTest, CancelLeavesTheCallersValues) {
    const TTableValues given{3, 2, 5, 9, 6, 1};
    // Cancel after choosing another table kind answers ok 0 and hands back the given values
    // unchanged.
    const Outcome outcome = run(
        10, given, [](QWidget* d) { radio(d, "RadioButtonClassementDefenses")->click(); },
        "ButtonCancel");
    EXPECT_EQ(outcome.ok, 0);
    EXPECT_EQ(outcome.values, given);
}

TEST_F(SelectTableTest, ChoicesOfferedFollowTheLastPlayedMatchday) {
    const struct {
        int lastPlayed;
        bool lastN, halves;
    } cases[] = {{1, false, false}, {10, true, false}, {19, true, false}, {20, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastPlayed);
        run(c.lastPlayed, {}, [&](QWidget* d) {
            EXPECT_EQ(radio(d, "RadioButtonJourneesXDernieres")->isEnabled(), c.lastN);
            EXPECT_EQ(d->findChild<QWidget*>("LabelDernieres")->isEnabled(), c.lastN);
            EXPECT_EQ(radio(d, "RadioButtonJourneesPeriode")->isEnabled(), c.lastN);
            EXPECT_EQ(radio(d, "RadioButtonJourneesMatchsAller")->isEnabled(), c.halves);
            EXPECT_EQ(radio(d, "RadioButtonJourneesMatchsRetour")->isEnabled(), c.halves);
            // With the default choice every list stays disabled, since its radio button is not
            // chosen.
            for (const char* name :
                 {"ComboBoxXDernieresJournees", "ComboBoxPeriodeDebut", "ComboBoxPeriodeFin"})
                EXPECT_FALSE(list(d, name)->isEnabled()) << name;
        });
    }
}

TEST_F(SelectTableTest, ListsHoldThePlayedMatchdays) {
    // Four played with a caller's count of 6: the N list holds 1..4 and shows 4, and the period
    // lists run from the 1st to the 4th.
    run(4, {1, 1, 1, 1, 6, 0}, [](QWidget* d) {
        QComboBox* lastN = list(d, "ComboBoxXDernieresJournees");
        EXPECT_EQ(lastN->count(), 4);
        EXPECT_EQ(lastN->currentText(), "4"); // the caller's 6 capped at L
        QComboBox* begin = list(d, "ComboBoxPeriodeDebut");
        QComboBox* end = list(d, "ComboBoxPeriodeFin");
        EXPECT_EQ(begin->itemText(0), "1st");
        EXPECT_EQ(begin->currentIndex(), 0);
        EXPECT_EQ(end->currentText(), "4th");
        EXPECT_FALSE(d->findChild<QWidget*>("ButtonHelp")->isVisible());
    });
}

TEST_F(SelectTableTest, NothingBeforeStart) {
    // After Stop nothing shows, and both the values and the ok preset of 7 come back untouched.
    library().Stop();
    TTableValues values{3, 2, 5, 9, 6, 1};
    uint16_t ok = 7;
    ModalDriver driver([](QWidget* d) { click(d, "ButtonCancel"); });
    library().SelectTable(seasonMatchdays, 10, values, ok);
    EXPECT_FALSE(driver.acted());
    EXPECT_EQ(ok, 7);
    EXPECT_EQ(values, (TTableValues{3, 2, 5, 9, 6, 1}));
}

} // namespace
