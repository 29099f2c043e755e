/*
 * Builds the main window caption by joining name, a space, version and the filled title suffix
 * format, then converting that ANSI text to QString.
 */
#include "WindowTitle.h"

#include "Application.h"
#include "CodePage.h"
#include "InternalTable.h"
#include "TextFormat.h"

QString BuildWindowTitle(const CApplication& application) {
    const std::string title =
        application.ApplicationName() + ' ' + application.VersionText() +
        formatText(application.InternalString(InternalText::TitleSuffixFormat),
                   {application.InternalString(InternalText::TitleSuffix)});
    return platform::fromAnsi(title);
}
