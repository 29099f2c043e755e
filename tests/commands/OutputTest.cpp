#include "CommandsFixture.h"
#include "DeepFolder.h"
#include "KnownPage.h"

#include "GestPict.h"
#include "shell/output/SaveWindow.h"
#include "utilities/Printers.h"

#include "MessageForm.h"
#include "ModalTimeLimit.h"
#include "ProcessTempFolder.h"
#include "TestApplication.h"

#include "FileName.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

using commandstest::answerNextSaveDialog;
using commandstest::KnownPage;

class ActiveWindowOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureGuiApplication(); }
    void SetUp() override {
        environment_ = std::make_unique<commandstest::ProgramEnvironment>();
        TPrmSoftware& settings = *environment_->settings;
        settings.SetOption(1, true);  // title on pages
        settings.SetOption(2, false); // no copyright line
        // The terms of publication were accepted before.
        for (int option : {15, 16, 22})
            settings.SetOption(option, false);
        area_ = new QMdiArea(&main_);
        main_.setCentralWidget(area_);
        page_ = new KnownPage(*environment_);
        page_->setWindowTitle(QStringLiteral("Known page"));
        frame_ = area_->addSubWindow(page_);
        main_.resize(800, 600);
        main_.show();
        area_->setActiveSubWindow(frame_);
        output_ = std::make_unique<CSaveWindow>(&main_, *area_, settings, *environment_->language,
                                                nullptr);
    }
    void TearDown() override {
        output_.reset();
        environment_.reset();
    }
    QString file(const QString& name) const { return environment_->home() + '/' + name; }

    std::unique_ptr<commandstest::ProgramEnvironment> environment_;
    QMainWindow main_;
    QMdiArea* area_ = nullptr;
    KnownPage* page_ = nullptr;
    QMdiSubWindow* frame_ = nullptr;
    std::unique_ptr<CSaveWindow> output_;
    // A dialog or box nobody answers fails the test rather than hangs it.
    const ModalTimeLimit limit_{20};
};

int countPages(const QByteArray& pdf) {
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s")
            ++pages;
    return pages;
}

} // namespace

TEST_F(ActiveWindowOutput, MeasuresTheContentWithTheTitleLine) {
    int height = 0;
    int width = 0;
    output_->MeasureWindow(*page_, height, width);
    EXPECT_EQ(height, 240 + 20 + page_->LineHeight());
    EXPECT_GT(page_->LineHeight(), 0);
    EXPECT_EQ(width, 2 * 10 + 500); // the title is wider than the content
    environment_->settings->SetOption(1, false);
    output_->MeasureWindow(*page_, height, width);
    EXPECT_EQ(height, 240);
    EXPECT_EQ(width, 320);
}

TEST_F(ActiveWindowOutput, PrintingWithoutAPrinterAsksForThePdfFileAndTellsWhereItWent) {
    if (PrintersAvailable() != 0)
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    // A file of the user's that bears the window's title is never written over.
    const QString users = file("Documents/Known page.pdf");
    ASSERT_TRUE(QDir().mkpath(file("Documents")));
    {
        QFile existing(users);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("the user's own");
    }
    commandstest::MessageBoxes told;

    answerNextSaveDialog(QString()); // cancelled: nothing printed
    output_->PrintActiveWindow();
    EXPECT_FALSE(page_->Printing);
    EXPECT_NE(page_->printedOn, QInternal::Printer);
    EXPECT_TRUE(told.texts.isEmpty());

    const QString chosen = file("Documents/page.pdf");
    frame_->showMaximized();
    answerNextSaveDialog(chosen);
    output_->PrintActiveWindow();
    EXPECT_EQ(page_->printedOn, QInternal::Printer);
    EXPECT_FALSE(page_->Printing);
    EXPECT_TRUE(frame_->isMaximized());
    QFile pdf(chosen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(countPages(bytes), 1);
    EXPECT_EQ(testsupport::readFile(users), "the user's own");
    EXPECT_TRUE(QDir(platform::processTempFolder()).entryList({"*.pdf"}).isEmpty());
    EXPECT_EQ(told.texts,
              QStringList{QStringLiteral("The page was printed into the file %1.").arg(chosen)});
}

// A page printed into a PDF file keeps the paper, orientation and margins of
// the page set-up, as it does on a printer.
TEST_F(ActiveWindowOutput, APdfFileTakesThePageSetUp) {
    if (PrintersAvailable() != 0)
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    QPrinter& printer = output_->Printer();
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                      QMarginsF(30, 20, 10, 15), QPageLayout::Millimeter));
    const QString chosen = file("Documents/page.pdf");
    const commandstest::MessageBoxes told;
    answerNextSaveDialog(chosen);
    output_->PrintActiveWindow();
    QFile pdf(chosen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(countPages(bytes), 1);
    const QRegularExpressionMatch sheet =
        QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"))
            .match(QString::fromLatin1(bytes));
    ASSERT_TRUE(sheet.hasMatch());
    // Letter across: 11 by 8.5 inches, in points.
    EXPECT_DOUBLE_EQ(sheet.captured(1).toDouble(), 792);
    EXPECT_DOUBLE_EQ(sheet.captured(2).toDouble(), 612);
    EXPECT_EQ(page_->printedSheet,
              printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

// A desktop's documents folder named by bytes that are no UTF-8, which Qt
// reads with U+FFFD: the PDF file is asked for in "Documents" of the home,
// and nothing is made under the decoded name.
TEST_F(ActiveWindowOutput, ThePdfFileIsAskedForOutsideADocumentsFolderNamedByBytesThatAreNoUtf8) {
    if (PrintersAvailable() != 0)
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    ASSERT_TRUE(QDir().mkpath(file("config")));
    {
        QFile dirs(file("config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Docs\xE9\"\n");
    }
    QString asked;
    QTimer::singleShot(0, [&asked] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            asked = dialog->directory().path();
            dialog->reject();
        }
    });
    output_->PrintActiveWindow();
    EXPECT_EQ(asked, file("Documents"));
    EXPECT_FALSE(QFileInfo::exists(file(QString::fromUtf8("Docs\uFFFD"))));
    EXPECT_NE(page_->printedOn, QInternal::Printer);
}

TEST_F(ActiveWindowOutput, CopyPutsTheMeasuredPageOnTheClipboard) {
    output_->CopyActiveWindow();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(520, 260 + page_->LineHeight()));
    EXPECT_EQ(copied.pixel(5, 5), KnownPage::colour);
    EXPECT_TRUE(page_->drawnInPicture);
    EXPECT_FALSE(page_->DrawingPicture);
}

TEST_F(ActiveWindowOutput, PictureSaveWritesAFileAReaderOpensAndLeavesNoPageFile) {
    const TGestPict pictures(1, 1, 0);
    ASSERT_TRUE(pictures.IsValid());
    QString filter;
    QString extension;
    ASSERT_TRUE(output_->PictureFormatFilter(filter, extension));
    EXPECT_TRUE(filter.contains(QLatin1String("png"), Qt::CaseInsensitive));
    for (const char* name : {"page.png", "page.jpg"}) {
        pictures.Start(&main_);
        output_->SaveWindowAsPicture(*page_, file(name), pictures, false);
        pictures.Stop();
        QImageReader reader(file(name));
        const QImage saved = reader.read();
        ASSERT_FALSE(saved.isNull()) << name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(saved.size(), QSize(520, 260 + page_->LineHeight())) << name;
        EXPECT_EQ(QColor(saved.pixel(5, 5)).blue() > 150, true) << name;
    }
    EXPECT_TRUE(QDir(platform::processTempFolder()).entryList({"*.bmp"}).isEmpty());
}

TEST_F(ActiveWindowOutput, TextHtmlAndXmlSavesWriteTheWindowsFiles) {
    struct Case {
        void (CSaveWindow::*save)();
        const char* name;
        QByteArray content;
    } cases[] = {{&CSaveWindow::SaveActiveWindowAsText, "page.txt", "page as text"},
                 {&CSaveWindow::SaveActiveWindowAsHTML, "page.htm", "<html>page</html>"},
                 {&CSaveWindow::SaveActiveWindowAsXML, "page.xml", "<page flag=\"0\"/>"}};
    for (const Case& c : cases) {
        answerNextSaveDialog(file(c.name));
        (output_.get()->*c.save)();
        QFile saved(file(c.name));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(saved.readAll(), c.content) << c.name;
    }
}

// A file named in the save dialog in a folder whose name is no UTF-8 (which
// the dialog lists with U+FFFD in place of each stray byte) is refused with a
// box naming it as the disk holds it: nothing written, no folder made.
TEST_F(ActiveWindowOutput, ASaveUnderANameThatIsNoUtf8IsRefusedNamingIt) {
    ASSERT_EQ(::mkdir((platform::toFileName(environment_->home()) + "/\xE9t\xE9").c_str(), 0700),
              0);
    const QString listed = file(QStringLiteral("\uFFFDt\uFFFD"));
    commandstest::MessageBoxes told;
    const struct {
        std::function<void()> save;
        const char* name;
    } cases[] = {{[this] { output_->SaveActiveWindowAsText(); }, "page.txt"},
                 {[this] { output_->SavePictureAs(*page_); }, "page.png"}};
    for (const auto& c : cases) {
        told.texts.clear();
        // The user types the whole name, the folder as the dialog lists it.
        QTimer::singleShot(0, [&listed, &c] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(listed + u'/' + QLatin1String(c.name));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        c.save();
        EXPECT_EQ(told.texts, QStringList{environment_->home() + QStringLiteral("/\\xE9t\\xE9/") +
                                          QLatin1String(c.name) +
                                          QStringLiteral(" cannot be opened: its name is not in "
                                                         "UTF-8.")})
            << told.texts.join(u'|').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(listed));
}

// The terms of publication come before the first HTML save; the answer is
// told in a box, without the accelerator marks of the button caption whose
// text it shares; only an acceptance turns the terms off.
TEST_F(ActiveWindowOutput, TheAnswerToTheTermsIsToldWithoutAcceleratorMarks) {
    const struct {
        int answer;
        const char* told;
        bool termsStillAsked;
    } cases[] = {{QDialog::Rejected, "I do not agree", true},
                 {QDialog::Accepted, "I agree", false}};
    for (const auto& c : cases) {
        environment_->settings->SetOption(16, true);
        QStringList told;
        QString terms;
        const ModalTimeLimit limit(10);
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* box = dynamic_cast<TMessageForm*>(modal)) {
                if (const auto* message = box->findChild<QLabel*>(QStringLiteral("Message")))
                    told << message->text();
                box->reject();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                files->reject();
            } else if (auto* box = qobject_cast<QDialog*>(modal)) {
                if (const auto* text =
                        box->findChild<QTextEdit*>(QStringLiteral("RichEditViewer1")))
                    terms = text->toPlainText();
                box->done(c.answer);
            }
        });
        user.start(10);
        output_->SaveActiveWindowAsHTML();
        EXPECT_EQ(told.join(u'|').toStdString(), c.told);
        // The two sentences of the terms are read apart.
        EXPECT_TRUE(terms.contains(QStringLiteral("as their source. Each published page")))
            << terms.toStdString();
        EXPECT_EQ(environment_->settings->GetOption(16), c.termsStillAsked) << c.told;
    }
}

TEST_F(ActiveWindowOutput, NothingHappensWithoutAWindowOrWhenTheDialogIsCancelled) {
    answerNextSaveDialog(QString());
    output_->SaveActiveWindowAsText();
    EXPECT_TRUE(QDir(environment_->home()).entryList({"*.txt"}).isEmpty());
    area_->closeAllSubWindows();
    QGuiApplication::clipboard()->clear();
    output_->CopyActiveWindow();
    output_->PrintActiveWindow();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_FALSE(QFile::exists(file("Documents/Known page.pdf")));
}

// The save dialogs offer the title of the page shown, as the PDF one does,
// with the extension of their first filter, even while the caption still
// names another page.
TEST_F(ActiveWindowOutput, SaveDialogsProposeTheTitleOfThePageShown) {
    struct Case {
        void (CSaveWindow::*save)();
        const char* extension;
    } cases[] = {{&CSaveWindow::SaveActiveWindowAsText, "txt"},
                 {&CSaveWindow::SaveActiveWindowAsHTML, "htm"},
                 {&CSaveWindow::SaveActiveWindowAsXML, "xml"},
                 {&CSaveWindow::SaveActiveWindowAsPicture, "bmp"}};
    for (const auto& [page, title] : {std::pair{1, "Known page"}, std::pair{2, "Known page 2"}}) {
        page_->Page = std::uint8_t(page);
        for (const Case& c : cases) {
            QString proposed;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->reject();
            });
            (output_.get()->*c.save)();
            EXPECT_EQ(proposed.toStdString(), std::string(title) + '.' + c.extension);
        }
    }
}

// A name without an extension takes the extension of the filter chosen,
// and the picture is written in the format of that extension.
TEST_F(ActiveWindowOutput, APictureNamedWithoutExtensionTakesTheChosenFiltersFormat) {
    environment_->settings->SetFolder(2, environment_->home());
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QStringList png = dialog->nameFilters().filter(QStringLiteral("*.png"));
        ASSERT_EQ(png.size(), 1);
        dialog->selectNameFilter(png.constFirst());
        dialog->selectFile(QStringLiteral("classement2"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    output_->SaveActiveWindowAsPicture();
    EXPECT_FALSE(QFile::exists(file("classement2.bmp")));
    QImageReader reader(file("classement2.png"));
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray("png")) << reader.errorString().toStdString();
}

// The name the user types is his own file in the folder the dialog shows, a
// leading ":" too (Qt would read it as one of its resources, outside any
// folder), in every save; a name past 255 bytes, in ASCII or in Greek, is
// refused with a box naming it, nothing written, and the dialog stays up for
// another.
TEST_F(ActiveWindowOutput, EverySaveTakesANameAsTypedAndRefusesOnePastTheLimitsNamingIt) {
    struct Case {
        std::function<void()> save;
        const char* extension;
    };
    std::vector<Case> cases = {{[this] { output_->SaveActiveWindowAsText(); }, "txt"},
                               {[this] { output_->SaveActiveWindowAsHTML(); }, "htm"},
                               {[this] { output_->SaveActiveWindowAsXML(); }, "xml"},
                               {[this] { output_->SavePictureAs(*page_); }, "png"}};
    if (PrintersAvailable() == 0)
        cases.push_back({[this] { output_->PrintActiveWindow(); }, "pdf"});
    for (const Case& c : cases) {
        const QString extension = QLatin1Char('.') + QLatin1String(c.extension);
        for (const QString& name :
             {QStringLiteral(":colon") + extension, QString(252, u'n') + extension,
              testsupport::greekName(252) + extension}) {
            SCOPED_TRACE(name.toStdString());
            const QString path = environment_->home() + u'/' + name;
            const bool fits = name.toUtf8().size() <= 255;
            commandstest::MessageBoxes told;
            bool stayedUp = false;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                dialog->setDirectory(environment_->home());
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
                QMetaObject::invokeMethod(dialog, "accept");
                stayedUp = dialog->isVisible();
                if (stayedUp)
                    dialog->reject();
            });
            c.save();
            EXPECT_EQ(stayedUp, !fits);
            EXPECT_EQ(QFileInfo(path).size() > 0, fits);
            QStringList expected;
            if (!fits)
                expected << QStringLiteral("The name ") + path +
                                QStringLiteral(" is too long for this system: a path may take at "
                                               "most 4095 bytes, and each folder or file name in "
                                               "it at most 255 (a letter outside ASCII takes two "
                                               "to four). Nothing was written. Choose a shorter "
                                               "name or a folder with a shorter path.");
            else if (extension == QLatin1String(".pdf"))
                expected << QStringLiteral("The page was printed into the file %1.").arg(path);
            EXPECT_EQ(told.texts, expected) << told.texts.join(u'|').toStdString();
        }
    }
}
