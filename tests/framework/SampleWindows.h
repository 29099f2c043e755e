#pragma once

#include "binding/DataInterface.h"
#include "binding/GestLeague.h"
#include "binding/Resource.h"
#include "CommandsFixture.h"
#include "shell/Application.h"
#include "shell/factory/LoadWindow.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "WindowItems.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QMainWindow>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

class TFormMDITmpl;
class TGestBlazons;
class TGestFlag;

namespace frameworktest {

// The sample leagues in a data folder, with the catalogue the program builds
// over it at its start, and the window factory over an MDI area.
class SampleWindows : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void OpenLeague(const char* name);
    // The window the factory opens for the kind and the window's integers.
    TFormMDITmpl* Open(std::int32_t kind, const std::vector<std::int32_t>& parameters);
    TFormMDITmpl* Open(const WindowItem& item);

    // Widgets below need the application first.
    const bool gui_ = (testsupport::ensureGuiApplication(), true);
    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    testsupport::TempFolder folder_;
    std::unique_ptr<TDataInterface> data_;
    const CApplication application_;
    std::unique_ptr<CResource> resource_;
    std::unique_ptr<TGestLeague> catalogue_;
    std::unique_ptr<TLeagueDataExpanded> league_;
    QMainWindow main_;
    QMdiArea* area_ = new QMdiArea;
    std::unique_ptr<CLoadWindow> factory_;
    // The libraries the windows draw blazons and flags with; none unless set.
    const TGestBlazons* blazons_ = nullptr;
    const TGestFlag* flags_ = nullptr;
};

} // namespace frameworktest
