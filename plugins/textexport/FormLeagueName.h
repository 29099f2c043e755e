#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TLangMgr;

namespace plugin {
struct TPluginDescription;
}

namespace textexport {

// The export dialog of the text exports: the output file in a remembered
// folder and, for a one-team export, the team. The folder is kept in an INI
// file of the configuration folder, written on each OK.
class TFormLeagueName : public QDialog {
public:
    TFormLeagueName(const plugin::TPluginDescription& description, const TLangMgr& langMgr,
                    const QString& settingsFile, bool withTeam, QWidget* parent = nullptr);

    // The remembered folder, or `defaultFolder` the first time.
    void LoadFolder(const QString& defaultFolder);
    // The teams in team order; the proposed one is selected when listed.
    void FillTeams(const QStringList& teams, const QString& proposedTeam);
    // The file name proposed in the folder (when there is no team list).
    void SetFileName(const QString& fileName);

    // After OK: the chosen team (empty when none) and the output file.
    QString teamName() const { return teamName_; }
    QString fileName() const { return fileName_; }

    // The folder where the dialog keeps its INI files.
    static QString SettingsFolder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateFileName();
    void ButtonChangeFolderClick();
    void ButtonOKClick();
    QString settingsFile_;
    QString folder_;
    QString proposedName_;
    QString teamName_;
    QString fileName_;
    QComboBox* comboBoxTeamName_ = nullptr;
    QLineEdit* editFileName_;
    QPushButton* buttonOK_;
};

} // namespace textexport
