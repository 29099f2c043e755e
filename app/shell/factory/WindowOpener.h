#pragma once

#include "Param.h"

class QWidget;

// Opens a statistics window by its kind with its parameters; the commands
// reach the window factory through it.
class CWindowOpener {
public:
    virtual ~CWindowOpener() = default;
    // The new window; null when the kind opens none.
    virtual QWidget* OpenWindow(int kind, bool restore, const TParam& parameters) = 0;
};
