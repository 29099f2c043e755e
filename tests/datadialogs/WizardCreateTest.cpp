#include "ExportFixture.h"

#include "FileName.h"

#include "BlazonLibrary.h"
#include "ClippedTexts.h"
#include "DataSettings.h"
#include "EditorDriving.h"
#include "ShownBoxes.h"
#include "StatePictures.h"
#include "StateTreeDriving.h"
#include "TestPaths.h"

#include <array>
#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <set>

using namespace datadialogstest;

namespace {

// What the box of the country field, which has a list, says after the
// characters it names.
const QString countryAdvice = QStringLiteral(", and no country has that name in this language: "
                                             "pick the country from the list, or type its name in "
                                             "Latin letters.");

QString Named(const char* prefix, int n) {
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0'));
}

class WizardCreateTest : public ExportFixture {
protected:
    // A league of the season 2003/2004 in the country "Land" whose teams are
    // named prefix01, prefix02, ...; each team has two players and a stadium.
    void WriteSeason(const char* name, const char* prefix, int teams, const char* file) {
        data::DataSettings::current().setDataFolder(folder_.path());
        data::TLeagueData league;
        QString fileName = QLatin1String(file);
        ASSERT_TRUE(league.CreateFile("Land", name, 2003, 2004, static_cast<std::int16_t>(teams),
                                      static_cast<std::int16_t>(2 * (teams - 1)), fileName));
        for (int team = 1; team <= teams; ++team) {
            const auto number = static_cast<std::int16_t>(team);
            const std::string teamName = Named(prefix, team).toStdString();
            league.SetTeamName(number, teamName);
            league.SetStadiumName(number, "Stade " + teamName);
            league.SetPlayerName(number, 1, 1, "Keeper " + teamName);
            league.SetPlayerName(number, 2, 4, "Forward " + teamName);
        }
        league.SetRefereeName(1, "Collina");
        league.SetRefereeName(2, "Merk");
        // Matchday 1 played; the referees are offered once one refereed a
        // game.
        for (int game = 1; game <= teams / 2; ++game) {
            const auto number = static_cast<std::int16_t>(game);
            league.SetCalendarMatch(1, number, static_cast<std::int16_t>(2 * game - 1),
                                    static_cast<std::int16_t>(2 * game));
            league.SetFixtures(1, number, 1, 0);
        }
        league.SetRefereeMatch(1, 1, 2);
        ASSERT_TRUE(league.SaveFile());
    }
    void UseUpDownFile(const QByteArray& xml) {
        const QString file = folder_.filePath(QStringLiteral("leaguesupdown.xml"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml);
        out.close();
        host().fn<void (*)(std::uint16_t, const char*)>("SetParamFileName")(
            1, platform::toFileName(file).c_str());
    }
    void DetectFiles() {
        QWidget progress;
        host().fn<void (*)(void*)>("DetectFiles")(&progress);
    }
    static bool Enabled(QWidget* wizard, const char* button) {
        return control<QAbstractButton>(wizard, button)->isEnabled();
    }
    // The league file of that first year in the data folder.
    std::unique_ptr<data::TLeagueData> Created(std::uint16_t year) {
        for (const QString& file :
             QDir(folder_.path()).entryList({QStringLiteral("*.chp")}, QDir::Files)) {
            auto league = std::make_unique<data::TLeagueData>();
            std::uint16_t first = 0;
            std::uint16_t second = 0;
            if (league->OpenFile(folder_.filePath(file), true) &&
                (league->GetYear(first, second), first == year))
                return league;
        }
        return nullptr;
    }
    // The team names the wizard's list shows.
    static QStringList ListedTeams(QWidget* wizard) {
        QStringList listed;
        auto* teams = control<QListWidget>(wizard, "ListBoxTeamName");
        for (int row = 0; row < teams->count(); ++row)
            listed << teams->item(row)->text();
        return listed;
    }
    // Goes on to the last step and creates the league, cancelling the
    // league editor `editor` then answers.
    static void CreateWithoutEditing(QWidget* wizard, std::optional<ModalDriver>& editor) {
        while (control<QLabel>(wizard, "LabelTopTitle")->text() != "Create league")
            click(wizard, "ButtonNext");
        editor.emplace([](QWidget* shown) { click(shown, "ButtonCancel"); });
        click(wizard, "ButtonTerminate");
    }
    // The league made this year holds the country, the league and its two
    // teams named, in a file named from `file` and the year.
    void ExpectCreated(const std::array<const char*, 4>& names, const char* file) {
        const int year = QDate::currentDate().year();
        const auto league = Created(static_cast<std::uint16_t>(year));
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->GetCountryName(), names[0]);
        EXPECT_EQ(league->GetLeagueName(), names[1]);
        EXPECT_EQ(league->GetTeamName(1), names[2]);
        EXPECT_EQ(league->GetTeamName(2), names[3]);
        EXPECT_EQ(QFileInfo(league->GetLeagueFileName()).fileName(),
                  QStringLiteral("%1%2.chp").arg(QLatin1String(file)).arg(year));
    }
};

TEST_F(WizardCreateTest, NextSeasonTakesThreeTeamsFromTheLowerLeagueOfTheUpDownFile) {
    WriteSeason("Liga", "A", 20, "liga.chp");
    WriteSeason("Liga 2", "B", 6, "liga2.chp");
    // Team A02 of the template has a blazon.
    BlazonLibrary blazons;
    ASSERT_TRUE(blazons.loaded());
    const QString picture = folder_.filePath(QStringLiteral("blue.bmp"));
    QImage blue(16, 16, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(picture, "BMP"));
    const std::uint32_t old = blazons.Open(folder_.filePath("liga.chp"), 20, "Land", "Liga", 2003);
    blazons.SetBlazon(old, 2, picture);
    ASSERT_TRUE(blazons.Save(old));
    blazons.Free(old);
    WriteSeason("Liga 3", "C", 4, "liga3.chp");
    UseUpDownFile(R"(<?xml version="1.0"?><leaguesupdown><country name="Land">)"
                  R"(<league name="Liga"><down name="Liga 2" teams="3"/></league>)"
                  R"(</country></leaguesupdown>)");
    DetectFiles();
    std::optional<ModalDriver> editor;
    QString editorCaption;
    QStringList steps;
    QStringList treeLeagues;
    int listedBeforeDeleting = 0;
    int playersWithIcons = 0;
    bool nextWithTooManyTeams = true;
    const std::uint16_t result = Wizard(2003, 2004, "Land", "Liga", [&](QWidget* wizard) {
        const auto next = [&] {
            click(wizard, "ButtonNext");
            steps << control<QLabel>(wizard, "LabelTopTitle")->text();
        };
        EXPECT_EQ(control<QComboBox>(wizard, "ComboBoxYearBegin")->currentText(), "2004");
        EXPECT_EQ(control<QComboBox>(wizard, "ComboBoxYearEnd")->currentText(), "2005");
        next(); // country
        next(); // league
        EXPECT_EQ(control<QComboBox>(wizard, "ComboBoxLeagueName")->currentText(), "Liga");
        next(); // number of teams
        EXPECT_EQ(control<QComboBox>(wizard, "ComboBoxTeamNumber")->currentText(), "20");
        next(); // home and away
        next(); // first league: the number of matchdays is skipped
        next(); // lower and upper leagues
        auto* tree = control<QTreeWidget>(wizard, "TntTreeViewLeaguesUpDown");
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            treeLeagues << tree->topLevelItem(row)->text(0);
        ASSERT_GT(tree->topLevelItemCount(), 0);
        QTreeWidgetItem* lower = tree->topLevelItem(0);
        ASSERT_EQ(lower->childCount(), 6);
        // A league checks all its teams, then clears them all.
        testsupport::ClickStatePicture(tree, lower);
        EXPECT_EQ(lower->child(5)->checkState(0), Qt::Checked);
        testsupport::ClickStatePicture(tree, lower);
        EXPECT_EQ(lower->child(5)->checkState(0), Qt::Unchecked);
        for (int child = 0; child < 3; ++child)
            testsupport::ClickStatePicture(tree, lower->child(child));
        EXPECT_EQ(lower->checkState(0), Qt::PartiallyChecked);
        const QByteArray library = QFile::encodeName(testsupport::programDir() + "/BrezolData.so");
        EXPECT_EQ(testsupport::ShownStatePicture(tree, lower, library.constData()),
                  statepicture::greyChecked);
        EXPECT_EQ(testsupport::ShownStatePicture(tree, lower->child(2), library.constData()),
                  statepicture::checked);
        EXPECT_EQ(testsupport::ShownStatePicture(tree, lower->child(3), library.constData()),
                  statepicture::unchecked);
        next(); // points
        next(); // teams
        auto* teams = control<QListWidget>(wizard, "ListBoxTeamName");
        listedBeforeDeleting = teams->count();
        nextWithTooManyTeams = Enabled(wizard, "ButtonNext");
        for (int relegated : {18, 19, 20}) {
            const auto found = teams->findItems(Named("A", relegated), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            teams->setCurrentItem(found.front());
            emit teams->itemClicked(found.front());
            click(wizard, "ButtonTeamNameDelete");
        }
        next(); // players?
        for (int guard = 0; guard < 30 && Enabled(wizard, "ButtonNext") &&
                            control<QLabel>(wizard, "LabelTopTitle")->text() != "Calendar";
             ++guard) {
            if (control<QLabel>(wizard, "LabelTopDescription")->text().contains("B01")) {
                // The first promoted team keeps only its keeper.
                auto* players = control<QListWidget>(wizard, "CheckListBoxTeamPlayers");
                for (int row = 0; row < players->count(); ++row) {
                    playersWithIcons += players->item(row)->icon().isNull() ? 0 : 1;
                    if (players->item(row)->text().startsWith("Forward"))
                        players->item(row)->setCheckState(Qt::Unchecked);
                }
            }
            next();
        }
        control<QRadioButton>(wizard, "RadioButtonCalendarYes")->setChecked(true);
        next(); // create
        editor.emplace([&](QWidget* shown) {
            editorCaption = shown->windowTitle();
            click(shown, "ButtonCancel");
        });
        click(wizard, "ButtonTerminate");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(treeLeagues, QStringList{"Liga 2"}) << "Liga 3 is not named in the up/down file";
    EXPECT_EQ(listedBeforeDeleting, 23);
    EXPECT_FALSE(nextWithTooManyTeams);
    EXPECT_EQ(editorCaption, QStringLiteral("Edit league Land - Liga - 2004/2005"));
    EXPECT_EQ(steps.first(), "Country");
    EXPECT_EQ(steps.count("Day number"), 1) << "the number of matchdays is skipped";

    const auto league = Created(2004);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->GetNumberTeams(), 20);
    EXPECT_EQ(league->GetNumberDays(), 38);
    QStringList names;
    for (std::int16_t team = 1; team <= 20; ++team)
        names << QString::fromStdString(league->GetTeamName(team));
    QStringList expected;
    for (int n = 1; n <= 17; ++n)
        expected << Named("A", n);
    expected << "B01"
             << "B02"
             << "B03";
    EXPECT_EQ(names, expected);
    EXPECT_EQ(league->GetStadiumName(18), "Stade B01") << "from its source league";
    EXPECT_EQ(league->GetStadiumName(1), "Stade A01");
    EXPECT_EQ(league->GetPlayerNumber(18), 1) << "the unchecked forward stays behind";
    EXPECT_EQ(playersWithIcons, 2) << "each player shows his position";
    EXPECT_EQ(league->GetPlayerNumber(19), 2);
    std::uint8_t position = 0;
    std::string player;
    league->GetPlayerName(19, 2, position, player);
    EXPECT_EQ(player, "Keeper B02");
    EXPECT_EQ(position, 1);
    EXPECT_EQ(league->GetRefereeName(1), "Collina");
    EXPECT_EQ(league->GetRefereeName(2), "Merk");
    // The generated calendar: every pair once each way over 38 matchdays.
    std::set<std::pair<int, int>> games;
    for (std::int16_t day = 1; day <= 38; ++day)
        for (std::int16_t game = 1; game <= 10; ++game) {
            std::int16_t home = 0;
            std::int16_t away = 0;
            league->GetCalendarMatch(day, game, home, away);
            games.insert({home, away});
        }
    EXPECT_EQ(games.size(), 380u);
    const std::uint32_t created =
        blazons.Open(league->GetLeagueFileName(), 20, "Land", "Liga", 2004);
    EXPECT_TRUE(blazons.HasBlazon(created, 2)) << "A02 keeps its blazon";
    EXPECT_FALSE(blazons.HasBlazon(created, 1));
    blazons.Free(created);
    EXPECT_EQ(games.count({0, 0}), 0u);
}

// Two files of one league, aaa.chp of four teams and zzz.chp of six: the
// wizard asked to start from one file starts from that file, whichever of
// them is open and whichever the data folder's list names first.
TEST_F(WizardCreateTest, TheTemplateIsTheFileAskedForBesideAnotherFileOfItsLeague) {
    WriteSeason("Liga", "A", 4, "aaa.chp");
    WriteSeason("Liga", "Z", 6, "zzz.chp");
    const QString aaa = folder_.filePath(QStringLiteral("aaa.chp"));
    const QString zzz = folder_.filePath(QStringLiteral("zzz.chp"));
    DetectFiles();
    struct Case {
        QString open;
        QString chosen;
        const char* teams;
    };
    const Case cases[] = {{aaa, zzz, "6"}, {zzz, aaa, "4"}, {{}, zzz, "6"}};
    ASSERT_TRUE(host().has("DlgWizardCreateFile"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        const std::uint32_t open = c.open.isEmpty() ? 0 : host().open(platform::toFileName(c.open));
        EXPECT_EQ(open == 0, c.open.isEmpty());
        QString teams;
        ModalDriver driver([&](QWidget* wizard) {
            teams = control<QComboBox>(wizard, "ComboBoxTeamNumber")->currentText();
            click(wizard, "ButtonCancel");
        });
        std::uint16_t result = 77;
        host()
            .fn<void (*)(const char*, std::uint16_t, std::uint16_t, const char*, const char*,
                         std::uint16_t*)>("DlgWizardCreateFile")(
                platform::toFileName(c.chosen).c_str(), 2003, 2004, "Land", "Liga", &result);
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(result, 0);
        EXPECT_EQ(teams, QLatin1String(c.teams));
        if (open != 0)
            host().free(open);
    }
}

// The editor shown after the wizard holds the created league, though a
// league of six teams open before bears its season, country and name.
TEST_F(WizardCreateTest, TheEditorAfterCreationShowsTheCreatedLeague) {
    WriteSeason("Liga", "A", 4, "liga.chp");
    const QString other = folder_.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    Open(WriteLeague(other, 6, [](data::TLeagueData& league) { league.SetYear(2004, 2005); }));
    DetectFiles();
    std::optional<ModalDriver> editor;
    QString caption;
    int teams = -1;
    const std::uint16_t result = Wizard(2003, 2004, "Land", "Liga", [&](QWidget* wizard) {
        while (control<QLabel>(wizard, "LabelTopTitle")->text() != "Create league")
            click(wizard, "ButtonNext");
        editor.emplace([&](QWidget* shown) {
            caption = shown->windowTitle();
            teams = control<QListWidget>(shown, "ListBoxTeams")->count();
            click(shown, "ButtonCancel");
        });
        click(wizard, "ButtonTerminate");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(caption, QStringLiteral("Edit league Land - Liga - 2004/2005"));
    EXPECT_EQ(teams, 4);
}

// Without a template the other leagues, players and referees are skipped;
// Previous from the last step goes back over them too.
TEST_F(WizardCreateTest, AnEmptyLeagueSkipsTheTemplateStepsAndNeedsExactlyItsTeams) {
    QStringList forward;
    QStringList backward;
    bool nextWithNineTeams = true;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        const auto title = [&] { return control<QLabel>(wizard, "LabelTopTitle")->text(); };
        EXPECT_FALSE(Enabled(wizard, "ButtonPrevious"));
        click(wizard, "ButtonNext");
        EXPECT_FALSE(Enabled(wizard, "ButtonNext")) << "no country yet";
        control<QComboBox>(wizard, "ComboBoxCountryName")->setCurrentText("Land");
        click(wizard, "ButtonNext");
        control<QComboBox>(wizard, "ComboBoxLeagueName")->setCurrentText("Neue Liga");
        click(wizard, "ButtonNext");
        control<QComboBox>(wizard, "ComboBoxTeamNumber")->setCurrentIndex(9);
        while (title() != "Teams") {
            click(wizard, "ButtonNext");
            forward << title();
        }
        auto* name = control<QComboBox>(wizard, "ComboBoxTeamName");
        for (int team = 1; team <= 10; ++team) {
            nextWithNineTeams =
                nextWithNineTeams && (team < 10 ? !Enabled(wizard, "ButtonNext") : true);
            name->setCurrentText(Named("T", team));
            click(wizard, "ButtonTeamNameAdd");
        }
        while (title() != "Create league") {
            click(wizard, "ButtonNext");
            forward << title();
        }
        while (title() != "Teams") {
            click(wizard, "ButtonPrevious");
            backward << title();
        }
        click(wizard, "ButtonCancel");
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(nextWithNineTeams);
    EXPECT_EQ(forward, (QStringList{"Day number", "First league", "Points", "Teams", "Calendar",
                                    "Create league"}));
    EXPECT_EQ(backward, (QStringList{"Teams"}));
}

// A country, league or team name longer than a league file keeps is cut in
// its field, so that the wizard shows the names the new league keeps.
TEST_F(WizardCreateTest, CountryLeagueAndTeamNamesAreCutInTheirFieldsToWhatTheFileKeeps) {
    QString countryName;
    QString leagueName;
    QStringList listed;
    std::optional<ModalDriver> editor;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        const auto title = [&] { return control<QLabel>(wizard, "LabelTopTitle")->text(); };
        click(wizard, "ButtonNext");
        auto* country = control<QComboBox>(wizard, "ComboBoxCountryName");
        country->clearEditText();
        for (const QChar key : QStringLiteral("Saint-Vincent-et-les-Grenadines"))
            country->lineEdit()->insert(key);
        countryName = country->currentText();
        click(wizard, "ButtonNext");
        auto* league = control<QComboBox>(wizard, "ComboBoxLeagueName");
        league->setCurrentText("Championnat National 1");
        leagueName = league->currentText();
        click(wizard, "ButtonNext");
        control<QComboBox>(wizard, "ComboBoxTeamNumber")->setCurrentIndex(1);
        while (title() != "Teams")
            click(wizard, "ButtonNext");
        auto* name = control<QComboBox>(wizard, "ComboBoxTeamName");
        for (const char* typed : {"Olympique de Marseille", "Paris Saint-Germain FC"}) {
            name->setCurrentText(QLatin1String(typed));
            click(wizard, "ButtonTeamNameAdd");
        }
        listed = ListedTeams(wizard);
        CreateWithoutEditing(wizard, editor);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(countryName.toStdString(), "Saint-Vincent-et-l");
    EXPECT_EQ(leagueName.toStdString(), "Championnat Nation");
    EXPECT_EQ(listed.join(u'|').toStdString(), "Olympique de Marsei|Paris Saint-Germain");
    const auto league = Created(static_cast<std::uint16_t>(QDate::currentDate().year()));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->GetCountryName(), countryName.toStdString());
    EXPECT_EQ(league->GetLeagueName(), leagueName.toStdString());
    EXPECT_EQ(league->GetTeamName(1), listed.value(0).toStdString());
    EXPECT_EQ(league->GetTeamName(2), listed.value(1).toStdString());
}

// A country, league or team name typed in a script a league file cannot hold
// is refused in its field, with a box naming the characters: the league made
// holds the names typed, and no "?" in them or in its file name.
TEST_F(WizardCreateTest, NamesInAScriptALeagueFileCannotHoldAreRefusedInTheirFields) {
    QStringList typed;
    QStringList refusals;
    std::optional<ModalDriver> editor;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        const auto title = [&] { return control<QLabel>(wizard, "LabelTopTitle")->text(); };
        // The name in Greek first, refused, then in Latin letters.
        const auto type = [&](const char* field, const char* name) {
            auto* box = control<QComboBox>(wizard, field);
            box->clearEditText();
            box->lineEdit()->insert(QStringLiteral("Λίγκα"));
            refusals << testsupport::TakeShownBoxes();
            box->lineEdit()->insert(QLatin1String(name));
            typed << box->currentText();
        };
        click(wizard, "ButtonNext");
        type("ComboBoxCountryName", "Hellas");
        click(wizard, "ButtonNext");
        type("ComboBoxLeagueName", "Super League");
        click(wizard, "ButtonNext");
        control<QComboBox>(wizard, "ComboBoxTeamNumber")->setCurrentIndex(1);
        while (title() != "Teams")
            click(wizard, "ButtonNext");
        for (const char* team : {"Olympiakos", "Panathinaikos"}) {
            type("ComboBoxTeamName", team);
            click(wizard, "ButtonTeamNameAdd");
        }
        CreateWithoutEditing(wizard, editor);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(typed, QStringList({"Hellas", "Super League", "Olympiakos", "Panathinaikos"}));
    // The three steps label their fields alike: each is named with its step.
    const auto pasted = [](const char* page) {
        return QStringLiteral("In the field \"Name\" of the page \"%1\":\nThe whole text pasted, "
                              "\"Λίγκα\", was refused: the field keeps what it held.\nA league "
                              "file cannot hold the characters Λ ί γ κ α")
            .arg(QLatin1String(page));
    };
    const QString codePage =
        QStringLiteral(": its texts are written in the Western European code "
                       "page (Windows-1252). Type the text in other characters.");
    EXPECT_EQ(refusals, QStringList({pasted("Country") + countryAdvice, pasted("League") + codePage,
                                     pasted("Teams") + codePage, pasted("Teams") + codePage}));
    ExpectCreated({"Hellas", "Super League", "Olympiakos", "Panathinaikos"}, "hesu");
}

// A name typed with blanks around it, or left with them by the letters
// refused, is kept without them, in its field, in the league and in its
// file's name; a name of blanks alone is none.
TEST_F(WizardCreateTest, NamesAreKeptWithoutTheBlanksAroundThem) {
    QString country;
    QString leagueName;
    QStringList listed;
    bool nextWithBlanks = true;
    std::optional<ModalDriver> editor;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        const auto title = [&] { return control<QLabel>(wizard, "LabelTopTitle")->text(); };
        // Typed key by key, as a user does.
        const auto type = [&](const char* field, const QString& name) {
            auto* box = control<QComboBox>(wizard, field);
            box->clearEditText();
            for (const QChar key : name)
                box->lineEdit()->insert(key);
            testsupport::TakeShownBoxes();
            return box;
        };
        click(wizard, "ButtonNext");
        QComboBox* countryBox = type("ComboBoxCountryName", QStringLiteral("  Hellas "));
        click(wizard, "ButtonNext");
        country = countryBox->currentText();
        type("ComboBoxLeagueName", QStringLiteral(" \u00a0 "));
        nextWithBlanks = Enabled(wizard, "ButtonNext");
        QComboBox* league = type("ComboBoxLeagueName", QStringLiteral("Σούπερ Λίγκα 2026"));
        click(wizard, "ButtonNext");
        leagueName = league->currentText();
        control<QComboBox>(wizard, "ComboBoxTeamNumber")->setCurrentIndex(1);
        while (title() != "Teams")
            click(wizard, "ButtonNext");
        for (const QString& team :
             {QStringLiteral(" Olympiakos"), QStringLiteral("AEK  Athens  ")}) {
            type("ComboBoxTeamName", team);
            click(wizard, "ButtonTeamNameAdd");
        }
        listed = ListedTeams(wizard);
        CreateWithoutEditing(wizard, editor);
    });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(nextWithBlanks);
    EXPECT_EQ(country.toStdString(), "Hellas");
    EXPECT_EQ(leagueName.toStdString(), "2026");
    EXPECT_EQ(listed, QStringList({"AEK  Athens", "Olympiakos"}));
    ExpectCreated({"Hellas", "2026", "AEK  Athens", "Olympiakos"}, "he20");
}

// A Latin country name on its way to a known one, longer than a league file
// keeps, is cut where the step is left, which the box tells, the step
// shown; the next step takes the name as cut.
TEST_F(WizardCreateTest, ACountryCutToWhatTheFileKeepsIsTold) {
    UseCountryNamed("Land", "The Republic of Land overseas");
    QString cutName;
    QStringList told;
    QStringList titles;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        const auto title = [&] { return control<QLabel>(wizard, "LabelTopTitle")->text(); };
        click(wizard, "ButtonNext");
        auto* country = control<QComboBox>(wizard, "ComboBoxCountryName");
        country->clearEditText();
        for (const QChar key : QStringLiteral("The Republic of Land ov"))
            country->lineEdit()->insert(key);
        click(wizard, "ButtonNext");
        cutName = country->currentText();
        told = testsupport::TakeShownBoxes();
        titles << title();
        click(wizard, "ButtonNext");
        titles << title();
        click(wizard, "ButtonCancel");
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(cutName.toStdString(), "The Republic of La");
    EXPECT_EQ(told, QStringList(QStringLiteral(
                        "In the field \"Name\" of the page \"Country\":\nA league file holds no "
                        "more than the first 18 characters of a country's name: the name was cut "
                        "to them. Check it in the field, then go on.")));
    EXPECT_EQ(titles, QStringList({"Country", "League"}));
}

// The boxes naming what a field refused, showing beside the wizard.
std::vector<QWidget*> RefusalBoxes(QWidget* wizard) {
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != wizard && window->isVisible() && window->findChild<QLabel*>("Message"))
            shown.push_back(window);
    return shown;
}

QString BoxText(QWidget* box) {
    return box->findChild<QLabel*>("Message")->text();
}

const QString unheld = QStringLiteral(
    "A league file cannot hold the characters %1: its texts are written in the Western European "
    "code page (Windows-1252). Type the text in other characters.");

// The box names the field by its label and stands beside it, close to it
// and leaving it in sight; it goes with the page, so that a box never names
// the field of another page; a page's refusal brings one box.
TEST_F(WizardCreateTest, ARefusalBoxNamesItsFieldStandsBesideItAndGoesWithItsPage) {
    std::vector<QString> texts;
    std::vector<int> counts;
    QString besideField;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        click(wizard, "ButtonNext");
        auto* country = control<QComboBox>(wizard, "ComboBoxCountryName");
        country->clearEditText();
        country->lineEdit()->insert(QStringLiteral("Σ"));
        country->lineEdit()->insert(QStringLiteral("ο"));
        const std::vector<QWidget*> boxes = RefusalBoxes(wizard);
        counts.push_back(int(boxes.size()));
        if (boxes.size() == 1) {
            texts.push_back(BoxText(boxes.front()));
            const QRect field(country->mapToGlobal(QPoint(0, 0)), country->size());
            const QRect box(boxes.front()->pos(), boxes.front()->size());
            if (box.intersects(field) || !box.intersects(field.adjusted(-20, -20, 20, 20)))
                besideField = QStringLiteral("field %1,%2 %3x%4, box %5,%6 %7x%8")
                                  .arg(field.x())
                                  .arg(field.y())
                                  .arg(field.width())
                                  .arg(field.height())
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height());
        }
        country->lineEdit()->insert(QStringLiteral("Hellas"));
        click(wizard, "ButtonNext");
        counts.push_back(int(RefusalBoxes(wizard).size()));
        auto* league = control<QComboBox>(wizard, "ComboBoxLeagueName");
        league->clearEditText();
        league->lineEdit()->insert(QStringLiteral("Λ"));
        const std::vector<QWidget*> boxes2 = RefusalBoxes(wizard);
        counts.push_back(int(boxes2.size()));
        for (QWidget* box : boxes2)
            texts.push_back(BoxText(box));
        league->lineEdit()->insert(QStringLiteral("Liga"));
        click(wizard, "ButtonPrevious");
        counts.push_back(int(RefusalBoxes(wizard).size()));
        click(wizard, "ButtonCancel");
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(texts, (std::vector<QString>{
                         "In the field \"Name\" of the page \"Country\":\nA league file cannot "
                         "hold the characters Σ ο" +
                             countryAdvice,
                         "In the field \"Name\" of the page \"League\":\n" + unheld.arg("Λ")}));
    EXPECT_TRUE(besideField.isEmpty()) << besideField.toStdString();
}

// Escape, pressed while the box shows, closes the box alone: the wizard and
// what was typed stay, and the keys after it still go to the field.
TEST_F(WizardCreateTest, EscapeClosesTheRefusalBoxAloneAndTheTypingGoesOn) {
    bool wizardShown = false;
    int boxesLeft = -1;
    QString typed;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        click(wizard, "ButtonNext");
        auto* country = control<QComboBox>(wizard, "ComboBoxCountryName");
        country->clearEditText();
        TypeKeys(country->lineEdit(), QStringLiteral("HeΛl"));
        QTest::keyClick(country->lineEdit(), Qt::Key_Escape);
        QApplication::processEvents();
        wizardShown = wizard->isVisible();
        boxesLeft = int(RefusalBoxes(wizard).size());
        TypeKeys(country->lineEdit(), QStringLiteral("las"));
        typed = country->currentText();
        click(wizard, "ButtonCancel");
    });
    EXPECT_TRUE(wizardShown);
    EXPECT_EQ(boxesLeft, 0);
    EXPECT_EQ(typed, QStringLiteral("Hellas"));
    EXPECT_EQ(result, 0);
}

// A paste holding a letter the league cannot hold is refused whole, and the
// box says so, naming the paste and the letter; the field keeps its text.
TEST_F(WizardCreateTest, ARefusedPasteIsNamedAsRefusedWhole) {
    QStringList texts;
    QString kept;
    Wizard(0, 0, "", "", [&](QWidget* wizard) {
        click(wizard, "ButtonNext");
        auto* country = control<QComboBox>(wizard, "ComboBoxCountryName");
        country->setCurrentText(QStringLiteral("Land "));
        QApplication::clipboard()->setText(QStringLiteral("Ωmega"));
        country->lineEdit()->end(false);
        country->lineEdit()->paste();
        kept = country->currentText();
        for (QWidget* box : RefusalBoxes(wizard))
            texts << BoxText(box);
        click(wizard, "ButtonCancel");
    });
    EXPECT_EQ(kept, QStringLiteral("Land "));
    EXPECT_EQ(texts, QStringList("In the field \"Name\" of the page \"Country\":\nThe whole text "
                                 "pasted, \"Ωmega\", was refused: the field keeps what it held.\nA "
                                 "league file cannot hold the characters Ω" +
                                 countryAdvice));
}

} // namespace

namespace {

// The Greek box of a country field with a list, naming the characters.
QString GreekCountryRefusal(const char* characters) {
    return QStringLiteral("Στο πεδίο «Όνομα» της σελίδας «Χώρα»:\nΈνα αρχείο πρωταθλήματος δεν "
                          "μπορεί να περιέχει "
                          "τους χαρακτήρες %1, και καμία χώρα δεν ονομάζεται έτσι σε αυτή τη "
                          "γλώσσα: επιλέξτε τη χώρα από τη λίστα ή πληκτρολογήστε το όνομά της με "
                          "λατινικούς χαρακτήρες.")
        .arg(QString::fromUtf8(characters));
}

// A country typed key by key as the user's language names it is that
// country: its first letters and a key taken back pass without a word, the
// league keeps the name league files store ("Grèce"), and the editor that
// follows shows it again as typed.
TEST_F(WizardCreateTest, ACountryTypedInTheUsersLanguageIsKeptUnderItsStoredName) {
    UseGreekCountries();
    QStringList typed;
    QStringList boxes;
    QString shownAfter;
    std::optional<ModalDriver> editor;
    const std::uint16_t result = Wizard(0, 0, "", "", [&](QWidget* wizard) {
        click(wizard, "ButtonNext");
        auto* country = control<QComboBox>(wizard, "ComboBoxCountryName");
        country->clearEditText();
        TypeKeys(country->lineEdit(), QStringLiteral("Ελλάδα"));
        typed << country->currentText();
        QTest::keyClick(country->lineEdit(), Qt::Key_Backspace);
        typed << country->currentText();
        TypeKeys(country->lineEdit(), QStringLiteral("α"));
        boxes = testsupport::TakeShownBoxes();
        click(wizard, "ButtonNext");
        control<QComboBox>(wizard, "ComboBoxLeagueName")->setCurrentText("Super League");
        click(wizard, "ButtonNext");
        control<QComboBox>(wizard, "ComboBoxTeamNumber")->setCurrentIndex(1);
        for (int step = 3; step < 10 && Enabled(wizard, "ButtonNext"); ++step)
            click(wizard, "ButtonNext");
        auto* team = control<QComboBox>(wizard, "ComboBoxTeamName");
        for (const char* name : {"Olympiakos", "Panathinaikos"}) {
            team->setCurrentText(QLatin1String(name));
            click(wizard, "ButtonTeamNameAdd");
        }
        for (int step = 10; step < 16 && Enabled(wizard, "ButtonNext"); ++step)
            click(wizard, "ButtonNext");
        editor.emplace([&](QWidget* shown) {
            shownAfter = control<QLineEdit>(shown, "EditCountry")->text();
            click(shown, "ButtonCancel");
        });
        click(wizard, "ButtonTerminate");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(typed, QStringList({"Ελλάδα", "Ελλάδ"}));
    EXPECT_EQ(boxes, QStringList());
    const auto league = Created(static_cast<std::uint16_t>(QDate::currentDate().year()));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->GetCountryName(), "Gr\350ce");
    EXPECT_EQ(shownAfter, QStringLiteral("Ελλάδα"));
}

// A key after which the country can become no known name, in letters a
// league file cannot hold, is refused; first letters left so are told when
// the user leaves the step, which he does not: both boxes say what to do.
TEST_F(WizardCreateTest, ACountryThatCanBecomeNoKnownNameIsToldWithWhatToDo) {
    UseGreekCountries();
    QString kept;
    QStringList refused;
    QString stepAfterNext;
    QString stepBefore;
    Wizard(0, 0, "", "", [&](QWidget* wizard) {
        const auto title = [&] { return control<QLabel>(wizard, "LabelTopTitle")->text(); };
        click(wizard, "ButtonNext");
        stepBefore = title();
        auto* country = control<QComboBox>(wizard, "ComboBoxCountryName");
        country->setCurrentText(QStringLiteral("Ισπανία"));
        country->lineEdit()->end(false);
        TypeKeys(country->lineEdit(), QStringLiteral("x"));
        kept = country->currentText();
        refused << testsupport::TakeShownBoxes();
        country->clearEditText();
        TypeKeys(country->lineEdit(), QStringLiteral("Ελλ"));
        refused << testsupport::TakeShownBoxes();
        click(wizard, "ButtonNext");
        stepAfterNext = title();
        refused << testsupport::TakeShownBoxes();
        click(wizard, "ButtonCancel");
    });
    EXPECT_EQ(kept, QStringLiteral("Ισπανία"));
    EXPECT_EQ(stepAfterNext, stepBefore);
    EXPECT_EQ(refused,
              QStringList({GreekCountryRefusal("Ι σ π α ν ί"), GreekCountryRefusal("Ε λ")}));
}

// A Greek name typed into a field whose file cannot hold it leaves only its
// spaces: the country and league steps keep Next disabled while their name
// is blank, as while it is empty.
TEST_F(WizardCreateTest, ANameRefusedAllButItsSpacesKeepsNextDisabled) {
    QStringList left;
    std::vector<bool> next;
    Wizard(0, 0, "", "", [&](QWidget* wizard) {
        click(wizard, "ButtonNext");
        for (const char* field : {"ComboBoxCountryName", "ComboBoxLeagueName"}) {
            auto* name = control<QComboBox>(wizard, field);
            name->clearEditText();
            TypeKeys(name->lineEdit(), QStringLiteral("Σούπερ Λίγκα"));
            testsupport::TakeShownBoxes();
            left << name->currentText();
            next.push_back(Enabled(wizard, "ButtonNext"));
            name->setCurrentText(QStringLiteral("Hellas"));
            click(wizard, "ButtonNext");
        }
        click(wizard, "ButtonCancel");
    });
    EXPECT_EQ(left, QStringList({" ", " "}));
    EXPECT_EQ(next, (std::vector<bool>{false, false}));
}

// Every step of the wizard shows its texts whole, in English and in Greek.
TEST_F(WizardCreateTest, EveryStepShowsItsTextsWholeInEnglishAndGreek) {
    WriteSeason("Liga", "A", 4, "liga.chp");
    DetectFiles();
    for (const char* language : {"brezolen.dll", "brezolgr.dll"}) {
        host().fn<void (*)(const char*)>("SetLanguage")(language);
        QStringList clipped;
        Wizard(2003, 2004, "Land", "Liga", [&](QWidget* wizard) {
            for (int step = 1; step <= 16 && Enabled(wizard, "ButtonNext"); ++step) {
                QApplication::processEvents();
                for (const QString& text : testsupport::ClippedTexts(*wizard))
                    if (!clipped.contains(text))
                        clipped << text;
                click(wizard, "ButtonNext");
            }
            click(wizard, "ButtonCancel");
        });
        EXPECT_TRUE(clipped.isEmpty()) << language << ": " << clipped.join('\n').toStdString();
    }
}

} // namespace
