/*
 * The program's main window. It builds the MDI area, the toolbar, the status-area panels and the
 * flag timer, and runs the start-up once on the first show. On close it asks the user and stores
 * the window's placement. Its event handler routes the program's window messages: language change,
 * window menu, league menu rebuild and progress. The destructor frees the whole program in a fixed
 * order. One global pointer, set through setMainWindow, gives other code access to the window.
 */
#include "FenetrePrincipale.h"

#include "binding/GestBlazons.h"
#include "binding/GestConfig.h"
#include "binding/GestLeague.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/LgueWeb.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "binding/StartupMessage.h"
#include "binding/Trace.h"
#include "ConnectionPoll.h"
#include "FileName.h"
#include "FrameFit.h"
#include "menus/ButtonBarXML.h"
#include "menus/GestLanguage.h"
#include "menus/GestMenuDataType.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "menus/MainMenuXML.h"
#include "plugins/GestImport.h"
#include "plugins/GestTemplate.h"
#include "shell/Application.h"
#include "shell/BlazonRefusalReport.h"
#include "shell/commands/CommandDispatcher.h"
#include "shell/factory/LoadWindow.h"
#include "shell/LanguageSwitch.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/leaguemenus/MenuContext.h"
#include "shell/MessBox.h"
#include "shell/output/SaveWindow.h"
#include "shell/ProgramObjects.h"
#include "shell/SettingsSaveReport.h"
#include "shell/StartLeague.h"
#include "shell/startup/SplashForm.h"
#include "shell/startup/ThrSplash.h"
#include "shell/WindowTitle.h"
#include "WhenOnScreen.h"
#include "WindowMessage.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int quitQuestionText = 90;
// Each of the three start-up scans fills a third of the progress bar.
constexpr int scanThirds = 3;
// Window placement values of the settings.
constexpr int placementLeft = 1;
constexpr int placementTop = 2;
constexpr int placementWidth = 3;
constexpr int placementHeight = 4;
constexpr int placementMaximised = 5;
constexpr int placementMinimised = 6;
// The flag animation and the connection poll run on one timer.
constexpr int flagTimerInterval = 150;
// The status bar's flag of the league's country.
constexpr int flagWidth = 30;
// flagHeight also sets the height of every paint box given a fixed width.
constexpr int flagHeight = 20;

// The destructor clears this first, so mainWindow() answers null while the program is being freed.
TFenetrePrincipale* theMainWindow = nullptr;

// The panel goes into the parent's layout, so the parent must already have one. A width of 0
// leaves the panel free to size itself.
QLabel* statusPanel(QWidget* parent, const char* name, int width) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (width > 0)
        panel->setFixedWidth(width);
    parent->layout()->addWidget(panel);
    return panel;
}

// A picture box inside a status panel; the status bar shows its symbols
// and hints there.
QLabel* paintBox(QLabel* panel, const char* name, int width) {
    // The layout is made with the first box, so a panel can hold several boxes side by side, as
    // the country panel holds its flag and its name.
    if (!panel->layout()) {
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(0);
    }
    auto* box = new QLabel(panel);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Opaque, so that the panel's own text, which only sizes it, stays hidden.
    box->setAutoFillBackground(true);
    if (width > 0)
        box->setFixedSize(width, flagHeight);
    panel->layout()->addWidget(box);
    return box;
}

} // namespace

TFenetrePrincipale* mainWindow() {
    return theMainWindow;
}

void setMainWindow(TFenetrePrincipale* window) {
    theMainWindow = window;
}

TFenetrePrincipale::TFenetrePrincipale(TProgramObjects& objects)
    : objects_(objects), mdiArea_(new QMdiArea(this)), toolbar_(new QToolBar(this)),
      flagTimer_(new QTimer(this)), windowListGroup_(new QActionGroup(this)),
      progressBar_(new QProgressBar(this)) {
    // An accepted close destroys the window, which runs the destructor that frees the program.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setCentralWidget(mdiArea_);
    toolbar_->setObjectName(QStringLiteral("m_Toolbar97"));
    toolbar_->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    // The menu manager starts the timer once a league's flag is loaded.
    flagTimer_->setObjectName(QStringLiteral("TimerAnimationDrapeau"));
    flagTimer_->setInterval(flagTimerInterval);
    connect(flagTimer_, &QTimer::timeout, this, [this] { TimerAnimationDrapeauTimer(); });
    // Null when the frame itself goes inactive: the window on top stays.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window)
            TickWindowOnTop();
    });
    // Ctrl+F4 closes the window on top, as Ctrl+Tab moves between them.
    auto* closeWindow = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    connect(closeWindow, &QShortcut::activated, mdiArea_, &QMdiArea::closeActiveSubWindow);
    CreateStatusArea();
    // Both reports need the language for their texts, so each waits for its service and the
    // language.
    if (objects_.settings && objects_.language)
        ReportFailedSettingsSaves(*objects_.settings, *objects_.language);
    if (objects_.blazons && objects_.language)
        ReportRefusedBlazonFiles(*objects_.blazons, *objects_.language);
}

void TFenetrePrincipale::CreateStatusArea() {
    auto* panelBas = new QWidget(this);
    statusArea_ = panelBas;
    panelBas->setObjectName(QStringLiteral("PanelBas"));
    panelBas->setFixedHeight(25);
    auto* layout = new QHBoxLayout(panelBas);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    progressBar_->setObjectName(QStringLiteral("m_ProgressBar"));
    progressBar_->setFixedWidth(100);
    progressBar_->setTextVisible(false);
    // The bar stays hidden until ShowProgress receives a non-zero position.
    progressBar_->hide();
    layout->addWidget(progressBar_);
    paintBox(statusPanel(panelBas, "PanelLangue", 27), "PaintBoxFlagLanguage", 0);
    statusPanel(panelBas, "PanelSaison", 0);
    QLabel* country = statusPanel(panelBas, "PanelPays", 0);
    paintBox(country, "PaintBoxPays", flagWidth);
    paintBox(country, "PaintBoxNomPays", 0);
    statusPanel(panelBas, "PanelChampionnat", 0);
    statusPanel(panelBas, "PanelDerniereJournee", 0);
    // The stretch pushes the data and connection symbols to the right end of the status area.
    layout->addStretch(1);
    paintBox(statusPanel(panelBas, "PanelSymbolData", 27), "PaintBoxSymbolData", 0);
    paintBox(statusPanel(panelBas, "PanelInternetConnection", 25), "PaintBoxSymbolConnection", 0);
    statusBar()->setSizeGripEnabled(false);
    // Stretch factor 1 makes the status area fill the status bar's width.
    statusBar()->addWidget(panelBas, 1);
}

TFenetrePrincipale::~TFenetrePrincipale() {
    // The whole program is freed here, in this order: what the league and
    // the libraries still need must outlive them.
    setMainWindow(nullptr);
    // The report handlers are removed first, so no failure report reaches a window that is being
    // destroyed.
    if (objects_.settings)
        objects_.settings->SetSaveFailureHandler({});
    if (objects_.blazons)
        objects_.blazons->SetRefusalHandler({});
    // The statistics windows go first: they use the toolbar, the menus and
    // the language freed below.
    disconnect(mdiArea_, nullptr, this, nullptr);
    qDeleteAll(mdiArea_->subWindowList());
    // The timer is stopped before the connection poll is freed, because its ticks drive that poll.
    flagTimer_->stop();
    connectionPoll_.reset();
    splash_.reset();
    mainPopup_.reset();
    languagePopup_.reset();
    matchdayCountPopup_.reset();
    buttonBarReader_.reset();
    buttonBar_.reset();
    importHost_.reset();
    templates_.reset();
    configModules_.reset();
    catalogue_.reset();
    dataTypeMenu_.reset();
    // The open league is freed before the data interface it was read through.
    openLeague().league.reset();
    objects_.FreeDataInterface();
    commands_.reset();
    windowFactory_.reset();
    objects_.FreeSettings();
    languageMenu_.reset();
    languageSwitch_.reset();
    objects_.StopAndFreeBlazons();
    objects_.StopAndFreeFlags();
    // The web leagues library stops while the web library it was started
    // with is still loaded.
    leagueWeb_.reset();
    objects_.FreeWeb();
    saveWindow_.reset();
    objects_.language.reset();
    menuManager_.reset();
    menuContext_.reset();
    mainMenuReader_.reset();
    mainMenu_.reset();
    // The application, resources and libraries go last but one, and the trace after all of them.
    objects_.application.reset();
    objects_.resource.reset();
    objects_.libraries.reset();
    objects_.FreeTrace();
}

QObject* TFenetrePrincipale::StepWindow() {
    // Start-up steps go to the splash while it shows, and otherwise to this window.
    if (QObject* splash = splashWindow())
        return splash;
    return this;
}

void TFenetrePrincipale::ShowStartupStep(int textNumber) {
    startup::sendAndYield(StepWindow(), startup::StepMessage, textNumber, 0);
}

void TFenetrePrincipale::UpdateTitle() {
    setWindowTitle(BuildWindowTitle(*objects_.application));
}

void TFenetrePrincipale::RestoreAndActivate() {
    // Only the minimised flag is cleared, so a maximised window comes back maximised.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TFenetrePrincipale::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The flag makes start-up run on the first show only; later shows only check for a pending
    // update report.
    if (firstShowPending_) {
        firstShowPending_ = false;
        RunStartup();
        // The symbols are painted after the start-up, since the menu manager may not exist before
        // it.
        if (menuManager_) {
            menuManager_->StatusBar().PaintDataSymbol();
            menuManager_->StatusBar().PaintLanguageSymbol();
        }
        // What opens over the main window waits until it is on screen.
        RunWhenOnScreen(*this, [this] { GreetUser(); });
        return;
    }
    ShowPendingUpdateReport();
}

void TFenetrePrincipale::ShowPendingUpdateReport() {
    // The report appears only when a file is named, the file exists and the catalogue holds at
    // least one league.
    if (!updateReportFile_.empty() && QFile::exists(platform::fromFileName(updateReportFile_)) &&
        catalogue_ && catalogue_->GetLeagueCount() > 0)
        ShowUpdateReport(updateReportFile_);
}

void TFenetrePrincipale::closeEvent(QCloseEvent* event) {
    // While busy_ is set the close is refused without asking the user.
    if (busy_ || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TFenetrePrincipale::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RefreshAllWindows();
}

// Any answer but Yes keeps the window open and saves nothing.
bool TFenetrePrincipale::FormCloseQuery() {
    if (ShowMessageForm(*objects_.language, objects_.language->GetString(quitQuestionText),
                        mtConfirmation, MessageButton::Yes | MessageButton::No,
                        0) != ModalResult::Yes)
        return false;
    TPrmSoftware& settings = *objects_.settings;
    // normalGeometry keeps the restored bounds of a maximised or minimised window; those two
    // states are stored as separate flags.
    const QRect bounds = normalGeometry();
    settings.SetWindowPlacement(placementLeft, bounds.left());
    settings.SetWindowPlacement(placementTop, bounds.top());
    settings.SetWindowPlacement(placementWidth, bounds.width());
    settings.SetWindowPlacement(placementHeight, bounds.height());
    settings.SetWindowPlacement(placementMaximised, isMaximized() ? 1 : 0);
    settings.SetWindowPlacement(placementMinimised, isMinimized() ? 1 : 0);
    settings.SaveWindowPlacement();
    return true;
}

// The saved place is the client area's; with the frame that the window
// manager adds, the whole window is kept on the work area.
void TFenetrePrincipale::ApplyWindowPlacement() {
    const TPrmSoftware& settings = *objects_.settings;
    const QRect saved(
        settings.GetWindowPlacement(placementLeft), settings.GetWindowPlacement(placementTop),
        settings.GetWindowPlacement(placementWidth), settings.GetWindowPlacement(placementHeight));
    const QRect client = geometry();
    const QRect outer = frameGeometry();
    // The frame is the difference between the client and outer rectangles. For example, a client
    // at (8,31) inside an outer rectangle at (0,0) gives a left margin of 8 and a top margin of
    // 31.
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    setGeometry(FitFrameIntoArea(saved, frame, screen()->availableGeometry()));
    // Maximising or minimising comes after the geometry, so restoring returns to the fitted
    // rectangle.
    if (settings.GetWindowPlacement(placementMaximised) == 1)
        showMaximized();
    if (settings.GetWindowPlacement(placementMinimised) == 1)
        showMinimized();
}

void TFenetrePrincipale::ShowProgress(int position, int maximum) {
    // Position 0 hides the bar, whatever the maximum.
    if (position == 0) {
        progressBar_->hide();
    } else {
        progressBar_->show();
        progressBar_->setMaximum(maximum);
        progressBar_->setValue(position);
    }
    // repaint() paints the bar at once instead of scheduling the paint.
    progressBar_->repaint();
}

bool TFenetrePrincipale::event(QEvent* event) {
    // Only WindowMessage events are handled here; every other event goes to QMainWindow.
    if (event->type() != platform::WindowMessage::eventType)
        return QMainWindow::event(event);
    const auto* message = static_cast<const platform::WindowMessage*>(event);
    const int wParam = static_cast<int>(message->wParam());
    const int lParam = static_cast<int>(message->lParam());
    switch (message->message()) {
    case LanguageChangedMessage:
        // Menu captions of the configuration modules are renewed only when those modules exist.
        if (configModules_)
            configModules_->UpdateMenuCaptions();
        UpdateTitle();
        RefreshAllWindows();
        return true;
    case WindowMenuMessage:
        RefreshWindowMenu();
        return true;
    case StatisticHintMessage:
        ShowStatisticWindowHint();
        return true;
    case WindowOpenedMessage:
        RefreshWindowMenu();
        ShowStatisticWindowHint();
        return true;
    case LeagueMenuMessage:
        if (menuManager_) {
            // The league menus are rebuilt before the country flag is updated.
            menuManager_->BuildLeagueMenu();
            menuManager_->StatusBar().UpdateCountryFlag();
        }
        return true;
    case FindProgressMessage:
    case DownloadProgressMessage:
        ShowProgress(wParam, lParam);
        return true;
    case ScanProgressMessage:
        // Each scan fills a third of the bar, so the maximum is three times lParam: with lParam
        // 200 the maximum is 600, and one scan's full count fills 200 of it.
        ShowProgress(wParam, scanThirds * lParam);
        return true;
    default:
        // Unknown window messages also go to QMainWindow.
        return QMainWindow::event(event);
    }
}
