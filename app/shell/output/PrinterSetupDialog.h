#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class TLanguage;

// The printer set-up of command 401: which printer the outputs print on and
// its page (paper, orientation, margins), without printing anything. With
// no printer installed it says that printing makes a PDF file.
class TPrinterSetupDialog : public QDialog {
public:
    TPrinterSetupDialog(QPrinter& printer, const TLanguage& language, QWidget* parent);

    // The printer chosen becomes the outputs' printer.
    void accept() override;

private:
    void ShowPageSetup();

    QPrinter& printer_;
    QComboBox* printers_ = nullptr;
};
