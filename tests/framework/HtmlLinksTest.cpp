#include "SampleWindows.h"
#include "WindowFixture.h"

#include "shell/output/SaveWindow.h"
#include "TestPaths.h"
#include "windows/framework/FenetreMDI.h"
#include "windows/framework/FormMDITmpl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

constexpr int htmlFolder = 4;
constexpr int cssFolder = 5;
constexpr int htmlTermsOption = 16;
constexpr int htmlSaveKind = 1;
constexpr int styleModeParam = 1;
constexpr int linkedByPageName = 3;

TEST(FileLink, EncodesEveryByteButUnreservedAsciiAndFolderSeparators) {
    const struct {
        const char* path;
        const char* link;
    } cases[] = {
        {"Résultats (1ère) - 2026_27.png", "R%C3%A9sultats%20%281%C3%A8re%29%20-%202026_27.png"},
        {"Ωρα.css", "%CE%A9%CF%81%CE%B1.css"},
        {"pages/a b/c.png", "pages/a%20b/c.png"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"100%#?&\"<>'.png", "100%25%23%3F%26%22%3C%3E%27.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFenetreMDI::FileLink(QString::fromUtf8(c.path)), c.link) << c.path;
}

// The sample seasons' windows with pictures, saved as HTML through the main
// window's command under their own titles, as a user names them.
class HtmlLinks : public frameworktest::SampleWindows {
protected:
    void SetUp() override {
        SampleWindows::SetUp();
        TPrmSoftware& settings = *environment_->settings;
        settings.SetOption(htmlTermsOption, false);
        settings.SetFolder(cssFolder, testsupport::programDir() + QStringLiteral("/CSS/"));
        // Linked sheets are named after the page, so their links carry its name.
        settings.SetSaveAsParam(htmlSaveKind, styleModeParam, linkedByPageName);
        output_ = std::make_unique<CSaveWindow>(&main_, *area_, settings, *environment_->language,
                                                nullptr);
    }
    void TearDown() override {
        output_.reset();
        SampleWindows::TearDown();
    }

    // Saves the active window as HTML in the folder and answers the page.
    QString SaveActiveWindow(const QString& folder, const QString& title) {
        QString name = title;
        const QString page = folder + '/' + name.replace('/', '_') + QStringLiteral(".htm");
        commandstest::answerNextSaveDialog(page);
        output_->SaveActiveWindowAsHTML();
        return page;
    }

    std::unique_ptr<CSaveWindow> output_;
};

struct PageLinks {
    QStringList sources;
    QStringList references;
};

// The src and href values of a page read with the charset its head declares.
PageLinks readLinks(const QString& page) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no page " << page.toStdString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    const QRegularExpression charset(QStringLiteral("charset=([-\\w]+)"));
    const QString declared = charset.match(QString::fromLatin1(bytes)).captured(1);
    QStringDecoder decoder(declared.toLatin1().constData());
    EXPECT_TRUE(decoder.isValid()) << declared.toStdString();
    const QString text = decoder.decode(bytes);
    PageLinks links;
    const QRegularExpression attribute(QStringLiteral("(src|href)=\"([^\"]*)\""));
    for (auto match = attribute.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        (found.captured(1) == QLatin1String("src") ? links.sources : links.references)
            << found.captured(2);
    }
    return links;
}

// A link the page names a file with, as a browser resolves it; empty for
// addresses on the web and places in the page.
QString linkedFile(const QString& page, const QString& link) {
    const QUrl url = QUrl::fromLocalFile(page).resolved(QUrl(link));
    return url.isLocalFile() && !link.startsWith('#') ? url.toLocalFile() : QString();
}

TEST_F(HtmlLinks, EveryPictureAndStyleSheetAPageLinksIsFoundBesideItInEveryCharset) {
    const struct {
        const char* league;
        std::int32_t kind;
        std::vector<std::int32_t> parameters;
    } windows[] = {
        {"es-2025-26.chp", 1, {1, 38}}, // last matchday's results: scorer and card icons
        {"es-2025-26.chp", 29, {1}},    // a team's players: position pictures
        {"es-2026-27.chp", 32, {3, 1}}, // a matchday's forecast: bars
    };
    for (const char* language : {"brezolfr", "brezolde", "brezolgr"}) {
        frameworktest::selectLanguage(*environment_->language, language);
        const QString folder = folder_.filePath(QLatin1String(language));
        ASSERT_TRUE(QDir().mkpath(folder));
        environment_->settings->SetFolder(htmlFolder, folder);
        for (const auto& w : windows) {
            OpenLeague(w.league);
            TFormMDITmpl* window = Open(w.kind, w.parameters);
            ASSERT_NE(window, nullptr) << language << " kind " << w.kind;
            const QString page = SaveActiveWindow(folder, window->Titre_Fenetre());
            const std::string where = page.toStdString();
            const PageLinks links = readLinks(page);
            EXPECT_FALSE(links.sources.isEmpty()) << where;
            EXPECT_EQ(links.references.filter(QStringLiteral(".css")).size(), 2) << where;
            for (const QString& link : links.sources + links.references)
                if (const QString file = linkedFile(page, link); !file.isEmpty())
                    EXPECT_TRUE(QFileInfo(file).isFile())
                        << where << " links " << link.toStdString();
            delete window->parentWidget();
        }
    }
}

} // namespace
