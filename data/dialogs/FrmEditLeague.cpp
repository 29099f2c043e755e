/*
 * Builds and runs the league editor dialog. A page tree on the left picks one of seven stacked
 * panels, and every page is filled from, and stored to, a working copy that SetLeague opens. Edits
 * enable Save only while tracking is on. Save checks the pages, stores them into the copy, asks
 * about dropped games, writes the copy to the league file and reloads it, and the editor stays
 * open. The XML buttons either write the copy as it stands or read a league document into it and
 * refill every page, and closeAllowed_ keeps the close question from running while their file
 * dialog is open.
 */
#include "FrmEditLeague.h"

#include "AsTyped.h"
#include "CodePage.h"
#include "DataKind.h"
#include "DataLibrary.h"
#include "DialogPictures.h"
#include "EditorFileDialogs.h"
#include "EditorLayout.h"
#include "FileName.h"
#include "LangMgr.h"
#include "LeagueDataXML.h"
#include "LeagueNames.h"
#include "LeagueTextField.h"
#include "MessageForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

constexpr int captionText = 17000;
constexpr int modifiedText = 15041;
constexpr int saveText = 17122;
constexpr int closeText = 17048;
constexpr int saveXmlText = 17062;
constexpr int loadXmlText = 17063;
constexpr int helpContext = 1005;
constexpr int dialogLogo = 61;
constexpr int clientWidth = 652;
constexpr int clientHeight = 440;
constexpr int treeWidth = 140;

// One node of the page tree, whose index is its Page value. parent is the index of an earlier
// node, and logo 0 marks the node that has no panel.
struct TPageNode {
    int text;
    int parent; // -1 for a root node
    int logo;   // 0: no panel of its own
};
// Entries follow the Page enum. Both children name index 2, TeamsNode, which must come before them
// because SetCaptionsAndPages looks parents up among the items already made.
constexpr std::array<TPageNode, TFormEditLeague::PageCount> pageNodes{{{17100, -1, 62},
                                                                       {17200, -1, 60},
                                                                       {17400, -1, 0},
                                                                       {17408, 2, 63},
                                                                       {17800, 2, 63},
                                                                       {18200, -1, 82},
                                                                       {17300, -1, 78},
                                                                       {17900, -1, 66}}};

} // namespace

TFormEditLeague::TFormEditLeague(QWidget* owner)
    : TDlgForm(owner, *TDataLibrary::instance().langMgr(), "FormEditLeague") {
    const TDataLibrary& library = TDataLibrary::instance();
    // The country dictionary is loaded before the pages are built and filled, because ShownCountry
    // translates through it.
    countryDictionary_.LoadFromFile(platform::fromFileName(library.countryDictFileName()),
                                    langMgr().IsUnicode());
    jobIcons_ = dialogpictures::JobPictures();
    BuildForm();
    // Save starts disabled, and only MarkModified enables it.
    buttonSave_->setEnabled(false);
}

QString TFormEditLeague::ToText(const std::string& stored) const {
    return platform::fromAnsi(stored);
}

std::string TFormEditLeague::ToStored(const QString& text) {
    return platform::toAnsi(text);
}

QString TFormEditLeague::ShownCountry(const std::string& stored) const {
    QString shown;
    countryDictionary_.Translate(ToText(stored), shown);
    return shown;
}

void TFormEditLeague::BuildForm() {
    TEditorParts parts = NewEditorParts(this, treeWidth);
    treeViewPage_ = parts.tree;
    connect(treeViewPage_, &QTreeWidget::currentItemChanged, this,
            &TFormEditLeague::TreeViewPageClick);
    parts.dialogLogo->setPixmap(dialogpictures::ResourceBitmap(dialogLogo));
    imageLogoPage_ = parts.pageLogo;
    panelTitle_ = parts.title;

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    // There are seven panels for eight tree nodes, so their order must be the tree order with the
    // teams node left out, since TreeViewPageClick maps page to panel that way.
    for (QWidget* page : {BuildGeneralPage(), BuildTablePage(), BuildTeamPage(), BuildPlayersPage(),
                          BuildRefereesPage(), BuildMarksPage(), BuildCalendarPage()})
        pages_->addWidget(page);
    for (QLineEdit* edit : {leagueName_, authorName_, authorEMail_, teamName_, stadium_, city_,
                            playerName_, refereeName_})
        HoldToLeagueCodePage(*edit, langMgr());

    QPushButton* buttonSaveXml = makeButton("ButtonSaveXML", saveXmlText);
    connect(buttonSaveXml, &QPushButton::clicked, this, &TFormEditLeague::SaveLeagueXml);
    QPushButton* buttonLoadXml = makeButton("ButtonLoadXML", loadXmlText);
    connect(buttonLoadXml, &QPushButton::clicked, this, &TFormEditLeague::LoadLeagueXml);
    // The Load XML button shows only when the XML reader can create a document.
    buttonLoadXml->setVisible(data::TLeagueDataXML(langMgr()).CreateDocument());
    buttonSave_ = makeButton("ButtonOK", saveText);
    connect(buttonSave_, &QPushButton::clicked, this, &TFormEditLeague::ButtonSaveClick);
    QPushButton* buttonClose = makeButton("ButtonCancel", closeText);
    connect(buttonClose, &QPushButton::clicked, this, &TFormEditLeague::reject);
    QPushButton* buttonHelp = makeHelpButton(TDataLibrary::instance().helpFileName(), helpContext);

    parts.pages = pages_;
    parts.leftButtons = {buttonSaveXml, buttonLoadXml};
    parts.rightButtons = {buttonSave_, buttonClose, buttonHelp};
    LayOutEditor(this, parts);
    setMinimumSize(clientWidth, clientHeight);
}

bool TFormEditLeague::SetLeague(std::uint32_t handle) {
    if (!workLeague_.Open(handle))
        return false;
    // Blazons and team icons are loaded before the pages are filled.
    LoadBlazons();
    BuildTeamIcons();
    SetCaptionsAndPages();
    FillAllPages();
    return true;
}

void TFormEditLeague::SetCaptionsAndPages() {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    work()->GetYear(first, second);
    const QString league =
        QStringLiteral("%1 - %2 - %3/%4")
            .arg(ShownCountry(work()->GetCountryName()), ToText(work()->GetLeagueName()),
                 QString::number(first), QString::number(second));
    setWindowTitle(text(captionText).replace(QLatin1String("%s"), astyped::windowTitle(league)));

    treeViewPage_->clear();
    std::vector<QTreeWidgetItem*> nodes;
    // Items are made in array order, so each child finds its parent in nodes, and each item stores
    // its page index in UserRole for CurrentPage.
    for (int page = 0; page < PageCount; ++page) {
        const TPageNode& node = pageNodes[static_cast<std::size_t>(page)];
        auto* item = node.parent < 0
                         ? new QTreeWidgetItem(treeViewPage_, {text(node.text)})
                         : new QTreeWidgetItem(nodes[static_cast<std::size_t>(node.parent)],
                                               {text(node.text)});
        item->setData(0, Qt::UserRole, page);
        nodes.push_back(item);
    }
    treeViewPage_->expandAll();
    FitPageTree(*treeViewPage_, treeWidth);
    // Selecting the first node emits currentItemChanged, which runs TreeViewPageClick and shows
    // the general page.
    treeViewPage_->setCurrentItem(nodes.front());
}

int TFormEditLeague::CurrentPage() const {
    const QTreeWidgetItem* node = treeViewPage_->currentItem();
    // When no item is current, the general page, 0, is assumed.
    return node ? node->data(0, Qt::UserRole).toInt() : 0;
}

void TFormEditLeague::TreeViewPageClick() {
    if (!work())
        return;
    // The team being edited is stored before any page change, so its edits survive leaving the
    // team page.
    if (currentTeamItem_ >= 0)
        StoreTeam(currentTeamItem_);
    const int page = CurrentPage();
    if (page == TeamsNode) {
        // The teams node shows the description of its first child.
        treeViewPage_->setCurrentItem(treeViewPage_->currentItem()->child(0));
        return;
    }
    const TPageNode& node = pageNodes[static_cast<std::size_t>(page)];
    panelTitle_->setText(text(node.text));
    imageLogoPage_->setToolTip(text(node.text));
    imageLogoPage_->setPixmap(dialogpictures::ResourceBitmap(node.logo));
    // The player and calendar pages are refilled only after team names changed, and the flag is
    // cleared once both are rebuilt.
    if ((page == PlayersPage || page == CalendarPage) && teamNamesChanged_) {
        FillPlayerTeams();
        PrepareCalendar();
        teamNamesChanged_ = false;
    }
    // Panels in tree order, the teams node having none.
    pages_->setCurrentIndex(page > TeamsNode ? page - 1 : page);
}

void TFormEditLeague::FillAllPages() {
    // The steps up to the calendar snapshot run untracked, so MarkModified leaves Save as it is.
    SetTracked(false);
    leagueName_->setMaxLength(leaguenames::LeagueNameLength);
    teamName_->setMaxLength(leaguenames::TeamNameLength);
    playerName_->setMaxLength(leaguenames::PlayerNameLength);
    for (auto [edit, kind] : {std::pair{stadium_, 5}, {city_, 6}, {refereeName_, 9}}) {
        edit->setMaxLength(datakind::maxSize(static_cast<std::uint16_t>(kind)));
    }
    FillRuleLists();
    // calendarGames_ is taken again from the working copy each time the pages are filled and after
    // each Save.
    calendarGames_.Take(*work());
    SetTracked(true);
    FillGeneralPage();
    FillTablePage();
    FillReferees();
    FillMarksPage();
    FillTeamList();
    FillPlayerTeams();
    PrepareCalendar();
}

bool TFormEditLeague::StoreAllPages() {
    // Both checks run before anything is stored, so a refused value leaves the working copy as it
    // was.
    if (!GeneralPageStorable() || !TablePageStorable())
        return false;
    StoreGeneralPage();
    StoreTablePage();
    if (currentTeamItem_ >= 0)
        StoreTeam(currentTeamItem_);
    StoreBlazons();
    StoreMarkType();
    StoreGameDate();
    return true;
}

void TFormEditLeague::MarkModified() {
    if (changesTracked_)
        buttonSave_->setEnabled(true);
}

void TFormEditLeague::ButtonSaveClick() {
    // The dropped-games question comes after the pages are stored, and a No or a failed write
    // leaves Save enabled.
    if (!work() || !StoreAllPages() || !DroppedGamesAllowed())
        return;
    if (!workLeague_.Save())
        return;
    // After writing, the copy is reloaded and the calendar snapshot taken again, so that both
    // reflect the file just written.
    work()->ReLoadFile();
    calendarGames_.Take(*work());
    editLeagueResult_ = 1;
    buttonSave_->setEnabled(false);
}

void TFormEditLeague::reject() {
    // While an XML dialog is open, reject does nothing.
    if (!closeAllowed_)
        return;
    // Yes drops the edits: Enter answers No, which keeps them.
    if (buttonSave_->isEnabled() && ShowMessageForm(langMgr(), text(modifiedText), mtWarning,
                                                    MessageButton::Yes | MessageButton::No, 0,
                                                    MessageButton::No) != ModalResult::Yes)
        return;
    TDlgForm::reject();
}

// "<folder><second year><first year>_<country>_<league>.xml"; the working copy
// as it stands, pages not yet stored left out.
void TFormEditLeague::SaveLeagueXml() {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    work()->GetYear(first, second);
    const QString proposed =
        platform::fromFileName(TDataLibrary::instance().xmlFolder()) +
        platform::fromAnsi(std::to_string(second) + std::to_string(first) + "_" +
                           work()->GetCountryName() + "_" + work()->GetLeagueName() + ".xml");
    // closeAllowed_ stays false until both the dialog and the result message are done.
    closeAllowed_ = false;
    const QString file = editorfiledialogs::AskSaveXml(this, langMgr(), proposed);
    if (!file.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool written = work()->WriteLeagueXML(1, 0, 0, file);
        QApplication::restoreOverrideCursor();
        editorfiledialogs::ShowXmlSaved(langMgr(), file, written, work()->XmlRefusedCopies());
    }
    closeAllowed_ = true;
}

// A league document read into the working copy replaces everything but the
// country, name and season; the reader tells why a document is refused, and
// then the copy and the pages stay as they were.
void TFormEditLeague::LoadLeagueXml() {
    closeAllowed_ = false;
    const QString file = editorfiledialogs::AskOpenXml(
        this, langMgr(), ToText(TDataLibrary::instance().xmlFolder()));
    if (!file.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        data::TLeagueDataXML reader(langMgr());
        // ReadLeague is tried only after the file loads.
        const bool read = reader.LoadFromFile(file) && reader.ReadLeague(*work());
        if (read) {
            // The pages are refilled from the copy and Save is enabled, since the copy now differs
            // from the file.
            FillAllPages();
            buttonSave_->setEnabled(true);
        }
        QApplication::restoreOverrideCursor();
        // The changed-text report comes after the cursor is restored.
        if (read)
            reader.TellChangedTexts();
    }
    closeAllowed_ = true;
}
