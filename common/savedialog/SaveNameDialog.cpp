/*
 * Implements the save dialog's accept step: first a typed name beginning with ':' is rewritten as
 * a path inside the folder shown, then the first selected file is checked against the system's
 * limits before the base dialog may close.
 */
#include "SaveNameDialog.h"

#include <FileName.h>
#include <MessageForm.h>
#include <NameTooLong.h>
#include <PathLimits.h>
#include <QLineEdit>

TSaveNameDialog::TSaveNameDialog(QWidget* parent, const TLangMgr& langMgr)
    : QFileDialog(parent), langMgr_(langMgr) {
    // AnyFile lets the user name a file that does not exist yet.
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void TSaveNameDialog::accept() {
    // The name edit is the dialog's own; the system's dialog, where one is
    // used, answers whole paths.
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name && name->text().startsWith(u':'))
        name->setText(QDir::cleanPath(directory().absolutePath() + u'/' + name->text()));
    const QStringList chosen = selectedFiles();
    // Only the first selected file is checked; it is converted to the platform's file-name form
    // before testing.
    if (!chosen.isEmpty() && !platform::fitsTheSystem(platform::toFileName(chosen.constFirst()))) {
        ShowMessageForm(langMgr_, NameTooLongText(langMgr_, chosen.constFirst()), mtError,
                        MessageButton::OK, 0);
        // Returning without calling QFileDialog::accept keeps the dialog open for another name.
        return;
    }
    QFileDialog::accept();
}
