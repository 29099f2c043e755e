/*
 * Builds the converter engine that every plug-in shares and carries out its export. The
 * constructor starts the data library with the host's data folder and user texts. ExportFile opens
 * the league and calls the virtual Export, which ends through Exported, RefuseExport or
 * WriteExport. These leave the written file or the failure's cause in exportedFile_ and
 * exportCause_, which ShowExportOutcome then turns into the closing box. The Text overloads fill
 * the "%d" and "%s" markers of the language manager's strings in order, and the last two functions
 * give folder texts their final slash.
 */
#include "Converter.h"
#include "PluginParameters.h"

#include "AtomicFile.h"
#include "DocumentsFolder.h"
#include "FileName.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "NameTooLong.h"
#include "PathLimits.h"
#include "ProgramFolder.h"

#include <QDir>

#include <algorithm>
#include <QFileInfo>

namespace plugin {

TConverter::TConverter(const StartTexts& texts, const TLangMgr& langMgr,
                       const TPluginDescription& description)
    : texts_(texts), langMgr_(langMgr), description_(description) {
    // The plug-in has no window of its own before a conversion; the other
    // texts stay empty so that the host's settings of the data library hold.
    data_.StartDataLibrary(nullptr, std::string(), texts.dataFolder, texts.userName,
                           texts.userEMail, texts.userText, std::string(), std::string(),
                           std::string(), std::string(), 0, std::string());
}

namespace {

// The text with each `marker` replaced by the next of `values`.
QString filled(QString text, const QString& marker, const QStringList& values) {
    qsizetype from = 0;
    // The search resumes just past the inserted value, so a value that itself holds the marker is
    // never replaced again: "%s-%s" with {"%s", "b"} becomes "%s-b". Surplus values are dropped at
    // the first missing marker, and surplus markers stay as written.
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(marker, from);
        if (at < 0)
            break;
        text.replace(at, marker.size(), value);
        from = at + value.size();
    }
    return text;
}

} // namespace

QString TConverter::ExportFolder(const std::string& targetFolder, const QString& subFolder) const {
    constexpr int folderParameter = 1;
    const QString chosen = platform::fromFileName(
        TPluginParameters(description_, settingsKey_).GetParameter(folderParameter));
    const QString foreignDefault =
        description_.defaultParameter ? description_.defaultParameter(folderParameter) : QString();
    // The chosen folder comes before the plug-in's default, and either is used as it stands,
    // without `subFolder`.
    for (const QString& foreign : {chosen, foreignDefault})
        if (!foreign.isEmpty() && !platform::isProgramFolder(foreign))
            return WithFinalSlash(foreign);
    // The documents folder is used only when neither offered folder is usable.
    QString folder = platform::documentsFolder();
    for (const std::string& offered : {targetFolder, texts_.dataFolder}) {
        const QString candidate = platform::fromFileName(offered);
        if (!candidate.isEmpty() && !platform::isProgramFolder(candidate)) {
            folder = candidate;
            break;
        }
    }
    // The inner slash joins `subFolder` to the folder and the outer one ends the result: "/data"
    // with "ftk" gives "/data/ftk/". With no subFolder the outer call changes nothing.
    return WithFinalSlash(WithFinalSlash(folder) + subFolder);
}

void TConverter::ExportFile(const std::string& targetFolder, const std::string& /*dataFolder*/,
                            const std::string& leagueFileName) {
    // Failed by default, so a league that cannot be opened ends in the error box with its cause.
    TExportOutcome outcome = TExportOutcome::Failed;
    // Cleared so that the box never names the file or cause of an earlier export.
    exportedFile_.clear();
    exportCause_.clear();
    {
        TOpenedLeague league(data_);
        data_.SetDataFile(leagueFileName, league.handle);
        if (league.handle)
            outcome = Export(targetFolder, leagueFileName, league.handle);
        else
            exportCause_ = UnopenableCause(leagueFileName);
    }
    ShowExportOutcome(outcome);
}

TConverter::TExportOutcome TConverter::Export(const std::string&, const std::string&,
                                              LeagueHandle) {
    // Without a cause the box shows the plain export error text.
    return TExportOutcome::Failed;
}

TConverter::TExportOutcome TConverter::Exported(const QString& file) {
    exportedFile_ = file;
    return TExportOutcome::Exported;
}

TConverter::TExportOutcome TConverter::RefuseExport(const QString& cause) {
    exportCause_ = cause;
    return TExportOutcome::Failed;
}

TConverter::TExportOutcome TConverter::WriteExport(const std::vector<platform::FileToSave>& files,
                                                   bool makeFolder, const QString& timeFrom) {
    constexpr int unwrittenText = 63750;
    // An empty set fails with no cause, so only the plain error text is shown.
    if (files.empty())
        return TExportOutcome::Failed;
    const QString& first = files.front().path;
    // Nothing is made under a folder's name that a listing could not read.
    for (const platform::FileToSave& file : files)
        if (const QString unopenable = UnopenableCause(platform::toFileName(file.path));
            !unopenable.isEmpty()) {
            exportCause_ = unopenable;
            return TExportOutcome::Failed;
        }
    for (const platform::FileToSave& file : files)
        if (!platform::fitsTheSystem(platform::toFileName(file.path))) {
            exportCause_ = NameTooLong(file.path);
            return TExportOutcome::Failed;
        }
    // A folder that cannot be made fails the save below, which says why.
    if (makeFolder)
        QDir().mkpath(QFileInfo(first).absolutePath());
    QString error;
    // A single file is saved on its own, while a set goes through the call that writes all of it
    // or none.
    const bool saved = files.size() == 1
                           ? platform::saveFileAtomically(first, files.front().bytes, &error)
                           : platform::saveFilesAtomically(files, &error);
    if (saved) {
        // The time is copied after the save, because the write sets the file's own modification
        // time.
        if (!timeFrom.isEmpty())
            CopyFileTime(timeFrom, first);
        return Exported(first);
    }
    // Of a set, the file refused as read-only is named, else the first.
    const auto refused = std::find_if(files.begin(), files.end(), [](const auto& file) {
        return platform::isWriteProtected(file.path);
    });
    const QString& named = refused != files.end() ? refused->path : first;
    exportCause_ = Text(unwrittenText, {QDir::toNativeSeparators(named), error});
    return TExportOutcome::Failed;
}

QString TConverter::NameTooLong(const QString& path) const {
    return NameTooLongText(langMgr_, path);
}

QString TConverter::Text(int id) const {
    return langMgr_.GetString(id);
}

QString TConverter::Text(int id, std::initializer_list<int> numbers) const {
    // No texts are given, so any "%s" stays in the text.
    return Text(id, numbers, {});
}

QString TConverter::Text(int id, const QStringList& texts) const {
    return filled(Text(id), QStringLiteral("%s"), texts);
}

QString TConverter::Text(int id, std::initializer_list<int> numbers,
                         const QStringList& texts) const {
    QStringList digits;
    for (const int number : numbers)
        digits << QString::number(number);
    // The "%d" markers are filled first, so the digits can never be mistaken for a "%s".
    return filled(filled(Text(id), QStringLiteral("%d"), digits), QStringLiteral("%s"), texts);
}

void TConverter::ShowError(const QString& text) const {
    ShowMessageForm(langMgr_, text, mtError, MessageButton::OK, 0);
}

void TConverter::ShowInformation(const QString& text) const {
    ShowMessageForm(langMgr_, text, mtInformation, MessageButton::OK, 0);
}

void TConverter::ShowExportOutcome(TExportOutcome outcome) const {
    constexpr int exportErrorText = 63503;
    constexpr int cancelledText = 63504;
    constexpr int exportedToText = 63505;
    switch (outcome) {
    case TExportOutcome::Exported: {
        const QFileInfo written(exportedFile_);
        ShowInformation(Text(exportedToText, {written.fileName(),
                                              QDir::toNativeSeparators(written.absolutePath())}));
        break;
    }
    case TExportOutcome::Cancelled:
        ShowInformation(Text(cancelledText));
        break;
    case TExportOutcome::Failed:
        // The cause, when there is one, goes on its own line under the error text.
        ShowError(exportCause_.isEmpty() ? Text(exportErrorText)
                                         : Text(exportErrorText) + u'\n' + exportCause_);
        break;
    }
}

QString WithFinalSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

std::string CompletedFolder(const std::string& folder) {
    // An empty folder stands for the program folder.
    std::string completed =
        folder.empty() ? platform::toFileName(platform::programFolder()) : folder;
    if (completed.empty() || completed.back() != '/')
        completed += '/';
    return completed;
}

} // namespace plugin
