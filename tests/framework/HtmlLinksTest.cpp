#include "SampleWindows.h"
#include "StartedBlazons.h"
#include "WindowFixture.h"

#include "binding/GestFlag.h"
#include "binding/PrmSoftware.h"
#include "menus/HMIPopupMenu.h"
#include "ModalTimeLimit.h"
#include "shell/output/SaveWindow.h"
#include "TestPaths.h"
#include "windows/framework/FenetreMDI.h"
#include "windows/framework/FormMDITmpl.h"

#include <QAction>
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
constexpr int flagFolder = 6;
// The results window's popup item of the sheet of its first game.
constexpr std::int32_t firstGameSheetItem = 112;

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
// window's command under their own titles, as a user names them. The shipped
// flags are there, the teams of the two latest seasons have a blazon, and a
// league of England is listed beside the Spanish one of 2025/26 to compare.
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
        StartFlags();
        GiveBlazons();
        ListSeasons();
    }
    void TearDown() override {
        output_.reset();
        // The libraries write their settings into the configuration folder
        // of the environment as they stop: before that folder goes with it.
        blazonLibrary_.reset();
        if (flagLibrary_)
            flagLibrary_->Stop();
        SampleWindows::TearDown();
    }

    void StartFlags() {
        TPrmSoftware& settings = *environment_->settings;
        settings.SetFolder(flagFolder, testsupport::programDir() + QStringLiteral("/Flags/"));
        flagLibrary_ = std::make_unique<TGestFlag>();
        ASSERT_TRUE(flagLibrary_->IsValid());
        // The library takes its folder from the program's settings as it starts.
        setGlobalSettings(&settings);
        flagLibrary_->Start(nullptr, "Brezolant\\Commands", "Brezolant", "", "brezolen.dll");
        setGlobalSettings(nullptr);
        flags_ = flagLibrary_.get();
    }
    void GiveBlazons() {
        blazonLibrary_ = std::make_unique<leaguedialogstest::StartedBlazons>();
        ASSERT_TRUE(blazonLibrary_->IsValid());
        QImage blazon(24, 24, QImage::Format_RGB32);
        blazon.fill(Qt::darkRed);
        const QString picture = folder_.filePath(QStringLiteral("blazon.bmp"));
        ASSERT_TRUE(blazon.save(picture, "BMP"));
        for (const char* league : {"es-2025-26.chp", "es-2026-27.chp"})
            for (std::uint16_t team = 1; team <= 20; ++team)
                blazonLibrary_->Give(folder_.filePath(QLatin1String(league)).toStdString(), team,
                                     picture);
        blazons_ = blazonLibrary_.get();
    }
    // Copies of the 2025/26 season stand for the season before and for a
    // league of England, listed to be compared.
    void ListSeasons() {
        QString country;
        std::string league;
        for (int entry = 1; entry <= catalogue_->GetLeagueCount(); ++entry) {
            if (catalogue_->GetEntryYear(entry, true) == 2025) {
                catalogue_->GetEntryCountry(entry, false, country);
                catalogue_->GetEntryLeagueName(entry, league);
            }
        }
        const auto copy = [&](const char* name) {
            const QString path = folder_.filePath(QLatin1String(name));
            EXPECT_TRUE(QFile::copy(folder_.filePath(QStringLiteral("es-2025-26.chp")), path));
            return path.toStdString();
        };
        catalogue_->AddCatalogueEntry(2024, 2025, country, league, false, "", copy("before.chp"),
                                      "", "");
        catalogue_->AddCatalogueEntry(2025, 2026, QStringLiteral("Angleterre"), "Premier League",
                                      false, "", copy("compared.chp"), "", "");
        environment_->settings->AddLeagueCompare(QStringLiteral("Angleterre"),
                                                 QStringLiteral("Premier League"));
    }

    // Saves the active window as HTML in the folder and answers the page;
    // nothing when the save left a window up past the time limit.
    QString SaveActiveWindow(const QString& folder, const QString& title) {
        QString name = title;
        const QString page = folder + '/' + name.replace('/', '_') + QStringLiteral(".htm");
        const ModalTimeLimit limit(5);
        commandstest::answerNextSaveDialog(page);
        output_->SaveActiveWindowAsHTML();
        return limit.struck() ? QString() : page;
    }

    std::unique_ptr<CSaveWindow> output_;
    std::unique_ptr<TGestFlag> flagLibrary_;
    std::unique_ptr<const leaguedialogstest::StartedBlazons> blazonLibrary_;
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
        std::int32_t popupItem; // chosen once the window is open; 0 for none
    } windows[] = {
        // Every window that writes pictures into its page: the last
        // matchday's results (scorer and card icons) and a game's sheet
        // (goal, card and substitution pictures); a team's players
        // (positions); a team ranking, the result leaders and the gaps to the
        // season before (blazons); the league comparison (flags), also of a
        // season that no listed league shares, which shows the open league's
        // flag alone; a matchday's forecast (bars).
        {"es-2025-26.chp", 1, {1, 38}, 0}, {"es-2025-26.chp", 1, {10, 38}, firstGameSheetItem},
        {"es-2025-26.chp", 29, {1}, 0},    {"es-2025-26.chp", 15, {1}, 0},
        {"es-2025-26.chp", 37, {}, 0},     {"es-2025-26.chp", 26, {1}, 0},
        {"es-2025-26.chp", 33, {1}, 0},    {"es-2026-27.chp", 33, {1}, 0},
        {"es-2026-27.chp", 32, {3, 1}, 0},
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
            if (w.popupItem)
                window->PopupMenu()->FindItem(w.popupItem)->menuItem->trigger();
            const QString page = SaveActiveWindow(folder, window->Titre_Fenetre());
            ASSERT_FALSE(page.isEmpty()) << language << " kind " << w.kind;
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
