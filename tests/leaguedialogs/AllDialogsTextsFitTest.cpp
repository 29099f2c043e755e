// Every dialog of the program and of its libraries, opened in each of the
// seven languages as the user meets it, shows its texts whole: no title
// wider than its title bar, no label, button, check box or list column
// narrower than its text; and no two of its controls answer one access key.
#include "AccessKeys.h"
#include "ClippedTexts.h"
#include "CommandsFixture.h"
#include "DataLibraryFixture.h"

#include "binding/DataInterface.h"
#include "binding/GestDlg.h"
#include "binding/GestLeague.h"
#include "binding/Resource.h"
#include "shell/AboutBox.h"
#include "shell/Application.h"
#include "shell/output/PrinterSetupDialog.h"
#include "shell/startup/SplashForm.h"
#include "windows/leaguedialogs/AutreChampionnat.h"
#include "windows/leaguedialogs/ChoixMatchsDirect.h"
#include "windows/leaguedialogs/EditionDirecte.h"
#include "windows/leaguedialogs/Expulsions.h"
#include "windows/leaguedialogs/ForfaitsGeneraux.h"
#include "windows/leaguedialogs/FormFindPlayer.h"
#include "windows/leaguedialogs/InformationsChampionnats.h"
#include "windows/leaguedialogs/InverserRencontre.h"
#include "windows/leaguedialogs/JourneeDateRencontre.h"
#include "windows/leaguedialogs/LeagueDialogContext.h"
#include "windows/leaguedialogs/PointsPenaliteBonus.h"
#include "windows/table/LeagueDataExpanded.h"

#include "Library.h"
#include "MessageForm.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QDate>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using DialogOf = std::function<std::unique_ptr<QDialog>(const TLeagueDialogContext&)>;

// Returns a factory rather than a dialog, so that each language pass builds a fresh dialog from
// that pass's context. The Dialog type must take a parent and a TLeagueDialogContext.
template <typename Dialog> DialogOf dialogOf() {
    return [](const TLeagueDialogContext& context) {
        return std::make_unique<Dialog>(nullptr, context);
    };
}

// Gathers the problems from every dialog and every language into two lists. They are reported
// together at the end, so one clipped text does not hide the others.
class AllDialogs : public appbinding::DataLibraryTest {
protected:
    // The clipped texts and the shared access keys of a window as it is shown.
    void Check(const QString& name, QWidget& window) {
        // The window is shown and pending events are processed so that its layout is settled
        // before the texts are measured.
        window.show();
        QCoreApplication::processEvents();
        Inspect(name, window);
        window.hide();
    }
    void Inspect(const QString& name, const QWidget& window) {
        for (const QString& text : testsupport::ClippedTexts(window))
            clipped_ << language_ + " / " + name + ": " + text;
        for (const QString& clash : testsupport::windowAccessKeyClashes(window))
            sharedKeys_ << language_ + " / " + name + ": " + clash;
    }
    // Runs the call that shows a modal dialog, checks the dialog once it is
    // up and closes it as Escape does.
    void CheckModal(const QString& name, const std::function<void()>& show) {
        // The show call does not return while its modal dialog is open. A 10 ms timer therefore
        // runs inside the dialog's event loop and inspects the dialog from there.
        bool seen = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Ticks that come before the dialog is visible are ignored, and polling goes on.
            if (!dialog || !dialog->isVisible())
                return;
            // The timer is stopped first, so a dialog is inspected only once even if later ticks
            // arrive.
            timer.stop();
            seen = true;
            Inspect(name, *dialog);
            // Rejecting the dialog ends its event loop, so show() returns and the next dialog can
            // be checked.
            if (auto* box = qobject_cast<QDialog*>(dialog))
                box->reject();
        });
        timer.start(10);
        show();
        // If seen is still false, the timer never found a visible modal widget during the call.
        EXPECT_TRUE(seen) << name.toStdString();
    }

    // Supplies the language, the settings and the libraries that the dialogs below are built from.
    commandstest::ProgramEnvironment environment_;
    QString language_;
    QStringList clipped_;
    QStringList sharedKeys_;
};

// Every text shows whole, and no two controls of a dialog answer the same
// access key, in every language.
TEST_F(AllDialogs, EveryTextIsShownWholeWithKeysOfItsOwnInEveryLanguage) {
    // A sample league is written to a file and opened once. Every league dialog and league picker
    // in every language pass uses it.
    const std::string file = WriteSampleLeague();
    TLeagueDataExpanded league(file);
    TLanguage& language = *environment_.language;
    const CApplication application;
    const CResource resource;
    // Two catalogue entries give the other-league dialog a tree to show. They are translated again
    // in each language pass.
    TGestLeague catalogue(*environment_.settings, environment_.libraries.get(), nullptr);
    catalogue.AddCatalogueEntry(2004, 2005, QStringLiteral("Angleterre"), "Premier League", false,
                                "", "", "", "");
    catalogue.AddCatalogueEntry(2005, 2006, QStringLiteral("Espagne"), "Primera Divisi\xf3n", false,
                                "", "", "", "");
    QPrinter printer;
    const struct {
        const char* name;
        DialogOf dialog;
    } leagueDialogs[] = {
        {"excluded teams", dialogOf<TExpulsions>()},
        {"general forfeits", dialogOf<TForfaitsGeneraux>()},
        {"penalty points", dialogOf<TPointsPenaliteBonus>()},
        {"date of a game", dialogOf<TJourneeDateRencontre>()},
        {"find a player", dialogOf<TFormFindPlayer>()},
        {"swap", dialogOf<TInverserRencontre>()},
        {"choice of live games", dialogOf<TChoixMatchsDirect>()},
        {"live editing", dialogOf<TEditionDirecte>()},
    };

    // Languages are numbered from 1 through GetLanguageCount.
    for (int n = 1; n <= language.GetLanguageCount(); ++n) {
        language.SelectLanguage(n);
        language_ = language.GetLanguageNameW(n);
        // The selected language's library file is passed to TGestDlg, the data interface and the
        // loaded library, so that all of them show the language under test.
        const std::string languageFile = language.GetLibraryFileName();
        catalogue.TranslateCatalogue();

        // The context is rebuilt in each pass, so that the league dialogs pick up the language
        // just selected.
        const TLeagueDialogContext context{language, league,    file,
                                           nullptr,  &resource, QStringLiteral("/help/x.html")};
        for (const auto& d : leagueDialogs)
            Check(QString::fromLatin1(d.name), *d.dialog(context));
        TInformationsChampionnats information(nullptr, language, league);
        Check(QStringLiteral("league information"), information);
        TAutreChampionnat other(nullptr, language, catalogue, *environment_.settings, &resource);
        // The tree is filled before the check, so that its entries are part of what is measured.
        other.PrepareTree(1);
        Check(QStringLiteral("other league"), other);

        TBoiteAPropos about(nullptr, application, resource, nullptr, language);
        Check(QStringLiteral("about box"), about);
        TSplashForm splash(nullptr, application, language);
        Check(QStringLiteral("splash"), splash);
        TPrinterSetupDialog printerSetup(printer, language, nullptr);
        Check(QStringLiteral("printer set-up"), printerSetup);
        // Built with four buttons so that all four captions are checked in each language.
        std::unique_ptr<TMessageForm> box(BuildMessageForm(
            language.Texts(), language.GetString(90), mtConfirmation,
            MessageButton::Yes | MessageButton::No | MessageButton::Cancel | MessageButton::Help));
        Check(QStringLiteral("message box"), *box);

        const TGestDlg dialogs(nullptr, true, languageFile);
        // These variables are handed to the dialogs by reference. The initial values give each
        // dialog something to show.
        std::uint16_t matchday = 1;
        CheckModal(QStringLiteral("matchday number"),
                   [&] { dialogs.SelectNumDay(TGestDlg::EditMatchdayCaption, 38, matchday); });
        TGestDlg::TableChoice choice;
        CheckModal(QStringLiteral("table selection"), [&] { dialogs.SelectTable(38, 20, choice); });
        CheckModal(QStringLiteral("statistics-window hint"), [&] { dialogs.StatisticWindow(); });
        std::uint16_t editChoice = 1;
        CheckModal(QStringLiteral("edit or create a league"),
                   [&] { dialogs.EditLeague(true, editChoice); });
        QDate first(2005, 1, 1);
        QDate last(2005, 6, 30);
        bool all = false;
        CheckModal(QStringLiteral("games between two dates"),
                   [&] { dialogs.SelectDateIntervalGames(first, last, all); });
        CheckModal(QStringLiteral("rich text box"),
                   [&] { dialogs.MessageBoxRichEdit("Brezolant", std::string()); });
        CheckModal(QStringLiteral("tip of the day"), [&] {
            dialogs.HintDay(CApplication::TipsFileName(*environment_.settings, language));
        });

        // The data interface is switched to this pass's language before the league's own editing
        // and picking dialogs open.
        GetDataInterface().SetLanguage(languageFile);
        CheckModal(QStringLiteral("matchday editor"),
                   [&] { league.DlgEditDay(1, false, false, false, false, 0); });
        std::string team;
        std::string player;
        CheckModal(QStringLiteral("team picker"), [&] { league.DlgSelectTeam(team); });
        CheckModal(QStringLiteral("player picker"), [&] { league.DlgSelectPlayer(team, player); });
        std::string home;
        std::string away;
        CheckModal(QStringLiteral("game picker"),
                   [&] { league.DlgSelectGame2(false, home, away); });

        // The library is loaded anew in each pass. The assertion ends the test if it cannot be
        // loaded, since every call below goes through it.
        platform::Library flags(QStringLiteral("BrezolFlag.dll"));
        ASSERT_TRUE(flags.isLoaded());
        // The calls go in a fixed order: Start, then SetLanguage, then the configuration dialog,
        // and Stop last.
        flags.function<void (*)(void*, const char*, const char*, const char*)>("Start")(
            nullptr, "Brezolant\\AllDialogs", "Brezolant", "");
        flags.function<void (*)(const char*)>("SetLanguage")(languageFile.c_str());
        std::uint16_t message = 0;
        CheckModal(QStringLiteral("flags"),
                   [&] { flags.function<void (*)(std::uint16_t*)>("ShowDialogConfig")(&message); });
        flags.function<void (*)()>("Stop")();
    }
    // All clipped texts, or all shared keys, are listed one per line in the failure message.
    EXPECT_TRUE(clipped_.isEmpty()) << clipped_.join(u'\n').toStdString();
    EXPECT_TRUE(sharedKeys_.isEmpty()) << sharedKeys_.join(u'\n').toStdString();
}

} // namespace
