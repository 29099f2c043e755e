#pragma once

#include <QString>

#include <memory>
#include <string>

class CWeb;
class QMdiArea;
class QPainter;
class QPrinter;
class QWidget;
class TFenetreMDI;
class TGestPict;
class TLanguage;
class TPrmSoftware;

// The outputs of the active statistics window: print it, copy it to the
// clipboard as a picture, save it as a picture through the picture-format
// library, or as the window's own text, HTML or XML files. Before the first
// text, HTML and XML save the user accepts the terms of publication once.
class CSaveWindow {
public:
    // The web binding, when there is one, gives the address the terms name.
    CSaveWindow(QWidget* mainWindow, QMdiArea& windows, TPrmSoftware& settings,
                const TLanguage& language, const CWeb* web);
    ~CSaveWindow();

    // The current printer; without a printer on the system, a PDF file in the
    // documents folder named after the window. Made at its first use: asking
    // the system for printers costs the start-up a print service.
    QPrinter& Printer();

    void DrawWindow(TFenetreMDI& window, QPainter& painter);
    void MeasureWindow(TFenetreMDI& window, int& height, int& width);

    void PrintActiveWindow();
    void CopyActiveWindow();
    void SaveActiveWindowAsPicture();
    void SaveActiveWindowAsText();
    void SaveActiveWindowAsHTML();
    void SaveActiveWindowAsXML();

    void SavePictureAs(TFenetreMDI& window);
    void SavePictureToFile(TFenetreMDI& window, const QString& fileName);
    // With ask, an existing file is overwritten only when the user says so.
    // A picture that could not be written is told.
    void SaveWindowAsPicture(TFenetreMDI& window, const QString& fileName,
                             const TGestPict& pictures, bool ask);
    // The picture library's formats as a dialog filter and the first one's
    // extension; false when there are none.
    bool PictureFormatFilter(QString& filter, QString& extension) const;
    // The terms (two 8-bit texts shown one after the other) in the dialog
    // library's rich-text question; true when accepted.
    bool AskConsent(const std::string& firstText, const std::string& secondText) const;
    void SaveHTMLFile(const QString& fileName);
    void SaveXMLFile(const QString& fileName);

    // The terms, folder and filter of the text, HTML or XML save.
    struct OutputKind;

private:
    TFenetreMDI* ActiveWindow() const;
    void SaveActiveWindowAs(const OutputKind& kind);
    bool AcceptTerms(const OutputKind& kind);
    // The file the user names in the save dialog; none when cancelled, or
    // when the name cannot be opened for its bytes that are no UTF-8, which
    // the user is told.
    QString AskFileName(const QString& folder, const QString& filter, const QString& extension,
                        const QString& proposed) const;
    // Without a printer the page goes into a PDF file the user names, on the
    // page set-up of the current printer.
    QString AskPdfFileName(const TFenetreMDI& window) const;
    bool PrintToPdf(TFenetreMDI& window, const QString& target);
    bool Print(TFenetreMDI& window, QPrinter& printer);
    void TellNotWritten(const QString& fileName) const;
    // The outside file that refused an export, named with the reason, or
    // else the export's own file as not written.
    void TellExportFailed(const TFenetreMDI& window, const QString& fileName) const;

    QWidget* mainWindow_;
    QMdiArea& windows_;
    TPrmSoftware& settings_;
    const TLanguage& language_;
    const CWeb* web_;
    std::unique_ptr<QPrinter> printer_;
};
