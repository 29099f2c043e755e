/*
 * Creates statistics windows by their kind inside the main window's MDI area. CreateWindow first
 * stores the parameters through SetParameters. It then looks up the kind's creator and keeps the
 * main window busy while CreateWindowOfKind builds the window from those stored values and sets
 * the toolbar and menu items. Last it frames the window, wires its activation, sets the save
 * buttons and applies the requested bounds and state. OpenWindow adds the opened message on top of
 * this. Count, Value and Text show the parameters stored by the last creation.
 */
#include "LoadWindow.h"

#include "binding/Trace.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "shell/mainwindow/FenetrePrincipale.h"
#include "WindowCascade.h"
#include "WindowMessage.h"
#include "windows/framework/FormMDITmpl.h"
#include "windows/framework/WindowServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <exception>
#include <optional>

namespace {

constexpr std::uint16_t factoryModule = 8;
constexpr std::int32_t drawingButtons[] = {15, 16, 17};
constexpr std::int32_t textButton = 18;
constexpr std::int32_t htmlButton = 19;
constexpr std::int32_t xmlButton = 21;
constexpr std::int32_t windowMenuItem = 700;

} // namespace

CLoadWindow::CLoadWindow(QWidget& mainWindow, QMdiArea& area, BusySwitch busy,
                         ServicesSource services, const CWindowKinds& kinds)
    : mainWindow_(mainWindow), area_(area), busy_(std::move(busy)), services_(std::move(services)),
      kinds_(kinds) {}

void CLoadWindow::SetParameters(const TParam& parameters) {
    // Values past the count are stored as 0, so a creator reads 0 for each missing one. For
    // example, count 2 with values {4, 9, 3, ...} is stored as {4, 9, 0, 0, 0, 0, 0}.
    count_ = std::min<std::uint8_t>(parameters.count, TParam::MaxValues);
    for (std::size_t i = 0; i < TParam::MaxValues; ++i)
        values_[i] = i < count_ ? parameters.values[i] : 0;
    text_ = parameters.text;
}

QWidget* CLoadWindow::OpenWindow(int kind, bool restore, const TParam& parameters) {
    // No bounds and neither minimised nor maximised, so the new window goes through
    // PlaceNewWindow.
    QWidget* window = CreateWindow(kind, restore, parameters, NoBounds, 0, 0, 0, false, false);
    if (window) {
        platform::WindowMessage opened(TFenetrePrincipale::WindowOpenedMessage, 0, 0);
        QCoreApplication::sendEvent(&mainWindow_, &opened);
    }
    return window;
}

QWidget* CLoadWindow::CreateWindow(int kind, bool restore, const TParam& parameters, int left,
                                   int top, int width, int height, bool minimised, bool maximised) {
    // The trace record is written only when a global trace exists, and it carries only the kind's
    // low byte.
    if (const CTrace* trace = globalTrace()) {
        const std::uint8_t kindByte = static_cast<std::uint8_t>(kind);
        trace->AddTrace(0, factoryModule, 4, 2, 1, 1, &kindByte);
    }
    SetParameters(parameters);
    // This is checked before busy_ is switched on, so a kind without a creator never touches the
    // main window's busy state.
    if (!kinds_.Creator(kind))
        return nullptr;
    busy_(true);
    // The services are fetched anew for each window, so each window gets the toolbar and menu as
    // they are at its creation.
    const TWindowServices services = services_();
    TFormMDITmpl* window = CreateWindowOfKind(kind, services);
    if (window) {
        QMdiSubWindow* frame = area_.addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // Each frame's system menu would claim Ctrl+F4, so that with two
        // windows open none takes it: the main window's closes the one on top.
        for (QAction* item : frame->systemMenu()->actions())
            item->setShortcuts({});
        // The window is the connection's context, so Qt drops the connection when the window is
        // destroyed. Only the activation of this window's own frame calls FormActivate.
        QObject::connect(&area_, &QMdiArea::subWindowActivated, window,
                         [window, frame](QMdiSubWindow* active) {
                             if (active == frame)
                                 window->FormActivate();
                         });
        window->show();
        window->RefreshCaption();
        EnableSaveButtons(services, window->CanSaveAsText(), window->CanSaveAsHTML(),
                          window->CanSaveAsXML());
        // The bounds are applied before the state changes. Restore comes last, so it overrides
        // minimised and maximised when more than one is set.
        if (left != NoBounds)
            frame->setGeometry(left, top, width, height);
        if (minimised)
            frame->showMinimized();
        if (maximised)
            frame->showMaximized();
        if (restore)
            frame->showNormal();
        // Only a window with no bounds that ended in its normal state is cascaded. A minimised or
        // maximised one keeps the place the area gave it.
        if (left == NoBounds && !frame->isMinimized() && !frame->isMaximized())
            PlaceNewWindow(*frame, *window);
    }
    busy_(false);
    return window;
}

TFormMDITmpl* CLoadWindow::CreateWindowOfKind(int kind, const TWindowServices& services) {
    TParam parameters;
    parameters.count = count_;
    parameters.values = values_;
    parameters.text = text_;
    TFormMDITmpl* window = nullptr;
    try {
        // Exceptions from the creator are traced and end as a null window, so CreateWindow still
        // switches busy off.
        window = kinds_.Creator(kind)(services, parameters);
    } catch (const std::exception& error) {
        TraceMessage(error.what());
    } catch (...) {
        TraceMessage("A window's set-up failed");
    }
    if (!window)
        return nullptr;
    // Only the updated-leagues kind disables the drawing buttons. Every other kind enables them,
    // which overrides the state left by the window opened before.
    const bool drawable = kind != TFenetreMDI::UpdatedLeaguesKind;
    if (services.buttonBar)
        for (std::int32_t button : drawingButtons)
            services.buttonBar->SetEnabled(button, drawable);
    if (services.mainMenu)
        services.mainMenu->SetEnabled(windowMenuItem, true);
    return window;
}

void CLoadWindow::PlaceNewWindow(QMdiSubWindow& frame, TFormMDITmpl& window) const {
    const QRect workspace = area_.viewport()->rect();
    // Measured from the top left, the page's size is not cut by the place
    // the area chose for the window.
    frame.move(workspace.topLeft());
    window.ZonePaintPaint();
    // The frame just added is last in creation order, so the frame opened before it is second to
    // last. When this frame is the only one, previous stays empty and the cascade starts at the
    // top left.
    const QList<QMdiSubWindow*> frames = area_.subWindowList(QMdiArea::CreationOrder);
    std::optional<QPoint> previous;
    if (frames.size() > 1)
        previous = frames[frames.size() - 2]->pos();
    // Example: with a step of 20 and the previous frame at (20, 20), this frame goes to (40, 40)
    // if it fits wholly in the workspace there, else to the top left.
    frame.move(CascadePosition(previous, CascadeStep(frame), frame.size(), workspace));
}

void CLoadWindow::EnableSaveButtons(const TWindowServices& services, bool text, bool html,
                                    bool xml) {
    THMIButtonBar* buttons = services.buttonBar;
    if (!buttons)
        return;
    buttons->SetEnabled(textButton, text);
    buttons->SetEnabled(htmlButton, html);
    buttons->SetEnabled(xmlButton, xml);
}
