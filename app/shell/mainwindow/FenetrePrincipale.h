#pragma once

#include "binding/CfgOptions.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

class CLoadWindow;
class CSaveWindow;
class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;
class TButtonBarXML;
class TCommandDispatcher;
class TConnectionPoll;
class TGestConfig;
class TGestImport;
class TGestLanguage;
class TGestLeague;
class TGestMenuDataType;
class TGestTemplate;
class THMIButtonBar;
class THMIMainMenu;
class THMIPopupMenu;
class TLanguageSwitch;
class TLgueWeb;
class TMainMenuMgr;
class TMainMenuXML;
struct TProgramObjects;
class TThrSplash;
struct TMenuContext;
struct TWindowServices;

// The main window: the frame of every statistics window, with the toolbar,
// the status panels and a progress bar. Its first showing runs the
// program's one-time start-up; its destruction frees the whole program in a
// fixed order.
class TFenetrePrincipale : public QMainWindow {
    Q_OBJECT
public:
    // Messages the window handles (wParam and lParam as their senders say).
    static constexpr std::uint32_t LanguageChangedMessage = 1025;
    static constexpr std::uint32_t WindowMenuMessage = 1026;
    static constexpr std::uint32_t StatisticHintMessage = 1027;
    static constexpr std::uint32_t LeagueMenuMessage = 1028;
    static constexpr std::uint32_t WindowOpenedMessage = 1029;
    static constexpr std::uint32_t FindProgressMessage = 1030;
    static constexpr std::uint32_t DownloadProgressMessage = 1124;
    static constexpr std::uint32_t ScanProgressMessage = 2024;

    explicit TFenetrePrincipale(TProgramObjects& objects);
    ~TFenetrePrincipale() override;

    bool IsBusy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }
    bool StartupDone() const { return !firstShowPending_; }
    TGestLeague* Catalogue() const { return catalogue_.get(); }
    THMIMainMenu* MainMenu() const { return mainMenu_.get(); }
    THMIButtonBar* ButtonBar() const { return buttonBar_.get(); }
    TMainMenuMgr* MenuManager() const { return menuManager_.get(); }
    QMdiArea* MdiArea() const { return mdiArea_; }
    const QProgressBar* Progress() const { return progressBar_; }

    // Announces a start-up step (language text number) to the splash, or to
    // this window when there is none, then lets pending messages run.
    void ShowStartupStep(int textNumber);
    // Start-up steps and progress go to the splash while it shows.
    QObject* StepWindow();
    void UpdateTitle();
    // The main popup and the matchday-count popup in the current language,
    // the language popup with the language library's description.
    void RetranslatePopupMenus();
    // Lays every statistics window out again in the current language.
    void RefreshAllWindows();
    // What a new statistics window works with: the open league now.
    TWindowServices WindowServices() const;
    // Lists the open statistics windows at the end of the window menu, the
    // one on top ticked.
    void RefreshWindowMenu();
    // The toolbar's last-matchdays button shows the choice of the settings,
    // enabled when the open league has played that many matchdays.
    void SyncLastMatchesButton();
    // Downloads leagues from the web: manually, the user picks them from the
    // league list; automatically, the followed leagues come and leave a
    // report. True when leagues came.
    bool UpdateLeaguesFromWeb(bool automatic);
    // Restores the window and brings it to the front: another instance of
    // the program was started.
    void RestoreAndActivate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateStatusArea();
    void RunStartup();
    void CreatePluginHosts();
    void CreateLanguageMenu();
    void CreatePopupMenus();
    void CreateToolbar();
    void CreateMenuManager();
    void LoadMainMenu();
    void CreateCommands();
    void LoadStatusSymbols();
    // Once the main window is on screen, in this order: a message for each
    // file of the command line that is no readable league, the first-run
    // web set-up and the automatic league download, the tip of the day,
    // then the report of the download; the start-up is over after them.
    void GreetUser();
    void RunWebChecks();
    void ShowTipOfTheDay();
    void ShowUpdateReport(const std::string& fileName);
    // The report of the automatic download, while it has not been shown.
    void ShowPendingUpdateReport();
    void ShowStatisticWindowHint();
    // The window menu's tick follows the window on top: the active statistics
    // window, or the one the frame makes active again once it is active
    // itself. Its output commands follow it through its own activation.
    void TickWindowOnTop();
    // Flag animation and the poll of the connection state.
    void TimerAnimationDrapeauTimer();
    void CreateConnectionPoll();
    void InformLanguage();
    void NotifyLeagueChanged();
    void NotifyLeagueModified();
    void RunOptions();
    // What the options library is told: settings keys, catalogue, language files.
    TCfgOptions::Sources OptionsSources();
    void MenuClick(QAction* item);
    void ButtonClick(QToolButton* button);
    void PopupClick(QAction* item);
    void ApplyWindowPlacement();
    bool FormCloseQuery();
    void ShowProgress(int position, int maximum);

    TProgramObjects& objects_;
    // Files the command line named that are no readable league, told once
    // the window is on screen.
    QStringList unreadableLeagues_;
    bool firstShowPending_ = true;
    bool busy_ = false;
    std::unique_ptr<TGestLeague> catalogue_;
    std::unique_ptr<CLoadWindow> windowFactory_;
    std::unique_ptr<TThrSplash> splash_;
    std::unique_ptr<TLanguageSwitch> languageSwitch_;
    std::unique_ptr<TGestLanguage> languageMenu_;
    std::unique_ptr<TGestMenuDataType> dataTypeMenu_;
    std::unique_ptr<TGestImport> importHost_;
    std::unique_ptr<TGestTemplate> templates_;
    std::unique_ptr<TGestConfig> configModules_;
    std::unique_ptr<TLgueWeb> leagueWeb_;
    std::unique_ptr<THMIMainMenu> mainMenu_;
    std::unique_ptr<TMainMenuXML> mainMenuReader_;
    std::unique_ptr<THMIButtonBar> buttonBar_;
    std::unique_ptr<TButtonBarXML> buttonBarReader_;
    std::unique_ptr<THMIPopupMenu> mainPopup_;
    std::unique_ptr<THMIPopupMenu> languagePopup_;
    std::unique_ptr<THMIPopupMenu> matchdayCountPopup_;
    std::unique_ptr<TMenuContext> menuContext_;
    std::unique_ptr<TMainMenuMgr> menuManager_;
    std::unique_ptr<CSaveWindow> saveWindow_;
    std::unique_ptr<TCommandDispatcher> commands_;
    std::string updateReportFile_;
    std::unique_ptr<TConnectionPoll> connectionPoll_;

    QMdiArea* mdiArea_;
    QToolBar* toolbar_;
    QTimer* flagTimer_;
    QList<QAction*> windowListItems_;
    // One tick among the window entries, kept when the ticked one is chosen.
    QActionGroup* windowListGroup_;
    QWidget* statusArea_ = nullptr;
    QProgressBar* progressBar_;
};

// The main window while it exists; null before its start-up and after it.
TFenetrePrincipale* mainWindow();
void setMainWindow(TFenetrePrincipale* window);
