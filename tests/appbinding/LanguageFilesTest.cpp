/*
 * Tests how per-language files are chosen: the language library selected in TLanguage decides the
 * names of the country dictionary, tips file and help page, which CApplication resolves against
 * folders kept in TPrmSoftware. The LanguageFiles fixture points HOME and XDG_CONFIG_HOME at a
 * temporary folder before building the settings. It sets the help, dictionary and tips folders to
 * the build's program folder, and maps each language's library file name to its position, so tests
 * select by file name. Further tests check that every shipped dictionary and help page holds the
 * entries the program looks up.
 */
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "DicCountry.h"
#include "shell/Application.h"

#include "CodePage.h"
#include "FileName.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace appbinding {
namespace {

// Folder indices for TPrmSoftware::SetFolder. Changing the folder at these indices changes what
// CApplication's file-name methods return, as FileNamesFollowTheLanguageLibrary shows.
constexpr int helpFolder = 14;
constexpr int dictionaryFolder = 16;
constexpr int tipsFolder = 17;

// The program folder of the build while the test lives.
struct BuildProgramFolder {
    // path's default member initializer runs before this body, so the folder is already known when
    // it is set.
    BuildProgramFolder() { platform::setProgramFolder(path); }
    ~BuildProgramFolder() { platform::setProgramFolder(QString()); }
    const QString path = testsupport::programDir();
};

// The seven languages bound one after the other, with settings kept in a
// private home so that the folders are the ones the test sets.
class LanguageFiles : public ::testing::Test {
protected:
    // The old values are saved in the initializer list, and settings_ is made only after both
    // variables point into home_, so settings are read and written only there. The destructor
    // restores the saved values.
    LanguageFiles() : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
        settings_ = std::make_unique<TPrmSoftware>("Brezolant\\Former", "Brezolant\\Settings",
                                                   QStringList{"brezol"});
        // All three folders start at the program folder, and a test may move one later with
        // SetFolder.
        for (const int folder : {helpFolder, dictionaryFolder, tipsFolder})
            settings_->SetFolder(folder, programFolder_.path);
        // Positions run from 1 to GetLanguageCount.
        for (int n = 1; n <= language_.GetLanguageCount(); ++n)
            positions_[language_.GetLanguageFileName(n)] = n;
    }
    ~LanguageFiles() override {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    // Requires the library to be listed exactly once, and checks that selecting its position binds
    // that very file. A failed ASSERT here returns only from this helper, so the calling test goes
    // on, marked as failed.
    void select(const std::string& library) {
        ASSERT_EQ(positions_.count(library), 1u) << library;
        language_.SelectLanguage(positions_[library]);
        ASSERT_EQ(language_.GetLibraryFileName(), library);
    }
    QString inProgramFolder(const QString& name) const {
        return QDir(programFolder_.path).filePath(name);
    }

    // Declared first so the program folder is set before libraries_ scans it and language_ is
    // built. libraries_ comes before language_, which holds it by reference.
    const BuildProgramFolder programFolder_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
    testsupport::TempFolder home_;
    std::unique_ptr<TPrmSoftware> settings_;
    const TGestLibrairies libraries_;
    TLanguage language_{libraries_};
    std::map<std::string, int> positions_;
};

// Expected translations of the stored names Allemagne and Ecosse for one language library, as
// UTF-8 source text.
struct DictionaryCase {
    const char* library;
    const char* germany;
    const char* scotland; // stored without its accent, shown with it in French
};

const DictionaryCase dictionaryCases[] = {
    {"brezolen.so", "Germany", "Scotland"},       {"brezolfr.so", "Allemagne", "Écosse"},
    {"brezolde.so", "Deutschland", "Schottland"}, {"brezolesp.so", "Alemania", "Escocia"},
    {"BrezolPort.so", "Alemanha", "Escócia"},     {"brezolgr.so", "Γερμανία", "Σκωτία"},
    {"brezolgren.so", "Germania", "Skotia"},
};

TEST_F(LanguageFiles, EachLanguageReadsItsOwnDictionaryBothWays) {
    for (const DictionaryCase& c : dictionaryCases) {
        SCOPED_TRACE(c.library);
        select(c.library);
        // The name is the library's base name plus .country.dic in the dictionary folder, e.g.
        // brezolfr.so gives brezolfr.country.dic.
        const QString file =
            platform::fromFileName(CApplication::CountryDictionaryFileName(*settings_, language_));
        EXPECT_EQ(file, inProgramFolder(QFileInfo(c.library).completeBaseName() + ".country.dic"));
        TDicCountry dictionary;
        // Unicode languages load the dictionary as UTF-8, the others as Windows-1252, matching
        // DictionaryTest.
        dictionary.LoadFromFile(file, language_.IsUnicode());
        QString text;
        // The upper-case and unaccented keys check that lookup ignores case and that the stored
        // spelling has no accent.
        dictionary.Translate(QStringLiteral("ALLEMAGNE"), text);
        EXPECT_EQ(text, QString::fromUtf8(c.germany));
        dictionary.Translate(QStringLiteral("Ecosse"), text);
        EXPECT_EQ(text, QString::fromUtf8(c.scotland));
        QString name;
        // Reverse lookup must return the stored spelling, so Ecosse comes back without its accent.
        dictionary.ReverseTranslate(QString::fromUtf8(c.scotland), name);
        EXPECT_EQ(name, QStringLiteral("Ecosse"));
        dictionary.ReverseTranslate(QString::fromUtf8(c.germany), name);
        EXPECT_EQ(name, QStringLiteral("Allemagne"));
    }
}

TEST_F(LanguageFiles, EveryDictionaryHoldsTheStarterFlagsAndSampleLeagueCountries) {
    // The starter flags are named after their countries as league files store them.
    QStringList countries;
    // Each .fgc file in the program's Flags folder names one country. At least 8 are required, so
    // an empty or missing folder fails instead of passing with nothing to check.
    for (const QFileInfo& flag :
         QDir(inProgramFolder(QStringLiteral("Flags"))).entryInfoList({"*.fgc"}, QDir::Files))
        countries << flag.completeBaseName();
    ASSERT_GE(countries.size(), 8);
    // The sample leagues are Spanish and English seasons.
    countries << QStringLiteral("Espagne") << QStringLiteral("Angleterre");
    for (const DictionaryCase& c : dictionaryCases) {
        SCOPED_TRACE(c.library);
        select(c.library);
        TDicCountry dictionary;
        dictionary.LoadFromFile(
            platform::fromFileName(CApplication::CountryDictionaryFileName(*settings_, language_)),
            language_.IsUnicode());
        for (const QString& country : countries) {
            QString translation;
            dictionary.Translate(country, translation);
            // back starts as "missing", so a failed reverse lookup, which leaves its output
            // unchanged, is seen.
            QString back = QStringLiteral("missing");
            dictionary.ReverseTranslate(translation, back);
            EXPECT_FALSE(translation.isEmpty()) << country.toStdString();
            EXPECT_EQ(back, country) << translation.toStdString();
        }
    }
}

TEST_F(LanguageFiles, FileNamesFollowTheLanguageLibrary) {
    select("brezolde.so");
    // The tips file is the library base name plus .txt, in the tips folder.
    EXPECT_EQ(CApplication::TipsFileName(*settings_, language_),
              platform::toFileName(inProgramFolder("brezolde.txt")));
    // The German help page the program comes with; in a help folder
    // without it, the English one.
    EXPECT_EQ(CApplication::HelpFileName(*settings_, language_),
              platform::toFileName(inProgramFolder("brezolde.html")));
    // This help folder holds only the English page, so the German name is not found and the
    // English page of that folder is returned.
    const testsupport::TempFolder help;
    help.write("brezolen.html", "<html></html>");
    settings_->SetFolder(helpFolder, help.path());
    EXPECT_EQ(CApplication::HelpFileName(*settings_, language_),
              platform::toFileName(help.filePath("brezolen.html")));

    // A dictionary folder without dictionaries: the English one of the
    // program folder, except for French.
    const testsupport::TempFolder dictionaries;
    // In an empty dictionary folder, German falls back to the English dictionary of the program
    // folder.
    settings_->SetFolder(dictionaryFolder, dictionaries.path());
    EXPECT_EQ(CApplication::CountryDictionaryFileName(*settings_, language_),
              platform::toFileName(inProgramFolder("brezolen.country.dic")));
    select("brezolfr.so");
    // French is returned from the chosen folder even though no file exists there.
    EXPECT_EQ(CApplication::CountryDictionaryFileName(*settings_, language_),
              platform::toFileName(dictionaries.filePath("brezolfr.country.dic")));
    select("brezolgr.so");
    EXPECT_EQ(CApplication::CountryDictionaryFileName(*settings_, language_),
              platform::toFileName(inProgramFolder("brezolen.country.dic")));
    // Once a Greek file exists in the dictionary folder it is chosen over the fallback. Any
    // content will do for this check.
    dictionaries.write("brezolgr.country.dic", "Allemagne\r\n\r\n");
    EXPECT_EQ(CApplication::CountryDictionaryFileName(*settings_, language_),
              platform::toFileName(dictionaries.filePath("brezolgr.country.dic")));
}

TEST_F(LanguageFiles, EachLanguageHasItsFlagDescriptionAndPictures) {
    QImage bitmap;
    EXPECT_FALSE(language_.LoadLanguageBitmap("FLAGLANGUAGE", bitmap)); // nothing bound yet
    // Filled into string 52 below in place of %s.
    const QString author = platform::fromAnsi(CApplication().AuthorName());
    for (int i = 1; i <= libraries_.GetCount(); ++i) {
        std::string library;
        std::uint16_t kind = 0, major = 0, minor = 0, release = 0;
        ASSERT_TRUE(libraries_.GetLibrary(i, library, kind, major, minor, release));
        SCOPED_TRACE(library);
        select(library);
        const int n = positions_[library];
        // The menu strip: three cells of the flag.
        EXPECT_EQ(language_.GetLanguageFlag(n).size(), QSize(48, 11));

        // String 52 is a notice whose %d and %s the test fills with 2004 and the author name. The
        // description is expected as "<language name> v.<major>.<minor>.<release> - <notice>",
        // with the version taken from the library scan.
        const QString notice = language_.GetString(52)
                                   .replace(QStringLiteral("%d"), QStringLiteral("2004"))
                                   .replace(QStringLiteral("%s"), author);
        EXPECT_EQ(language_.GetLibraryDescription(), QStringLiteral("%1 v.%2.%3.%4 - %5")
                                                         .arg(language_.GetLanguageNameW(n))
                                                         .arg(major)
                                                         .arg(minor)
                                                         .arg(release)
                                                         .arg(notice));

        bitmap = QImage();
        // Picture names match regardless of case: the lower-case name finds the 21 by 14 flag
        // bitmap.
        EXPECT_TRUE(language_.LoadLanguageBitmap("flaglanguage", bitmap));
        EXPECT_EQ(bitmap.size(), QSize(21, 14));
        EXPECT_FALSE(language_.LoadLanguageBitmap("NOSUCHPICTURE", bitmap));
    }
    // Positions outside 1 to GetLanguageCount give a null image.
    EXPECT_TRUE(language_.GetLanguageFlag(0).isNull());
    EXPECT_TRUE(language_.GetLanguageFlag(language_.GetLanguageCount() + 1).isNull());
}

TEST(LanguagePictures, NoLanguageGivesNoPicture) {
    const testsupport::TempFolder empty;
    // An empty program folder lists no libraries, so no language can be bound.
    platform::setProgramFolder(empty.path());
    const TGestLibrairies libraries;
    const TLanguage language(libraries);
    QImage bitmap;
    EXPECT_FALSE(language.LoadLanguageBitmap("FLAGLANGUAGE", bitmap));
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_EQ(language.GetLibraryDescription(), QString());
    platform::setProgramFolder(QString());
}

// The help page sends the user to the menu that holds the print, copy and
// save commands by its caption in the page's language, and never to the File
// menu, which holds none of them.
TEST_F(LanguageFiles, TheHelpPageNamesTheMenuThatPrintsCopiesAndSaves) {
    // String ids of the File and Window menu captions. Their ampersands, which mark shortcut
    // letters, are removed before searching the page.
    constexpr int fileMenuCaption = 1000;
    constexpr int windowMenuCaption = 1146;
    for (const DictionaryCase& c : dictionaryCases) {
        SCOPED_TRACE(c.library);
        select(c.library);
        const QString page = QString::fromUtf8(testsupport::readFile(
            platform::fromFileName(CApplication::HelpFileName(*settings_, language_))));
        ASSERT_FALSE(page.isEmpty());
        const QString window = language_.GetString(windowMenuCaption).remove(u'&');
        const QString file = language_.GetString(fileMenuCaption).remove(u'&');
        EXPECT_TRUE(page.contains("<b>" + window + "</b>")) << window.toStdString();
        EXPECT_FALSE(page.contains("<b>" + file + "</b>")) << file.toStdString();
        // The statistics windows' paragraph names it too.
        const QString windows = page.section(QStringLiteral("id=\"1019\""), 1).section(u'\n', 0, 1);
        EXPECT_TRUE(windows.contains(window)) << windows.toStdString();
        EXPECT_FALSE(windows.contains(file)) << windows.toStdString();
    }
}

// Every language has its help page, with an anchor for each help context
// that the program and its libraries open.
TEST(HelpPages, EveryLanguageHasEveryHelpContext) {
    // Each id is searched as the exact text id="N" including the closing quote, so id="10190"
    // would not count for 1019.
    const int contexts[] = {0,    1003, 1009, 1011, 1012, 1013, 1014,
                            1016, 1017, 1018, 1019, 1020, 1021};
    for (const char* library : {"brezolen", "brezolfr", "brezolde", "brezolesp", "BrezolPort",
                                "brezolgr", "brezolgren"}) {
        // Pages are read straight from the build's program folder, not through the settings' help
        // folder.
        const QString page = testsupport::programDir() + '/' + library + ".html";
        const QByteArray html = testsupport::readFile(page);
        ASSERT_FALSE(html.isEmpty()) << library;
        for (const int context : contexts)
            EXPECT_TRUE(html.contains("id=\"" + QByteArray::number(context) + '"'))
                << library << " #" << context;
    }
}

} // namespace
} // namespace appbinding
