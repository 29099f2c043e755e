/*
 * Wraps QFileDialog as a folder picker with a translated caption and labels, opening at the given
 * folder or at the home folder. chosenFolder returns the first selected path, or the current
 * directory when nothing is selected, always ending in a slash.
 */
#include "FormSelectFolder.h"

#include "LangMgr.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int32_t captionText = 65000;
constexpr int32_t leagueFolderText = 65001;
constexpr int32_t folderText = 65003;
constexpr int32_t okText = 62;
constexpr int32_t cancelText = 63;

} // namespace

TFormSelectFolder::TFormSelectFolder(QWidget* owner, const TLangMgr& langMgr,
                                     const QString& startFolder)
    : QFileDialog(owner) {
    setObjectName(QStringLiteral("TFormSelectFolder"));
    // Uses the Qt dialog rather than the native one, because the label texts set below apply only
    // to the Qt dialog.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setWindowTitle(langMgr.GetString(captionText));
    setLabelText(QFileDialog::LookIn, langMgr.GetString(leagueFolderText));
    setLabelText(QFileDialog::FileName, langMgr.GetString(folderText));
    setLabelText(QFileDialog::Accept, langMgr.GetString(okText));
    setLabelText(QFileDialog::Reject, langMgr.GetString(cancelText));
    // A missing path, or a path to a file, gives false here and so opens the home folder.
    setDirectory(QFileInfo(startFolder).isDir() ? startFolder : QDir::homePath());
}

QString TFormSelectFolder::chosenFolder() const {
    QString folder = selectedFiles().value(0, directory().absolutePath());
    // "/data/league" becomes "/data/league/", while "/" stays as it is.
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}
