#include "LoadWindow.h"

#include "binding/Trace.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "WindowMessage.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr std::uint16_t factoryModule = 8;

} // namespace

CLoadWindow::CLoadWindow(TFenetrePrincipale& mainWindow) : mainWindow_(mainWindow) {}

void CLoadWindow::SetParameters(const TParam& parameters) {
    count_ = std::min<std::uint8_t>(parameters.count, TParam::MaxValues);
    for (std::size_t i = 0; i < TParam::MaxValues; ++i)
        values_[i] = i < count_ ? parameters.values[i] : 0;
    text_ = parameters.text;
}

QWidget* CLoadWindow::OpenWindow(int kind, bool restore, const TParam& parameters) {
    QWidget* window = CreateWindow(kind, restore, parameters, NoBounds, 0, 0, 0, false, false);
    if (window) {
        platform::WindowMessage opened(TFenetrePrincipale::WindowOpenedMessage, 0, 0);
        QCoreApplication::sendEvent(&mainWindow_, &opened);
    }
    return window;
}

QWidget* CLoadWindow::CreateWindow(int kind, bool restore, const TParam& parameters, int left,
                                   int top, int width, int height, bool minimised, bool maximised) {
    if (const CTrace* trace = globalTrace()) {
        const std::uint8_t kindByte = static_cast<std::uint8_t>(kind);
        trace->AddTrace(0, factoryModule, 4, 2, 1, 1, &kindByte);
    }
    SetParameters(parameters);
    if (kind < FirstKind || kind > LastKind)
        return nullptr;
    mainWindow_.SetBusy(true);
    QWidget* window = CreateWindowOfKind(kind);
    if (window) {
        if (left != NoBounds)
            window->setGeometry(left, top, width, height);
        if (minimised)
            window->showMinimized();
        if (maximised)
            window->showMaximized();
        if (restore)
            window->showNormal();
    }
    mainWindow_.SetBusy(false);
    return window;
}

QWidget* CLoadWindow::CreateWindowOfKind(int) {
    // No statistics window class is built yet (see the README's list).
    return nullptr;
}
