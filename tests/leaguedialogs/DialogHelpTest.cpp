#include "CommandsFixture.h"
#include "DataLibraryFixture.h"
#include "windows/leaguedialogs/ChoixMatchsDirect.h"
#include "windows/leaguedialogs/EditionDirecte.h"
#include "windows/leaguedialogs/Expulsions.h"
#include "windows/leaguedialogs/ForfaitsGeneraux.h"
#include "windows/leaguedialogs/FormFindPlayer.h"
#include "windows/leaguedialogs/InverserRencontre.h"
#include "windows/leaguedialogs/JourneeDateRencontre.h"
#include "windows/leaguedialogs/LeagueDialogContext.h"
#include "windows/leaguedialogs/PointsPenaliteBonus.h"
#include "windows/table/LeagueDataExpanded.h"

#include "ModalTimeLimit.h"
#include "StandInOpener.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using DialogOf = std::function<std::unique_ptr<QDialog>(const TLeagueDialogContext&)>;

// Wraps a dialog type into a factory taking the context, so the table can hold dialogs of
// different types side by side.
template <typename Dialog> DialogOf dialogOf() {
    return [](const TLeagueDialogContext& context) {
        return std::make_unique<Dialog>(nullptr, context);
    };
}

class DialogHelp : public appbinding::DataLibraryTest {
protected:
    commandstest::ProgramEnvironment environment_;
};

TEST_F(DialogHelp, EachLeagueDialogOpensTheHelpFileAtItsOwnPage) {
    const struct {
        const char* name;
        DialogOf dialog;
        const char* page;
    } dialogs[] = {
        {"excluded teams", dialogOf<TExpulsions>(), "1013"},
        {"general forfeits", dialogOf<TForfaitsGeneraux>(), "1014"},
        {"penalty points", dialogOf<TPointsPenaliteBonus>(), "1016"},
        {"date of a game", dialogOf<TJourneeDateRencontre>(), "1016"},
        {"find a player", dialogOf<TFormFindPlayer>(), "1017"},
        {"swap", dialogOf<TInverserRencontre>(), "1018"},
        {"choice of live games", dialogOf<TChoixMatchsDirect>(), "1011"},
        {"live editing", dialogOf<TEditionDirecte>(), "1011"},
    };
    const std::string file = WriteSampleLeague();
    TLeagueDataExpanded league(file);
    const QString helpFile = QStringLiteral("/help/brezolen.html");
    const ModalTimeLimit limit(20);
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        // A fresh opener for each dialog, so the count below holds only that dialog's two clicks.
        const testsupport::StandInOpener opener;
        for (const QString& help : {QString(), helpFile}) {
            const TLeagueDialogContext context{
                *environment_.language, league, file, nullptr, nullptr, help};
            const std::unique_ptr<QDialog> dialog = d.dialog(context);
            auto* button = dialog->findChild<QPushButton*>(QStringLiteral("ButtonHelp"));
            ASSERT_NE(button, nullptr);
            // The button's caption is string 70 of the loaded language.
            EXPECT_EQ(button->text(), environment_.language->GetString(70));
            button->click();
        }
        // Without a help file nothing opens; with one, its page.
        const QList<QUrl> opened = opener.urls();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first().toLocalFile(), helpFile);
        // Two pairs of dialogs share a page: 1016 and 1011.
        EXPECT_EQ(opened.first().fragment(), QLatin1String(d.page));
    }
}

} // namespace
