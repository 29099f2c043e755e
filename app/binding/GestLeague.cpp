/*
 * Finds the data-type libraries of the program folder and binds one at a time. The constructor
 * scans: each visible file not in the library list that reports interface 4 becomes a DataType
 * with name, file name and menu picture. Selecting a type unloads the previous module, loads the
 * new one, fills the twelve-slot export table the wrappers call through, and starts the library
 * through the data interface. Initialize picks the type named in the settings, ChangeDataType
 * saves a new pick first, and the destructor removes the country list file and calls Stop.
 */
#include "GestLeague.h"

#include "DataInterface.h"
#include "ExportCall.h"
#include "FileName.h"
#include "GestLibrairies.h"
#include "LibraryResolver.h"
#include "ModuleResourceReader.h"
#include "PrmSoftware.h"
#include "ProgramFolder.h"
#include "StartupMessage.h"

#include <QFileInfo>

namespace {

constexpr std::uint16_t dataTypeInterface = 4;
constexpr std::uint16_t nameDataKind = 1;
constexpr std::intptr_t searchDataTypesText = 2704;
// Indexes into the settings: file 3 names the chosen data-type library, file 2 the entity file,
// and folders 1, 9, 10 and 11 go to the data library at start.
constexpr int sportFile = 3;
constexpr int entityFile = 2;
constexpr int dataFolder = 1;
constexpr int xmlFolder = 9;
constexpr int dtdFolder = 10;
constexpr int stylesheetFolder = 11;
constexpr char menuPictureResource[] = "MENU";

using GetWord = void (*)(std::uint16_t*);
using GetWordOf = void (*)(std::uint16_t, std::uint16_t*);
using GetNameDataFunction = void (*)(std::uint16_t, char**);
using StopFunction = void (*)();
using WindowFunction = void (*)(void*);

// Slot i of exports_ takes exportNames[i], so this order must match the Export enum of the header;
// swapping one without the other binds the wrong function to a slot.
constexpr const char* exportNames[] = {"GetFileVersion", "GetManagement", "GetMaxSize",
                                       "GetUpperLimit",  "Start",         "GetWeb",
                                       "GetTypeData",    "GetNameData",   "Stop",
                                       "DetectFiles",    "GetFileNumber", "GetFileName"};

// The export receives the address of a pointer into the zeroed local buffer, and the result is
// read from that buffer; a missing export leaves it zeroed.
std::string nameData(const platform::Library& library, std::uint16_t kind) {
    exportcall::TextBuffer buffer{};
    char* text = buffer.data();
    if (auto getName = library.function<GetNameDataFunction>("GetNameData"))
        getName(kind, &text);
    return exportcall::fromBuffer(buffer);
}

// A library must export GetNameData and GetVersion and report interface 4; without
// GetInterfaceNumber the number stays 0 and the library is rejected.
bool isDataTypeLibrary(const platform::Library& library) {
    if (!library.symbol("GetNameData") || !library.symbol("GetVersion"))
        return false;
    std::uint16_t number = 0;
    if (auto ask = library.function<GetWord>("GetInterfaceNumber"))
        ask(&number);
    return number == dataTypeInterface;
}

} // namespace

TGestLeague::TGestLeague(TPrmSoftware& settings, const TGestLibrairies* libraries,
                         QObject* stepWindow)
    : settings_(settings) {
    ScanDataTypeLibraries(libraries, stepWindow);
}

TGestLeague::~TGestLeague() {
    RemoveCountryListFile();
    StopDataTypeLibrary();
}

void TGestLeague::ScanDataTypeLibraries(const TGestLibrairies* libraries, QObject* stepWindow) {
    // Called from the constructor, where splash_ is still null, so the step message goes to
    // stepWindow.
    startup::sendAndYield(splash_ ? splash_ : stepWindow, startup::StepMessage, searchDataTypesText,
                          0);
    std::vector<QString> found;
    for (const QString& path :
         platform::findLibraries(QStringLiteral("brezol*.dll"), platform::programFolder())) {
        const QFileInfo file(path);
        if (!file.isFile() || file.isHidden())
            continue;
        if (libraries && libraries->IsListed(platform::toFileName(file.fileName())))
            continue;
        platform::Library library;
        if (library.load(file.fileName()) && isDataTypeLibrary(library))
            found.push_back(file.fileName());
    }
    // With no data types the export table stays empty and valid_ false, and SelectDataTypeLibrary
    // returns at once for any index.
    if (found.empty()) {
        UnbindExports();
        return;
    }
    for (const QString& fileName : found) {
        platform::Library library(fileName);
        DataType type{nameData(library, nameDataKind), platform::toFileName(fileName), {}};
        type.menuPicture.loadFromData(readModuleResource(library, menuPictureResource));
        dataTypes_.push_back(std::move(type));
    }
}

void TGestLeague::UnbindExports() {
    std::fill(std::begin(exports_), std::end(exports_), nullptr);
    valid_ = false;
}

void TGestLeague::SetLanguage(std::uint16_t languageId, const QString& countryDictFile, bool utf8) {
    languageId_ = languageId;
    countryDictFile_ = countryDictFile;
    countryDictUtf8_ = utf8;
}

void TGestLeague::Initialize(void* mainWindow) {
    mainWindow_ = mainWindow;
    const std::string wanted = platform::toFileName(settings_.GetFileName(sportFile));
    // Defaults to the first type when no library matches settings file 3; with types [a, b] and b
    // in the settings, chosen is 2.
    int chosen = 1;
    for (std::size_t i = 0; i < dataTypes_.size(); ++i)
        if (dataTypes_[i].fileName == wanted) {
            chosen = static_cast<int>(i) + 1;
            break;
        }
    SelectDataTypeLibrary(chosen);
}

void TGestLeague::ChangeDataType(int index) {
    if (index < 1 || index > static_cast<int>(dataTypes_.size()))
        return;
    // The choice is saved before the selection, so a failed load still leaves it as the settings'
    // data type.
    settings_.SetFileName(sportFile,
                          platform::fromFileName(dataTypes_[std::size_t(index - 1)].fileName));
    settings_.SaveSettings();
    // The selection starts the library through the data interface, whose
    // rebinding stops it again: a second start here would stay unmatched
    // once the user switches away.
    SelectDataTypeLibrary(index);
}

void TGestLeague::SelectDataTypeLibrary(int index) {
    // Reselecting the current index does nothing. currentDataType_ is set before the load, so
    // after a failed load the same index is again a no-op while valid_ stays false.
    if (dataTypes_.empty() || index == currentDataType_ || index < 1 ||
        index > static_cast<int>(dataTypes_.size()))
        return;
    currentDataType_ = index;
    // The old module is unloaded and every slot cleared first, so no pointer into the unloaded
    // module stays in the table.
    module_.unload();
    UnbindExports();
    const std::string& fileName = dataTypes_[std::size_t(index - 1)].fileName;
    if (!module_.load(platform::fromFileName(fileName)))
        return;
    valid_ = true;
    loadedName_ = fileName;
    // Every slot is filled even after a missing export; valid_ ends true only when all twelve were
    // found.
    for (int slot = 0; slot < ExportCount; ++slot) {
        exports_[slot] = module_.symbol(exportNames[slot]);
        valid_ = valid_ && exports_[slot];
    }

    // Binding and starting through the data interface run once the module has loaded, even when
    // valid_ is false; the option bits are narrowed to 16 bits.
    TDataInterface& data = GetDataInterface();
    data.BindDataLibrary(fileName);
    data.StartDataLibrary(host_.applicationWindow, host_.applicationName,
                          platform::toFileName(settings_.GetFolder(dataFolder)), host_.userName,
                          host_.userEMail, host_.userId, host_.webBase,
                          platform::toFileName(settings_.GetFolder(xmlFolder)),
                          platform::toFileName(settings_.GetFolder(dtdFolder)),
                          platform::toFileName(settings_.GetFolder(stylesheetFolder)),
                          static_cast<std::uint16_t>(settings_.GetOptionBitSet()),
                          platform::toFileName(settings_.GetFileName(entityFile)));
    data.SetWeb(0, std::string(), host_.webContactEMail);
    if (informLanguage_)
        informLanguage_();
}

void TGestLeague::StopDataTypeLibrary() {
    if (auto stop = bound<StopFunction>(StopExport))
        stop();
}

// The text is cleared first, so an unbound library yields an empty name; the kind asked for is the
// language id, where the scan asks for kind 1.
void TGestLeague::GetNameData(std::string& text) const {
    text.clear();
    exportcall::TextBuffer buffer{};
    char* pointer = buffer.data();
    if (auto getName = bound<GetNameDataFunction>(GetNameDataExport)) {
        getName(languageId_, &pointer);
        text = exportcall::fromBuffer(buffer);
    }
}

void TGestLeague::GetCurrentLibraryFileName(std::string& text) const {
    // 0 means no type is selected and gives an empty name; index n reads dataTypes_[n - 1].
    text = currentDataType_ > 0 ? dataTypes_[std::size_t(currentDataType_ - 1)].fileName
                                : std::string();
}

void TGestLeague::SetWndHandle(void* window) const {
    if (auto setWindow = module_.function<WindowFunction>("SetWndHandle"))
        setWindow(window);
}

std::uint16_t TGestLeague::GetMaxSize(std::uint16_t kind) const {
    // Each of these getters returns 0 unless the export writes its answer through the address.
    std::uint16_t size = 0;
    exportcall::call(exports_[GetMaxSizeExport], kind, &size);
    return size;
}

std::uint16_t TGestLeague::GetUpperLimit(std::uint16_t kind) const {
    std::uint16_t limit = 0;
    exportcall::call(exports_[GetUpperLimitExport], kind, &limit);
    return limit;
}

std::uint16_t TGestLeague::GetTypeData() const {
    std::uint16_t type = 0;
    exportcall::call(exports_[GetTypeDataExport], &type);
    return type;
}

std::uint16_t TGestLeague::GetFileNumber() const {
    std::uint16_t count = 0;
    exportcall::call(exports_[GetFileNumberExport], &count);
    return count;
}

bool TGestLeague::LoadLibraryBitmap(const char* resourceName, QImage& bitmap) const {
    // The image is reset first, so it is null when no module is loaded.
    bitmap = QImage();
    if (!module_.isLoaded())
        return false;
    return bitmap.loadFromData(readModuleResource(module_, resourceName));
}

void TGestLeague::GetFileNameEntry(int index, std::uint16_t& firstYear, std::uint16_t& lastYear,
                                   std::string& country, std::string& league, std::string& folder,
                                   std::string& fileName, bool& readOnly) const {
    // Returns with every output unchanged when there are no data types or the export is missing;
    // the index is narrowed to 16 bits and only an answer of 1 means read-only.
    if (dataTypes_.empty() || !exports_[GetFileNameExport])
        return;
    exportcall::TextBuffer countryText{}, leagueText{};
    exportcall::NameBuffer folderText{}, fileText{};
    std::uint16_t readOnlyAnswer = 0;
    exportcall::call(exports_[GetFileNameExport], static_cast<std::uint16_t>(index), &firstYear,
                     &lastYear, countryText.data(), leagueText.data(), folderText.data(),
                     fileText.data(), &readOnlyAnswer);
    country = exportcall::fromBuffer(countryText);
    league = exportcall::fromBuffer(leagueText);
    folder = exportcall::fromBuffer(folderText);
    fileName = exportcall::fromBuffer(fileText);
    readOnly = readOnlyAnswer == 1;
}
