#include "ProgramEntry.h"

#include "CodePage.h"
#include "MarkedTempFolder.h"
#include "PendingSets.h"
#include "shell/Application.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "shell/ProgramObjects.h"
#include "shell/SingleInstance.h"

#include <QApplication>

#include <cstdlib>

int RunProgram(const QStringList& arguments) {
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
