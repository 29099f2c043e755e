#pragma once

#include "Param.h"
#include "WindowKinds.h"
#include "WindowOpener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TFormMDITmpl;

// Opens every statistics window by its kind (1 to 38) with its parameters,
// in the main window's MDI area. The main window is busy while a window is
// created, and receives message 1029 once it is open.
class CLoadWindow : public CWindowOpener {
public:
    // What a new window works with, as it is at the window's creation.
    using ServicesSource = std::function<TWindowServices()>;
    using BusySwitch = std::function<void(bool)>;

    static constexpr int FirstKind = 1;
    static constexpr int LastKind = 38;
    // Bounds left at this value are not applied.
    static constexpr int NoBounds = -100;

    CLoadWindow(QWidget& mainWindow, QMdiArea& area, BusySwitch busy, ServicesSource services,
                const CWindowKinds& kinds = CWindowKinds::Program());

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
    TFormMDITmpl* CreateWindowOfKind(int kind, const TWindowServices& services);
    // A window opened without bounds: sized to its page, then cascaded in
    // the workspace after the window opened before it.
    void PlaceNewWindow(QMdiSubWindow& frame, TFormMDITmpl& window) const;
    // The toolbar's save buttons by the window's answers.
    static void EnableSaveButtons(const TWindowServices& services, bool text, bool html, bool xml);

    QWidget& mainWindow_;
    QMdiArea& area_;
    BusySwitch busy_;
    ServicesSource services_;
    const CWindowKinds& kinds_;
    std::array<std::int32_t, TParam::MaxValues> values_{};
    std::uint8_t count_ = 0;
    std::string text_;
};
