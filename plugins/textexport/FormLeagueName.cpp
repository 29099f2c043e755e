/*
 * Builds and runs the dialog the text exports show before writing a file. The constructor places
 * the widgets by hand; with a team row it adds a combo box and moves everything below it down one
 * row height. The caller fills the dialog through SetFileName or FillTeams, plus LoadFolder, which
 * reads the folder from the INI file. Each of these calls UpdateFileName, which writes nothing
 * until a folder is set and, with a team list, until a team is selected. OK stores the folder,
 * copies the team and the edited path into the fields the caller reads afterwards, and accepts.
 */
#include "FormLeagueName.h"

#include "Converter.h"
#include "EnvironmentFolders.h"
#include "FitToTexts.h"
#include "ForeignProgramHeader.h"
#include "IniFile.h"
#include "LangMgr.h"
#include "PluginDescription.h"
#include "SafeFileName.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace textexport {

namespace {

// Text ids passed to langMgr.GetString for the caption, labels and buttons.
constexpr int captionText = 63600;
constexpr int teamText = 63608;
constexpr int fileText = 63609;
constexpr int createText = 63650;
constexpr int cancelText = 63651;

// Section and key of the folder entry in the settings file.
const QString folderSection = QStringLiteral("Folder");
const QString dataKey = QStringLiteral("Data");

// Fixed layout in pixels: the dialog is 242 wide and 107 high, plus 24 when the team row is shown.
constexpr int clientWidth = 242;
constexpr int rowHeight = 24;
constexpr int headerWidth = 181;

// Names and places a new child widget and returns it, so the caller can keep configuring it in the
// same expression.
template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

} // namespace

QString TFormLeagueName::SettingsFolder() {
    return platform::configFolder() + QStringLiteral("/Brezolant");
}

TFormLeagueName::TFormLeagueName(const plugin::TPluginDescription& description,
                                 const TLangMgr& langMgr, const QString& settingsFile,
                                 bool withTeam, QWidget* parent)
    : QDialog(parent), settingsFile_(settingsFile) {
    setObjectName(QStringLiteral("FormLeagueName"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(langMgr.GetString(captionText));
    // The team row moves the file row and the buttons down.
    const int shift = withTeam ? rowHeight : 0;
    setFixedSize(clientWidth, 107 + shift);

    // The header is parented to the dialog, which deletes it; no pointer to it is kept.
    new plugin::TForeignProgramHeader(this, description, headerWidth);

    if (withTeam) {
        place(new QLabel(this), "LabelTitle", QRect(12, 52, 77, 13))
            ->setText(langMgr.GetString(teamText));
        comboBoxTeamName_ = place(new QComboBox(this), "ComboBoxTeamName", QRect(100, 48, 137, 21));
        // Each change of team rewrites the file name from that team's name.
        connect(comboBoxTeamName_, &QComboBox::currentIndexChanged, this,
                [this] { UpdateFileName(); });
    }
    place(new QLabel(this), "LabelFileName", QRect(12, 52 + shift, 77, 13))
        ->setText(langMgr.GetString(fileText));
    editFileName_ = place(new QLineEdit(this), "EditFileName", QRect(100, 50 + shift, 117, 21));
    auto* change = place(new QPushButton(QStringLiteral("..."), this), "ButtonChangeFolder",
                         QRect(216, 50 + shift, 23, 21));
    connect(change, &QPushButton::clicked, this, [this] { ButtonChangeFolderClick(); });
    // As the default button, OK also takes the Enter key.
    buttonOK_ = place(new QPushButton(langMgr.GetString(createText), this), "ButtonOK",
                      QRect(38, 80 + shift, 75, 21));
    buttonOK_->setDefault(true);
    connect(buttonOK_, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    auto* cancel = place(new QPushButton(langMgr.GetString(cancelText), this), "ButtonCancel",
                         QRect(126, 80 + shift, 75, 21));
    // Cancel rejects without touching the settings file, so the stored folder stays as it was.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormLeagueName::showEvent(QShowEvent* event) {
    // The labels' fixed column is too narrow for the longer languages.
    FitToTexts(*this);
    QDialog::showEvent(event);
}

void TFormLeagueName::LoadFolder(const QString& defaultFolder) {
    const platform::IniFile settings(settingsFile_);
    // A folder that is gone would fail the export: the default stands for it.
    const QString stored = settings.readFileName(folderSection, dataKey);
    // The final slash lets a name be appended directly: folder_ plus "x.txt" is a full path.
    folder_ = plugin::WithFinalSlash(QFileInfo(stored).isDir() ? stored : defaultFolder);
    UpdateFileName();
}

void TFormLeagueName::FillTeams(const QStringList& teams, const QString& proposedTeam) {
    {
        // Adding the first item selects it: only the proposed team counts.
        const QSignalBlocker blocker(comboBoxTeamName_);
        comboBoxTeamName_->addItems(teams);
        // A proposed team that is not listed gives index -1, which leaves no selection; the file
        // name then stays as it is until the user picks a team.
        comboBoxTeamName_->setCurrentIndex(proposedTeam.isEmpty() ? -1
                                                                  : teams.indexOf(proposedTeam));
    }
    UpdateFileName();
}

void TFormLeagueName::SetFileName(const QString& fileName) {
    proposedName_ = fileName;
    UpdateFileName();
}

void TFormLeagueName::UpdateFileName() {
    // Before LoadFolder there is no folder to build a path from.
    if (folder_.isEmpty())
        return;
    if (comboBoxTeamName_) {
        if (comboBoxTeamName_->currentIndex() < 0)
            return;
        // The team's text passed through safeFileName, plus ".txt", becomes the name.
        editFileName_->setText(folder_ + platform::safeFileName(comboBoxTeamName_->currentText()) +
                               QStringLiteral(".txt"));
    } else {
        editFileName_->setText(folder_ + proposedName_);
    }
}

void TFormLeagueName::ButtonChangeFolderClick() {
    // An empty result means the folder choice was cancelled, and the current folder stays.
    const QString chosen = QFileDialog::getExistingDirectory(this, QString(), folder_);
    if (chosen.isEmpty())
        return;
    folder_ = plugin::WithFinalSlash(chosen);
    // Only the name part of the edit box is kept and moved into the new folder, so a name the user
    // typed survives the change.
    editFileName_->setText(folder_ + QFileInfo(editFileName_->text()).fileName());
}

void TFormLeagueName::ButtonOKClick() {
    platform::IniFile settings(settingsFile_);
    // Only folder_ is stored; a different folder typed by hand into the path is used for this
    // export but not remembered.
    settings.writeFileName(folderSection, dataKey, folder_);
    teamName_ = comboBoxTeamName_ ? comboBoxTeamName_->currentText() : QString();
    fileName_ = editFileName_->text();
    accept();
}

} // namespace textexport
