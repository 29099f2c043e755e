#pragma once

#include "BlazonBinding.h"

#include <functional>
#include <QString>
#include <set>
#include <string>

// The main program's blazon binding, created once by the program entry with
// interface 2 and version 1.1, started early in the main window's start-up
// and stopped when the main form is destroyed.
class TGestBlazons : public TBlazonBinding {
public:
    using TBlazonBinding::TBlazonBinding;

    void Start(const std::string& applicationName, const std::string& userName) const;
    void Stop() const;
    void FreeFile(Handle handle) const;

    // Told the blazon file's name when a league's blazon file is refused for
    // stating more than any blazon file holds: once a file in a run, however
    // often the file is opened.
    void SetRefusalHandler(std::function<void(const QString& blazonFile)> handler) {
        refused_ = std::move(handler);
    }
    // After a league's blazon file did not open: tells the handler when it
    // was refused for its size.
    void ReportRefusal(const std::string& leagueFile) const;

private:
    std::function<void(const QString&)> refused_;
    mutable std::set<QString> named_;
};

// The program's blazon binding, set by the program entry; null until then.
TGestBlazons* globalBlazons();
void setGlobalBlazons(TGestBlazons* blazons);
