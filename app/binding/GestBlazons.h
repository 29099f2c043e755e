#pragma once

#include "BlazonBinding.h"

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
};

// The program's blazon binding, set by the program entry; null until then.
TGestBlazons* globalBlazons();
void setGlobalBlazons(TGestBlazons* blazons);
