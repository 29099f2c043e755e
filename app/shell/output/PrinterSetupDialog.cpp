/*
 * Shows a dialog that edits a QPrinter owned by the caller. It offers a combo of the installed
 * printers, or a label when there are none, plus a page set-up button that opens Qt's page dialog
 * on the same printer. OK writes the chosen name back. Cancel keeps the old name, but any page
 * changes made through the page dialog stay on the printer.
 */
#include "PrinterSetupDialog.h"

#include "binding/Language.h"
#include "TitleFit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Text numbers looked up in the language's string table.
constexpr int titleText = 1012;
constexpr int printerText = 9920;
constexpr int pageSetupText = 9921;
constexpr int noPrinterText = 9922;
constexpr int okText = 62;
constexpr int cancelText = 63;

// A menu caption as a window title: no accelerator mark, no trailing dots.
QString plainCaption(QString caption) {
    // Every '&' is removed, including doubled ones, so "&Printer set-up..." becomes "Printer
    // set-up".
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption;
}

} // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter& printer, const TLanguage& language,
                                         QWidget* parent)
    : QDialog(parent), printer_(printer) {
    setObjectName(QStringLiteral("PrinterSetupDialog"));
    setWindowTitle(plainCaption(language.GetString(titleText)));
    // The dialog is at least as wide as TitleBarWidth gives for its title.
    setMinimumWidth(TitleBarWidth(windowTitle()));
    auto* layout = new QVBoxLayout(this);
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // With no printers, printers_ stays null, and ShowPageSetup and accept then leave the printer
    // name alone.
    if (names.isEmpty()) {
        auto* none = new QLabel(language.GetString(noPrinterText), this);
        none->setObjectName(QStringLiteral("LabelNoPrinter"));
        none->setWordWrap(true);
        layout->addWidget(none);
    } else {
        auto* form = new QFormLayout;
        printers_ = new QComboBox(this);
        printers_->setObjectName(QStringLiteral("ComboPrinter"));
        printers_->addItems(names);
        // The preselected name is the printer's own, or the system default when it has none.
        const QString current = printer.printerName().isEmpty() ? QPrinterInfo::defaultPrinterName()
                                                                : printer.printerName();
        // A name not in the list gives indexOf -1, which max turns into the first printer.
        printers_->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(current))));
        form->addRow(language.GetString(printerText), printers_);
        layout->addLayout(form);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* page =
        buttons->addButton(language.GetString(pageSetupText), QDialogButtonBox::ActionRole);
    page->setObjectName(QStringLiteral("ButtonPageSetup"));
    buttons->addButton(language.GetString(okText), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("ButtonOK"));
    buttons->addButton(language.GetString(cancelText), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("ButtonCancel"));
    // The page set-up button has ActionRole, so clicking it does not close the dialog.
    connect(page, &QPushButton::clicked, this, &TPrinterSetupDialog::ShowPageSetup);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPrinterSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPrinterSetupDialog::reject);
    layout->addWidget(buttons);
}

void TPrinterSetupDialog::ShowPageSetup() {
    // The page dialog works on the printer picked in the combo, even before OK is pressed.
    if (printers_)
        printer_.setPrinterName(printers_->currentText());
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
}

void TPrinterSetupDialog::accept() {
    if (printers_)
        printer_.setPrinterName(printers_->currentText());
    QDialog::accept();
}
