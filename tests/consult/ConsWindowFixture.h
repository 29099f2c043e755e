#pragma once

#include "binding/Resource.h"
#include "CommandsFixture.h"
#include "FullSeasonReader.h"
#include "TableFixture.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"
#include "windows/consult/Cons.h"

#include <CodePage.h>

#include <QFile>
#include <QStringList>

#include <memory>
#include <optional>

namespace tabletest {

// The consultation window over the sample league of the full-event season
// (Spain 2025/26, 20 teams, 38 matchdays, every game's events).
class ConsWindowTest : public TableTest {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        environment_ = std::make_unique<commandstest::ProgramEnvironment>();
        TableTest::SetUp();
        resource_ = std::make_unique<CResource>();
        league_ = OpenFile(testsupport::programDir() + QStringLiteral("/sample/es-2025-26.chp"));
    }
    void TearDown() override {
        window_.reset();
        league_.reset();
        TableTest::TearDown();
        environment_.reset();
    }

    // The window as the factory makes it with the view and the matchday.
    TCons* Window(int view, int matchday, TLeagueDataExpanded* league = nullptr) {
        TWindowServices services{*environment_->language, *environment_->settings};
        if (!league)
            league = league_.get();
        services.openLeague = [league] { return league; };
        services.resource = resource_.get();
        TParam parameters;
        parameters.values[0] = view;
        parameters.values[1] = matchday;
        parameters.count = 2;
        window_.reset(static_cast<TCons*>(CreateConsWindow(services, parameters)));
        return window_.get();
    }

    QByteArray Export(bool html) {
        const QString file =
            out_.filePath(html ? QStringLiteral("results.html") : QStringLiteral("results.txt"));
        if (html)
            window_->SaveAsHTML(file);
        else
            window_->SaveAsText(file);
        EXPECT_FALSE(window_->OutputFailed());
        QFile exported(file);
        EXPECT_TRUE(exported.open(QIODevice::ReadOnly));
        return exported.readAll();
    }

    static QByteArray Golden(const char* name) {
        QFile file(QStringLiteral(CONSULT_GOLDEN_DIR "/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    std::unique_ptr<TLeagueDataExpanded> league_;
    std::unique_ptr<CResource> resource_;
    std::unique_ptr<TCons> window_;
    testsupport::TempFolder out_;
};

// The text cut at its line ends.
QStringList Lines(const QString& text);
// The lines of the view's text export between the title block and the
// frame's closing blank line, "Powered by" line and line end.
QStringList ViewLines(const QByteArray& exported);
// The season the sample league was made from, read from its text.
std::optional<TFullSeason> FullSeason();
// The four-team double round robin with matchday 1 played (1-0, 2-2) and
// the games to come dated ahead, those of matchday 2 on two days, the later
// one first in the calendar.
SmallLeague FourTeams();

} // namespace tabletest
