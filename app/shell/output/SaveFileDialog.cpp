#include "SaveFileDialog.h"

#include <QRegularExpression>
#include <SaveNameDialog.h>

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

namespace {

// The extension of a name filter's first pattern ("PNG (*.png)" gives
// "png"); empty for a pattern without a fixed one ("*.*").
QString filterExtension(const QString& nameFilter) {
    const QString patterns = nameFilter.section(QLatin1Char('('), -1);
    static const QRegularExpression extension(QStringLiteral("\\*\\.([A-Za-z0-9]+)\\b"));
    const QRegularExpressionMatch match = extension.match(patterns);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A name typed without an extension takes that of the filter chosen when the
// user accepts, or else the default one, as the system's save dialog does;
// the overwrite question then asks about the file that will be written.
class SaveDialog : public TSaveNameDialog {
public:
    SaveDialog(QWidget* parent, const TLangMgr& langMgr, const QString& defaultExtension)
        : TSaveNameDialog(parent, langMgr), defaultExtension_(defaultExtension) {}

    void accept() override {
        const QString chosen = filterExtension(selectedNameFilter());
        setDefaultSuffix(chosen.isEmpty() ? defaultExtension_ : chosen);
        TSaveNameDialog::accept();
    }

private:
    QString defaultExtension_;
};

} // namespace

QString askSaveFileName(QWidget* parent, const TLangMgr& langMgr, const QString& folder,
                        const QString& filter, const QString& defaultExtension,
                        const QString& proposedName) {
    SaveDialog dialog(parent, langMgr, defaultExtension);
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
