/*
 * Holds the library's folders, user texts and option bits, and makes and frees the language
 * manager and the league lists across nested Start and Stop calls counted by startCount_. Start
 * merges the non-empty texts it is given into the stored ones and pushes the writer's settings to
 * DataSettings. setOptions and setWebEntityFileName push those settings again after each change.
 * The constructor sets the pointer that existing() answers, and the destructor clears it.
 */
#include "DataLibrary.h"

#include "DataSettings.h"
#include "LeagueXmlWriter.h"

#include <FileName.h>
#include <ProgramFolder.h>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr std::uint16_t DataFolderKind = 1;
constexpr std::uint16_t ProgramFolderKind = 2;
constexpr std::uint16_t ParamFile1Kind = 1;
// The leagues promoted and relegated, read by the league creation wizard.
constexpr char LeaguesUpDownFile[] = "leaguesupdown.xml";

void keepIfGiven(std::string& stored, const std::string& given) {
    if (!given.empty())
        stored = given;
}

// Folders that file names are appended to end with a separator.
std::string withSeparator(const std::string& folder) {
    // Example: "/data" becomes "/data/", and "/data/" stays as it is.
    return folder.ends_with('/') ? folder : folder + '/';
}

// A folder that cannot be made falls back on the user's home folder; so does
// one whose name is no UTF-8, which would read as another name (with U+FFFD)
// and be made under it.
std::string existingFolder(const std::string& folder) {
    if (platform::isUtf8(folder)) {
        const QString path = platform::fromFileName(folder);
        // The result of mkpath is not used; the isDir check decides, so a folder that already
        // exists passes too.
        QDir().mkpath(path);
        if (QFileInfo(path).isDir())
            return folder;
    }
    return withSeparator(platform::toFileName(QDir::homePath()));
}

} // namespace

// paramFile1_ is built from programFolder_, which is declared before it, so programFolder_ is
// already set.
TDataLibrary::TDataLibrary()
    : programFolder_(withSeparator(platform::toFileName(platform::programFolder()))),
      paramFile1_(programFolder_ + LeaguesUpDownFile) {
    existing_ = this;
}

TDataLibrary::~TDataLibrary() {
    existing_ = nullptr;
}

void TDataLibrary::Start(QWidget* hostWindow, const StartTexts& texts, std::uint16_t options) {
    // Made once and kept through nested Starts; only the last Stop frees it.
    if (!langMgr_)
        langMgr_ = std::make_unique<TLangMgr>();
    // Only the outermost Start sets the host window; nested Starts keep the first one.
    if (startCount_ == 0)
        hostWindow_ = hostWindow;

    data::DataSettings& settings = data::DataSettings::current();
    if (!texts.userName.empty())
        settings.setUserName(texts.userName);
    if (!texts.userEMail.empty())
        settings.setUserEMail(texts.userEMail);
    keepIfGiven(userIdentifier_, texts.userIdentifier);
    keepIfGiven(webBaseAddress_, texts.webBaseAddress);
    keepIfGiven(referenceAuthorName_, texts.referenceAuthorName);
    // An empty data folder is ignored by SetFolderName, so the stored one stays.
    SetFolderName(DataFolderKind, texts.dataFolder);
    // Each non-empty folder is stored with a trailing separator; unlike the data folder, these
    // folders are neither created nor checked.
    for (auto [stored, given] :
         {std::pair{&xmlFolder_, &texts.xmlFolder}, std::pair{&dtdFolder_, &texts.dtdFolder},
          std::pair{&styleSheetFolder_, &texts.styleSheetFolder}}) {
        if (!given->empty())
            *stored = withSeparator(*given);
    }
    // Here 0 keeps the stored bits, unlike setOptions, which stores 0 as well.
    if (options != 0)
        options_ = options;
    // Runs on every Start, nested or not, so texts given later reach the writer.
    publishWriterSettings();

    if (!leagues_)
        leagues_ = std::make_unique<data::TLeagueDataList>();
    if (!leagueFiles_)
        leagueFiles_ = std::make_unique<TLeagueList>();
    ++startCount_;
}

void TDataLibrary::setOptions(std::uint16_t options) {
    options_ = options;
    publishWriterSettings();
}

void TDataLibrary::setWebEntityFileName(const std::string& name) {
    webEntityFileName_ = name;
    publishWriterSettings();
}

// League objects write their XML through the writer, which reads these
// settings when it writes.
void TDataLibrary::publishWriterSettings() {
    data::TLeagueXmlWriter::install();
    data::DataSettings& settings = data::DataSettings::current();
    settings.setXmlOptions(options_);
    settings.setWebBase(webBaseAddress_);
    settings.setDtdFolder(platform::fromFileName(dtdFolder_));
    settings.setStylesheetFolder(platform::fromFileName(styleSheetFolder_));
    settings.setEntityFileName(platform::fromFileName(webEntityFileName_));
}

void TDataLibrary::Stop() {
    // A Stop without a Start does nothing; only the Stop that brings the count to 0 frees the
    // objects. Example: after two Starts, the second Stop frees them.
    if (startCount_ == 0 || --startCount_ > 0)
        return;
    langMgr_.reset();
    leagues_.reset();
    leagueFiles_.reset();
}

void TDataLibrary::SetFolderName(std::uint16_t kind, const std::string& folder) {
    if (folder.empty())
        return;
    // Kind 1 also updates DataSettings; kind 2 only changes the stored folder, and other kinds are
    // ignored.
    if (kind == DataFolderKind) {
        dataFolder_ = existingFolder(folder);
        data::DataSettings::current().setDataFolder(platform::fromFileName(dataFolder_));
    } else if (kind == ProgramFolderKind) {
        // paramFile1_ keeps the name built from the earlier program folder.
        programFolder_ = existingFolder(folder);
    }
}

bool TDataLibrary::GetFolderName(std::uint16_t kind, std::string& folder) const {
    if (kind == DataFolderKind)
        folder = dataFolder_;
    else if (kind == ProgramFolderKind)
        folder = programFolder_;
    else
        return false;
    return true;
}

void TDataLibrary::SetParamFileName(std::uint16_t kind, const std::string& fileName) {
    if (kind == ParamFile1Kind)
        paramFile1_ = fileName;
}

bool TDataLibrary::GetParamFileName(std::uint16_t kind, std::string& fileName) const {
    if (kind != ParamFile1Kind)
        return false;
    fileName = paramFile1_;
    return true;
}
