// The save pages (bitmap, text, HTML, XML) and the edit page of the options
// dialog.
#include "FormCfg.h"

#include "FormCfgPlace.h"
#include "PrmSoftwareBase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using formcfg::numberList;
using formcfg::place;

namespace {

// Option numbers passed to GetOption and SetOption; editOptions[i] pairs with the i-th edit-page
// check box in LoadEditOptions and SaveEditOptions.
constexpr int titleOption = 1;
constexpr int copyrightOption = 2;
constexpr int dosTextOption = 8;
constexpr int editOptions[] = {9, 10, 11};
// The stored value n of this number selects entry n − 1 of the HTML picture-size list.
constexpr int imageSizeNumber = 18;
// Save-as parameters: section 1 holds the CSS mode and the picture format,
// section 3 the XML file references, two per file kind.
constexpr int htmlSaveAs = 1;
constexpr int cssModeParam = 1;
constexpr int pictureFormatParam = 2;
constexpr int xmlSaveAs = 3;

namespace Text {
// Text ids passed to Text() for the captions of the save and edit pages.
constexpr int DefaultFolder = 61500;
constexpr int ShowTitle = 61400;
constexpr int ShowCopyright = 61401;
constexpr int DosCharacters = 61505;
constexpr int HtmlCss = 61506;
constexpr int Inline = 61507;
constexpr int ExternOriginal = 61508;
constexpr int ExternFile = 61509;
constexpr int GraphicsFormat = 61516;
constexpr int Png = 61513;
constexpr int Gif = 61514;
constexpr int SymbolSize = 61517;
constexpr int File = 61701;
constexpr int Dtd = 61702;
constexpr int StyleSheet = 61703;
constexpr int Include = 61704;
constexpr int OnWebSite = 61705;
constexpr int PostponedGames = 64100;
constexpr int AnimatedLogo = 64101;
constexpr int ConnectedPages = 64102;
} // namespace Text

// One save page: object names for its panel, folder edit and browse button, and the folder number
// read and written through GetFolder and SetFolder.
struct SaveFolder {
    const char* panel;
    const char* edit;
    const char* button;
    int folder;
};
// Order matters: CreateSavePages, LoadSaveFolders and StoreSaveFolders match these entries by
// index to the graphic, text, HTML and XML pages and their edits.
const SaveFolder saveFolders[] = {
    {"PanelSaveGraphic", "EditSaveGraphicFolder", "ButtonSaveGraphicFolder", 2},
    {"PanelSaveText", "EditSaveTextFolder", "ButtonSaveTextFolder", 3},
    {"PanelSaveHTML", "EditSaveHTMLFolder", "ButtonSaveHTMLFolder", 4},
    {"PanelSaveXML", "EditSaveXMLFolder", "ButtonSaveXMLFolder", 9},
};

} // namespace

// Builds the four save pages from saveFolders, then adds each page's own controls; captions and
// values are filled in later by LoadSaveOptions.
void TFormCfgDlg::CreateSavePages() {
    std::vector<QLineEdit*> edits;
    for (const SaveFolder& save : saveFolders) {
        QWidget* panel = MakePanel(save.panel);
        // Each page gets its own folder label, kept in folderLabels_ so that LoadSaveOptions can
        // caption them all alike.
        folderLabels_.push_back(place<QLabel>(panel, "LabelSaveFolder", {12, 8, 97, 13}));
        auto* edit = place<QLineEdit>(panel, save.edit, {110, 4, 135, 21});
        auto* button = place<QPushButton>(panel, save.button, {244, 4, 15, 21});
        button->setText(QStringLiteral("..."));
        // The lambda captures this page's edit, so each browse button fills only the folder box
        // beside it.
        connect(button, &QPushButton::clicked, this, [this, edit] { BrowseInto(edit); });
        edits.push_back(edit);
    }
    // The loop's panels are taken as the last four entries of panels_ in saveFolders order; this
    // holds only while MakePanel appends each new panel there and no other panel is made during
    // the loop.
    PanelSaveGraphic = panels_[panels_.size() - 4];
    PanelSaveText = panels_[panels_.size() - 3];
    PanelSaveHTML = panels_[panels_.size() - 2];
    PanelSaveXML = panels_[panels_.size() - 1];
    EditSaveGraphicFolder = edits[0];
    EditSaveTextFolder = edits[1];
    EditSaveHTMLFolder = edits[2];
    EditSaveXMLFolder = edits[3];

    CheckBoxSaveAddTitle =
        place<QCheckBox>(PanelSaveGraphic, "CheckBoxSaveAddTitle", {8, 32, 257, 17});
    CheckBoxSaveAddCopyright =
        place<QCheckBox>(PanelSaveGraphic, "CheckBoxSaveAddCopyright", {8, 52, 257, 17});
    CheckBoxSaveTextASCII =
        place<QCheckBox>(PanelSaveText, "CheckBoxSaveTextASCII", {8, 32, 237, 17});

    GroupBoxSaveHTML = place<QGroupBox>(PanelSaveHTML, "GroupBoxSaveHTML", {8, 32, 253, 73});
    RadioButtonSaveHTMLCSSInline =
        place<QRadioButton>(GroupBoxSaveHTML, "RadioButtonSaveHTMLCSSInline", {8, 12, 237, 17});
    RadioButtonSaveHTMLCSSExternOriginal = place<QRadioButton>(
        GroupBoxSaveHTML, "RadioButtonSaveHTMLCSSExternOriginal", {8, 30, 237, 17});
    RadioButtonSaveHTMLCSSExternFile =
        place<QRadioButton>(GroupBoxSaveHTML, "RadioButtonSaveHTMLCSSExternFile", {8, 48, 237, 17});
    // Button ids 1 to 3 are the stored CSS-mode values, so the group converts between the setting
    // and the radio buttons in both directions.
    cssModes_ = new QButtonGroup(this);
    cssModes_->addButton(RadioButtonSaveHTMLCSSInline, 1);
    cssModes_->addButton(RadioButtonSaveHTMLCSSExternOriginal, 2);
    cssModes_->addButton(RadioButtonSaveHTMLCSSExternFile, 3);
    LabelSaveHTMLGraphicFormat =
        place<QLabel>(PanelSaveHTML, "LabelSaveHTMLGraphicFormat", {8, 116, 145, 13});
    ComboBoxSaveHTMLGraphicFormat =
        place<QComboBox>(PanelSaveHTML, "ComboBoxSaveHTMLGraphicFormat", {156, 112, 105, 21});
    LabelSaveHTMLGraphicSize =
        place<QLabel>(PanelSaveHTML, "LabelSaveHTMLGraphicSize", {8, 140, 145, 13});
    ComboBoxSaveHTMLGraphicSize =
        numberList(PanelSaveHTML, "ComboBoxSaveHTMLGraphicSize", {156, 136, 105, 21}, 1, 100);

    LabelXMLFile = place<QLabel>(PanelSaveXML, "LabelXMLFile", {12, 36, 77, 13});
    ComboBoxXMLFile = place<QComboBox>(PanelSaveXML, "ComboBoxXMLFile", {96, 32, 165, 21});
    CheckBoxXMLFileInclude =
        place<QCheckBox>(PanelSaveXML, "CheckBoxXMLFileInclude", {12, 56, 249, 17});
    CheckBoxXMLFileIncludeURL =
        place<QCheckBox>(PanelSaveXML, "CheckBoxXMLFileIncludeURL", {12, 76, 249, 17});
    // activated fires only on a user's choice and not on setCurrentIndex, so selecting the first
    // entry while loading does not trigger a store.
    connect(ComboBoxXMLFile, &QComboBox::activated, this, &TFormCfgDlg::ComboBoxXMLFileChange);
    connect(CheckBoxXMLFileInclude, &QCheckBox::clicked, this,
            &TFormCfgDlg::CheckBoxXMLFileIncludeClick);
}

void TFormCfgDlg::CreateEditPage() {
    PanelEdit = MakePanel("PanelEdit");
    CheckBoxEditPostponedGame =
        place<QCheckBox>(PanelEdit, "CheckBoxEditPostponedGame", {8, 8, 257, 17});
    CheckBoxEditAnimateLogo =
        place<QCheckBox>(PanelEdit, "CheckBoxEditAnimateLogo", {8, 28, 257, 17});
    CheckBoxEditLinkedGames =
        place<QCheckBox>(PanelEdit, "CheckBoxEditLinkedGames", {8, 48, 257, 17});
}

// Opens the folder dialog at the edit's current text and writes back the chosen folder only when
// the dialog is confirmed; cancelling leaves the edit unchanged.
void TFormCfgDlg::BrowseInto(QLineEdit* edit) {
    BrowseForFolder1.FolderName = edit->text();
    if (BrowseForFolder1.Execute())
        edit->setText(BrowseForFolder1.FolderName);
}

void TFormCfgDlg::LoadSaveFolders() {
    QLineEdit* edits[] = {EditSaveGraphicFolder, EditSaveTextFolder, EditSaveHTMLFolder,
                          EditSaveXMLFolder};
    for (std::size_t i = 0; i < std::size(saveFolders); ++i)
        edits[i]->setText(QDir::toNativeSeparators(settings_.GetFolder(saveFolders[i].folder)));
    const int format = settings_.GetSaveAsParam(htmlSaveAs, pictureFormatParam);
    // A stored format of 1 selects the first entry and 2 the second; any other value, such as 0 or
    // 3, falls back to the first entry.
    ComboBoxSaveHTMLGraphicFormat->setCurrentIndex(format == 1 || format == 2 ? format - 1 : 0);
    // A stored size n selects entry n − 1; StoreSaveFolders writes currentIndex + 1 back, so a
    // size of 5 round-trips through index 4.
    ComboBoxSaveHTMLGraphicSize->setCurrentIndex(settings_.GetNumber(imageSizeNumber) - 1);
}

void TFormCfgDlg::StoreSaveFolders() {
    const QLineEdit* edits[] = {EditSaveGraphicFolder, EditSaveTextFolder, EditSaveHTMLFolder,
                                EditSaveXMLFolder};
    for (std::size_t i = 0; i < std::size(saveFolders); ++i)
        settings_.SetFolder(saveFolders[i].folder, edits[i]->text());
    // Index 0 stores 1 and index 1 stores 2, the reverse of the mapping in LoadSaveFolders.
    settings_.SetSaveAsParam(htmlSaveAs, pictureFormatParam,
                             ComboBoxSaveHTMLGraphicFormat->currentIndex() + 1);
    settings_.SetNumber(imageSizeNumber, ComboBoxSaveHTMLGraphicSize->currentIndex() + 1);
}

// Captions every save page, fills its lists, and sets the check boxes and CSS mode from settings_;
// the format entries must exist before LoadSaveFolders at the end selects one of them.
void TFormCfgDlg::LoadSaveOptions() {
    for (QLabel* label : folderLabels_)
        label->setText(Text(Text::DefaultFolder));
    CheckBoxSaveAddTitle->setText(Text(Text::ShowTitle));
    CheckBoxSaveAddCopyright->setText(Text(Text::ShowCopyright));
    CheckBoxSaveTextASCII->setText(Text(Text::DosCharacters));
    GroupBoxSaveHTML->setTitle(Text(Text::HtmlCss));
    RadioButtonSaveHTMLCSSInline->setText(Text(Text::Inline));
    RadioButtonSaveHTMLCSSExternOriginal->setText(Text(Text::ExternOriginal));
    RadioButtonSaveHTMLCSSExternFile->setText(Text(Text::ExternFile));
    LabelSaveHTMLGraphicFormat->setText(Text(Text::GraphicsFormat));
    // In the order of the setting's values: the pages' pictures are png for 1, gif for 2.
    ComboBoxSaveHTMLGraphicFormat->addItem(Text(Text::Png));
    ComboBoxSaveHTMLGraphicFormat->addItem(Text(Text::Gif));
    LabelSaveHTMLGraphicSize->setText(Text(Text::SymbolSize));
    LabelXMLFile->setText(Text(Text::File));
    ComboBoxXMLFile->addItem(Text(Text::Dtd));
    ComboBoxXMLFile->addItem(Text(Text::StyleSheet));
    ComboBoxXMLFile->setCurrentIndex(0);
    // Starts on the first XML file kind to match the list's first entry, so that
    // ComboBoxXMLFileChange later stores under the kind that is shown.
    xmlKind_ = 0;
    CheckBoxXMLFileInclude->setText(Text(Text::Include));
    CheckBoxXMLFileIncludeURL->setText(Text(Text::OnWebSite));

    CheckBoxSaveAddTitle->setChecked(settings_.GetOption(titleOption));
    CheckBoxSaveAddCopyright->setChecked(settings_.GetOption(copyrightOption));
    CheckBoxSaveTextASCII->setChecked(settings_.GetOption(dosTextOption));
    // button() answers null for an id with no button, so a stored mode outside 1 to 3 leaves no
    // radio button checked.
    if (QAbstractButton* mode =
            cssModes_->button(settings_.GetSaveAsParam(htmlSaveAs, cssModeParam)))
        mode->setChecked(true);
    LoadSaveFolders();
}

void TFormCfgDlg::SaveSaveOptions() {
    settings_.SetOption(titleOption, CheckBoxSaveAddTitle->isChecked());
    settings_.SetOption(copyrightOption, CheckBoxSaveAddCopyright->isChecked());
    // checkedId() is −1 when no button is checked; the stored CSS mode is then kept as it was.
    if (cssModes_->checkedId() > 0)
        settings_.SetSaveAsParam(htmlSaveAs, cssModeParam, cssModes_->checkedId());
    settings_.SetOption(dosTextOption, CheckBoxSaveTextASCII->isChecked());
    StoreSaveFolders();
}

// Kind k keeps its include flag at parameter 1 + 2k and its on-web-site flag at the next one: the
// first kind uses 1 and 2, the second 3 and 4.
void TFormCfgDlg::LoadXMLOptions() {
    const int include = 1 + 2 * xmlKind_;
    const bool included = settings_.GetSaveAsParam(xmlSaveAs, include) == 1;
    CheckBoxXMLFileInclude->setChecked(included);
    // The web-site box applies only to an included file, so it is disabled and shown unchecked
    // whenever the file is not included, whatever its own stored flag.
    CheckBoxXMLFileIncludeURL->setEnabled(included);
    CheckBoxXMLFileIncludeURL->setChecked(included &&
                                          settings_.GetSaveAsParam(xmlSaveAs, include + 1) == 1);
}

void TFormCfgDlg::SaveXMLOptions() {
    const int include = 1 + 2 * xmlKind_;
    settings_.SetSaveAsParam(xmlSaveAs, include, CheckBoxXMLFileInclude->isChecked() ? 1 : 0);
    settings_.SetSaveAsParam(xmlSaveAs, include + 1,
                             CheckBoxXMLFileIncludeURL->isChecked() ? 1 : 0);
}

// Stores the boxes under the kind shown until now before xmlKind_ moves to the new choice, then
// shows the new kind's flags; swapping these steps would write one kind's boxes into the other's
// parameters.
void TFormCfgDlg::ComboBoxXMLFileChange() {
    SaveXMLOptions();
    // currentIndex() is −1 for an empty list; clamping keeps the parameter numbers at 1 or above.
    xmlKind_ = std::max(0, ComboBoxXMLFile->currentIndex());
    LoadXMLOptions();
}

// Ticking or clearing the include box always clears the web-site box, and enables it only while
// include is ticked.
void TFormCfgDlg::CheckBoxXMLFileIncludeClick() {
    CheckBoxXMLFileIncludeURL->setEnabled(CheckBoxXMLFileInclude->isChecked());
    CheckBoxXMLFileIncludeURL->setChecked(false);
}

void TFormCfgDlg::LoadEditOptions() {
    CheckBoxEditPostponedGame->setText(Text(Text::PostponedGames));
    CheckBoxEditAnimateLogo->setText(Text(Text::AnimatedLogo));
    CheckBoxEditLinkedGames->setText(Text(Text::ConnectedPages));
    QCheckBox* boxes[] = {CheckBoxEditPostponedGame, CheckBoxEditAnimateLogo,
                          CheckBoxEditLinkedGames};
    // Box i shows option editOptions[i], so boxes and editOptions must list the same three entries
    // in the same order.
    for (std::size_t i = 0; i < std::size(editOptions); ++i)
        boxes[i]->setChecked(settings_.GetOption(editOptions[i]));
}

void TFormCfgDlg::SaveEditOptions() {
    const QCheckBox* boxes[] = {CheckBoxEditPostponedGame, CheckBoxEditAnimateLogo,
                                CheckBoxEditLinkedGames};
    for (std::size_t i = 0; i < std::size(editOptions); ++i)
        settings_.SetOption(editOptions[i], boxes[i]->isChecked());
}
