#include "SampleWindows.h"

#include "binding/ShippedFiles.h"
#include "CommandsFixture.h"
#include "ModalTimeLimit.h"
#include "NonRegularFiles.h"
#include "shell/output/SaveWindow.h"
#include "windows/framework/FormMDITmpl.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using testsupport::readFile;

constexpr int cssFolder = 5;
constexpr int xmlFolder = 9;
constexpr int definitionFolder = 10;
constexpr int styleSheetFolder = 11;
constexpr int htmlTermsOption = 16;
constexpr int xmlTermsOption = 22;
constexpr int xmlSaveKind = 3;
constexpr int definitionOnServerParam = 2;
constexpr int styleSheetOnServerParam = 4;

// The sample season's windows saved through the main window's command, the
// DTD folder filled at the start as the program fills it.
class SavedFiles : public frameworktest::SampleWindows {
protected:
    void SetUp() override {
        SampleWindows::SetUp();
        TPrmSoftware& settings = *environment_->settings;
        settings.SetOption(htmlTermsOption, false);
        settings.SetOption(xmlTermsOption, false);
        definitions_ = folder_.filePath(QStringLiteral("DTD"));
        QDir().mkpath(definitions_);
        settings.SetFolder(definitionFolder, definitions_);
        settings.SetFolder(styleSheetFolder, definitions_);
        ProvideShippedXmlFiles(settings);
        output_ = std::make_unique<CSaveWindow>(&main_, *area_, settings, *environment_->language,
                                                nullptr);
    }
    void TearDown() override {
        output_.reset();
        SampleWindows::TearDown();
    }

    QString definitions_;
    std::unique_ptr<CSaveWindow> output_;
};

// Wherever a window's document goes (the XML folder, a folder of its own,
// the DTD folder itself), the definition and the style sheet it refers to
// locally lie beside it afterwards, as the DTD folder holds them.
TEST_F(SavedFiles, TheDefinitionAndStyleSheetLieBesideEveryXmlDocument) {
    TPrmSoftware& settings = *environment_->settings;
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> parameters;
        const char* root;
        bool styleSheet;
    } windows[] = {
        {10, {1, 1}, "table", true},      // penalties per team
        {35, {}, "table", true},          // streaks
        {8, {1, 1}, "tableplayer", true}, // scorers
        {9, {1, 1}, "tableplayer", true}, // doubles and triples
        // The standings name their definition only.
        {4, {}, "soccer", false},
    };
    const struct {
        bool definitionOnServer;
        bool styleSheetOnServer;
    } references[] = {{false, false}, {true, false}, {false, true}};
    const QString own = folder_.filePath(QStringLiteral("mine"));
    QDir().mkpath(own);
    OpenLeague("es-2025-26.chp");
    int saves = 0;
    for (const QString& folder : {settings.GetFolder(xmlFolder), own, definitions_}) {
        for (const auto& reference : references) {
            settings.SetSaveAsParam(xmlSaveKind, definitionOnServerParam,
                                    reference.definitionOnServer ? 1 : 0);
            settings.SetSaveAsParam(xmlSaveKind, styleSheetOnServerParam,
                                    reference.styleSheetOnServer ? 1 : 0);
            for (const auto& w : windows) {
                TFormMDITmpl* window = Open(w.kind, w.parameters);
                ASSERT_NE(window, nullptr) << w.kind;
                ASSERT_TRUE(window->CanSaveAsXML()) << w.kind;
                // A new name each time: no question about replacing a file.
                const QString document =
                    QDir(folder).filePath(QStringLiteral("document%1.xml").arg(++saves));
                for (const char* extension : {".dtd", ".xsl"})
                    if (folder != definitions_)
                        QFile::remove(QDir(folder).filePath(w.root + QLatin1String(extension)));
                {
                    // A box saying the document was not written fails the test.
                    const ModalTimeLimit limit(20);
                    commandstest::answerNextSaveDialog(document);
                    output_->SaveActiveWindowAsXML();
                }
                const std::string where = document.toStdString() + " kind " +
                                          std::to_string(w.kind) + " " +
                                          std::to_string(reference.definitionOnServer) +
                                          std::to_string(reference.styleSheetOnServer);
                const QByteArray text = readFile(document);
                ASSERT_TRUE(text.contains(w.root)) << where;
                const auto expectBeside = [&](bool onServer, const char* extension) {
                    const QString name = w.root + QLatin1String(extension);
                    const QString beside = QDir(folder).filePath(name);
                    EXPECT_EQ(text.contains("\"" + name.toUtf8() + "\""), !onServer) << where;
                    if (!onServer)
                        EXPECT_EQ(readFile(beside), readFile(definitions_ + '/' + name))
                            << where << " " << extension;
                    else if (folder != definitions_)
                        EXPECT_FALSE(QFileInfo::exists(beside)) << where << " " << extension;
                };
                expectBeside(reference.definitionOnServer, ".dtd");
                if (w.styleSheet)
                    expectBeside(reference.styleSheetOnServer, ".xsl");
                else
                    EXPECT_FALSE(text.contains("xml-stylesheet")) << where;
                delete window->parentWidget();
            }
        }
    }
    for (const char* name : {"table.dtd", "table.xsl", "tableplayer.dtd", "tableplayer.xsl"})
        EXPECT_FALSE(readFile(definitions_ + '/' + name).isEmpty()) << name;
}

// A style sheet or definition of the settings folders that is a device or a
// FIFO, or larger than any file of its kind, refuses the save: the box names
// it, and nothing is written.
TEST_F(SavedFiles, ARefusedStyleSheetOrDefinitionIsNamedAndNothingIsWritten) {
    TPrmSoftware& settings = *environment_->settings;
    settings.SetSaveAsParam(xmlSaveKind, definitionOnServerParam, 0);
    settings.SetSaveAsParam(xmlSaveKind, styleSheetOnServerParam, 0);
    const QString pages = folder_.filePath(QStringLiteral("pages"));
    QDir().mkpath(pages);
    OpenLeague("es-2025-26.chp");
    // The box told after saving the window of that kind as HTML or XML.
    const auto told = [&](std::int32_t kind, bool html) {
        TFormMDITmpl* window = Open(kind, {1, 1});
        EXPECT_NE(window, nullptr);
        const ModalTimeLimit limit(20);
        commandstest::MessageBoxes boxes;
        commandstest::answerNextSaveDialog(pages + (html ? "/page.htm" : "/page.xml"));
        html ? output_->SaveActiveWindowAsHTML() : output_->SaveActiveWindowAsXML();
        delete window->parentWidget();
        EXPECT_TRUE(QDir(pages).isEmpty());
        return boxes.texts.join('\n');
    };
    const testsupport::TempFolder outside;
    const testsupport::NonRegularFiles definitions(outside.path(), QStringLiteral("table.dtd"));
    for (const auto& [kind, path] : definitions.cases()) {
        settings.SetFolder(definitionFolder, QFileInfo(path).absolutePath());
        EXPECT_TRUE(told(10, false).contains(path + " is not a regular file")) << kind;
    }
    EXPECT_FALSE(definitions.fifoOpened());
    settings.SetFolder(definitionFolder, definitions_);

    const QString styleSheet = definitions_ + QStringLiteral("/table.xsl");
    QFile::resize(styleSheet, 4 * 1024 * 1024 + 1);
    EXPECT_TRUE(told(10, false).contains(styleSheet + " is larger than 4 MB"));

    const testsupport::NonRegularFiles sheets(outside.path(), QStringLiteral("default.css"));
    const QString css = QFileInfo(sheets.cases()[1].path).absolutePath();
    QFile pageSheet(css + QStringLiteral("/10-1.css"));
    ASSERT_TRUE(pageSheet.open(QIODevice::WriteOnly));
    pageSheet.close();
    settings.SetFolder(cssFolder, css);
    EXPECT_TRUE(told(10, true).contains(sheets.cases()[1].path + " is not a regular file"));
    EXPECT_FALSE(sheets.fifoOpened());
}

} // namespace
