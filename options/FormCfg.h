/*
 * Declares the options dialog, its inputs and the widgets of every page. The constructor takes a
 * Sources bundle, keeps references to its language manager and settings object, and copies its
 * file names. Creating, loading and storing are split into method groups by page. The constructor
 * calls the create and load groups, and ButtonOKClick calls the store groups, each in a fixed
 * order. PageIndex numbers the tree's nodes and ties together the node table, the data stored in
 * each tree item and the panel chosen for a node.
 */
#pragma once

#include "BrowseForFolder.h"
#include "CfgPlugin.h"
#include "LeagueListFile.h"

#include "Library.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Forward declarations are enough because the class holds only pointers and references to these
// types.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TPrmSoftwareBase;
class TColorNameComboBox;
class TLangMgr;

// The options dialog: a tree of pages on the left, the page chosen on the
// right under its title. Every page is loaded from the library's settings
// object when the dialog is created; OK stores every page into it and writes
// the settings key, Cancel drops what was not written yet.
class TFormCfgDlg : public QDialog {
public:
    struct Sources {
        // The dialog holds this by reference, so it must outlive the dialog; the same holds for
        // settings.
        const TLangMgr& langMgr;
        // Every page stores into this object on OK, and its SaveSettings then writes them.
        TPrmSoftwareBase& settings;
        // An empty name hides the Help button.
        QString helpFileName;
        QString dictionaryFileName;
        // Empty: no league comparison page.
        QString leagueListFileName;
        // Where the plug-ins are looked for.
        QString pluginFolder;
    };

    // Indexes of the page tree, counted over all nodes from the top.
    enum PageIndex {
        // FontsPage is the page selected first. The top nodes ColorsNode, StatisticsNode and
        // SaveNode have no panel of their own and pass on to their first child.
        FontsPage = 0,
        ColorsNode = 1,
        // FirstColorPage through LastColorPage, 2 to 8, all show the one colour panel.
        FirstColorPage = 2,
        LastColorPage = 8,
        StatisticsNode = 9,
        // From DayPage to EditPage, the order must match the panel list in TreeViewPageClick,
        // which is indexed by index - DayPage.
        DayPage = 10,
        TeamPage = 11,
        StreaksPage = 12,
        FormHistoryPage = 13,
        StatisticsMiscPage = 14,
        GraphsPage = 15,
        SaveNode = 16,
        BitmapPage = 17,
        TextPage = 18,
        HtmlPage = 19,
        XmlPage = 20,
        EditPage = 21,
        // These two keep their numbers when the other is missing from the tree, because the tree
        // stores the numbers themselves.
        LeagueComparisonPage = 22,
        PluginsPage = 23,
    };

    TFormCfgDlg(QWidget* owner, const Sources& sources);
    ~TFormCfgDlg() override;

    // The index of a tree node by the table of pages.
    int NodeIndex(const QTreeWidgetItem* node) const;
    // Gives the tree item holding a page index, or nullptr when that page has no node.
    QTreeWidgetItem* NodeAt(int index) const;

protected:
    // Fits the pages and the tree to their texts on a show requested by the program, then shows
    // the dialog as usual.
    void showEvent(QShowEvent* event) override;

private:
    QString Text(int id) const;
    // Creates a hidden page at the common page place and records it in panels_.
    QWidget* MakePanel(const char* name);
    // Sets the window and button texts, rebuilds the page tree in the current language, and sets
    // the folder picker's texts when the language has them.
    void SetCaptions();
    void BuildPageTree();
    void FitToTheTexts();
    void MakeRoomForGroupTitles();
    void ShowCurrentPage();
    // Shows the panel of the current node, redirects parent nodes to their first child, and titles
    // the page with its node path.
    void TreeViewPageClick();
    // Stores every page, writes the settings and accepts the dialog.
    void ButtonOKClick();
    void ButtonHelpClick();

    // Fonts and colours (FormCfgFonts.cpp, FormCfgColors.cpp).
    void CreateFontPage();
    void CreateColorPage();
    void InitFontPage();
    void FillFontNames();
    void ShowFont();
    void StoreFont();
    void ListBoxFontTitleClick();
    void FillColorPage();
    std::optional<std::pair<int, int>> ColorKeyOfItem(int entry) const;
    void ShowColor();
    void StoreColor();
    void ListBoxColorTypeClick();

    // Statistics pages (FormCfgStatistics.cpp).
    void CreateStatisticsPages();
    void LoadStatisticsPages();
    void SaveStatisticsPages();
    void ShowStreakMinimum();
    void StoreStreakMinimum();
    void ListBoxStatisticsSerialClick();
    void LoadFormHistoryPage();
    void ShowFormDays();
    void StoreFormDays();
    void ListBoxStatFormDaysClick();
    void ComboBoxStatisticVariousHighestVrowdsChange();

    // Graph page (FormCfgGraph.cpp).
    void CreateGraphPage();
    void InitGraphPage();
    void LoadGraphPage();
    void StoreGraphPage();
    void SwitchGridAxis(int axis);
    void SwitchCurve(int curve);

    // Save and edit pages (FormCfgSave.cpp).
    void CreateSavePages();
    void CreateEditPage();
    void LoadSaveFolders();
    void StoreSaveFolders();
    void LoadSaveOptions();
    void SaveSaveOptions();
    void LoadXMLOptions();
    void SaveXMLOptions();
    void ComboBoxXMLFileChange();
    void CheckBoxXMLFileIncludeClick();
    void LoadEditOptions();
    void SaveEditOptions();
    void BrowseInto(QLineEdit* edit);

    // League comparison page (FormCfgLeagues.cpp).
    void CreateLeagueComparisonPage();
    // The pairs of the league list; none without one or when it cannot be read.
    std::optional<std::vector<TLeagueListFile::Pair>> LeagueListPairs() const;
    void FillLeagueComparisonTree();
    void ToggleLeagueNode(QTreeWidgetItem* node);
    void SaveLeagueComparison();

    // Plug-ins page (FormCfgPlugins.cpp).
    void CreatePluginPage();
    void FillPluginNames();
    int SelectedPluginIndex() const;
    void SelectPlugin();
    void LoadPluginParameters();
    int SelectedParameterNumber() const;
    void ShowPluginParameter();
    void StorePluginParameter();
    void ComboBoxPluginNameChange();
    void ComboBoxPluginDataChange();
    void ButtonPluginMoreClick();

    const TLangMgr& langMgr_;
    TPrmSoftwareBase& settings_;
    QString helpFileName_;
    QString dictionaryFileName_;
    QString leagueListFileName_;
    // Set by BuildPageTree from whether a league list file is named.
    bool leagueComparisonPresent_ = false;
    // Found once in the constructor; when it is empty the plug-ins node is left out of the tree.
    std::vector<TCfgPlugin> plugins_;
    platform::Library loadedPlugin_;
    // Constructed with the dialog passed to it; SetCaptions gives it the caption and status text
    // of the current language.
    TBrowseForFolder BrowseForFolder1;

    int fontKind_ = 1;
    int colorPage_ = 0;
    std::optional<std::pair<int, int>> colorKey_;
    int streakKind_ = 0;
    int formEntry_ = 0;
    int gridAxis_ = 1;
    int curve_ = 1;
    int xmlKind_ = 0;

    // Each node carries its PageIndex under Qt::UserRole; FitToTheTexts may widen the tree to its
    // longest node.
    QTreeWidget* TreeViewPage = nullptr;
    QLabel* PanelTitle = nullptr;
    // Every page panel in creation order, all at one place; only the current one is visible.
    std::vector<QWidget*> panels_;
    // Declared as a plain widget; the constructor casts it to QFrame to draw a sunken line, and
    // FitToTheTexts widens it.
    QWidget* Separator = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    QWidget* PanelFont = nullptr;
    QLabel* LabelFontTitle = nullptr;
    QListWidget* ListBoxFontTitle = nullptr;
    QLabel* LabelFontName = nullptr;
    QListWidget* ListBoxFontName = nullptr;
    QLabel* LabelFontSize = nullptr;
    QComboBox* ComboBoxFontSize = nullptr;
    QCheckBox* CheckBoxFontBold = nullptr;
    QCheckBox* CheckBoxFontItalic = nullptr;

    QWidget* PanelColor = nullptr;
    QListWidget* ListBoxColorType = nullptr;
    // The colour picker of the colour page.
    TColorNameComboBox* ColorNameComboBox1 = nullptr;

    QWidget* PanelStatisticDay = nullptr;
    QGroupBox* GroupBoxStatisticGoalReferee = nullptr;
    QRadioButton* RadioButtonStatisticCardHuman = nullptr;
    QRadioButton* RadioButtonStatisticCardWhistle = nullptr;
    QCheckBox* CheckBoxStatisticGoalsHalfTime = nullptr;
    QCheckBox* CheckBoxStatisticGoalsPenalties = nullptr;
    QCheckBox* CheckBoxStatisticGoalsCards = nullptr;
    QWidget* PanelStatistisTeam = nullptr;
    QCheckBox* CheckBoxStatisticTeamBlazon = nullptr;
    QWidget* PanelStatisticSerial = nullptr;
    QListWidget* ListBoxStatisticsSerial = nullptr;
    QComboBox* ComboBoxStatisticsSerialMinimum = nullptr;
    QWidget* PanelFormStat = nullptr;
    QListWidget* ListBoxStatFormDays = nullptr;
    QComboBox* ComboBoxStatFormDays = nullptr;
    QLabel* LabelHistoryLeagues = nullptr;
    QComboBox* ComboBoxHistoryLeagues = nullptr;
    QWidget* PanelStatisticVarious = nullptr;
    QLabel* LabelStatisticVariousNextDays = nullptr;
    QComboBox* ComboBoxlStatisticVariousNextDays = nullptr;
    QGroupBox* GroupBoxLastDays = nullptr;
    QLabel* LabelStatisticVariousLastDays = nullptr;
    QComboBox* ComboBoxStatisticVariousLastDays = nullptr;
    QCheckBox* CheckBoxStatisticLastDaysDividePer2 = nullptr;
    QCheckBox* CheckBoxStatisticVariousLastDaysGames = nullptr;
    QLabel* LabelStatisticVariousHighestCrowds = nullptr;
    QComboBox* ComboBoxStatisticVariousHighestVrowds = nullptr;

    QWidget* PanelGraphic = nullptr;
    QGroupBox* GroupBoxGrid = nullptr;
    QRadioButton* RadioButtonGridHorizontal = nullptr;
    QRadioButton* RadioButtonGridVertical = nullptr;
    QCheckBox* CheckBoxGridPrint = nullptr;
    QLabel* LabelGridStep = nullptr;
    QComboBox* ComboBoxGridStep = nullptr;
    QGroupBox* GroupBoxLine = nullptr;
    QLabel* LabelLineSize = nullptr;
    QComboBox* ComboBoxlLineSize = nullptr;
    QRadioButton* RadioButtonLineStyle1 = nullptr;
    QRadioButton* RadioButtonLineStyle2 = nullptr;
    QRadioButton* RadioButtonLineStyle3 = nullptr;
    QComboBox* ComboBoxLineStyle = nullptr;

    QWidget* PanelSaveGraphic = nullptr;
    QWidget* PanelSaveText = nullptr;
    QWidget* PanelSaveHTML = nullptr;
    QWidget* PanelSaveXML = nullptr;
    std::vector<QLabel*> folderLabels_;
    QLineEdit* EditSaveGraphicFolder = nullptr;
    QLineEdit* EditSaveTextFolder = nullptr;
    QLineEdit* EditSaveHTMLFolder = nullptr;
    QLineEdit* EditSaveXMLFolder = nullptr;
    QCheckBox* CheckBoxSaveAddTitle = nullptr;
    QCheckBox* CheckBoxSaveAddCopyright = nullptr;
    QCheckBox* CheckBoxSaveTextASCII = nullptr;
    QGroupBox* GroupBoxSaveHTML = nullptr;
    QButtonGroup* cssModes_ = nullptr;
    QRadioButton* RadioButtonSaveHTMLCSSInline = nullptr;
    QRadioButton* RadioButtonSaveHTMLCSSExternOriginal = nullptr;
    QRadioButton* RadioButtonSaveHTMLCSSExternFile = nullptr;
    QLabel* LabelSaveHTMLGraphicFormat = nullptr;
    QComboBox* ComboBoxSaveHTMLGraphicFormat = nullptr;
    QLabel* LabelSaveHTMLGraphicSize = nullptr;
    QComboBox* ComboBoxSaveHTMLGraphicSize = nullptr;
    QLabel* LabelXMLFile = nullptr;
    QComboBox* ComboBoxXMLFile = nullptr;
    QCheckBox* CheckBoxXMLFileInclude = nullptr;
    QCheckBox* CheckBoxXMLFileIncludeURL = nullptr;

    QWidget* PanelEdit = nullptr;
    QCheckBox* CheckBoxEditPostponedGame = nullptr;
    QCheckBox* CheckBoxEditAnimateLogo = nullptr;
    QCheckBox* CheckBoxEditLinkedGames = nullptr;

    QWidget* PanelLeagueComparison = nullptr;
    QTreeWidget* TreeLeagueComparison = nullptr;

    QWidget* PanelPlugin = nullptr;
    QComboBox* ComboBoxPluginName = nullptr;
    QPushButton* ButtonPluginMore = nullptr;
    QLabel* PaintBoxIconPlugin = nullptr;
    QLabel* LabelPluginCopyright = nullptr;
    QComboBox* ComboBoxPluginData = nullptr;
    QLineEdit* EditPluginData = nullptr;
    QPushButton* ButtonPluginFolder = nullptr;
};
