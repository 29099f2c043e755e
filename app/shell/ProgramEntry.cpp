#include "ProgramEntry.h"

#include "CodePage.h"
#include "MarkedTempFolder.h"
#include "PendingSets.h"
#include "shell/Application.h"
#include "shell/FocusMarkStyle.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramObjects.h"
#include "shell/SingleInstance.h"

#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "DocumentsFolder.h"
#include "EnvironmentFolders.h"
#include "FileName.h"
#include "RefusalTexts.h"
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

// The home as a message shows it when its name is no UTF-8: it reads as a
// name with U+FFFD in it, another folder, where the settings and the data
// folder would be made. Empty for a home that can be opened.
QString UnopenableHome() {
    const std::string home = qgetenv("HOME").toStdString();
    return platform::isUtf8(home) ? QString() : platform::shownFileName(home);
}

// The language of that name, else the first, before the settings select one.
void SelectLanguageNamed(TLanguage& language, const QString& name) {
    int position = 1;
    for (int n = 1; n <= language.GetLanguageCount(); ++n)
        if (language.GetLanguageNameW(n) == name)
            position = n;
    language.SelectLanguage(position);
}

// An unopenable home is named (in the settings' default language, the
// settings being out of reach), and the program ends.
bool ReportUnopenableHome() {
    const QString home = UnopenableHome();
    if (home.isEmpty())
        return false;
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    SelectLanguageNamed(language, TPrmSoftwareBase::DefaultLanguage());
    ShowMessageForm(language, formatWideText(language.GetString(unopenableHomeText), {home}),
                    mtError, MessageButton::OK, 0);
    return true;
}

// A folder the question cannot be answered for, named on the standard
// error; the answer is the failure.
int RefuseFolderQuestion(const QString& languageName, int id, const QString& name) {
    const TGestLibrairies libraries;
    TLanguage language(libraries);
    SelectLanguageNamed(language, languageName);
    std::cerr << formatWideText(language.GetString(id), {name}).toStdString() << '\n' << std::flush;
    return EXIT_FAILURE;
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
    // Nothing is made, nor answered, under the U+FFFD reading of a name.
    if (const QString home = UnopenableHome(); !home.isEmpty())
        return RefuseFolderQuestion(TPrmSoftwareBase::DefaultLanguage(), unopenableHomeText, home);
    const CApplication application;
    const QString settingsKey = platform::fromAnsi(application.RegistryKey(false));
    const QString folder = TPrmSoftwareBase::StoredFolder(settingsKey, question->folder);
    if (folder.isEmpty())
        return RefuseFolderQuestion(TPrmSoftwareBase::StoredLanguage(settingsKey),
                                    unopenableNameText, platform::unopenableDocumentsFolder());
    std::cout << platform::toFileName(folder) << '\n' << std::flush;
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunProgram(const QStringList& arguments) {
    QApplication::setStyle(new TFocusMarkStyle);
    if (ReportUnopenableHome())
        return EXIT_FAILURE;
    platform::keepQtSettingsInConfigFolder();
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
    if (instance.Claim() == TSingleInstance::TClaim::HandedOver) {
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
