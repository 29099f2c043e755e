/*
 * Renders one window kind of the program against a league file and writes each page as a PNG
 * picture, plus text, HTML and XML where the window offers them. Run parses the command line and
 * points the configuration at a temporary folder unless one is given. It builds the settings, the
 * language, the data interface and, with --data, a league catalogue. It then creates the window
 * through the kind's creator and hands each page to writePage. The environment variables, the
 * global settings and the data interface it swaps are put back before Run returns. Output files
 * are named "<style kind>-<page>".
 */
#include "WindowDump.h"

#include "binding/DataInterface.h"
#include "binding/GestLeague.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "CodePage.h"
#include "EnvironmentFolders.h"
#include "FileName.h"
#include "menus/HMIPopupMenu.h"
#include "ProgramFolder.h"
#include "shell/Application.h"
#include "shell/factory/WindowKinds.h"
#include "windows/framework/FormMDITmpl.h"
#include "windows/framework/PagePicture.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace windowdump {

namespace {

// Option, folder and file index numbers as GetOption, SetFolder and SetFileName take them.
constexpr int dosTextOption = 8;
constexpr int dataFolder = 1;
constexpr int cssFolder = 5;
constexpr int definitionFolder = 10;
constexpr int styleSheetFolder = 11;
constexpr int entityTableFile = 2;

struct Options {
    QString league;
    int kind = 0;
    TParam parameters;
    std::optional<int> page; // none: every page
    QString language;
    QString config;
    QString out;
    QString data;           // the data folder whose leagues the window finds
    std::vector<int> items; // popup items chosen, in order
};

// False, with the reason, on a command line that does not read.
bool parse(const QStringList& arguments, Options& options, std::ostream& errors) {
    // Every argument starting with "--" takes the next argument as its value; anything else is
    // positional. Exactly two positionals, the league file and the kind, are expected, and --out
    // is required.
    QStringList positional;
    for (qsizetype n = 0; n < arguments.size(); ++n) {
        const QString& argument = arguments[n];
        if (!argument.startsWith(QLatin1String("--"))) {
            positional << argument;
            continue;
        }
        if (n + 1 >= arguments.size()) {
            errors << "windowdump: " << argument.toStdString() << " needs a value\n";
            return false;
        }
        const QString value = arguments[++n];
        // number stays true for the text options, so only the numeric options can fail the check
        // below.
        bool number = true;
        if (argument == QLatin1String("--param")) {
            if (options.parameters.count >= TParam::MaxValues) {
                errors << "windowdump: at most 7 parameters\n";
                return false;
            }
            options.parameters.values[options.parameters.count++] = value.toInt(&number);
        } else if (argument == QLatin1String("--text")) {
            options.parameters.text = platform::toAnsi(value);
        } else if (argument == QLatin1String("--page")) {
            // "--page all" leaves page empty, meaning every page; a later --page overrides an
            // earlier one.
            if (value != QLatin1String("all"))
                options.page = value.toInt(&number);
        } else if (argument == QLatin1String("--language")) {
            options.language = value;
        } else if (argument == QLatin1String("--config")) {
            options.config = value;
        } else if (argument == QLatin1String("--out")) {
            options.out = value;
        } else if (argument == QLatin1String("--data")) {
            options.data = QFileInfo(value).absoluteFilePath();
        } else if (argument == QLatin1String("--item")) {
            options.items.push_back(value.toInt(&number));
        } else {
            errors << "windowdump: unknown option " << argument.toStdString() << "\n";
            return false;
        }
        if (!number) {
            errors << "windowdump: " << argument.toStdString() << " takes a number\n";
            return false;
        }
    }
    bool kindRead = false;
    if (positional.size() == 2)
        options.kind = positional[1].toInt(&kindRead);
    // kindRead stays false unless there are exactly two positionals, so a wrong count also prints
    // the usage.
    if (!kindRead || options.out.isEmpty()) {
        errors << "usage: windowdump LEAGUE.chp KIND [--param N]... [--text T] [--page N|all] "
                  "[--item N]... [--data DIR] [--language LIB] [--config DIR] --out DIR\n";
        return false;
    }
    // Made absolute here; Run later takes the file's folder from this path when no data folder is
    // given.
    options.league = QFileInfo(positional[0]).absoluteFilePath();
    return true;
}

bool selectLanguage(TLanguage& language, const QString& wanted) {
    // Languages are numbered from 1 and matched by base name without case, so the wanted name may
    // be given with or without its last extension.
    const QString name = wanted.isEmpty() ? QStringLiteral("brezolen") : wanted;
    for (int n = 1; n <= language.GetLanguageCount(); ++n)
        if (QFileInfo(QString::fromStdString(language.GetLanguageFileName(n)))
                .completeBaseName()
                .compare(QFileInfo(name).completeBaseName(), Qt::CaseInsensitive) == 0) {
            language.SelectLanguage(n);
            return true;
        }
    return false;
}

// The window's text file as UTF-8, whatever the language wrote it in.
bool rewriteAsUtf8(const QString& fileName, const TLanguage& language,
                   const TPrmSoftwareBase& settings) {
    // A Unicode language's file is left as written.
    if (language.IsUnicode())
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    // The settings' DOS-text option decides whether the bytes are read as OEM or ANSI.
    const auto page =
        settings.GetOption(dosTextOption) ? platform::CodePage::Oem : platform::CodePage::Ansi;
    const QString text = platform::fromCodePage(std::string_view(bytes.data(), bytes.size()), page);
    // The file is reopened truncated and rewritten; a write result of -1 fails.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Chooses the popup items as a click would; false, with the reason, on an
// item the window does not have or does not offer now.
bool chooseItems(TFormMDITmpl& window, const std::vector<int>& items, std::ostream& errors) {
    for (const int item : items) {
        // The popup is looked up again for each item, so each choice sees the menu as the previous
        // one left it.
        const THMIPopupMenu* popup = window.PopupMenu();
        const THMIPopupMenu::Item* found = popup ? popup->FindItem(item) : nullptr;
        // An item without a menu action counts as missing.
        if (!found || !found->menuItem) {
            errors << "windowdump: the window has no popup item " << item << "\n";
            return false;
        }
        if (!popup->IsEnabled(item)) {
            errors << "windowdump: popup item " << item << " is disabled\n";
            return false;
        }
        found->menuItem->trigger();
    }
    return true;
}

bool writePage(TFormMDITmpl& window, int page, const std::vector<int>& items, const QString& out,
               const TLanguage& language, const TPrmSoftwareBase& settings, std::ostream& errors) {
    // The page is set before the items are chosen, so with several pages the same items are
    // triggered again on each page.
    window.SetPage(page);
    if (!chooseItems(window, items, errors))
        return false;
    // The caption is refreshed and a layout flagged before the picture is drawn.
    window.RefreshCaption();
    window.LayoutPendingFlag = true;
    // Style kind 12 and page 3 give "<out>/12-3" with ".png", ".txt", ".html" or ".xml" added.
    const QString base =
        QDir(out).filePath(QStringLiteral("%1-%2").arg(window.StyleKind).arg(page));
    if (!DrawPagePicture(window).save(base + QStringLiteral(".png"), "PNG")) {
        errors << "windowdump: cannot write " << (base + ".png").toStdString() << "\n";
        return false;
    }
    // Each save is checked through the window's OutputFailed flag right after it, and the failure
    // is reported under that file's name.
    const auto written = [&window, &errors](const QString& fileName) {
        if (window.OutputFailed())
            errors << "windowdump: " << fileName.toStdString() << " was not written\n";
        return !window.OutputFailed();
    };
    if (window.CanSaveAsText()) {
        // The text is converted to UTF-8 only after its save succeeded.
        window.SaveAsText(base + QStringLiteral(".txt"));
        if (!written(base + QStringLiteral(".txt")) ||
            !rewriteAsUtf8(base + QStringLiteral(".txt"), language, settings))
            return false;
    }
    if (window.CanSaveAsHTML()) {
        window.SaveAsHTML(base + QStringLiteral(".html"));
        if (!written(base + QStringLiteral(".html")))
            return false;
    }
    if (window.CanSaveAsXML()) {
        window.SaveAsXML(base + QStringLiteral(".xml"), 0);
        if (!written(base + QStringLiteral(".xml")))
            return false;
    }
    return true;
}

// Fresh settings read the style sheets, definitions and entity table the
// program folder ships.
void UseShippedFiles(TPrmSoftware& settings) {
    // The style sheets are under "CSS" in the program folder, the definitions and style sheet
    // folders are the program folder itself, and the entity table is its "html.txt".
    const QString folder = platform::programFolder() + '/';
    settings.SetFolder(cssFolder, folder + QStringLiteral("CSS"));
    for (int definitions : {definitionFolder, styleSheetFolder})
        settings.SetFolder(definitions, folder);
    settings.SetFileName(entityTableFile, folder + QStringLiteral("html.txt"));
}

} // namespace

std::unique_ptr<TGestLeague> BuildCatalogue(TPrmSoftware& settings,
                                            const TGestLibrairies& libraries,
                                            const TLanguage& language,
                                            const CApplication& application) {
    // The language and country dictionary are given before Initialize and BuildLeagueCatalogue
    // run; Run sets the data folder in the settings before calling this.
    auto catalogue = std::make_unique<TGestLeague>(settings, &libraries);
    TGestLeague::HostTexts host;
    host.applicationName = application.ApplicationName();
    catalogue->SetHostTexts(host);
    catalogue->SetLanguage(
        language.GetIdLanguage(),
        platform::fromFileName(CApplication::CountryDictionaryFileName(settings, language)),
        language.IsUnicode());
    catalogue->Initialize(nullptr);
    catalogue->BuildLeagueCatalogue(nullptr);
    return catalogue;
}

namespace {

// An environment variable set for the time of a dump.
class ScopedVariable {
public:
    // Whether the variable was set, and its old value, are saved before it is overwritten, so the
    // destructor can restore it or unset it.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // Not copyable, so the restore happens once.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The program's settings for the time of a dump.
class ScopedGlobalSettings {
public:
    // The previous global settings are saved and put back by the destructor.
    explicit ScopedGlobalSettings(TPrmSoftware& settings) : previous_(globalSettings()) {
        setGlobalSettings(&settings);
    }
    ~ScopedGlobalSettings() { setGlobalSettings(previous_); }
    ScopedGlobalSettings(const ScopedGlobalSettings&) = delete;
    ScopedGlobalSettings& operator=(const ScopedGlobalSettings&) = delete;

private:
    TPrmSoftware* previous_;
};

} // namespace

int Run(const QStringList& arguments, const CWindowKinds& kinds, std::ostream& errors) {
    Options options;
    if (!parse(arguments, options, errors))
        return Failed;
    // The kind is checked first and reports NoSuchKind, a result apart from Failed.
    const WindowCreator creator = kinds.Creator(options.kind);
    if (!creator) {
        errors << "windowdump: window kind " << options.kind << " does not exist\n";
        return NoSuchKind;
    }
    if (!QFileInfo(options.league).isFile()) {
        errors << "windowdump: no league file " << options.league.toStdString() << "\n";
        return Failed;
    }
    if (!options.data.isEmpty() && !QFileInfo(options.data).isDir()) {
        errors << "windowdump: no data folder " << options.data.toStdString() << "\n";
        return Failed;
    }
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(options.out)) {
        errors << "windowdump: cannot create " << options.out.toStdString() << "\n";
        return Failed;
    }
    // The user's own settings stay untouched unless asked for.
    QTemporaryDir privateConfig(platform::temporaryFolder() + QStringLiteral("/windowdump-XXXXXX"));
    // Without --config, both XDG_CONFIG_HOME and HOME point to the temporary folder; with it,
    // XDG_CONFIG_HOME points there and HOME is set to its own value. Both variables are declared
    // after the temporary folder, so they are restored before that folder is removed.
    const ScopedVariable config(
        "XDG_CONFIG_HOME",
        QFile::encodeName(options.config.isEmpty() ? privateConfig.path()
                                                   : QFileInfo(options.config).absoluteFilePath()));
    const ScopedVariable home("HOME", options.config.isEmpty()
                                          ? QFile::encodeName(privateConfig.path())
                                          : qgetenv("HOME"));

    // Made after the variables are set, so any configuration they look up under those variables is
    // the chosen one.
    const CApplication application;
    TPrmSoftware settings(platform::fromAnsi(application.RegistryKey(true)),
                          platform::fromAnsi(application.RegistryKey(false)),
                          QStringList{QStringLiteral("windowdump")});
    settings.LoadSettings();
    // The shipped files are used only with the private configuration; a given --config keeps its
    // own folders.
    if (options.config.isEmpty())
        UseShippedFiles(settings);
    // The picture and animation files are found through the program's settings.
    const ScopedGlobalSettings global(settings);
    TGestLibrairies libraries;
    TLanguage language(libraries);
    if (!selectLanguage(language, options.language)) {
        errors << "windowdump: no language library "
               << (options.language.isEmpty() ? "brezolen" : options.language.toStdString())
               << "\n";
        return Failed;
    }
    TDataInterface data;
    if (!data.IsValid()) {
        errors << "windowdump: the data library is missing\n";
        return Failed;
    }
    // The current data interface is saved and put back at the end of Run.
    TDataInterface& previous = GetDataInterface();
    SetDataInterface(&data);
    std::unique_ptr<TGestLeague> catalogue;
    // Without --data, the data library is started with the league file's own folder for every
    // folder, and no catalogue is built. With --data, that folder goes into the settings and a
    // catalogue is built, which the window reaches through services.catalogue; otherwise that is
    // null.
    if (options.data.isEmpty()) {
        const std::string folder =
            platform::toFileName(QFileInfo(options.league).absolutePath()) + "/";
        data.StartDataLibrary(nullptr, application.ApplicationName(), folder, "", "", "", "",
                              folder, folder, folder, 0, "");
    } else {
        settings.SetFolder(dataFolder, options.data);
        catalogue = BuildCatalogue(settings, libraries, language, application);
    }
    int result = Made;
    {
        TLeagueDataExpanded league(platform::toFileName(options.league), &settings);
        // A handle of 0 means the league file did not open.
        if (league.GetLeagueHandle() == 0) {
            errors << "windowdump: the league file does not open\n";
            result = Failed;
        } else {
            // The resource library's pictures, as the program hands them out.
            const CResource resource;
            TWindowServices services{language, settings};
            // The window gets the league opened here every time it asks for one.
            services.openLeague = [&league] { return &league; };
            services.application = &application;
            services.resource = &resource;
            services.catalogue = catalogue.get();
            std::unique_ptr<TFormMDITmpl> window(creator(services, options.parameters));
            if (!window) {
                errors << "windowdump: the window could not be made\n";
                result = Failed;
            } else {
                // With delete-on-close off, only the unique_ptr deletes the window.
                window->setAttribute(Qt::WA_DeleteOnClose, false);
                // A fixed size, so every dump is drawn at the same size.
                window->resize(800, 600);
                // A given page makes first and last that page; otherwise pages run from 1 to
                // PageCount, so PageCount 3 gives 1, 2 and 3. The loop stops at the first page
                // that fails.
                const int first = options.page.value_or(1);
                const int last = options.page.value_or(window->PageCount());
                for (int page = first; page <= last && result == Made; ++page)
                    if (!writePage(*window, page, options.items, options.out, language, settings,
                                   errors))
                        result = Failed;
            }
        }
    }
    // The catalogue goes before the data interface is restored.
    catalogue.reset();
    SetDataInterface(&previous);
    return result;
}

} // namespace windowdump
