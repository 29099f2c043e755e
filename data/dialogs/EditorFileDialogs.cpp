#include "EditorFileDialogs.h"

#include "FileName.h"
#include "FormatText.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "RefusalTexts.h"
#include "SaveNameDialog.h"
#include "UnopenableRefusal.h"

#include <memory>
#include <QDir>
#include <QFileDialog>

namespace editorfiledialogs {

namespace {

constexpr int filterText = 17064;
constexpr int notWrittenText = 15061;

// "XML files (*.xml)|*.xml" as the dialog's name filters; several patterns
// of a pair are separated by ";".
QStringList dialogFilters(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int n = 0; n + 1 < parts.size(); n += 2)
        filters << QStringLiteral("%1 (%2)").arg(
            parts[n].section(QLatin1String(" ("), 0, 0),
            QString(parts[n + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filters;
}

// The chosen file and the chosen filter (from 1), or an empty name: also
// for a name to save under that cannot be opened for its bytes that are no
// UTF-8 (the dialog refuses such a file to open itself), which the user is
// told.
QString ask(QWidget* parent, const TLangMgr& langMgr, QFileDialog::AcceptMode mode,
            const char* name, const QString& start, const QString& pairs,
            int* chosenPair = nullptr) {
    // A name to save under is the user's as typed, and one the system
    // cannot take is refused naming it (TSaveNameDialog).
    const std::unique_ptr<QFileDialog> dialog =
        mode == QFileDialog::AcceptSave ? std::make_unique<TSaveNameDialog>(parent, langMgr)
                                        : std::make_unique<QFileDialog>(parent);
    dialog->setObjectName(QLatin1String(name));
    if (mode == QFileDialog::AcceptOpen) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        // Without a folder the dialog opens where the user last was.
        if (!start.isEmpty())
            dialog->setDirectory(start);
    } else {
        dialog->selectFile(start);
    }
    const QStringList filters = dialogFilters(pairs);
    dialog->setNameFilters(filters);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog->selectedFiles().front();
    const QString refusal =
        UnopenableRefusal(platform::toFileName(chosen),
                          [&langMgr](std::int32_t id) { return langMgr.GetString(id); });
    if (!refusal.isEmpty()) {
        ShowMessageForm(langMgr, refusal, mtError, MessageButton::OK, 0);
        return {};
    }
    if (chosenPair)
        *chosenPair = static_cast<int>(filters.indexOf(dialog->selectedNameFilter())) + 1;
    return chosen;
}

} // namespace

QString AskSaveXml(QWidget* parent, const TLangMgr& langMgr, const QString& proposed) {
    return ask(parent, langMgr, QFileDialog::AcceptSave, "SaveDialog1", proposed,
               langMgr.GetString(filterText));
}

QString AskOpenXml(QWidget* parent, const TLangMgr& langMgr, const QString& folder) {
    return ask(parent, langMgr, QFileDialog::AcceptOpen, "OpenDialog1", folder,
               langMgr.GetString(filterText));
}

QString AskOpenFile(QWidget* parent, const TLangMgr& langMgr, const QString& pairs) {
    return ask(parent, langMgr, QFileDialog::AcceptOpen, "OpenPictureDialog", {}, pairs);
}

QString AskSaveFile(QWidget* parent, const TLangMgr& langMgr, const QString& pairs,
                    const QString& proposed, int& chosenPair) {
    return ask(parent, langMgr, QFileDialog::AcceptSave, "SavePictureDialog", proposed, pairs,
               &chosenPair);
}

void ShowNotWritten(const TLangMgr& langMgr, const QString& file) {
    ShowMessageForm(langMgr,
                    langMgr.GetString(notWrittenText)
                        .replace(QLatin1String("%s"), QDir::toNativeSeparators(file)),
                    mtError, MessageButton::OK, 0);
}

void ShowXmlSaved(const TLangMgr& langMgr, const QString& file, bool written,
                  const std::vector<data::LeagueXmlOutput::RefusedCopy>& refusedCopies) {
    if (!written) {
        ShowNotWritten(langMgr, file);
        return;
    }
    for (const auto& [reason, copy, limit] : refusedCopies) {
        const QString shown = QDir::toNativeSeparators(copy);
        const QString text = reason == platform::ReadRefusal::TooLarge
                                 ? FormatText(langMgr.GetString(tooLargeFileText),
                                              {shown, QString::number(limit / (1024 * 1024))})
                                 : FormatText(langMgr.GetString(notRegularFileText), {shown});
        ShowMessageForm(langMgr, text, mtError, MessageButton::OK, 0);
    }
}

} // namespace editorfiledialogs
