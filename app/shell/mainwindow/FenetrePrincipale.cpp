#include "FenetrePrincipale.h"

#include "binding/GestConfig.h"
#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/LgueWeb.h"
#include "binding/PrmSoftware.h"
#include "binding/StartupMessage.h"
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
#include "shell/commands/CommandDispatcher.h"
#include "shell/factory/LoadWindow.h"
#include "shell/LanguageSwitch.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/leaguemenus/MenuContext.h"
#include "shell/MessBox.h"
#include "shell/output/SaveWindow.h"
#include "shell/ProgramObjects.h"
#include "shell/StartLeague.h"
#include "shell/startup/SplashForm.h"
#include "shell/startup/ThrSplash.h"
#include "shell/WindowTitle.h"
#include "WindowMessage.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>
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

TFenetrePrincipale* theMainWindow = nullptr;

QLabel* statusPanel(QWidget* parent, const char* name, int width) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (width > 0)
        panel->setFixedWidth(width);
    parent->layout()->addWidget(panel);
    return panel;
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
      progressBar_(new QProgressBar(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setCentralWidget(mdiArea_);
    toolbar_->setObjectName(QStringLiteral("m_Toolbar97"));
    toolbar_->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    CreateStatusArea();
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
    progressBar_->hide();
    layout->addWidget(progressBar_);
    statusPanel(panelBas, "PanelLangue", 27);
    statusPanel(panelBas, "PanelSaison", 0);
    statusPanel(panelBas, "PanelPays", 0);
    statusPanel(panelBas, "PanelChampionnat", 0);
    statusPanel(panelBas, "PanelDerniereJournee", 0);
    layout->addStretch(1);
    statusPanel(panelBas, "PanelSymbolData", 27);
    statusPanel(panelBas, "PanelInternetConnection", 25);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(panelBas, 1);
}

TFenetrePrincipale::~TFenetrePrincipale() {
    // The whole program is freed here, in this order: what the league and
    // the libraries still need must outlive them.
    theMainWindow = nullptr;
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
    openLeague().league.reset();
    objects_.FreeDataInterface();
    windowFactory_.reset();
    languageMenu_.reset();
    saveWindow_.reset();
    commands_.reset();
    languageSwitch_.reset();
    menuManager_.reset();
    menuContext_.reset();
    mainMenuReader_.reset();
    mainMenu_.reset();
    leagueWeb_.reset();
    objects_.FreeAtMainWindowEnd();
}

void TFenetrePrincipale::ShowStartupStep(int textNumber) {
    QObject* target = splashWindow();
    startup::sendAndYield(target ? target : this, startup::StepMessage, textNumber, 0);
}

void TFenetrePrincipale::UpdateTitle() {
    setWindowTitle(BuildWindowTitle(*objects_.application));
}

void TFenetrePrincipale::RefreshAllWindows() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        window->widget()->update();
}

void TFenetrePrincipale::RestoreAndActivate() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TFenetrePrincipale::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!firstShowPending_)
        return;
    firstShowPending_ = false;
    RunStartup();
}

void TFenetrePrincipale::closeEvent(QCloseEvent* event) {
    if (busy_ || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TFenetrePrincipale::FormCloseQuery() {
    if (ShowMessageForm(*objects_.language, objects_.language->GetString(quitQuestionText),
                        mtConfirmation, MessageButton::Yes | MessageButton::No,
                        0) != ModalResult::Yes)
        return false;
    TPrmSoftware& settings = *objects_.settings;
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

void TFenetrePrincipale::ApplyWindowPlacement() {
    const TPrmSoftware& settings = *objects_.settings;
    setGeometry(
        settings.GetWindowPlacement(placementLeft), settings.GetWindowPlacement(placementTop),
        settings.GetWindowPlacement(placementWidth), settings.GetWindowPlacement(placementHeight));
    if (settings.GetWindowPlacement(placementMaximised) == 1)
        showMaximized();
    if (settings.GetWindowPlacement(placementMinimised) == 1)
        showMinimized();
}

void TFenetrePrincipale::ShowProgress(int position, int maximum) {
    if (position == 0) {
        progressBar_->hide();
    } else {
        progressBar_->show();
        progressBar_->setMaximum(maximum);
        progressBar_->setValue(position);
    }
    progressBar_->repaint();
}

bool TFenetrePrincipale::event(QEvent* event) {
    if (event->type() != platform::WindowMessage::eventType)
        return QMainWindow::event(event);
    const auto* message = static_cast<const platform::WindowMessage*>(event);
    const int wParam = static_cast<int>(message->wParam());
    const int lParam = static_cast<int>(message->lParam());
    switch (message->message()) {
    case LanguageChangedMessage:
        if (configModules_)
            configModules_->UpdateMenuCaptions();
        UpdateTitle();
        RefreshAllWindows();
        return true;
    case LeagueMenuMessage:
        if (menuManager_)
            menuManager_->BuildLeagueMenu();
        return true;
    case FindProgressMessage:
    case DownloadProgressMessage:
        ShowProgress(wParam, lParam);
        return true;
    case ScanProgressMessage:
        ShowProgress(wParam, scanThirds * lParam);
        return true;
    default:
        return QMainWindow::event(event);
    }
}
