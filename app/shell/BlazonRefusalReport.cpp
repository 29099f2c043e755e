/*
 * Installs a handler on the blazon manager that tells the user, in an error box with an OK button,
 * which file was refused and what the size limit in megabytes is.
 */
#include "BlazonRefusalReport.h"

#include "binding/GestBlazons.h"
#include "binding/Language.h"
#include "BlazonFileBound.h"
#include "MessBox.h"
#include "RefusalTexts.h"
#include "TextFormat.h"

#include <QDir>

void ReportRefusedBlazonFiles(TGestBlazons& blazons, const TLanguage& language) {
    // Captures the language by reference, so it must outlive every call of the handler.
    blazons.SetRefusalHandler([&language](const QString& blazonFile) {
        ShowMessageForm(language,
                        formatWideText(language.GetString(tooLargeFileText),
                                       {QDir::toNativeSeparators(blazonFile),
                                        QString::number(picture::blazonFileLimitMegabytes)}),
                        mtError, MessageButton::OK, 0);
    });
}
