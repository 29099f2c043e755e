#include "ProgramEntry.h"

#include "CodePage.h"
#include "MarkedTempFolder.h"
#include "PendingSets.h"
#include "shell/Application.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramObjects.h"
#include "shell/SingleInstance.h"

#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "FileName.h"
#include "shell/MessBox.h"
#include "shell/TextFormat.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

struct FolderQuestion {
    const char* option;
    int folder;
};
constexpr FolderQuestion folderQuestions[] = {{"--data-folder", 1}, {"--css-folder", 5}};

// "Your home folder %s cannot be opened: its name is not in UTF-8. The
// program ends without writing anything; ..."
constexpr int unopenableHomeText = 63686;

// A home whose name is no UTF-8 reads as a name with U+FFFD in it, another
// folder: the settings and the data folder would be made there. The home is
// named instead (in the settings' default language, the settings being out
// of reach), and the program ends.
bool ReportUnopenableHome() {
    const QByteArray home = qgetenv("HOME");
    if (platform::isUtf8(home.toStdString()))
        return false;
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    int position = 1;
    for (int n = 1; n <= language.GetLanguageCount(); ++n)
        if (language.GetLanguageNameW(n) == TPrmSoftwareBase::DefaultLanguage())
            position = n;
    language.SelectLanguage(position);
    ShowMessageForm(language,
                    formatWideText(language.GetString(unopenableHomeText),
                                   {platform::shownFileName(home.toStdString())}),
                    mtError, MessageButton::OK, 0);
    return true;
}

const FolderQuestion* findFolderQuestion(const char* argument) {
    for (const FolderQuestion& question : folderQuestions)
        if (std::strcmp(argument, question.option) == 0)
            return &question;
    return nullptr;
}

} // namespace

bool IsFolderQuestion(const char* argument) {
    return findFolderQuestion(argument) != nullptr;
}

int AnswerFolderQuestion(const char* argument) {
    const FolderQuestion* question = findFolderQuestion(argument);
    if (!question)
        return EXIT_FAILURE;
    const CApplication application;
    const QString folder = TPrmSoftwareBase::StoredFolder(
        platform::fromAnsi(application.RegistryKey(false)), question->folder);
    std::cout << platform::toFileName(folder) << '\n' << std::flush;
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunProgram(const QStringList& arguments) {
    if (ReportUnopenableHome())
        return EXIT_FAILURE;
    TProgramObjects& objects = programObjects();
    objects.Create(arguments);
    // Those of runs that were killed; the application's name is now known.
    platform::removeAbandonedTempFolders();
    if (!objects.CanRun()) {
        objects.FreeAll();
        return EXIT_FAILURE;
    }
    objects.FreeDialogProbe();

    TSingleInstance instance(platform::fromAnsi(objects.application->ApplicationName()));
    if (!instance.Claim()) {
        objects.FreeAll();
        return EXIT_SUCCESS;
    }
    // Sets of files that the last run was saving when it was cut off.
    platform::finishPendingSets();
    auto* window = new TFenetrePrincipale(objects);
    QObject::connect(&instance, &TSingleInstance::instanceStarted, window,
                     &TFenetrePrincipale::RestoreAndActivate);
    window->show();
    return QApplication::exec();
}
