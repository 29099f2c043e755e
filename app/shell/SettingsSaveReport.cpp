#include "SettingsSaveReport.h"

#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "MessBox.h"

namespace {

constexpr int settingsNotSavedText = 9930; // "The settings could not be saved.\n%s"

} // namespace

void ReportFailedSettingsSaves(TPrmSoftware& settings, const TLanguage& language) {
    settings.SetSaveFailureHandler([&language](const QString& reason) {
        QString text = language.GetString(settingsNotSavedText);
        const qsizetype place = text.indexOf(QStringLiteral("%s"));
        if (place >= 0)
            text.replace(place, 2, reason);
        ShowMessageForm(language, text, mtError, MessageButton::OK, 0);
    });
}
