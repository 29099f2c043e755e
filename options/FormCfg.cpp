/*
 * Builds and runs the options dialog frame. The constructor lays out the fixed-size frame, finds
 * the plug-ins, creates every page panel, builds the tree through SetCaptions and loads every
 * page. Only then does it connect the tree, so building the tree switches no pages. MakePanel puts
 * each page panel at the same place and records it in panels_. TreeViewPageClick shows the panel
 * for the current node, mapping the PageIndex stored in each tree item to a panel. A show
 * requested by the program fits the pages and the tree to their texts.
 */
#include "FormCfg.h"

#include "FormCfgPlace.h"
#include "PrmSoftwareBase.h"

#include "FitToTexts.h"
#include "HelpPage.h"
#include "LangMgr.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTreeWidget>

#include <algorithm>

using formcfg::place;

namespace {

constexpr QSize clientSize(447, 305);
constexpr QRect panelPlace(172, 32, 271, 240);
constexpr int treeIndent = 19;
constexpr int helpContext = 1007;

namespace Text {
constexpr int Settings = 61099;
constexpr int OK = 58100;
constexpr int Cancel = 58101;
constexpr int Help = 15052;
constexpr int SelectFolder = 61510;
constexpr int PleaseSelectFolder = 61511;
} // namespace Text

// One tree node: its PageIndex, the PageIndex of its parent, and the text id of its caption.
struct PageNode {
    int index;
    int parent; // -1 for a top node
    int textId;
};

// The page tree in its order; the league comparison and plug-ins nodes are
// added when their pages exist.
const PageNode pageNodes[] = {
    {TFormCfgDlg::FontsPage, -1, 58004},
    {TFormCfgDlg::ColorsNode, -1, 58005},
    {2, TFormCfgDlg::ColorsNode, 58501},
    {3, TFormCfgDlg::ColorsNode, 58502},
    {4, TFormCfgDlg::ColorsNode, 58503},
    {5, TFormCfgDlg::ColorsNode, 58504},
    {6, TFormCfgDlg::ColorsNode, 58505},
    {7, TFormCfgDlg::ColorsNode, 58506},
    {8, TFormCfgDlg::ColorsNode, 58508},
    {TFormCfgDlg::StatisticsNode, -1, 61000},
    {TFormCfgDlg::DayPage, TFormCfgDlg::StatisticsNode, 61001},
    {TFormCfgDlg::TeamPage, TFormCfgDlg::StatisticsNode, 61002},
    {TFormCfgDlg::StreaksPage, TFormCfgDlg::StatisticsNode, 59002},
    {TFormCfgDlg::FormHistoryPage, TFormCfgDlg::StatisticsNode, 61600},
    {TFormCfgDlg::StatisticsMiscPage, TFormCfgDlg::StatisticsNode, 59001},
    {TFormCfgDlg::GraphsPage, -1, 61003},
    {TFormCfgDlg::SaveNode, -1, 61005},
    {TFormCfgDlg::BitmapPage, TFormCfgDlg::SaveNode, 61501},
    {TFormCfgDlg::TextPage, TFormCfgDlg::SaveNode, 61502},
    {TFormCfgDlg::HtmlPage, TFormCfgDlg::SaveNode, 61503},
    {TFormCfgDlg::XmlPage, TFormCfgDlg::SaveNode, 61700},
    {TFormCfgDlg::EditPage, -1, 64001},
    {TFormCfgDlg::LeagueComparisonPage, -1, 64200},
    {TFormCfgDlg::PluginsPage, -1, 64300},
};

// Each tree item stores its PageIndex under this role, so an index stays the same when nodes
// before it are left out.
constexpr int indexRole = Qt::UserRole;

} // namespace

TFormCfgDlg::TFormCfgDlg(QWidget* owner, const Sources& sources)
    : QDialog(owner), langMgr_(sources.langMgr), settings_(sources.settings),
      helpFileName_(sources.helpFileName), dictionaryFileName_(sources.dictionaryFileName),
      leagueListFileName_(sources.leagueListFileName), BrowseForFolder1(this) {
    setObjectName(QStringLiteral("FormCfgDlg"));
    // FitToTheTexts may widen this fixed size later.
    setFixedSize(clientSize);
    TreeViewPage = place<QTreeWidget>(this, "TreeViewPage", {4, 4, 161, 269});
    TreeViewPage->setHeaderHidden(true);
    TreeViewPage->setRootIsDecorated(false);
    TreeViewPage->setIndentation(treeIndent);
    TreeViewPage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PanelTitle = place<QLabel>(this, "PanelTitle", {168, 4, 277, 25});
    PanelTitle->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelTitle->setAutoFillBackground(true);
    QPalette titleColours = PanelTitle->palette();
    // The title bar uses the highlight colour as its background, with white bold text.
    titleColours.setColor(QPalette::Window, titleColours.color(QPalette::Highlight));
    titleColours.setColor(QPalette::WindowText, Qt::white);
    PanelTitle->setPalette(titleColours);
    QFont titleFont = PanelTitle->font();
    titleFont.setBold(true);
    PanelTitle->setFont(titleFont);
    Separator = place<QFrame>(this, "Separator", {4, 276, 441, 2});
    // Separator is declared as a QWidget, hence the cast to set its frame style.
    static_cast<QFrame*>(Separator)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    ButtonOK = place<QPushButton>(this, "ButtonOK", {202, 281, 75, 21});
    ButtonCancel = place<QPushButton>(this, "ButtonCancel", {285, 281, 75, 21});
    ButtonHelp = place<QPushButton>(this, "ButtonHelp", {369, 281, 75, 21});
    ButtonOK->setDefault(true);
    // The Help button is shown only when a help file is named.
    ButtonHelp->setVisible(!helpFileName_.isEmpty());
    connect(ButtonOK, &QPushButton::clicked, this, &TFormCfgDlg::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, &TFormCfgDlg::ButtonHelpClick);

    // Plug-ins are found before the pages are built because the plug-in page and its tree node
    // depend on plugins_; BuildPageTree drops the node when plugins_ is empty.
    plugins_ = FindPlugins(sources.pluginFolder);
    CreateFontPage();
    CreateColorPage();
    CreateStatisticsPages();
    CreateGraphPage();
    CreateSavePages();
    CreateEditPage();
    CreateLeagueComparisonPage();
    CreatePluginPage();
    // SetCaptions builds the tree and selects the fonts page while the tree is not yet connected.
    SetCaptions();
    InitFontPage();
    LoadStatisticsPages();
    LoadFormHistoryPage();
    InitGraphPage();
    LoadSaveOptions();
    LoadXMLOptions();
    LoadEditOptions();
    FillLeagueComparisonTree();
    FillPluginNames();
    // Connected after the tree is built, so the setCurrentItem calls inside BuildPageTree reach no
    // handler; ShowCurrentPage then shows the selected page once.
    connect(TreeViewPage, &QTreeWidget::currentItemChanged, this, &TFormCfgDlg::TreeViewPageClick);
    ShowCurrentPage();
}

TFormCfgDlg::~TFormCfgDlg() = default;

QString TFormCfgDlg::Text(int id) const {
    return langMgr_.GetString(id);
}

QWidget* TFormCfgDlg::MakePanel(const char* name) {
    // Every page lies at the same place to the right of the tree and starts hidden; panels_ lets
    // TreeViewPageClick show one page and FitToTheTexts show all of them.
    auto* panel = place<QWidget>(this, name, panelPlace);
    panel->hide();
    panels_.push_back(panel);
    return panel;
}

void TFormCfgDlg::SetCaptions() {
    setWindowTitle(Text(Text::Settings));
    ButtonOK->setText(Text(Text::OK));
    ButtonCancel->setText(Text(Text::Cancel));
    ButtonHelp->setText(Text(Text::Help));
    // Rebuilding the tree renames its nodes in the current language and selects the first page
    // again.
    BuildPageTree();
    // Without a language the picker keeps its own English texts.
    if (!Text(Text::SelectFolder).isEmpty()) {
        BrowseForFolder1.Caption = Text(Text::SelectFolder);
        BrowseForFolder1.StatusText = Text(Text::PleaseSelectFolder);
    }
}

void TFormCfgDlg::BuildPageTree() {
    // Recorded here so that the tree and the page agree on whether league comparison exists.
    leagueComparisonPresent_ = !leagueListFileName_.isEmpty();
    TreeViewPage->clear();
    std::vector<QTreeWidgetItem*> made;
    for (const PageNode& node : pageNodes) {
        if (node.index == LeagueComparisonPage && !leagueComparisonPresent_)
            continue;
        if (node.index == PluginsPage && plugins_.empty())
            continue;
        QTreeWidgetItem* item;
        if (node.parent < 0) {
            item = new QTreeWidgetItem(TreeViewPage);
        } else {
            // A parent is looked up among the nodes made so far, so in pageNodes each parent must
            // come before its children.
            auto parent = std::find_if(made.begin(), made.end(), [&](QTreeWidgetItem* made) {
                return made->data(0, indexRole).toInt() == node.parent;
            });
            item = new QTreeWidgetItem(*parent);
        }
        item->setText(0, Text(node.textId));
        item->setData(0, indexRole, node.index);
        made.push_back(item);
    }
    TreeViewPage->expandAll();
    // The first top node is the fonts page.
    TreeViewPage->setCurrentItem(TreeViewPage->topLevelItem(0));
}

int TFormCfgDlg::NodeIndex(const QTreeWidgetItem* node) const {
    return node ? node->data(0, indexRole).toInt() : -1;
}

QTreeWidgetItem* TFormCfgDlg::NodeAt(int index) const {
    // Walks every item depth-first and gives nullptr for a page whose node was left out, such as
    // PluginsPage when there are no plug-ins.
    for (QTreeWidgetItemIterator it(TreeViewPage); *it; ++it)
        if (NodeIndex(*it) == index)
            return *it;
    return nullptr;
}

void TFormCfgDlg::ShowCurrentPage() {
    TreeViewPageClick();
}

void TFormCfgDlg::TreeViewPageClick() {
    QTreeWidgetItem* node = TreeViewPage->currentItem();
    const int index = NodeIndex(node);
    if (index == ColorsNode || index == StatisticsNode || index == SaveNode) {
        // A parent node shows its first page; the switch to it comes back here.
        TreeViewPage->setCurrentItem(node->child(0));
        return;
    }
    // Example: XmlPage 20 gives 20 - DayPage = 10, which is PanelSaveXML. The null slot belongs to
    // SaveNode, which never gets this far because it is redirected above. An index with no panel,
    // such as -1 when no node is current, hides every panel.
    QWidget* panel = nullptr;
    if (index == FontsPage)
        panel = PanelFont;
    else if (index >= FirstColorPage && index <= LastColorPage)
        panel = PanelColor;
    else if (index >= DayPage && index <= EditPage)
        panel = std::vector<QWidget*>{
            PanelStatisticDay, PanelStatistisTeam,    PanelStatisticSerial,
            PanelFormStat,     PanelStatisticVarious, PanelGraphic,
            nullptr,           PanelSaveGraphic,      PanelSaveText,
            PanelSaveHTML,     PanelSaveXML,          PanelEdit}[std::size_t(index - DayPage)];
    else if (index == LeagueComparisonPage)
        panel = PanelLeagueComparison;
    else if (index == PluginsPage)
        panel = PanelPlugin;
    for (QWidget* each : panels_)
        each->setVisible(each == panel);
    // The seven colour pages share one panel, so it is refilled for the page chosen.
    if (index >= FirstColorPage && index <= LastColorPage)
        FillColorPage();
    QString title = QStringLiteral("  ") + (node ? node->text(0) : QString());
    // A child page is titled "  Parent - Child" and a top page "  Name"; the leading spaces indent
    // the text.
    if (node && node->parent())
        title = QStringLiteral("  %1 - %2").arg(node->parent()->text(0), node->text(0));
    PanelTitle->setText(title);
}

void TFormCfgDlg::ButtonOKClick() {
    // Every page stores into settings_ first; SaveSettings then writes them all in one go before
    // the dialog closes.
    StoreFont();
    StoreColor();
    SaveStatisticsPages();
    StoreFormDays();
    StoreGraphPage();
    SaveSaveOptions();
    SaveXMLOptions();
    SaveEditOptions();
    SaveLeagueComparison();
    StorePluginParameter();
    settings_.SaveSettings();
    accept();
}

void TFormCfgDlg::ButtonHelpClick() {
    OpenHelpPage(langMgr_, helpFileName_, helpContext);
}

void TFormCfgDlg::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only a show by the program fits the texts.
    if (!event->spontaneous())
        FitToTheTexts();
    QDialog::showEvent(event);
}

// The places of the form leave a group box's title less room than the
// platform's style draws it with: the controls of a group move down below
// its title, the group grows by what its bottom margin cannot take, and what
// stands below the group on its page moves down as much.
void TFormCfgDlg::MakeRoomForGroupTitles() {
    constexpr int bottomMargin = 4;
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        const QList<QWidget*> controls = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (controls.isEmpty())
            continue;
        // top starts from the group's height so that any control's y is smaller; bottom ends one
        // past the lowest control edge.
        int top = group->height();
        int bottom = 0;
        for (const QWidget* control : controls) {
            top = std::min(top, control->y());
            bottom = std::max(bottom, control->geometry().bottom() + 1);
        }
        // Example: the contents start at y 18 and the first control at 12, so down is 6; with
        // controls ending at 80 in a group 82 high, grow is max(0, 80 + 6 + 4 - 82) = 8.
        const int down = group->contentsRect().top() - top;
        if (down <= 0)
            continue;
        for (QWidget* control : controls)
            control->move(control->x(), control->y() + down);
        const int grow = std::max(0, bottom + down + bottomMargin - group->height());
        // Taken before resizing, so siblings are compared with the group's old bottom edge.
        const int below = group->geometry().bottom();
        group->resize(group->width(), group->height() + grow);
        for (QWidget* sibling :
             group->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (sibling != group && sibling->y() > below)
                sibling->move(sibling->x(), sibling->y() + grow);
    }
}

// Every page is grown to its texts, not only the one shown, and the page tree
// gets the width of its longest node.
void TFormCfgDlg::FitToTheTexts() {
    std::vector<bool> shown;
    for (QWidget* panel : panels_) {
        // isVisibleTo(this) records whether the panel itself was shown, even before the dialog is
        // visible.
        shown.push_back(panel->isVisibleTo(this));
        panel->setVisible(true);
    }
    MakeRoomForGroupTitles();
    FitToTexts(*this);
    // Restores the visibility each panel had, so only the current page stays shown.
    for (std::size_t i = 0; i < panels_.size(); ++i)
        panels_[i]->setVisible(shown[i]);
    // The cast reaches QAbstractItemView's public sizeHintForColumn, which QTreeView redeclares as
    // protected. The frame on both sides and a vertical scroll bar are added to the width of the
    // longest node.
    const int needed = static_cast<const QAbstractItemView*>(TreeViewPage)->sizeHintForColumn(0) +
                       2 * TreeViewPage->frameWidth() +
                       TreeViewPage->verticalScrollBar()->sizeHint().width();
    const int wider = needed - TreeViewPage->width();
    if (wider <= 0)
        return;
    TreeViewPage->resize(needed, TreeViewPage->height());
    // Only controls to the right of the tree's x move. The separator starts at that same x, so it
    // is widened below instead of moved, and top-level windows are left alone.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != TreeViewPage && !control->isWindow() && control->x() > TreeViewPage->x())
            control->move(control->x() + wider, control->y());
    Separator->resize(Separator->width() + wider, Separator->height());
    // The dialog's fixed size grows by the same amount.
    setFixedSize(width() + wider, height());
}
