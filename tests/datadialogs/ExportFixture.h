#pragma once

#include "../datalibrary/DataLibraryHost.h"
#include "EditDayLeague.h"
#include "FileName.h"
#include "ModalDriver.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <vector>

namespace datadialogstest {

// BrezolData.so started over a private data folder and the English language
// library, as the program leaves it before it shows a dialog.
class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The editor keeps its settings in the configuration folder.
        qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toLocal8Bit());
        host().start(platform::toFileName(folder_.path()));
        host().fn<void (*)(const char*)>("SetLanguage")("brezolen.dll");
    }
    void TearDown() override {
        for (const std::uint32_t league : opened_)
            host().free(league);
        host().fn<void (*)(const char*)>("SetCountryDict")("");
        host().stop();
    }

    // The Greek language, with a country dictionary of its own naming Greece
    // ("Grèce" in league files) and Spain ("Espagne").
    void UseGreekCountries() {
        const QString file = folder_.filePath(QStringLiteral("greek.country.dic"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Gr\350ce\r\n" + QStringLiteral("Ελλάδα").toUtf8() + "\r\nEspagne\r\n" +
                  QStringLiteral("Ισπανία").toUtf8() + "\r\n");
        out.close();
        host().fn<void (*)(const char*)>("SetLanguage")("brezolgr.dll");
        host().fn<void (*)(const char*)>("SetCountryDict")(platform::toFileName(file).c_str());
    }

    // A country dictionary of the English language naming the country
    // `stored` in league files by the longer `shown`.
    void UseCountryNamed(const char* stored, const char* shown) {
        const QString file = folder_.filePath(QStringLiteral("english.country.dic"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(stored) + "\r\n" + shown + "\r\n");
        out.close();
        host().fn<void (*)(const char*)>("SetCountryDict")(platform::toFileName(file).c_str());
    }

    static DataLibraryHost& host() { return DataLibraryHost::instance(); }
    std::uint32_t Open(const QString& file) {
        const std::uint32_t league = host().open(platform::toFileName(file));
        EXPECT_NE(league, 0u) << file.toStdString();
        opened_.push_back(league);
        return league;
    }

    // Runs the matchday editor on the league through the export while the
    // action drives it; answers the export's result, plus 100 when no editor
    // showed.
    std::uint16_t EditDay(std::uint32_t league, int matchday,
                          const std::function<void(QWidget*)>& action, std::uint16_t lateGames = 0,
                          std::uint16_t newGamesPostponed = 0, std::uint16_t followGame = 0,
                          std::uint16_t options = 0) {
        ModalDriver driver(action);
        std::uint16_t result = 77;
        host()
            .fn<void (*)(std::uint32_t, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                         std::uint16_t, std::uint16_t, std::uint16_t*)>("DlgEditDay")(
                league, static_cast<std::uint16_t>(matchday), lateGames, 0, followGame,
                newGamesPostponed, options, &result);
        return driver.acted() ? result : static_cast<std::uint16_t>(100 + result);
    }
    // Runs the league editor through the export on the league "Land - Liga
    // 2003/2004", with the export's option bits, while the action drives it;
    // the export's result, plus 100 when no editor showed.
    std::uint16_t EditLeague(const std::function<void(QWidget*)>& action,
                             const char* league = "Liga", std::uint16_t options = 0) {
        ModalDriver driver(action);
        std::uint16_t result = 77;
        host()
            .fn<void (*)(std::uint16_t, std::uint16_t, const char*, const char*, std::uint16_t,
                         std::uint16_t*)>("DlgEditLeague")(2003, 2004, "Land", league, options,
                                                           &result);
        return driver.acted() ? result : static_cast<std::uint16_t>(100 + result);
    }
    // Runs the creation wizard through the export from the template league of
    // those years, country and name while the action drives it; the export's
    // result, plus 100 when no wizard showed.
    std::uint16_t Wizard(std::uint16_t first, std::uint16_t second, const char* country,
                         const char* league, const std::function<void(QWidget*)>& action) {
        ModalDriver driver(action);
        std::uint16_t result = 77;
        host().fn<void (*)(std::uint16_t, std::uint16_t, const char*, const char*, std::uint16_t*)>(
            "DlgWizardCreate")(first, second, country, league, &result);
        return driver.acted() ? result : static_cast<std::uint16_t>(100 + result);
    }

    testsupport::TempFolder folder_;
    std::vector<std::uint32_t> opened_;
};

template <typename T> T* control(QWidget* dialog, const char* name) {
    auto* found = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The score the results page shows (-1 for a list without selection).
inline std::pair<int, int> ShownScore(QWidget* editor) {
    return {control<QComboBox>(editor, "ComboBoxFixtureHome")->currentIndex(),
            control<QComboBox>(editor, "ComboBoxFixtureAway")->currentIndex()};
}

inline void EnterScore(QWidget* editor, int home, int away) {
    control<QComboBox>(editor, "ComboBoxFixtureHome")->setCurrentIndex(home);
    control<QComboBox>(editor, "ComboBoxFixtureAway")->setCurrentIndex(away);
}

inline QString HomeTeam(QWidget* editor) {
    return control<QLabel>(editor, "LCDLabelFixtureHome")->toolTip();
}

// Chooses the state of the game as the user does (0 played ... 3 postponed).
inline void ChooseState(QWidget* editor, int state) {
    auto* list = control<QComboBox>(editor, "ComboBoxFixtureGameNotPlayed");
    list->setCurrentIndex(state);
    emit list->activated(state);
}

} // namespace datadialogstest
