#include "LeagueName.h"
#include "PluginDescription.h"

#include "LangMgr.h"
#include "LibraryResolver.h"
#include "ShownBoxes.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <optional>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

const plugin::TPluginDescription description = {
    "Test Program", "tst", "(C) test", "http://test", "test@test", true, true, 1, nullptr};

class LeagueNameDialog : public ::testing::Test {
protected:
    QLineEdit* Edit(const char* name) const {
        return form_.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    bool OkEnabled() const {
        return form_.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->isEnabled();
    }

    // First, so that the widgets come after the application.
    struct Application {
        Application() { testsupport::ensureGuiApplication(); }
    } application_;
    TLangMgr langMgr_;
    plugin::TFormLeagueName form_{description, langMgr_};
};

TEST_F(LeagueNameDialog, EnablesCreateOnlyForValidYearsAndNames) {
    struct Case {
        const char *first, *second, *country, *league;
        bool enabled;
    };
    const Case cases[] = {
        {"1999", "1999", "Italia", "Serie A", true},
        {"2001", "2002", "Italia", "Serie A", true},
        {"2000", "1999", "Italia", "Serie A", false},
        {"70000", "2000", "Italia", "Serie A", false},
        {"-1", "2000", "Italia", "Serie A", false},
        {"19a9", "2000", "Italia", "Serie A", false},
        {"", "2000", "Italia", "Serie A", false},
        {"2001", "2002", "", "Serie A", false},
        {"2001", "2002", "Italia", "", false},
        // A name of blanks alone is none.
        {"2001", "2002", "  ", "Serie A", false},
        {"2001", "2002", "Italia", " \xa0\t", false},
        {"2001", "2002", " Italia", "Serie A ", true},
    };
    for (const Case& c : cases) {
        Edit("EditYearBegin")->setText(QString::fromLatin1(c.first));
        Edit("EditYearEnd")->setText(QString::fromLatin1(c.second));
        Edit("EditCountry")->setText(QString::fromLatin1(c.country));
        Edit("EditLeague")->setText(QString::fromLatin1(c.league));
        EXPECT_EQ(OkEnabled(), c.enabled) << c.first << "/" << c.second << " " << c.country;
    }
}

TEST_F(LeagueNameDialog, CountryAndLeagueRefuseCharactersALeagueFileCannotHold) {
    for (const char* name : {"EditCountry", "EditLeague"}) {
        QLineEdit* edit = Edit(name);
        edit->setText(QStringLiteral("Super"));
        edit->insert(QStringLiteral(" Λίγκα"));
        EXPECT_EQ(edit->text(), QStringLiteral("Super")) << name;
        // One box, beside the dialog (no language is loaded here: its text is empty).
        EXPECT_EQ(testsupport::TakeShownBoxes().size(), 1) << name;
    }
}

TEST_F(LeagueNameDialog, StartsDisabledOnAProposalWithoutYears) {
    form_.LoadValues({"Italia", "Serie A", 0, 0});
    EXPECT_EQ(Edit("EditYearBegin")->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit("EditYearEnd")->text(), QStringLiteral("0"));
    EXPECT_FALSE(OkEnabled());
}

TEST_F(LeagueNameDialog, AnswersWhatTheUserConfirmed) {
    plugin::TLeagueNameValues values{"Italia", "Serie A", 2001, 2002};
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("EditTitle"))->setText(QStringLiteral("x"));
        // The names lose the blanks around them, those typed and those the
        // letters refused leave.
        auto* league = dialog->findChild<QLineEdit*>(QStringLiteral("EditLeague"));
        league->clear();
        for (const QChar key : QStringLiteral("Σέριε B "))
            league->insert(key);
        testsupport::TakeShownBoxes();
        dialog->findChild<QLineEdit*>(QStringLiteral("EditCountry"))
            ->setText(QStringLiteral(" Italia "));
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    ASSERT_TRUE(plugin::TFormLeagueName::Execute(description, langMgr_,
                                                 QStringLiteral("Italia Serie A"), values));
    EXPECT_EQ(values.league, "B");
    EXPECT_EQ(values.country, "Italia");
    EXPECT_EQ(values.firstYear, 2001);

    QTimer::singleShot(0, [] {
        QApplication::activeModalWidget()
            ->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))
            ->click();
    });
    EXPECT_FALSE(plugin::TFormLeagueName::Execute(description, langMgr_, QString(), values));
}

// The dialog in the language of the library loaded from `library`.
class CountryFieldIn : public ::testing::Test {
protected:
    void Load(const QString& library) {
        testsupport::ensureGuiApplication();
        langMgr_.LoadLanguageLibrary(library.toStdString());
        form_.emplace(description, langMgr_);
        form_->LoadValues({"Italia", "Serie A", 2001, 2002});
        Country()->clear();
    }
    QLineEdit* Country() const { return form_->findChild<QLineEdit*>("EditCountry"); }
    void TypeKeys(const QString& keys) {
        for (const QChar key : keys)
            QTest::sendKeyEvent(QTest::Click, Country(), Qt::Key_unknown, key, Qt::NoModifier);
    }
    bool Create() {
        form_->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        return form_->result() == QDialog::Accepted;
    }

    TLangMgr langMgr_;
    std::optional<plugin::TFormLeagueName> form_;
};

const QString greekLetters = QStringLiteral(
    "Στο πεδίο «Χώρα»:\nΈνα αρχείο πρωταθλήματος δεν μπορεί να περιέχει τους χαρακτήρες Ε λ");

// With the country dictionary beside the language library, a country typed
// as the language names it is taken under the name league files store; its
// first letters pass while typing and are told at Create, saying what to type.
TEST_F(CountryFieldIn, TakesTheCountryAsTheLanguageNamesIt) {
    Load(platform::resolveLibraryPath(QStringLiteral("brezolgr.dll"), testsupport::programDir()));
    TypeKeys(QStringLiteral("Ελλ"));
    const QStringList whileTyping = testsupport::TakeShownBoxes();
    const bool createdHalfWay = Create();
    const QStringList atCreate = testsupport::TakeShownBoxes();
    TypeKeys(QStringLiteral("άδα"));
    EXPECT_TRUE(Create());
    EXPECT_EQ(whileTyping, QStringList());
    EXPECT_FALSE(createdHalfWay);
    EXPECT_EQ(atCreate,
              QStringList(greekLetters + QStringLiteral(", και καμία χώρα δεν ονομάζεται έτσι σε "
                                                        "αυτή τη γλώσσα: πληκτρολογήστε τη χώρα "
                                                        "όπως την ονομάζει αυτή η γλώσσα ή το "
                                                        "όνομά της με λατινικούς χαρακτήρες.")));
    EXPECT_EQ(Country()->text(), QStringLiteral("Ελλάδα"));
    EXPECT_EQ(form_->values().country, "Gr\350ce");
}

// The blanks typed around a country named as the language names it are no
// part of it: the name passes while typing and is taken under its stored
// name.
TEST_F(CountryFieldIn, TakesTheCountryWhateverTheBlanksAroundIt) {
    Load(platform::resolveLibraryPath(QStringLiteral("brezolgr.dll"), testsupport::programDir()));
    TypeKeys(QStringLiteral(" Ελλάδα "));
    EXPECT_EQ(testsupport::TakeShownBoxes(), QStringList());
    EXPECT_TRUE(Create());
    EXPECT_EQ(Country()->text(), QStringLiteral("Ελλάδα"));
    EXPECT_EQ(form_->values().country, "Gr\350ce");
}

// Without a dictionary beside the language library, a letter a league file
// cannot hold is refused, and the box says to type the name in Latin letters.
TEST_F(CountryFieldIn, WithoutADictionaryTellsToTypeTheNameInLatinLetters) {
    const testsupport::TempFolder folder;
    const QString library = folder.filePath(QStringLiteral("brezolgr.so"));
    ASSERT_TRUE(QFile::copy(
        platform::resolveLibraryPath(QStringLiteral("brezolgr.dll"), testsupport::programDir()),
        library));
    Load(library);
    TypeKeys(QStringLiteral("Ελ"));
    EXPECT_EQ(Country()->text(), QString());
    EXPECT_EQ(testsupport::TakeShownBoxes(),
              QStringList(greekLetters + QStringLiteral(": πληκτρολογήστε το όνομα της χώρας με "
                                                        "λατινικούς χαρακτήρες.")));
}

// A country typed past the 18 characters a league file keeps of it is told,
// with the country dictionary and without it: the keys past them are
// refused, and the country taken is the one the field shows.
TEST_F(CountryFieldIn, GermanTellsTheKeysPastWhatALeagueFileKeeps) {
    const QString german =
        platform::resolveLibraryPath(QStringLiteral("brezolde.dll"), testsupport::programDir());
    const testsupport::TempFolder folder;
    const QString alone = folder.filePath(QStringLiteral("brezolde.so"));
    ASSERT_TRUE(QFile::copy(german, alone));
    const QString told = QStringLiteral(
        "Eine Ligadatei nimmt vom Namen eines Landes nur die ersten 18 Zeichen auf: Was darüber "
        "hinaus eingegeben wurde, wurde abgelehnt.");
    for (const QString& library : {german, alone}) {
        SCOPED_TRACE(library.toStdString());
        Load(library);
        TypeKeys(QStringLiteral("Zentralafrikanischer"));
        const QStringList boxes = testsupport::TakeShownBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].endsWith(u'\n' + told)) << boxes[0].toStdString();
        EXPECT_EQ(Country()->text(), QStringLiteral("Zentralafrikanisch"));
        EXPECT_TRUE(Create());
        EXPECT_EQ(form_->values().country, "Zentralafrikanisch");
    }
}

} // namespace
