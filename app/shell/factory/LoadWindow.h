#pragma once

#include "Param.h"
#include "WindowOpener.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;
class TFenetrePrincipale;

// Opens every statistics window by its kind (1 to 38) with its parameters.
// The main window is busy while a window is created, and is told once it is
// open.
class CLoadWindow : public CWindowOpener {
public:
    static constexpr int FirstKind = 1;
    static constexpr int LastKind = 38;
    // Bounds left at this value are not applied.
    static constexpr int NoBounds = -100;

    explicit CLoadWindow(TFenetrePrincipale& mainWindow);

    // A new window in its normal state; null when the kind opens none.
    QWidget* OpenWindow(int kind, bool restore, const TParam& parameters) override;
    QWidget* CreateWindow(int kind, bool restore, const TParam& parameters, int left, int top,
                          int width, int height, bool minimised, bool maximised);
    void SetParameters(const TParam& parameters);

    std::uint8_t Count() const { return count_; }
    std::int32_t Value(int n) const { return values_[static_cast<std::size_t>(n - 1)]; }
    const std::string& Text() const { return text_; }

private:
    // The window class of the kind, made and set up; null for a kind whose
    // window the program does not have.
    QWidget* CreateWindowOfKind(int kind);

    TFenetrePrincipale& mainWindow_;
    std::array<std::int32_t, TParam::MaxValues> values_{};
    std::uint8_t count_ = 0;
    std::string text_;
};
