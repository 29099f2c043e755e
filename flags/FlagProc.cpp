/*
 * Runs the flag catalogue. Rebuild fills it first from the settings section and then from the flag
 * files found in the folder, keeping the first entry for each country and only names that are
 * files there; the destructor writes it back. Alongside this it keeps one current flag (strip,
 * frame count, transparency and creators), read by country through selectCountry or directly
 * through LoadFlag and ReadFlagFile. Frames are cut from the strip on request and written to one
 * temporary BMP. SetFlag changes entries and imports outside files, and ReadCountryList loads the
 * host's sorted country names.
 */
#include "FlagProc.h"

#include "AtomicFile.h"
#include "BmpStream.h"
#include "CodePage.h"
#include "FlagFile.h"
#include "FrameStrip.h"
#include "GifPicture.h"
#include "ProcessTempFolder.h"
#include "RegularFile.h"
#include "SafeFileName.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString catalogueSection = QStringLiteral("Drapeaux");
const QString folderSection = QStringLiteral("Folder");
const QString folderValue = QStringLiteral("Flags");
// Frames are handed out under this name in the private temporary folder.
const QString frameFile = QStringLiteral("bitmap.bmp");
// The host's country list names a few hundred countries: some kilobytes. One
// stating more than a few megabytes is refused unread.
constexpr qint64 countryListLimit = 4 * 1024 * 1024;

// Keeps folder_ ending in a slash, so that folder_ + name forms a path.
QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The stream is decoded within the strip limit; for a GIF the first frame is the whole strip.
std::optional<QImage> decodeStrip(const TFlagFileData& data) {
    if (!data.gif)
        return picture::decodeBmp(data.picture, picture::flagStripLimit);
    picture::GifPicture gif;
    if (!gif.loadFromData(data.picture, picture::flagStripLimit))
        return std::nullopt;
    return gif.firstFrame();
}

} // namespace

TFlagProc::TFlagProc(const QString& settingsKey, const QString& creator1, const QString& creator2,
                     const QString& defaultFolder)
    : settings_(platform::IniFile::settingsKey(settingsKey)), creator1_(creator1),
      creator2_(creator2) {
    // The folder is set before Rebuild, which checks and scans files in it.
    folder_ = withSlash(settings_.readFileName(folderSection, folderValue, defaultFolder));
    MigrateLegacyFlags();
    Rebuild();
}

TFlagProc::~TFlagProc() {
    WriteRegistryCatalogue();
}

void TFlagProc::Rebuild() {
    // Clearing the current country as well makes the next selectCountry read from the new
    // catalogue.
    clearCurrentFlag();
    currentCountry_.clear();
    catalogue_.clear();
    // Settings come first: AddEntry keeps the first entry for a country, so a country's setting
    // wins over a file named after it in the folder.
    ReadRegistryCatalogue();
    ScanFolder();
}

void TFlagProc::ReadRegistryCatalogue() {
    for (const QString& country : settings_.keys(catalogueSection))
        AddEntry(country, settings_.readFileName(catalogueSection, country));
}

void TFlagProc::ScanFolder() {
    // This matches *.fgc files in name order, hidden and system files included.
    const QString pattern = QLatin1Char('*') + QLatin1String(fileExtension);
    const QDir folder(folder_, pattern, QDir::Name, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : folder.entryList()) {
        // Dropping the four-letter extension gives the country, so Chile.fgc stands for Chile; a
        // name of just .fgc is skipped.
        if (name.size() > 4)
            AddEntry(name.chopped(4), name);
    }
}

void TFlagProc::WriteRegistryCatalogue() {
    // The whole section is rewritten, so countries removed from the catalogue leave the settings
    // too.
    settings_.beginUpdate();
    settings_.eraseSection(catalogueSection);
    for (const auto& entry : catalogue_.entries())
        settings_.writeFileName(catalogueSection, entry.country, entry.fileName);
    settings_.endUpdate();
}

QString TFlagProc::GetCountry(int n) const {
    const auto* entry = catalogue_.at(n);
    return entry ? entry->country : QString();
}

QString TFlagProc::GetFileName(int n) const {
    const auto* entry = catalogue_.at(n);
    return entry ? entry->fileName : QString();
}

QString TFlagProc::FileOfCountry(const QString& country) const {
    const auto* entry = catalogue_.find(country);
    return entry ? entry->fileName : QString();
}

void TFlagProc::AddEntry(const QString& country, const QString& file) {
    if (catalogue_.find(country))
        return;
    // Only the file's name is kept, whatever folder came with it, and only when that name is a
    // file in the flags folder; an empty name or a missing file adds nothing.
    const QString name = QFileInfo(file).fileName();
    if (!name.isEmpty() && QFileInfo(folder_ + name).isFile())
        catalogue_.add(country, name);
}

void TFlagProc::RemoveEntry(const QString& country) {
    catalogue_.remove(country);
}

QString TFlagProc::flagFileNameOf(const QString& country) {
    return platform::safeFileName(country.left(TFlagCatalogue::maximumLength) +
                                  QLatin1String(fileExtension));
}

void TFlagProc::SetFlag(const QString& country, const QString& file) {
    // Changing the current country's flag drops the flag already read, so it is read again on the
    // next request.
    if (country == currentCountry_) {
        clearCurrentFlag();
        currentCountry_.clear();
    }
    if (file.isEmpty()) {
        // The country's own flag file goes too, or the next scan would give it back.
        const QString own = flagFileNameOf(country);
        // The file goes only when it bears the country's own name and no other country still uses
        // it.
        const bool ownFile = FileOfCountry(country) == own;
        RemoveEntry(country);
        // The key leaves the settings at once, not only at the destructor's write.
        settings_.deleteKey(catalogueSection, country);
        if (ownFile && !catalogue_.usesFile(own))
            QFile::remove(folder_ + own);
        return;
    }
    const QFileInfo info(file);
    QString name = info.fileName();
    // A bare name, or a file already in the flags folder, is used as it is; a file from elsewhere
    // is copied in under the country's own name.
    if (file.contains(QLatin1Char('/')) && QDir(info.absolutePath()) != QDir(folder_))
        name = importFlagFile(country, file);
    if (name.isEmpty())
        return;
    // The setting is written even when the file is not in the folder; the catalogue takes the file
    // only when it is there.
    settings_.writeFileName(catalogueSection, country, name);
    if (QFileInfo(folder_ + name).isFile())
        catalogue_.replace(country, name);
}

QString TFlagProc::importFlagFile(const QString& country, const QString& path) {
    const std::optional<QByteArray> bytes = FlagFile::read(path);
    if (!bytes)
        return {};
    const auto data = FlagFile::parse(*bytes);
    // A file is copied only when its header parses and its picture decodes.
    if (!data || !decodeStrip(*data))
        return {};
    const QString name = flagFileNameOf(country);
    // The copy is saved atomically under flagFileNameOf, replacing an earlier flag of that
    // country; an empty answer means nothing was saved.
    return platform::saveFileAtomically(folder_ + name, *bytes) ? name : QString();
}

bool TFlagProc::ReadFlagFile(const QString& path) {
    // A path that cannot be read gives empty bytes, which parse refuses, so the current flag ends
    // up cleared.
    return ReadFlagFile(FlagFile::read(path).value_or(QByteArray()));
}

bool TFlagProc::ReadFlagFile(const QByteArray& bytes) {
    // Clearing first means every failure leaves no current flag rather than the previous one.
    clearCurrentFlag();
    const auto data = FlagFile::parse(bytes);
    if (!data)
        return false;
    const auto strip = decodeStrip(*data);
    if (!strip ||
        !picture::flagFrameLimit.admits(strip->width() / data->frameCount, strip->height()))
        return false;
    strip_ = *strip;
    transparent_ = data->transparent;
    frameCount_ = data->frameCount;
    flagCreator1_ = platform::fromAnsi(data->creator1);
    flagCreator2_ = platform::fromAnsi(data->creator2);
    return true;
}

void TFlagProc::clearCurrentFlag() {
    strip_ = QImage();
    transparent_ = false;
    frameCount_ = 0;
    flagCreator1_.clear();
    flagCreator2_.clear();
}

void TFlagProc::LoadFlag(const QString& name) {
    // A name that exists as given is read as it is; otherwise it is looked for in the flags
    // folder.
    ReadFlagFile(QFileInfo::exists(name) ? name : folder_ + name);
}

void TFlagProc::selectCountry(const QString& country) {
    // The file is read only when the country changes, so repeated calls for one country do not
    // reread it.
    if (country.isEmpty() || country == currentCountry_)
        return;
    currentCountry_ = country;
    const QString file = FileOfCountry(country);
    if (file.isEmpty())
        clearCurrentFlag();
    else
        ReadFlagFile(folder_ + file);
}

QString TFlagProc::GetCopyright(const QString& country) {
    selectCountry(country);
    if (frameCount_ == 0)
        return {};
    return flagCreator1_ + QStringLiteral(" - ") + flagCreator2_;
}

int TFlagProc::GetNumberAnimation(const QString& country) {
    selectCountry(country);
    return frameCount_;
}

TFlagProc::Frame TFlagProc::GetAnimation(const QString& country, int n) {
    selectCountry(country);
    return WriteFrame(n);
}

TFlagProc::Frame TFlagProc::WriteFrame(int n) const {
    // A null frame or a failed save gives the default Frame, with ok false.
    const QImage frame = picture::cutFrame(strip_, frameCount_, n);
    // Every frame goes to the same file, so each call overwrites the previous one's.
    const QString path = platform::processTempFolder() + QLatin1Char('/') + frameFile;
    if (frame.isNull() || !picture::saveBmpFile(frame, path))
        return {};
    return {true, path, transparent_};
}

void TFlagProc::ReadCountryList(const QString& fileName) {
    QFile file;
    // A file over the limit is refused before any line is read; the lines are added to the names
    // already held.
    if (!platform::openRegularFile(file, fileName) || file.size() > countryListLimit)
        return;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Any mix of trailing CR and LF is stripped, so files with CR LF breaks give clean names.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        countries_.append(platform::fromAnsi(line.toStdString()));
    }
    // The order is stable and ignores case, so names that differ only in case keep their file
    // order.
    std::stable_sort(countries_.begin(), countries_.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

QString TFlagProc::GetCountryListItem(int n) const {
    // The index is 1-based like the catalogue's; out of range gives an empty name.
    return n >= 1 && n <= GetCountryListCount() ? countries_[n - 1] : QString();
}
