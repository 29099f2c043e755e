/*
 * Builds and tears down the process-wide objects held in one static TProgramObjects. Create makes
 * them in a fixed order and publishes each one that has a global right after making it. CanRun
 * then checks the required libraries. Each Free function clears the object's global before
 * destroying it, so no global is left pointing at a freed object.
 */
#include "shell/ProgramObjects.h"

#include "binding/DataInterface.h"
#include "binding/GestBlazons.h"
#include "binding/GestDlg.h"
#include "binding/GestFlag.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "binding/ShippedFiles.h"
#include "binding/Trace.h"
#include "binding/Web.h"
#include "shell/Application.h"

#include "CodePage.h"
#include "LeagueCompareWritten.h"
#include "Library.h"

#include <QCoreApplication>

namespace {

const std::string traceName = "brezol";

// Gives the application's key for `former`, converted from the ANSI code page to a QString.
QString key(const CApplication& application, bool former) {
    return platform::fromAnsi(application.RegistryKey(former));
}

} // namespace

TProgramObjects::TProgramObjects() = default;
TProgramObjects::~TProgramObjects() = default;

TProgramObjects& programObjects() {
    // Function-local static: it is built on the first call and destroyed at process exit, though
    // FreeAll or the Free functions empty its pointers before then.
    static TProgramObjects objects;
    return objects;
}

// The order matters. The hold comes first so that modules loaded by the later steps stay held. The
// application comes before the settings, which need its keys. The libraries come before the
// language, which is built on them by reference.
void TProgramObjects::Create(const QStringList& programArguments) {
    arguments = programArguments;
    startupLibraries = std::make_unique<platform::LibraryHold>();
    trace = std::make_unique<CTrace>(traceName);
    setGlobalTrace(trace.get());
    application = std::make_unique<CApplication>();
    // The desktop names a window without a caption (the wizards) after this.
    QCoreApplication::setApplicationName(platform::fromAnsi(application->ApplicationName()));
    // A user's first start is the one that writes their league comparison list.
    newUser = !LeagueCompareWritten(key(*application, true)) &&
              !LeagueCompareWritten(key(*application, false));
    settings = std::make_unique<TPrmSoftware>(key(*application, true), key(*application, false),
                                              arguments);
    setGlobalSettings(settings.get());
    ProvideShippedXmlFiles(*settings);
    resource = std::make_unique<CResource>();
    dataInterface = std::make_unique<TDataInterface>();
    SetDataInterface(dataInterface.get());
    libraries = std::make_unique<TGestLibrairies>();
    language = std::make_unique<TLanguage>(*libraries);
    web = std::make_unique<CWeb>(std::string(), std::string());
    setGlobalWeb(web.get());
    dialogProbe = std::make_unique<TGestDlg>(nullptr, false);
    blazons = std::make_unique<TGestBlazons>(
        TGestBlazons::InterfaceNumber, TGestBlazons::MinimumMajor, TGestBlazons::MinimumMinor);
    setGlobalBlazons(blazons.get());
    flags = std::make_unique<TGestFlag>();
    setGlobalFlags(flags.get());
}

bool TProgramObjects::CanRun() const {
    // The && short-circuits: a failed resource check skips the language, web and dialog checks.
    return resource->IsValid() && language->CheckLanguagesFound() && web->IsValid() &&
           dialogProbe->IsValid();
}

void TProgramObjects::FreeTrace() {
    setGlobalTrace(nullptr);
    trace.reset();
}

void TProgramObjects::FreeSettings() {
    setGlobalSettings(nullptr);
    settings.reset();
}

void TProgramObjects::FreeDataInterface() {
    SetDataInterface(nullptr);
    dataInterface.reset();
}

void TProgramObjects::FreeWeb() {
    setGlobalWeb(nullptr);
    web.reset();
}

void TProgramObjects::StopAndFreeBlazons() {
    // A call after the object is freed returns at once, so calling this twice does nothing.
    if (!blazons)
        return;
    blazons->Stop();
    setGlobalBlazons(nullptr);
    blazons.reset();
}

void TProgramObjects::StopAndFreeFlags() {
    if (!flags)
        return;
    flags->Stop();
    setGlobalFlags(nullptr);
    flags.reset();
}

void TProgramObjects::FreeDialogProbe() {
    dialogProbe.reset();
}

// The language is freed before the libraries it refers to. EndStartup comes last, so held modules
// are unloaded only after every object built on them is gone.
void TProgramObjects::FreeAll() {
    dialogProbe.reset();
    FreeDataInterface();
    setGlobalBlazons(nullptr);
    blazons.reset();
    setGlobalFlags(nullptr);
    flags.reset();
    resource.reset();
    FreeSettings();
    application.reset();
    language.reset();
    FreeWeb();
    libraries.reset();
    FreeTrace();
    EndStartup();
}

void TProgramObjects::EndStartup() {
    startupLibraries.reset();
}
