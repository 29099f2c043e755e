#pragma once

#include <QStringList>

#include <memory>

class CApplication;
class CResource;
class CTrace;
class CWeb;
class TDataInterface;
class TGestBlazons;
class TGestDlg;
class TGestFlag;
class TGestLibrairies;
class TLanguage;
class TPrmSoftware;
namespace platform {
class LibraryHold;
}

// The program's process-wide objects, created by the program entry in a
// fixed order and freed by the main window when it is destroyed, or by the
// entry when the program cannot run. Each one that has a global of its own
// is published there while it lives.
struct TProgramObjects {
    TProgramObjects();
    ~TProgramObjects();

    QStringList arguments;
    // Keeps every module the start-up loads loaded until the start-up ends,
    // so that its scans load each module of the program folder once.
    std::unique_ptr<platform::LibraryHold> startupLibraries;
    std::unique_ptr<CTrace> trace;
    std::unique_ptr<CApplication> application;
    std::unique_ptr<TPrmSoftware> settings;
    std::unique_ptr<CResource> resource;
    std::unique_ptr<TDataInterface> dataInterface;
    std::unique_ptr<TGestLibrairies> libraries;
    std::unique_ptr<TLanguage> language;
    std::unique_ptr<CWeb> web;
    std::unique_ptr<TGestDlg> dialogProbe;
    std::unique_ptr<TGestBlazons> blazons;
    std::unique_ptr<TGestFlag> flags;
    // No settings were written for this user before this start, which writes
    // their first values.
    bool newUser = false;

    // Creates every object in the order of the program's start.
    void Create(const QStringList& programArguments);
    // The resource library, a language, the web and the dialog libraries are
    // usable; each test runs only when the ones before it passed.
    bool CanRun() const;
    // Frees what is left in the order of a start that cannot go on.
    void FreeAll();

    // The modules the start-up loaded and no one holds any more are unloaded.
    void EndStartup();

    // Once the program can run the probe has done its work.
    void FreeDialogProbe();

    // The main window's end frees the objects one by one, among its own.
    void FreeDataInterface();
    void FreeSettings();
    // Each library is told to stop before it is unloaded.
    void StopAndFreeBlazons();
    void StopAndFreeFlags();
    void FreeWeb();
    void FreeTrace();
};

TProgramObjects& programObjects();
