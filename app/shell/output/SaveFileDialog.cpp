#include "SaveFileDialog.h"

#include <QFileDialog>

QStringList nameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype n = 0; n + 1 < parts.size(); n += 2) {
        const QString& description = parts[n];
        const QString patterns = QString(parts[n + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters;
}

QString askSaveFileName(QWidget* parent, const QString& folder, const QString& filter,
                        const QString& defaultExtension, const QString& proposedName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(folder);
    dialog.setNameFilters(nameFiltersOf(filter));
    dialog.setDefaultSuffix(defaultExtension);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    // Overwriting is confirmed by the dialog (Qt's default for a save dialog).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
