/*
 * Saves the example window as text, XML and HTML into the fixture's temporary folder and reads the
 * results back. The tests check the encoding for each language, the escaping of team names, entity
 * declarations, style sheet and definition handling, and the refusal of files that are not regular
 * or are too large. Window() creates a new example window from the current services each time, so
 * settings changed just before a save take effect. The XML and HTML output is parsed with libxml2
 * and queried by XPath, so the team names are compared as a reader of the document gets them.
 */
#include "ExampleWindow.h"
#include "WindowFixture.h"

#include "binding/PrmSoftware.h"
#include "FilesPastTheirLimit.h"
#include "NonRegularFiles.h"
#include "TempFolder.h"
#include "windows/framework/OutputFile.h"

#include <QDir>
#include <QFileInfo>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::readFile;

class WindowOutput : public frameworktest::WindowFixture {
protected:
    // Each call makes a new window from the current services and an empty TParam; the result is
    // cast to TExampleWindow to reach its page and save methods.
    std::unique_ptr<TExampleWindow> Window() {
        TParam parameters;
        return std::unique_ptr<TExampleWindow>(
            static_cast<TExampleWindow*>(CreateExampleWindow(Services(), parameters)));
    }
    QString Path(const char* name) const { return folder_.filePath(QLatin1String(name)); }
};

TEST_F(WindowOutput, TheTextFileFollowsTheLanguageAndTheDosOption) {
    // ? marks where each case's own bytes for the accented team name go; the teams are in page 1's
    // order.
    const QByteArray lines = "Olympique Lyon\nM?laga\nBayern\nAjax\n\n";
    struct Case {
        const char* language;
        bool dos;
        QByteArray malaga;
    };
    // Language and the dos flag together choose the bytes: the two English cases differ only in
    // option 8, and the Greek case writes two bytes where the English ones write one.
    const Case cases[] = {{"brezolen", false, "M\xE1laga"},
                          {"brezolen", true, "M\xA0laga"},
                          {"brezolgr", false, "M\xC3\xA1laga"}};
    for (const Case& c : cases) {
        SelectLanguage(c.language);
        environment_->settings->SetOption(8, c.dos);
        auto window = Window();
        window->SaveAsText(Path("page.txt"));
        const QByteArray text = readFile(Path("page.txt"));
        QByteArray expected = lines;
        expected.replace("M?laga", c.malaga);
        // The team block follows a blank line and ends with one, so it is searched for after
        // "\n\n".
        EXPECT_TRUE(text.contains("\n\n" + expected)) << c.language << c.dos << text.toStdString();
        EXPECT_TRUE(text.endsWith("\n")) << c.language;
    }
}

TEST_F(WindowOutput, TheXmlDocumentEscapesHostileNamesAndDeclaresItsEntities) {
    // The new name holds all XML markup characters and one Windows-1252 byte; the table written to
    // settings file 2 gives that byte an entity name and a code, and does the same for &.
    RenameTeam(3, "<Bayern & \"Co\" 'M\xFCnchen'>");
    const QByteArray entities = "[Special character]\n\xFC=uuml\n&=amp\n[Unicode]\n\xFC=FC\n&=26\n";
    const QString table = folder_.write("html.txt", entities);
    environment_->settings->SetFileName(2, table);
    auto window = Window();
    window->SaveAsXML(Path("page.xml"), 0);
    const QByteArray bytes = readFile(Path("page.xml"));
    ASSERT_FALSE(bytes.isEmpty());
    // The letter gets a declared entity that refers to its code, while & gets none because XML
    // predefines amp.
    EXPECT_TRUE(bytes.contains("<!ENTITY uuml \"&#xFC;\" >")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("<!ENTITY amp")) << "the markup entities are XML's own";

    // XML_PARSE_NOENT substitutes the declared entities, so the XPath string is the name as
    // written; XML_PARSE_NONET keeps the parser off the network.
    xmlDocPtr document = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()),
                                       "page.xml", nullptr, XML_PARSE_NOENT | XML_PARSE_NONET);
    ASSERT_NE(document, nullptr) << bytes.toStdString();
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    xmlXPathObjectPtr third = xmlXPathEvalExpression(BAD_CAST "string(/teams/team[3])", context);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(third->stringval)),
              QString::fromUtf8("<Bayern & \"Co\" 'M\u00fcnchen'>"));
    xmlXPathFreeObject(third);
    xmlXPathFreeContext(context);
    xmlFreeDoc(document);
}

TEST_F(WindowOutput, EntitiesOfLettersThatDifferInCaseKeepTheirOwnCodes) {
    RenameTeam(3, "B\xE9la \xC9tienne");
    // Two table entries for letters that differ only in case must each keep their own code rather
    // than share one.
    const QByteArray entities =
        "[Special character]\n\xC9=Eacute\n\xE9=eacute\n[Unicode]\n\xC9=C9\n\xE9=E9\n";
    environment_->settings->SetFileName(2, folder_.write("html.txt", entities));
    auto window = Window();
    window->SaveAsXML(Path("page.xml"), 0);
    const QByteArray bytes = readFile(Path("page.xml"));
    EXPECT_TRUE(bytes.contains("<!ENTITY eacute \"&#xE9;\" >")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("<!ENTITY Eacute \"&#xC9;\" >"));
    // Both entity names are used in the team element, in the order of the renamed team's letters.
    EXPECT_TRUE(bytes.contains("<team>B&eacute;la &Eacute;tienne</team>"));
}

TEST_F(WindowOutput, TheHtmlPageEscapesHostileNamesAndClosesItsRows) {
    RenameTeam(3, "<Bayern & \"Co\">");
    // In Greek the HTML page declares UTF-8, and its markup characters must still become character
    // references.
    SelectLanguage("brezolgr");
    auto window = Window();
    window->SaveAsHTML(Path("page.htm"));
    const QByteArray bytes = readFile(Path("page.htm"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("&lt;Bayern &amp; &quot;Co&quot;&gt;")) << bytes.toStdString();
    // A cell followed directly by an opening row tag would mean a row left unclosed.
    EXPECT_FALSE(bytes.contains("</td><tr>"));
    EXPECT_TRUE(bytes.contains("charset=UTF-8"));

    htmlDocPtr document = htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()),
                                         "page.htm", "UTF-8", HTML_PARSE_NONET);
    ASSERT_NE(document, nullptr);
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    xmlXPathObjectPtr cells = xmlXPathEvalExpression(BAD_CAST "//td[@class='clsTeam']", context);
    ASSERT_NE(cells->nodesetval, nullptr);
    // There are four teams, hence four clsTeam cells; the third, in page order, is the renamed
    // team 3.
    ASSERT_EQ(cells->nodesetval->nodeNr, 4);
    xmlChar* third = xmlNodeGetContent(cells->nodesetval->nodeTab[2]);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(third)),
              QStringLiteral("<Bayern & \"Co\">"));
    xmlFree(third);
    xmlXPathFreeObject(cells);
    xmlXPathFreeContext(context);
    xmlFreeDoc(document);
}

} // namespace

namespace {

// The style sheets of the example window's first page in a CSS folder.
class StyleSheets : public WindowOutput {
protected:
    // Settings folder 5 points at an empty css folder; WriteSheets fills it with default.css and
    // the first page's 3-1.css.
    void SetUp() override {
        WindowOutput::SetUp();
        css_ = folder_.path() + "/css";
        QDir().mkpath(css_);
        environment_->settings->SetFolder(5, css_);
    }
    void WriteSheets() const {
        folder_.write("css/default.css",
                      "body { color: black; }\n.clsTitle\n{ font-weight: bold; }\n");
        folder_.write("css/3-1.css", ".clsTeam { color: blue; }\n");
    }
    QString css_;
};

// CanSaveAsHTML checks the folder each time it is called: it needs both default.css and the
// current page's kind-page sheet.
TEST_F(StyleSheets, HtmlIsOfferedOnlyWhenBothSheetsOfThePageExist) {
    auto window = Window();
    EXPECT_FALSE(window->CanSaveAsHTML());
    folder_.write("css/default.css", "body {}\n");
    EXPECT_FALSE(window->CanSaveAsHTML());
    folder_.write("css/3-1.css", ".clsTeam {}\n");
    EXPECT_TRUE(window->CanSaveAsHTML());
    // Page 2 would need 3-2.css, which was never written.
    window->SetPage(2);
    EXPECT_FALSE(window->CanSaveAsHTML()) << "3-2.css is missing";
}

TEST_F(StyleSheets, SheetsAreWrittenInlineOrLinkedUnderTheirOwnOrThePagesName) {
    WriteSheets();
    const QString pages = folder_.path() + "/out";
    QDir().mkpath(pages);
    struct Case {
        int mode;
        QStringList links;
    };
    // SaveAs parameter (1,1) picks the mode: 1 writes default.css inline in a style element, 2
    // links both sheets under their own names, and 3 links copies named after the page, so T.htm
    // gives T.default.css.
    const Case cases[] = {
        {1, {}}, {2, {"default.css", "3-1.css"}}, {3, {"T.default.css", "T.3-1.css"}}};
    for (const Case& c : cases) {
        environment_->settings->SetSaveAsParam(1, 1, c.mode);
        auto window = Window();
        window->SaveAsHTML(pages + "/T.htm");
        const QByteArray page = readFile(pages + "/T.htm");
        EXPECT_EQ(page.contains("<style type=\"text/css\">body { color: black; }\n"), c.mode == 1)
            << c.mode;
        for (const QString& link : c.links) {
            EXPECT_TRUE(page.contains("href=\"" + link.toUtf8() + "\"")) << c.mode;
            // Each linked sheet is also written beside the page, not just referred to.
            EXPECT_TRUE(readFile(pages + "/" + link).contains("color")) << c.mode;
        }
        // The linked copy is the sheet itself, line ends kept.
        if (c.mode == 3) {
            EXPECT_EQ(readFile(pages + "/T.default.css"), readFile(css_ + "/default.css"));
        }
    }
}

} // namespace

namespace {

// Folders 10 and 11 hold the shipped definition and XSL. SaveAs parameters (3,2) and (3,4) at 0
// copy both files beside each document, and at 1 refer to them under the services' web address
// followed by XML/. Saving into two folders in turn checks that the copy is made for each target.
TEST_F(WindowOutput, TheDefinitionAndStyleSheetAreCopiedBesideTheDocumentOrNamedOnTheServer) {
    TPrmSoftware& settings = *environment_->settings;
    const QString shipped = folder_.path() + "/dtd";
    QDir().mkpath(shipped);
    folder_.write("dtd/teams.dtd", "<!ELEMENT teams (team*)>");
    folder_.write("dtd/teams.xsl", "<xsl/>");
    settings.SetFolder(10, shipped);
    settings.SetFolder(11, shipped);
    settings.SetSaveAsParam(3, 2, 0);
    settings.SetSaveAsParam(3, 4, 0);
    TWindowServices services = Services();
    services.webAddress = "https://example.org/";
    for (const char* place : {"one", "two"}) {
        const QString target = folder_.path() + "/" + place;
        QDir().mkpath(target);
        TParam parameters;
        std::unique_ptr<TFormMDITmpl> window(CreateExampleWindow(services, parameters));
        window->SaveAsXML(target + "/page.xml", 0);
        const QByteArray page = readFile(target + "/page.xml");
        EXPECT_TRUE(page.contains("<!DOCTYPE teams SYSTEM \"teams.dtd\">\n")) << place;
        EXPECT_TRUE(page.contains("<?xml-stylesheet type=\"text/xsl\" href=\"teams.xsl\"?>"));
        EXPECT_EQ(readFile(target + "/teams.dtd"), "<!ELEMENT teams (team*)>") << place;
        EXPECT_TRUE(QFileInfo::exists(target + "/teams.xsl")) << place;
    }
    settings.SetSaveAsParam(3, 2, 1);
    settings.SetSaveAsParam(3, 4, 1);
    const QString target = folder_.path() + "/three";
    QDir().mkpath(target);
    TParam parameters;
    std::unique_ptr<TFormMDITmpl> window(CreateExampleWindow(services, parameters));
    window->SaveAsXML(target + "/page.xml", 0);
    const QByteArray page = readFile(target + "/page.xml");
    EXPECT_TRUE(page.contains("SYSTEM \"https://example.org/XML/teams.dtd\">"))
        << page.toStdString();
    EXPECT_TRUE(page.contains("href=\"https://example.org/XML/teams.xsl\""));
    // When the files are referred to on the server, nothing is copied beside the document.
    EXPECT_FALSE(QFileInfo::exists(target + "/teams.dtd"));
}

// A style sheet or a definition of the settings folders that is a device or
// a FIFO refuses the save, naming it: it is never opened, and nothing is
// written, neither the page nor a copy beside it.
TEST_F(WindowOutput, AStyleSheetOrDefinitionThatIsNotARegularFileRefusesTheSave) {
    TPrmSoftware& settings = *environment_->settings;
    // Linked sheets mean the CSS files are opened and copied, so a non-regular default.css is
    // actually reached during the save.
    settings.SetSaveAsParam(1, 1, 2); // linked sheets, copied beside the page
    settings.SetSaveAsParam(3, 2, 0);
    settings.SetSaveAsParam(3, 4, 0);
    const QString pages = folder_.path() + "/pages";
    QDir().mkpath(pages);
    // The other file of the save, as shipped, beside the one refused.
    const auto besideIt = [](const QString& path, const char* name) {
        QFile file(QFileInfo(path).absolutePath() + '/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<shipped/>");
        return QFileInfo(path).absolutePath();
    };
    // Checks the reason and the named file, and that the pages folder is still empty; it returns
    // whether the save counted as done, for expectEachRefusesNonRegularFiles to judge.
    const auto refused = [&](const TFenetreMDI& window, const QString& path) {
        EXPECT_EQ(window.OutputRefusal().reason, platform::ReadRefusal::NotRegular);
        EXPECT_EQ(window.OutputRefusal().file, path);
        EXPECT_TRUE(QDir(pages).isEmpty()) << path.toStdString();
        return !window.OutputFailed();
    };
    const auto savedAsXml = [&](const QString& path, const char* other) {
        const QString folder = besideIt(path, other);
        // Both the DTD folder and the XSL folder point at the same place, so either file can be
        // the refused one.
        settings.SetFolder(10, folder);
        settings.SetFolder(11, folder);
        auto window = Window();
        window->SaveAsXML(pages + "/page.xml", 0);
        return refused(*window, path);
    };
    testsupport::expectEachRefusesNonRegularFiles({
        {"default.css",
         [&](const QString& path) {
             settings.SetFolder(5, besideIt(path, "3-1.css"));
             auto window = Window();
             // The HTML offer only looks at whether the sheets exist, so the save is still offered
             // and the refusal comes when it runs.
             EXPECT_TRUE(window->CanSaveAsHTML());
             window->SaveAsHTML(pages + "/page.htm");
             return refused(*window, path);
         }},
        {"teams.dtd", [&](const QString& path) { return savedAsXml(path, "teams.xsl"); }},
        {"teams.xsl", [&](const QString& path) { return savedAsXml(path, "teams.dtd"); }},
    });
}

// A page a composed export continues is read through the regular-file gate:
// a device or a FIFO there is refused, named, and left as it is.
TEST(OutputFile, APageToContinueThatIsNotARegularFileIsRefused) {
    testsupport::expectEachRefusesNonRegularFiles({{"page.htm", [](const QString& path) {
                                                        TOutputFile output;
                                                        // Append on a non-regular path must record that path
                                                        // in Refused(), and Close must then report failure.
                                                        const bool continued = output.Append(path);
                                                        EXPECT_EQ(output.Refused().file, path);
                                                        EXPECT_FALSE(output.Close());
                                                        return continued;
                                                    }}});
}

// A style sheet or definition past a few megabytes, or a page to continue
// past what any export writes, refuses the export unread, naming the file
// and its limit.
TEST_F(WindowOutput, AnOutsideFileLargerThanAnyOfItsKindRefusesTheExport) {
    // Each limit appears both as the size the helper writes past and as the limit the refusal must
    // report.
    constexpr qint64 sheetLimit = 4 * 1024 * 1024;
    constexpr qint64 pageLimit = 64 * 1024 * 1024;
    TPrmSoftware& settings = *environment_->settings;
    const QString pages = folder_.path() + "/pages";
    QDir().mkpath(pages);
    const auto tooLarge = [](const TOutputFile::Refusal& refusal, const QString& path,
                             qint64 limit) {
        // A file within its limit comes back with reason None; only a refusal is checked against
        // the path and the limit.
        if (refusal.reason == platform::ReadRefusal::None)
            return;
        EXPECT_EQ(refusal.reason, platform::ReadRefusal::TooLarge);
        EXPECT_EQ(refusal.file, path);
        EXPECT_EQ(refusal.limit, limit);
    };
    testsupport::expectEachRefusesFilesPastItsLimit({
        {"default.css", sheetLimit, "body {}\n",
         [&](const QString& path) {
             const QString css = QFileInfo(path).absolutePath();
             // An empty 3-1.css makes sure the page sheet's size is never what triggers a refusal.
             QFile page(css + "/3-1.css");
             EXPECT_TRUE(page.open(QIODevice::WriteOnly));
             page.close();
             settings.SetFolder(5, css);
             auto window = Window();
             window->SaveAsHTML(pages + "/page.htm");
             tooLarge(window->OutputRefusal(), path, sheetLimit);
             const bool saved = !window->OutputFailed();
             // The page exists exactly when the save succeeded; removing it keeps the pages folder
             // clean for the next size tried.
             EXPECT_EQ(QFile::remove(pages + "/page.htm"), saved);
             return saved;
         }},
        {"page.htm", pageLimit, "<html>",
         [&](const QString& path) {
             TOutputFile output;
             const bool continued = output.Append(path);
             tooLarge(output.Refused(), path, pageLimit);
             return continued;
         }},
    });
}

// Saving into the shipped folder itself must leave the definition intact rather than copy it onto
// itself. Saving elsewhere copies it there. With no shipped XSL, the user's teams.xsl beside the
// document stays untouched.
TEST_F(WindowOutput, ADocumentSavedBesideTheShippedDefinitionLeavesItWhole) {
    TPrmSoftware& settings = *environment_->settings;
    const QString shipped = folder_.path() + "/dtd";
    QDir().mkpath(shipped);
    folder_.write("dtd/teams.dtd", "<!ELEMENT teams (team*)>");
    settings.SetFolder(10, shipped);
    settings.SetFolder(11, shipped);
    settings.SetSaveAsParam(3, 2, 0);
    settings.SetSaveAsParam(3, 4, 0);
    // No shipped style sheet: the user's own copy beside the document stays.
    const QString elsewhere = folder_.path() + "/pages";
    QDir().mkpath(elsewhere);
    folder_.write("pages/teams.xsl", "<mine/>");
    TParam parameters;
    for (const QString& page : {shipped + "/page.xml", elsewhere + "/page.xml"}) {
        // Each document is saved by a new window, one into the shipped folder and one into the
        // other folder.
        std::unique_ptr<TFormMDITmpl> window(CreateExampleWindow(Services(), parameters));
        window->SaveAsXML(page, 0);
        EXPECT_TRUE(readFile(page).contains("<!DOCTYPE teams SYSTEM \"teams.dtd\">"))
            << page.toStdString();
    }
    EXPECT_EQ(readFile(shipped + "/teams.dtd"), "<!ELEMENT teams (team*)>");
    EXPECT_EQ(readFile(elsewhere + "/teams.dtd"), "<!ELEMENT teams (team*)>");
    EXPECT_EQ(readFile(elsewhere + "/teams.xsl"), "<mine/>");
}

} // namespace

namespace {

TEST_F(WindowOutput, AnExportThatCannotBeWrittenSaysSo) {
    auto window = Window();
    folder_.write("page.txt", "former");
    // A path that goes through a regular file as if it were a folder cannot be created.
    const QString blocked = folder_.write("file", "not a folder") + "/page.txt";
    window->SaveAsText(blocked);
    // Both the text save and the XML save report OutputFailed for that path.
    EXPECT_TRUE(window->OutputFailed());
    window->SaveAsXML(blocked, 0);
    EXPECT_TRUE(window->OutputFailed());
    // A later save that succeeds clears the flag and replaces the former page.txt.
    window->SaveAsText(Path("page.txt"));
    EXPECT_FALSE(window->OutputFailed());
    EXPECT_TRUE(readFile(Path("page.txt")).startsWith("Teams"));
}

} // namespace

namespace {

TEST_F(WindowOutput, AGreekXmlDocumentIsUtf8AndNeedsNoEntity) {
    // In Greek the XML is UTF-8 with no entity declarations, so it is parsed without NOENT and the
    // markup characters in the name must come from escaping alone.
    RenameTeam(3, "<B & \"C\">");
    SelectLanguage("brezolgr");
    auto window = Window();
    window->SaveAsXML(Path("page.xml"), 0);
    const QByteArray bytes = readFile(Path("page.xml"));
    EXPECT_FALSE(bytes.contains("<!ENTITY")) << bytes.toStdString();
    xmlDocPtr document = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()),
                                       "page.xml", nullptr, XML_PARSE_NONET);
    ASSERT_NE(document, nullptr) << bytes.toStdString();
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    // The title attribute and team 3's element must both read back exactly as the window holds
    // them.
    for (const auto& [path, expected] :
         {std::pair{"string(/teams/@title)", window->Titre_Fenetre()},
          std::pair{"string(/teams/team[3])", QStringLiteral("<B & \"C\">")}}) {
        xmlXPathObjectPtr found = xmlXPathEvalExpression(BAD_CAST path, context);
        EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(found->stringval)), expected)
            << path;
        xmlXPathFreeObject(found);
    }
    // The title holds the Greek characters checked here, so the UTF-8 round trip above covers
    // characters outside ASCII.
    EXPECT_TRUE(window->Titre_Fenetre().contains(QString::fromUtf8("\u03b1\u03b3\u03c9")));
    xmlXPathFreeContext(context);
    xmlFreeDoc(document);
}

} // namespace
