/*
 * Shows a folder chooser and keeps the chosen folder's full path and display name in public
 * fields. The start folder is FolderName when it is set, else a standard location picked by Root.
 */
#include "BrowseForFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

// FolderName starts as the home folder, so Root only counts once a caller empties FolderName.
TBrowseForFolder::TBrowseForFolder(QWidget* owner) : FolderName(QDir::homePath()), owner_(owner) {}

QString TBrowseForFolder::StartFolder() const {
    if (!FolderName.isEmpty())
        return FolderName;
    QStandardPaths::StandardLocation location;
    switch (Root) {
    case bl_DESKTOP:
    case bl_DESKTOPDIRECTORY:
        location = QStandardPaths::DesktopLocation;
        break;
    case bl_PERSONAL:
        location = QStandardPaths::DocumentsLocation;
        break;
    case bl_FONTS:
        location = QStandardPaths::FontsLocation;
        break;
    case bl_PROGRAMS:
    case bl_STARTMENU:
        location = QStandardPaths::ApplicationsLocation;
        break;
    case bl_APPDATA:
        location = QStandardPaths::GenericDataLocation;
        break;
    default:
        // Any other root starts in the home folder.
        return QDir::homePath();
    }
    const QString folder = QStandardPaths::writableLocation(location);
    // A standard location can be empty on some systems; home is used then.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

bool TBrowseForFolder::Execute() {
    QFileDialog chooser(owner_, Caption, StartFolder());
    chooser.setObjectName(QStringLiteral("BrowseForFolder"));
    chooser.setFileMode(QFileDialog::Directory);
    // The dialog is Qt's own, not the system's, and lists folders only.
    chooser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // On cancel or an empty selection, FolderName and DisplayName keep their earlier values.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    const QFileInfo chosen(chooser.selectedFiles().constFirst());
    FolderName = chosen.absoluteFilePath();
    // A root folder such as "/" has an empty file name, so the full path is shown instead.
    DisplayName = chosen.fileName().isEmpty() ? FolderName : chosen.fileName();
    return true;
}
