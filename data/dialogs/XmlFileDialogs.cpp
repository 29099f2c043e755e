/*
 * Runs a modal Qt file dialog in open or save mode, with a filter built from a language text, and
 * shows an error box naming a file that could not be written.
 */
#include "XmlFileDialogs.h"

#include "LangMgr.h"
#include "MessageForm.h"

#include <QDir>
#include <QFileDialog>

namespace xmlfiledialogs {

namespace {

constexpr int filterText = 17064;
constexpr int notWrittenText = 15061;

// "XML files (*.xml)|*.xml" as a file dialog filter.
QString dialogFilter(const QString& pairs) {
    // The text is read as pipe-separated description and pattern pairs. "XML files (*.xml)|*.xml"
    // gives "XML files (*.xml)": the description is cut before its first " (" and the pattern is
    // added back. Several pairs are joined with ";;", and an unpaired last part is dropped.
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int n = 0; n + 1 < parts.size(); n += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[n].section(QLatin1String(" ("), 0, 0),
                                                 parts[n + 1]);
    return filters.join(QLatin1String(";;"));
}

QString ask(QWidget* parent, const TLangMgr& langMgr, QFileDialog::AcceptMode mode,
            const char* name, const QString& start) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QLatin1String(name));
    dialog.setAcceptMode(mode);
    // Open mode accepts only an existing file and starts in the folder; save mode preselects the
    // proposed name instead.
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(start);
    } else {
        dialog.selectFile(start);
    }
    dialog.setNameFilter(dialogFilter(langMgr.GetString(filterText)));
    // A cancelled dialog, or one accepted with nothing selected, answers an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

QString AskSaveXml(QWidget* parent, const TLangMgr& langMgr, const QString& proposed) {
    return ask(parent, langMgr, QFileDialog::AcceptSave, "SaveDialog1", proposed);
}

QString AskOpenXml(QWidget* parent, const TLangMgr& langMgr, const QString& folder) {
    return ask(parent, langMgr, QFileDialog::AcceptOpen, "OpenDialog1", folder);
}

void ShowNotWritten(const TLangMgr& langMgr, const QString& file) {
    ShowMessageForm(langMgr,
                    langMgr.GetString(notWrittenText)
                        .replace(QLatin1String("%s"), QDir::toNativeSeparators(file)),
                    mtError, MessageButton::OK, 0);
}

} // namespace xmlfiledialogs
