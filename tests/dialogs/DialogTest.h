#pragma once

#include "DialogLibrary.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

// The dialog library started over the English language library, as the
// program leaves it before it opens a dialog.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
        library().Start(nullptr);
        library().SetLanguage("brezolen.dll");
        library().SetHelpFileName("");
    }
    void TearDown() override { library().Stop(); }

    static TDialogLibrary& library() { return TDialogLibrary::instance(); }
};
