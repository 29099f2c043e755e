// The league a foreign file becomes: a league of its name is updated only
// when it is the same league, and another
// league there is replaced only at the user's word, after a copy of it is
// kept.
#include "Converter.h"

#include "CodePage.h"
#include "FileName.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "PathLimits.h"
#include "RefusalNames.h"
#include "ReplacedLeagues.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugin {

namespace {

constexpr int notOlderText = 63522;
constexpr int replaceOtherText = 57633;

// A file name compared without letter case and accents, as the data
// library folds the names of new league files.
QString folded(const QString& name) {
    QString plain;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    return plain;
}

// The league file a target name stands for: an existing one of the data
// folder, a hidden one too, else the name as it is.
std::string leagueFileOf(const std::string& target) {
    const QFileInfo wanted(platform::fromFileName(target) + QStringLiteral(".chp"));
    const QString key = folded(wanted.fileName());
    for (const QFileInfo& file :
         QDir(wanted.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden))
        if (folded(file.fileName()) == key)
            return platform::toFileName(file.absoluteFilePath());
    return target;
}

QString describe(const leaguereplacement::TLeagueIdentity& league) {
    return leaguereplacement::DescribeLeague(league.firstYear, league.secondYear,
                                             platform::fromAnsi(league.country),
                                             platform::fromAnsi(league.league));
}

} // namespace

bool TConverter::FindTargetLeague(const QString& foreignFileName, const QDateTime& foreignFileTime,
                                  const std::string& dataFolder,
                                  const leaguereplacement::TLeagueIdentity& incoming,
                                  TTargetLeague& target) {
    return FindTargetLeague(
        foreignFileName, foreignFileTime, dataFolder, incoming,
        [&incoming](const auto& held) { return leaguereplacement::SameLeague(held, incoming); },
        target);
}

bool TConverter::FindTargetLeague(const QString& foreignFileName, const QDateTime& foreignFileTime,
                                  const std::string& dataFolder,
                                  const leaguereplacement::TLeagueIdentity& incoming,
                                  const TIsIncoming& isIncoming, TTargetLeague& target) {
    const QString name = QFileInfo(foreignFileName).fileName();
    const QString stem = name.contains(u'.') ? name.section(u'.', 0, -2) : name;
    target.name = CompletedFolder(dataFolder) + platform::toFileName(stem);
    // Refused whole before anything is made: a cut name is another file.
    if (!platform::fitsTheSystem(target.name + ".chp"))
        return Refuse(NameTooLong(platform::fromFileName(target.name + ".chp")));
    LeagueHandle& handle = target.league.handle;
    data_.SetDataFile(leagueFileOf(target.name), handle);
    if (!handle)
        return true;
    const QFileInfo existing(platform::fromFileName(data_.GetLeagueFileName(handle)));
    leaguereplacement::TLeagueIdentity held{data_.GetCountryName(handle),
                                            data_.GetLeagueName(handle)};
    data_.GetYear(handle, held.firstYear, held.secondYear);
    // An update only replaces an older copy of the same league.
    if (isIncoming(held))
        return !existing.exists() || existing.lastModified() < foreignFileTime ||
               Refuse(Text(notOlderText, {existing.filePath(), foreignFileName}));
    // A file that does not name its whole league is shown by its own name.
    const bool named = !incoming.country.empty() && !incoming.league.empty() &&
                       incoming.firstYear != 0 && incoming.secondYear != 0;
    const QString question = Text(
        replaceOtherText, {existing.fileName(), describe(held), named ? describe(incoming) : name});
    // Yes replaces the league here: Enter answers No, which keeps it.
    if (ShowMessageForm(langMgr_, question, mtConfirmation, MessageButton::Yes | MessageButton::No,
                        0, MessageButton::No) != ModalResult::Yes)
        return Cancel();
    data_.FreeFile(handle);
    handle = 0;
    target.replaced = existing.absoluteFilePath();
    // Built in the data folder under a temporary's name held meanwhile: the
    // scan of leagues passes over it, no sweep takes it while the import
    // lives, and the next sweep takes it should a crash leave it.
    target.building = std::make_unique<platform::BuildingName>(
        platform::fromFileName(CompletedFolder(dataFolder)));
    if (target.building->path().isEmpty())
        return RefuseUnwritten(platform::toFileName(target.replaced));
    target.name = platform::toFileName(target.building->path());
    return true;
}

bool TConverter::RefuseUncreated(const TTargetLeague& target) {
    return target.replaced.isEmpty() ? RefuseUnwritten(target.name + ".chp")
                                     : RefuseUnwritten(platform::toFileName(target.replaced));
}

bool TConverter::SaveTargetLeague(TTargetLeague& target) {
    LeagueHandle& handle = target.league.handle;
    const QString written = platform::fromFileName(data_.GetLeagueFileName(handle));
    if (!data_.SaveFile(handle))
        return RefuseUnwritten(
            platform::toFileName(target.replaced.isEmpty() ? written : target.replaced));
    if (target.replaced.isEmpty())
        return true;
    // The new league, complete under its building name, takes the other's.
    data_.FreeFile(handle);
    handle = 0;
    const QFileInfo replaced(target.replaced);
    const leaguereplacement::Installation installation = leaguereplacement::InstallFile(
        written, replaced.absolutePath(), replaced.fileName(), QDateTime());
    target.building.reset();
    // A cause the install tells is named with its file; any other failure
    // names the league's own file.
    if (installation.refusal == leaguereplacement::Refusal::failed)
        return RefuseUnwritten(platform::toFileName(target.replaced));
    if (installation.refusal != leaguereplacement::Refusal::none)
        return Refuse(Text(leaguereplacement::RefusalText(installation.refusal),
                           QStringList{installation.file}));
    if (countedLeague_ == written)
        countedLeague_ = target.replaced;
    replacedKept_ = installation.kept;
    return true;
}

} // namespace plugin
