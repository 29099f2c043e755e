#pragma once

#include "Param.h"

#include <array>

class TFormMDITmpl;
struct TWindowServices;

// The window class of each window kind, made and set up with its
// parameters (count cut to 7, missing values 0); null when its set-up
// cannot make it. The window's constructor raises the open-window count.
using WindowCreator = TFormMDITmpl* (*)(const TWindowServices& services, const TParam& parameters);

// The creators of the window kinds 1 to 38; a kind without one opens no
// window.
class CWindowKinds {
public:
    static constexpr int FirstKind = 1;
    static constexpr int LastKind = 38;

    void Add(int kind, WindowCreator creator);
    // Null for a kind out of range or without a window.
    WindowCreator Creator(int kind) const;

    // Every kind the program has, registered once.
    static const CWindowKinds& Program();

private:
    std::array<WindowCreator, LastKind + 1> creators_{};
};

// Registers the creator of each kind the program has (WindowKinds.cpp).
void RegisterWindowKinds(CWindowKinds& kinds);
