/*
 * Produces the outputs of the active MDI statistics window: printing (or a PDF when no printer is
 * installed), a clipboard copy, a picture through the picture-format library, and text, HTML or
 * XML files after an optional consent to terms. Each command does nothing without an active
 * TFenetreMDI. File names come from AskFileName, which runs the save dialog and then
 * UnopenableRefusal. PDF and picture output first goes to files in the process temp folder, which
 * are removed afterwards. One QPrinter, created on first use, keeps the printer and page set-up
 * for both printing and PDF layout.
 */
#include "SaveWindow.h"

#include "binding/GestDlg.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Trace.h"
#include "binding/Web.h"
#include "GestPict.h"
#include "PictureFileSave.h"
#include "SaveFileDialog.h"
#include "shell/MessBox.h"
#include "shell/TextFormat.h"
#include "utilities/Printers.h"
#include "windows/framework/FenetreMDI.h"
#include "windows/framework/PagePicture.h"
#include "windows/framework/PagePrint.h"

#include "AtomicFile.h"
#include "Canvas.h"
#include "CodePage.h"
#include "DocumentsFolder.h"
#include "FileName.h"
#include "ProcessTempFolder.h"
#include "RefusalTexts.h"
#include "TickCount.h"
#include "UnopenableRefusal.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Folders and numbers of the settings.
constexpr int pictureFolder = 2;
// Settings number and text numbers used below.
constexpr int jpegCompressionNumber = 12;
constexpr int overwriteQuestionText = 87;
constexpr int notWrittenText = 9903;
constexpr int pdfFilterText = 9933;
constexpr int pdfWrittenText = 9932;
// Every caller of the picture-format library asks for interface 1, version 1.0.
constexpr std::uint16_t pictureInterface = 1;

// When activeSubWindow gives none, currentSubWindow still names the last active window.
QMdiSubWindow* activeFrame(const QMdiArea& windows) {
    QMdiSubWindow* frame = windows.activeSubWindow();
    return frame ? frame : windows.currentSubWindow();
}

// Minimises a window for the time of an output and gives it back its state.
class MinimisedWhileOutput {
public:
    // Only a window framed by a QMdiSubWindow that is not already minimised is changed, and only
    // then does the destructor restore the saved state.
    explicit MinimisedWhileOutput(QWidget& window)
        : frame_(qobject_cast<QMdiSubWindow*>(window.parentWidget())),
          state_(frame_ ? frame_->windowState() : Qt::WindowNoState),
          changed_(frame_ && !(state_ & Qt::WindowMinimized)) {
        if (changed_)
            frame_->showMinimized();
    }
    ~MinimisedWhileOutput() {
        if (changed_)
            frame_->setWindowState(state_);
    }
    MinimisedWhileOutput(const MinimisedWhileOutput&) = delete;
    MinimisedWhileOutput& operator=(const MinimisedWhileOutput&) = delete;

private:
    QMdiSubWindow* frame_;
    Qt::WindowStates state_;
    bool changed_;
};

// The title of the page shown as a file name with the extension; the
// program's name for a window without one.
QString fileNameOf(const TFenetreMDI& window, const QString& extension) {
    // For example, "Goals  by/team" becomes "Goals by_team.txt".
    QString name = window.Titre_Fenetre().simplified();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty())
        name = QCoreApplication::applicationName();
    return name + QLatin1Char('.') + extension;
}

bool isJpegName(const QString& fileName) {
    const QString upper = fileName.toUpper();
    // The whole path is searched, so a folder named "jpgs" makes a PNG name count as JPEG.
    return upper.contains(QLatin1String("JPG")) || upper.contains(QLatin1String("JPEG"));
}

} // namespace

// One row of the terms and dialogs of the text, HTML and XML saves.
struct CSaveWindow::OutputKind {
    // Selects which writer SaveActiveWindowAs calls.
    enum Writer { Text, Html, Xml } writer;
    // Option setting whose true value means the terms are asked first; accepting clears it.
    int option;
    int firstText;
    // When secondNamesWebSite is set, this text gets the web address put into it.
    int secondText;
    bool secondNamesWebSite;
    // Messages shown after the terms are accepted or refused.
    int acceptedText;
    int refusedText;
    // Settings folder where the save dialog starts.
    int folder;
    const char* extension;
    int filterText;
};

namespace {

// Text, HTML and XML kinds; only the last two put the web site into the second text.
const auto textOutput =
    CSaveWindow::OutputKind{CSaveWindow::OutputKind::Text, 15, 40, 48, false, 41, 42, 3, "txt", 43};
const auto htmlOutput =
    CSaveWindow::OutputKind{CSaveWindow::OutputKind::Html, 16, 44, 49, true, 45, 46, 4, "htm", 47};
const auto xmlOutput =
    CSaveWindow::OutputKind{CSaveWindow::OutputKind::Xml, 22, 33, 49, true, 34, 35, 9, "xml", 32};

} // namespace

CSaveWindow::CSaveWindow(QWidget* mainWindow, QMdiArea& windows, TPrmSoftware& settings,
                         const TLanguage& language, const CWeb* web)
    : mainWindow_(mainWindow), windows_(windows), settings_(settings), language_(language),
      web_(web) {}

CSaveWindow::~CSaveWindow() = default;

// Created once and kept, so a page set-up persists across prints and PDFs.
QPrinter& CSaveWindow::Printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

TFenetreMDI* CSaveWindow::ActiveWindow() const {
    QMdiSubWindow* frame = activeFrame(windows_);
    return frame ? dynamic_cast<TFenetreMDI*>(frame->widget()) : nullptr;
}

void CSaveWindow::DrawWindow(TFenetreMDI& window, QPainter& painter) {
    platform::TCanvas canvas(painter);
    window.PrintCanvas(canvas);
}

void CSaveWindow::MeasureWindow(TFenetreMDI& window, int& height, int& width) {
    const QSize size = MeasurePagePicture(window);
    height = size.height();
    width = size.width();
}

void CSaveWindow::PrintActiveWindow() {
    TFenetreMDI* window = ActiveWindow();
    if (!window)
        return;
    QString pdfFile;
    // With no printer installed, the output becomes a PDF; cancelling its name returns before the
    // window is minimised.
    if (PrintersAvailable() == 0) {
        pdfFile = AskPdfFileName(*window);
        if (pdfFile.isEmpty())
            return;
    }
    bool printed = false;
    {
        MinimisedWhileOutput minimised(*window);
        // The block ends before any message, so the window is restored first; a failed printer job
        // is only traced.
        printed = pdfFile.isEmpty() ? Print(*window, Printer()) : PrintToPdf(*window, pdfFile);
        window->update();
    }
    // Only a PDF gets a result message.
    if (pdfFile.isEmpty())
        return;
    if (printed)
        ShowMessageForm(language_, formatWideText(language_.GetString(pdfWrittenText), {pdfFile}),
                        mtInformation, MessageButton::OK, 0);
    else
        TellNotWritten(pdfFile);
}

bool CSaveWindow::Print(TFenetreMDI& window, QPrinter& printer) {
    if (PrintPage(window, printer))
        return true;
    TraceMessage("The print job failed");
    return false;
}

QString CSaveWindow::AskPdfFileName(const TFenetreMDI& window) const {
    const QString folder = platform::documentsFolder();
    // Creates the documents folder if it is missing.
    QDir().mkpath(folder);
    return AskFileName(folder, language_.GetString(pdfFilterText), QStringLiteral("pdf"),
                       fileNameOf(window, QStringLiteral("pdf")));
}

QString CSaveWindow::AskFileName(const QString& folder, const QString& filter,
                                 const QString& extension, const QString& proposed) const {
    const QString fileName =
        askSaveFileName(mainWindow_, language_.Texts(), folder, filter, extension, proposed);
    // A name the dialog accepted can still be refused; the error is then shown, and the caller
    // gets an empty name as if the dialog had been cancelled.
    const QString refusal =
        UnopenableRefusal(platform::toFileName(fileName),
                          [this](std::int32_t id) { return language_.GetString(id); });
    if (refusal.isEmpty())
        return fileName;
    ShowMessageForm(language_, refusal, mtError, MessageButton::OK, 0);
    return {};
}

// Prints into a temp PDF and copies it atomically to the target only after printing succeeded; the
// temp file is removed in every case. For example, "report.v2.pdf" gets the document name
// "report.v2".
bool CSaveWindow::PrintToPdf(TFenetreMDI& window, const QString& target) {
    const QString name = QFileInfo(target).completeBaseName();
    const QString job = platform::processTempFileName(QStringLiteral("pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(job);
    pdf.setDocName(name);
    // The paper, orientation and margins of the page set-up, as on a printer.
    pdf.setPageLayout(Printer().pageLayout());
    bool saved = Print(window, pdf);
    QFile written(job);
    if (saved && written.open(QIODevice::ReadOnly)) {
        QString error;
        saved = platform::saveFileAtomically(target, written.readAll(), &error);
        if (!saved)
            TraceMessage(platform::toAnsi(error));
    }
    written.remove();
    return saved;
}

void CSaveWindow::CopyActiveWindow() {
    TFenetreMDI* window = ActiveWindow();
    if (!window)
        return;
    // The flag is set only for the drawing of the bitmap.
    window->DrawingPicture = true;
    const QImage bitmap = DrawPagePicture(*window);
    window->DrawingPicture = false;
    QGuiApplication::clipboard()->setImage(bitmap);
}

// Joins the library's format names with '|' into the dialog filter. The extension is everything
// after the first '|' of the first name. It answers false when the library is not valid or offers
// no format.
bool CSaveWindow::PictureFormatFilter(QString& filter, QString& extension) const {
    TGestPict pictures(pictureInterface, 1, 0);
    if (!pictures.IsValid())
        return false;
    pictures.Start(mainWindow_);
    pictures.SetLanguage(language_.GetLibraryFileName());
    QStringList names;
    for (std::uint16_t n = 1; n <= pictures.GetFormatNumber(); ++n)
        names << language_.LibraryTextToWide(pictures.GetFormatName(n));
    pictures.Stop();
    filter = names.join(QLatin1Char('|'));
    extension = names.isEmpty() ? QString() : names.constFirst().section(QLatin1Char('|'), 1);
    return !filter.isEmpty();
}

void CSaveWindow::SaveActiveWindowAsPicture() {
    if (TFenetreMDI* window = ActiveWindow())
        SavePictureAs(*window);
}

void CSaveWindow::SavePictureAs(TFenetreMDI& window) {
    QString filter;
    QString extension;
    if (!PictureFormatFilter(filter, extension))
        return;
    // The first format's pattern ("*.bmp") gives the dialog's extension.
    extension.remove(QLatin1String("*."));
    const QString fileName = AskFileName(settings_.GetFolder(pictureFolder), filter, extension,
                                         fileNameOf(window, extension));
    if (!fileName.isEmpty())
        SavePictureToFile(window, fileName);
}

void CSaveWindow::SavePictureToFile(TFenetreMDI& window, const QString& fileName) {
    // The library is opened again for the save and stopped right after it.
    TGestPict pictures(pictureInterface, 1, 0);
    if (!pictures.IsValid())
        return;
    pictures.Start(mainWindow_);
    pictures.SetLanguage(language_.GetLibraryFileName());
    SaveWindowAsPicture(window, fileName, pictures, true);
    pictures.Stop();
}

void CSaveWindow::SaveWindowAsPicture(TFenetreMDI& window, const QString& fileName,
                                      const TGestPict& pictures, bool ask) {
    // The tick count makes page file names differ from one save to the next; pageFileName puts the
    // frame number into the pattern.
    const QString pattern =
        QStringLiteral("%1/%2_%d.bmp")
            .arg(platform::processTempFolder(), QString::number(platform::tickCount()));
    // The window stays minimised for the whole save, including the overwrite question.
    MinimisedWhileOutput minimised(window);
    int height = 0;
    int width = 0;
    MeasureWindow(window, height, width);
    // At least 1×1, so an empty measure still gives a bitmap to draw.
    QImage bitmap(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter canvas(&bitmap);
        DrawWindow(window, canvas);
    }
    // Returning here happens before any page file is written; the window gets its state back on
    // the way out.
    if (ask && QFileInfo::exists(fileName) &&
        // Yes overwrites the file: Enter answers No, which keeps it.
        ShowMessageForm(language_,
                        formatWideText(language_.GetString(overwriteQuestionText), {fileName}),
                        mtConfirmation, MessageButton::Yes | MessageButton::No, 0,
                        MessageButton::No) != ModalResult::Yes)
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A count below 1 is treated as a single page.
    const int frames = std::max(1, window.AnimationFrameCount());
    bool saved = false;
    try {
        if (frames == 1) {
            bitmap.save(platform::pageFileName(pattern, 1), "BMP");
        } else {
            // The animation is rewound and restarted, so frame 1 is the first picture drawn.
            window.StopAnimation();
            window.FirstAnimationFrame();
            window.StartAnimation();
            window.FirstAnimationFrame();
            for (int frame = 1; frame <= frames; ++frame) {
                {
                    QPainter canvas(&bitmap);
                    DrawWindow(window, canvas);
                }
                bitmap.save(platform::pageFileName(pattern, frame), "BMP");
                window.NextAnimationFrame();
            }
            // After the frames, the window is laid out and painted on screen again.
            window.LayoutPendingFlag = true;
            window.PaintingOnScreenFlag = true;
            window.update();
        }
        std::string options;
        // JPEG output gets an options block carrying the compression number from the settings.
        if (isJpegName(fileName))
            options = "[Format]\nCompression=" +
                      std::to_string(settings_.GetNumber(jpegCompressionNumber));
        // One page is handed by its own name, several by the pattern.
        const QString source = frames == 1 ? platform::pageFileName(pattern, 1) : pattern;
        saved = SavePictureFile(pictures, source, static_cast<std::uint16_t>(frames), fileName,
                                options);
    } catch (...) {
        // Told below as a file not written; the page files still go.
    }
    // Every page name is removed, written or not; the catch above lets this and the cursor restore
    // always run.
    for (int frame = 1; frame <= frames; ++frame)
        QFile::remove(platform::pageFileName(pattern, frame));
    QApplication::restoreOverrideCursor();
    if (!saved)
        TellNotWritten(fileName);
}

void CSaveWindow::TellNotWritten(const QString& fileName) const {
    ShowMessageForm(language_, formatWideText(language_.GetString(notWrittenText), {fileName}),
                    mtError, MessageButton::OK, 0);
}

void CSaveWindow::TellExportFailed(const TFenetreMDI& window, const QString& fileName) const {
    // Any other refusal reason gets the plain not-written message. The limit is shown in whole
    // MiB: 5,000,000 bytes shows as 4.
    const TOutputFile::Refusal& refusal = window.OutputRefusal();
    QString text;
    if (refusal.reason == platform::ReadRefusal::NotRegular)
        text = formatWideText(language_.GetString(notRegularFileText), {refusal.file});
    else if (refusal.reason == platform::ReadRefusal::TooLarge)
        text = formatWideText(language_.GetString(tooLargeFileText),
                              {refusal.file, QString::number(refusal.limit / (1024 * 1024))});
    if (text.isEmpty())
        TellNotWritten(fileName);
    else
        ShowMessageForm(language_, text, mtError, MessageButton::OK, 0);
}

bool CSaveWindow::AskConsent(const std::string& firstText, const std::string& secondText) const {
    // The terms are written to a temp file for the rich-edit dialog and removed whatever the
    // answer; if the file cannot be created, the answer is no and no dialog appears.
    const QString fileName = platform::processTempFileName(QStringLiteral("tmp"));
    bool accepted = false;
    try {
        QFile terms(fileName);
        if (!terms.open(QIODevice::WriteOnly))
            return false;
        terms.write(firstText.data(), static_cast<qint64>(firstText.size()));
        // Two sentences of one paragraph: a blank between them.
        if (!firstText.empty() && !secondText.empty())
            terms.write(" ", 1);
        terms.write(secondText.data(), static_cast<qint64>(secondText.size()));
        terms.close();
        TGestDlg dialogs(mainWindow_, true, language_.GetLibraryFileName());
        accepted = dialogs.MessageBoxRichEdit(std::string(), platform::toFileName(fileName));
    } catch (...) {
        accepted = false;
    }
    QFile::remove(fileName);
    return accepted;
}

bool CSaveWindow::AcceptTerms(const OutputKind& kind) {
    // Accepting clears the option and saves, so later saves of this kind skip the terms; a refusal
    // keeps the question for next time.
    if (!settings_.GetOption(kind.option))
        return true;
    std::string second = language_.GetStringAnsi(kind.secondText);
    if (kind.secondNamesWebSite)
        second = formatText(second, {web_ ? web_->GetURL() : std::string()});
    const bool allowed = AskConsent(language_.GetStringAnsi(kind.firstText), second);
    if (allowed) {
        settings_.SetOption(kind.option, false);
        settings_.SaveSettings();
    }
    // The answer's text is also the caption of a button: its accelerator
    // marks are not shown in the message.
    QString answer = language_.GetString(allowed ? kind.acceptedText : kind.refusedText);
    // Removes each '&' not followed by another: "&Accept" becomes "Accept", and "A&&B" becomes
    // "A&B".
    answer.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    ShowMessageForm(language_, answer, mtInformation, MessageButton::OK, 0);
    return allowed;
}

void CSaveWindow::SaveActiveWindowAs(const OutputKind& kind) {
    TFenetreMDI* window = ActiveWindow();
    // The terms come before the file dialog; a refusal ends the save.
    if (!window || !AcceptTerms(kind))
        return;
    const QString extension = QLatin1String(kind.extension);
    const QString fileName =
        AskFileName(settings_.GetFolder(kind.folder), language_.GetString(kind.filterText),
                    extension, fileNameOf(*window, extension));
    if (fileName.isEmpty())
        return;
    // HTML and XML go through SaveHTMLFile and SaveXMLFile, which look up the active window again.
    switch (kind.writer) {
    case OutputKind::Text:
        window->SaveAsText(fileName);
        break;
    case OutputKind::Html:
        SaveHTMLFile(fileName);
        break;
    case OutputKind::Xml:
        SaveXMLFile(fileName);
        break;
    }
    // OutputFailed is checked after each of the three writers.
    if (window->OutputFailed())
        TellExportFailed(*window, fileName);
}

void CSaveWindow::SaveActiveWindowAsText() {
    SaveActiveWindowAs(textOutput);
}

void CSaveWindow::SaveActiveWindowAsHTML() {
    SaveActiveWindowAs(htmlOutput);
}

void CSaveWindow::SaveActiveWindowAsXML() {
    SaveActiveWindowAs(xmlOutput);
}

void CSaveWindow::SaveHTMLFile(const QString& fileName) {
    if (TFenetreMDI* window = ActiveWindow())
        window->SaveAsHTML(fileName);
}

void CSaveWindow::SaveXMLFile(const QString& fileName) {
    if (TFenetreMDI* window = ActiveWindow())
        window->SaveAsXML(fileName, 0);
}
