// The converter's work with files: the foreign files an import takes and
// the time an export copies.
#include "Converter.h"
#include "PluginDescription.h"

#include "CodePage.h"
#include "FileName.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "PendingSets.h"
#include "RefusalTexts.h"
#include "RegularFile.h"
#include "UnopenableRefusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace plugin {

namespace {

constexpr int fileNotFoundText = 63652;
constexpr int tooManyLinksText = 63654;
constexpr int notForeignText = 63521;

} // namespace

void TConverter::ImportFolder(const std::string& sourceFolder, const std::string& dataFolder,
                              const std::string& fileName) {
    const std::string data = CompletedFolder(dataFolder);
    // Nothing is read from, nor made in, a folder whose name cannot be opened
    // here: what the import reads or writes would be another's, or land under
    // a decoded name.
    const std::string source = fileName.empty() ? CompletedFolder(sourceFolder) : fileName;
    for (const std::string& name : {data, texts_.dataFolder, source})
        if (const QString refusal = UnopenableCause(name); !refusal.isEmpty()) {
            ShowImportError(refusal);
            return;
        }
    // A set of files that a crash cut off in the middle of its export is
    // finished before any of it is read, through its note: the folder read
    // is the user's, and nothing else of it is touched.
    platform::finishPendingSets();
    if (!fileName.empty()) {
        ImportChosenFile(platform::fromFileName(fileName), data);
        return;
    }
    // A folder read whole: its files of the extension, in any letter case,
    // but folders and hidden files.
    const QDir folder(platform::fromFileName(CompletedFolder(sourceFolder)));
    const QString pattern = QStringLiteral("*.") + QString::fromLatin1(description_.extension);
    for (const QFileInfo& file :
         folder.entryInfoList({pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        ImportFile(file.absoluteFilePath(), file.lastModified(), data);
}

// The file the user chose is taken exactly as named, whatever its name holds
// (brackets, stars), and only it: hidden or not, but a file. A device or
// FIFO, a link that leads to no file, or no file of that name, is named as
// what it is, unread.
void TConverter::ImportChosenFile(const QString& path, const std::string& dataFolder) {
    platform::ReadRefusal refusal = platform::ReadRefusal::None;
    if (!platform::regularFileSize(path, &refusal)) {
        ShowImportError(RefusalCause(path, refusal == platform::ReadRefusal::None
                                               ? platform::ReadRefusal::NotRegular
                                               : refusal));
        return;
    }
    const QFileInfo chosen(path);
    ImportFile(chosen.absoluteFilePath(), chosen.lastModified(), dataFolder);
}

bool TConverter::ImportFile(const QString& foreignFileName, const QDateTime& foreignFileTime,
                            const std::string& dataFolder) {
    constexpr int createdText = 63500;
    constexpr int keptText = 63710;
    importCause_.clear();
    importCancelled_ = false;
    countedLeague_.clear();
    unknownResults_ = 0;
    unread_.clear();
    replacedKept_.clear();
    importedTexts_.Clear();
    scorersUnreadLines_.clear();
    importedFile_ = foreignFileName;
    breachLines_.clear();
    unreadSides_.clear();
    leftOutGames_.clear();
    ruleGames_ = 0;
    ruleResults_ = 0;
    takenLines_.clear();
    readLines_.clear();
    gamesLeftOutLines_.clear();
    resultLeftOutLines_.clear();
    valuesLeftOut_.clear();
    leagueValuesLeftOut_.clear();
    hiddenResults_ = 0;
    hiddenFrom_ = 0;
    updating_ = false;
    heldGames_.clear();
    datesLeftOut_.clear();
    damagedRecords_.clear();
    sidesUnproven_.clear();
    teamsUnproven_.clear();
    keptResults_ = 0;
    keptGames_ = 0;
    removedParts_.clear();
    replacedLines_.clear();
    removedLines_.clear();
    const bool imported = Import(foreignFileName, foreignFileTime, dataFolder);
    const QString skipped =
        imported ? SkippedLines(foreignFileName) + RemovedLines() + ChangedTextLines() : QString();
    const QString created = replacedKept_.isEmpty()
                                ? Text(createdText)
                                : Text(createdText) + u'\n' + Text(keptText, {replacedKept_});
    if (imported && !skipped.isEmpty())
        ShowMessageForm(langMgr_, created + skipped, mtWarning, MessageButton::OK, 0);
    else if (imported)
        ShowInformation(created);
    else if (!importCancelled_)
        ShowImportError(
            importCause_.isEmpty()
                ? Text(notForeignText, {foreignFileName, platform::fromAnsi(description_.name)})
                : importCause_);
    return imported;
}

bool TConverter::Import(const QString&, const QDateTime&, const std::string&) {
    return false;
}

// The box that ends a file's import without a league: the frame's text,
// then the cause.
void TConverter::ShowImportError(const QString& cause) const {
    constexpr int buildErrorText = 63501;
    ShowError(Text(buildErrorText) + u'\n' + cause);
}

bool TConverter::Refuse(const QString& cause) {
    importCause_ = cause;
    return false;
}

bool TConverter::RefuseMissing(const QString& path) {
    return Refuse(RefusalCause(path, platform::ReadRefusal::Unopened));
}

bool TConverter::RefuseDamaged(const QString& path) {
    constexpr int damagedText = 63520;
    return Refuse(Text(damagedText, {path}));
}

bool TConverter::RefuseUnwritten(const std::string& leagueFileName) {
    constexpr int unwrittenText = 63523;
    return Refuse(Text(unwrittenText, {platform::fromFileName(leagueFileName)}));
}

bool TConverter::Cancel() {
    importCancelled_ = true;
    return false;
}

bool TConverter::CountSkipped(LeagueHandle league, int fileGames, int fileResults) {
    fileGames_ = fileGames;
    fileResults_ = fileResults;
    countedLeague_ = platform::fromFileName(data_.GetLeagueFileName(league));
    SettleUpdate(league);
    HoldToRules(league);
    NameRemoved(league);
    if (HiddenResultsAccepted(league))
        return true;
    // An older copy of the league, which the host may hold open too, is
    // left as its file holds it.
    if (QFileInfo::exists(countedLeague_))
        data_.ReLoadFile(league);
    countedLeague_.clear();
    return Cancel();
}

void TConverter::CountResultsUnknown(int games) {
    unknownResults_ += games;
}

void TConverter::CountUnread(int matchday, int game, int mostGames, int mostResults) {
    unread_.push_back({matchday, game, mostGames, mostResults});
}

void TConverter::NameUnreadFrom(int matchday, int game) {
    unread_.push_back({matchday, game, 0, 0, true});
}

void TConverter::CountUnreadMatchday(int matchday) {
    unread_.push_back({matchday, 0});
}

// Counted as the league is read back: results after a matchday whose
// calendar is not whole are not shown.
QString TConverter::SkippedLines(const QString& foreignFileName) {
    constexpr int skippedGamesText = 63560;
    constexpr int skippedResultsText = 63562;
    constexpr int unknownResultsText = 64413;
    constexpr int hiddenResultsText = 63803;
    if (countedLeague_.isEmpty())
        return UnreadLines(foreignFileName);
    TOpenedLeague league(data_);
    data_.SetDataFile(platform::toFileName(countedLeague_), league.handle);
    int games = 0, results = 0;
    for (std::int16_t day = 1; day <= data_.GetNumberDays(league.handle); ++day)
        for (std::int16_t game = 1; game <= data_.GetNumberGames(league.handle); ++game) {
            std::uint8_t home = 0, away = 0;
            data_.GetCalendarMatch(league.handle, day, game, home, away);
            if (home == 0 || away == 0)
                continue;
            ++games;
            std::int8_t homeGoals = -1, awayGoals = -1;
            data_.GetFixtures(league.handle, day, game, homeGoals, awayGoals);
            if (homeGoals >= 0 && awayGoals >= 0)
                ++results;
        }
    // What the rules left out is counted under that reason, not here; a
    // result of the older copy kept where the file's could not be read is
    // none of the file's, nor a game of the copy kept where the file holds
    // none it proves.
    games += ruleGames_ - keptGames_;
    results += ruleResults_ - keptResults_;
    QString lines;
    if (fileGames_ > games)
        lines += u'\n' + Text(skippedGamesText, {fileGames_ - games}, {foreignFileName});
    // The results of an incomplete matchday were read: the league holds
    // them, and only does not show them.
    const int resultsLeftOut = std::max(fileResults_ - results - hiddenResults_, 0);
    if (unknownResults_ > 0)
        lines +=
            u'\n' + Text(unknownResultsText, {resultsLeftOut, unknownResults_}, {foreignFileName});
    else if (resultsLeftOut > 0)
        lines += u'\n' + Text(skippedResultsText, {resultsLeftOut}, {foreignFileName});
    if (hiddenResults_ > 0)
        lines += u'\n' + Text(hiddenResultsText, {hiddenFrom_, hiddenResults_}, {foreignFileName});
    return lines + UnreadLines(foreignFileName) + breachLines_.join(QString());
}

// The places where the file went unread, each with the most it may have
// held there where what it held is not known.
QString TConverter::UnreadLines(const QString& foreignFileName) const {
    constexpr int unreadFromText = 64600;
    constexpr int unreadCountedText = 64621;
    constexpr int unreadMatchdayText = 63771;
    QString lines;
    for (const Unread& place : unread_)
        lines +=
            u'\n' + (place.game == 0 ? Text(unreadMatchdayText, {place.matchday}, {foreignFileName})
                     : place.counted
                         ? Text(unreadCountedText, {place.matchday, place.game}, {foreignFileName})
                         : Text(unreadFromText,
                                {place.matchday, place.game, place.mostGames, place.mostResults},
                                {foreignFileName}));
    return lines;
}

// The cause naming a file the platform's gate refused, by the refusal: one
// too large with the foreign program's name, one that cannot be opened as
// missing; empty for a file read, or whose reading failed.
QString TConverter::RefusalCause(const QString& path, platform::ReadRefusal refusal) const {
    constexpr int tooLargeText = 63653;
    switch (refusal) {
    case platform::ReadRefusal::Unopened: {
        const QString unopenable = UnopenableCause(platform::toFileName(path));
        return unopenable.isEmpty() ? Text(fileNotFoundText, {path}) : unopenable;
    }
    case platform::ReadRefusal::NotRegular:
        return Text(notRegularFileText, {path});
    case platform::ReadRefusal::TooManyLinks:
        return Text(tooManyLinksText, {path});
    case platform::ReadRefusal::TooLarge:
        return Text(tooLargeText, {path, platform::fromAnsi(description_.name)});
    case platform::ReadRefusal::None:
    case platform::ReadRefusal::Failed:
        break;
    }
    return {};
}

QString TConverter::UnopenableCause(std::string_view name) const {
    return UnopenableRefusal(name, [this](std::int32_t id) { return Text(id); });
}

bool TConverter::FitsItsFormat(const QString& path, qint64 largest) {
    platform::ReadRefusal refusal = platform::ReadRefusal::None;
    const std::optional<qint64> size = platform::regularFileSize(path, &refusal);
    if (!size)
        return Refuse(RefusalCause(path, refusal));
    return *size <= largest || Refuse(RefusalCause(path, platform::ReadRefusal::TooLarge));
}

// The cause of a file the platform's gate refused before reading it, but for
// one that could not be opened, which its reader names: one that is not
// regular, or whose links lead nowhere, is named as what it is, unopened; one
// whose name is no UTF-8 is named for its name.
bool TConverter::RefuseUnread(const QString& path, const platform::ReadFailure& failure) {
    if (failure.refusal == platform::ReadRefusal::Failed)
        return false;
    if (failure.refusal == platform::ReadRefusal::Unopened) {
        const QString unopenable = UnopenableCause(platform::toFileName(path));
        return unopenable.isEmpty() ? false : Refuse(unopenable);
    }
    return Refuse(RefusalCause(path, failure.refusal));
}

std::optional<QByteArray> TConverter::ReadForeignFile(const QString& path, qint64 largest) {
    // Read no further than the format allows, should the file grow meanwhile.
    platform::ReadFailure failure;
    std::optional<QByteArray> bytes = platform::readRegularFile(path, largest, &failure);
    if (!bytes)
        RefuseUnread(path, failure);
    return bytes;
}

bool TConverter::OpenForeignFile(QFile& file, const QString& path) {
    platform::ReadFailure failure;
    if (platform::openRegularFile(file, path, &failure))
        return true;
    return failure.refusal == platform::ReadRefusal::Unopened ? RefuseMissing(path)
                                                              : RefuseUnread(path, failure);
}

bool TConverter::CopyFileTime(const QString& leagueFileName, const QString& exportFileName) {
    const QFileInfo league(leagueFileName);
    if (!league.exists())
        return false;
    QFile exported(exportFileName);
    if (!exported.exists() || !exported.open(QIODevice::ReadWrite))
        return false;
    // The same instant, whatever the time zone or daylight saving time.
    const QDateTime time = league.lastModified();
    return exported.setFileTime(time, QFileDevice::FileModificationTime) &&
           exported.setFileTime(time, QFileDevice::FileAccessTime);
}

} // namespace plugin
