// The plug-ins' dialogs show their texts whole in each of the seven
// languages: no label or button narrower than its text.
#include "ClippedTexts.h"
#include "FormLeagueName.h"
#include "LangMgr.h"
#include "LeagueName.h"
#include "PluginDescription.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include "LibraryResolver.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

const plugin::TPluginDescription description = {
    "SoccerStats", "txt", "(C) test", "http://test", "test@test", false, true, 0, nullptr};

TEST(PluginDialogs, ShowTheirTextsWholeInEveryLanguage) {
    testsupport::ensureGuiApplication();
    const testsupport::TempFolder folder;
    QStringList clipped;
    // Each language library is named by its .dll name and resolved against the program directory.
    for (const char* language : {"brezolen", "brezolfr", "brezolde", "brezolesp", "brezolgr",
                                 "brezolgren", "BrezolPort"}) {
        TLangMgr langMgr;
        langMgr.LoadLanguageLibrary(
            platform::resolveLibraryPath(QString::fromLatin1(language) + QStringLiteral(".dll"),
                                         testsupport::programDir())
                .toStdString());
        // A nonempty text proves that the language really loaded, so a missing library cannot pass
        // with empty texts.
        ASSERT_FALSE(langMgr.GetString(63609).isEmpty()) << language;
        // The dialog is shown and events are processed so that the layout is finished before
        // ClippedTexts measures it; each clipped text is recorded with its language and dialog.
        const auto check = [&](const char* name, QWidget& dialog) {
            dialog.show();
            QCoreApplication::processEvents();
            for (const QString& text : testsupport::ClippedTexts(dialog))
                clipped << QStringLiteral("%1 / %2: %3").arg(language, name, text);
            dialog.hide();
        };
        // Both layouts of the import dialog must fit every language.
        for (const auto layout : {plugin::TFormLeagueName::Layout::Standard,
                                  plugin::TFormLeagueName::Layout::TallButtons}) {
            plugin::TFormLeagueName import(description, langMgr, nullptr, layout);
            check("import", import);
        }
        // The last argument picks the team export (true) or the results export (false); each keeps
        // its settings in an ini file inside the temporary folder.
        textexport::TFormLeagueName team(description, langMgr,
                                         folder.filePath(QStringLiteral("ss.ini")), true);
        // A long club name is filled in so that the team widgets must fit it.
        team.FillTeams({QStringLiteral("Olympique de Marseille")},
                       QStringLiteral("Olympique de Marseille"));
        team.LoadFolder(folder.path());
        check("team export", team);
        textexport::TFormLeagueName results(description, langMgr,
                                            folder.filePath(QStringLiteral("ts.ini")), false);
        results.SetFileName(QStringLiteral("fralig03.txt"));
        results.LoadFolder(folder.path());
        check("results export", results);
    }
    // The failures are collected across all languages and reported together.
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

} // namespace
