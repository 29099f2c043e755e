/*
 * Builds and removes the state that window tests share: a program environment, the data library,
 * and the sample league written to a file and opened from it. Helpers rename a team through the
 * library's export, choose a language by its library's base name, and bundle the services a window
 * needs.
 */
#include "WindowFixture.h"

#include "windows/framework/FenetreMDI.h"

#include <QFileInfo>

namespace frameworktest {

void WindowFixture::SetUp() {
    // The environment exists before DataLibraryTest::SetUp runs, and TearDown removes them in
    // reverse order.
    environment_ = std::make_unique<commandstest::ProgramEnvironment>();
    DataLibraryTest::SetUp();
    file_ = WriteSampleLeague();
    league_ = std::make_unique<TLeagueDataExpanded>(file_, environment_->settings.get());
    // A zero handle means the library could not open the league, so the test stops here.
    ASSERT_NE(league_->GetLeagueHandle(), 0u);
    TFenetreMDI::ResetOpenWindowCount();
}

void WindowFixture::TearDown() {
    // The league is released before the library is torn down, and the environment goes last.
    league_.reset();
    DataLibraryTest::TearDown();
    environment_.reset();
}

void WindowFixture::RenameTeam(int team, const char* name) {
    // Looks up the library's SetTeamName export by name and calls it with the open league's
    // handle; team is narrowed to 16 bits.
    exportOf<void (*)(LeagueHandle, std::int16_t, const char*)>("SetTeamName")(
        league_->GetLeagueHandle(), static_cast<std::int16_t>(team), name);
}

void selectLanguage(TLanguage& language, const char* baseName) {
    // Language numbers run from 1 to the count; the first whose file's complete base name matches
    // is selected, and if none matches the test fails without stopping.
    for (int n = 1; n <= language.GetLanguageCount(); ++n)
        if (QFileInfo(QString::fromStdString(language.GetLanguageFileName(n))).completeBaseName() ==
            QLatin1String(baseName)) {
            language.SelectLanguage(n);
            return;
        }
    ADD_FAILURE() << "no language library " << baseName;
}

void WindowFixture::SelectLanguage(const char* baseName) {
    selectLanguage(*environment_->language, baseName);
}

TWindowServices WindowFixture::Services() {
    TWindowServices services{*environment_->language, *environment_->settings};
    // The lambda captures this, so the services must not outlive the fixture.
    services.openLeague = [this] { return league_.get(); };
    services.application = &application_;
    return services;
}

} // namespace frameworktest
