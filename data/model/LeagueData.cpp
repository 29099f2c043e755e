/*
 * Creates, loads, checks and saves a league held as the byte image of its file. Loading reads the
 * file with a size cap, derives the layout from the header and fills the name, calendar, date and
 * withdrawal caches. A full opening then checks the calendar, reads results, holds game records
 * back in the image and builds the info table. Saving writes the caches back into the image and
 * stores it. freeCaches resets the state before every create and load and after a failed check, so
 * nothing of an earlier league reaches the next.
 */
#include "LeagueData.h"

#include "DataSettings.h"
#include "LeagueFileName.h"
#include "LeagueFileSummary.h"
#include "RegularFile.h"

#include <algorithm>
#include <AtomicFile.h>
#include <QFileInfo>
#include <StoredMinute.h>

namespace data {
namespace {

// The limits table, entries 1 to 18; the regular time and the last stored
// minute are those of the rule that stores minutes.
using storedminute::LastStoredMinute;
using storedminute::RegularTime;
constexpr std::array<std::uint32_t, TLeagueDataTemplate::LimitCount> Limits{
    20, 15, 40, 11, 3, 4, 22, 44, 20, 20, RegularTime, LastStoredMinute, 0, 10, 5, 0, 29, 0};

// Defaults of a new league: points, goal difference, goals scored, away wins,
// draws, alphabetical order.
constexpr std::array<std::int16_t, 6> DefaultRules{2, 9, 7, 4, 5, 1};
// Qualification counts for zones 1, 2, 3 and 5; CreateFile sets no other zone.
constexpr std::int16_t DefaultQualification1 = 3;
constexpr std::int16_t DefaultQualification2 = 2;
constexpr std::int16_t DefaultQualification3 = 2;
constexpr std::int16_t DefaultQualification5 = 3;

} // namespace

TLeagueData::TLeagueData(QObject* ownerWindow) : TLeagueDataTemplate(ownerWindow) {
    InitLimits();
}

void TLeagueData::InitLimits() {
    limits_ = Limits;
}

// Afterwards hasImage_ is false, so SaveFile and SetLastDay refuse to act until a create or load
// succeeds.
void TLeagueData::freeCaches() {
    image_.clear();
    hasImage_ = false;
    teams_ = games_ = days_ = 0;
    lastDay_ = 0;
    authorName_.clear();
    authorEMail_.clear();
    teamNames_.fill({});
    stadiums_.fill({});
    cities_.fill({});
    for (auto* cache :
         {&teamOrder_, &calendar_, &dates_, &withdrawals_, &results_, &storedResults_, &records_})
        cache->clear();
    lateDays_.clear();
    usedPlayers_.clear();
    usedReferees_.clear();
    pendingDays_ = 0;
    info_.clear();
    checks_.fill(false);
}

// Sizes come from days_, games_ and teams_, so these must already hold the league's counts.
// Results take two bytes per game, all set to NoResult: 38 days of 10 games give 760 bytes.
// records_ is emptied so that the first record() call allocates zeroed records.
void TLeagueData::createGameCaches() {
    const std::size_t games = std::size_t{days_} * games_;
    results_.assign(games * 2, NoResult);
    storedResults_ = results_;
    records_.clear();
    lateDays_.assign(days_, false);
    usedPlayers_.assign(std::size_t{teams_} * LeagueFileLayout::MaximumPlayers, false);
    info_.assign(std::size_t{days_} * teams_, InfoEntry{});
}

bool TLeagueData::CreateFile(const std::string& country, const std::string& league,
                             std::uint16_t firstYear, std::uint16_t secondYear, std::int16_t teams,
                             std::int16_t days, QString& fileName) {
    // Counts out of range are refused before any state is touched.
    if (teams < 1 || teams > LeagueFileLayout::MaximumTeams || days < 1 ||
        days > LeagueFileLayout::MaximumDays)
        return false;
    freeCaches();
    country_ = country;
    league_ = league;
    firstYear_ = firstYear;
    secondYear_ = secondYear;
    // The chosen name avoids files on disk and, when a checker is set, names held by leagues not
    // yet saved.
    const QString name =
        newLeagueFileName(fileName, country, league, firstYear, [this](const QString& path) {
            return QFileInfo::exists(path) || (fileNameTaken_ && fileNameTaken_(path));
        });

    const LeagueFileLayout created(teams, days);
    // The image ends where the first matchday record would begin, because a new league has no
    // played days.
    image_.resize(created.firstDayRecord());
    hasImage_ = true;
    SetFileVersion(header::CurrentVersion);
    SetCountryName(country);
    SetLeagueName(league);
    SetYear(firstYear, secondYear);
    SetNumberTeams(teams);
    SetNumberDays(days);

    // Sized from teams_ and days_ as they stand after the setters above.
    calendar_.assign(std::size_t{days_} * teams_, 0);
    dates_.assign(std::size_t{days_} * games_ * 2, 0);
    // Every withdrawal byte starts as NoWithdrawal and goes straight into the image.
    withdrawals_.assign(std::size_t{teams_} * LeagueFileLayout::WithdrawalSize, NoWithdrawal);
    image_.writeBytes(created.withdrawal(1), withdrawals_.data(),
                      static_cast<qsizetype>(withdrawals_.size()));
    createGameCaches();

    SetNumberRulesTable(static_cast<std::int16_t>(DefaultRules.size()));
    for (std::size_t i = 0; i < DefaultRules.size(); ++i)
        SetRuleTable(static_cast<std::int16_t>(i), DefaultRules[i]);
    SetFirstLeague(1);
    SetExpandedTime(0);
    SetNumberTeamsQualification(1, DefaultQualification1);
    SetNumberTeamsQualification(2, DefaultQualification2);
    SetNumberTeamsQualification(3, DefaultQualification3);
    SetNumberTeamsQualification(5, DefaultQualification5);
    SetNumberTeamsBarrage(2, 0);

    // Both names are set only on success; nothing reaches the disk until a save.
    fileName_ = name;
    fileName = name;
    return true;
}

bool TLeagueData::OpenFile(const QString& fileName, bool full) {
    // The name passes through withLeagueExtension and then inDataFolder, which leaves a name
    // containing '/' as it is.
    return load(DataSettings::current().inDataFolder(withLeagueExtension(fileName)), full);
}

bool TLeagueData::ReLoadFile() {
    return load(fileName_, true);
}

bool TLeagueData::load(const QString& path, bool full) {
    freeCaches();
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // Kept even when the read or the check fails, while hasImage_ stays false.
    fileName_ = path;
    // A file larger than any league is not read at all, nor one that becomes
    // larger while it is read.
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(path, LeagueFileLayout::maximumFileSize());
    if (!bytes)
        return false;
    image_ = FileImage(*bytes);
    hasImage_ = true;
    if (!validate(full)) {
        freeCaches();
        return false;
    }
    return true;
}

bool TLeagueData::validate(bool full) {
    // The layout comes from the header and the actual file size; a file whose declared layout is
    // not accepted is rejected.
    const std::optional<LeagueFileLayout> declared = declaredLayout(image_, image_.size());
    if (!declared)
        return false;
    const LeagueFileLayout& fileLayout = *declared;

    teams_ = static_cast<std::uint8_t>(fileLayout.teams());
    games_ = static_cast<std::uint8_t>(fileLayout.games());
    days_ = static_cast<std::uint8_t>(fileLayout.days());
    firstYear_ = image_.word(header::FirstYear);
    // The stored second year is not read: it is always the first year plus one.
    secondYear_ = static_cast<std::uint16_t>(firstYear_ + 1);
    authorName_ = image_.text(fileLayout.authorName(), LeagueFileLayout::AuthorNameCapacity);
    authorEMail_ = image_.text(fileLayout.authorEMail(), LeagueFileLayout::AuthorEMailCapacity);
    // Records beyond the league's own matchdays are kept in the file but
    // never count as played.
    lastDay_ =
        static_cast<std::uint8_t>(std::min<qsizetype>(fileLayout.playedDays(image_.size()), days_));

    buildCaches();
    // A quick opening stops here, with no results, records or info table. A full opening caps
    // lastDay_ at the days CheckCalendar reports as sound before it reads results.
    if (full) {
        std::int16_t faulty = 0;
        std::int16_t soundDays = 0;
        CheckCalendar(faulty, soundDays);
        if (lastDay_ > soundDays)
            lastDay_ = static_cast<std::uint8_t>(soundDays);
        readResults();
        deferGameRecords();
        buildInfoTable();
    }
    return true;
}

bool TLeagueData::SaveFile() {
    if (!hasImage_ || fileName_.isEmpty())
        return false;
    // The caches go into the image before it is stored; without this step, stadium, calendar,
    // result and record changes would be lost.
    writeCaches();
    buildInfoTable();
    return platform::saveFileAtomically(fileName_, image_.bytes());
}

bool TLeagueData::SaveAsFile(const QString& fileName) {
    // The new name is kept even when the save fails.
    fileName_ = fileName;
    return SaveFile();
}

void TLeagueData::writeCaches() {
    const LeagueFileLayout l = layout();
    // The name keeps to the 48 characters of its window, so that the
    // e-mail's length byte that follows is never overwritten.
    image_.setText(l.authorName(), LeagueFileLayout::AuthorNameCapacity, authorName_,
                   FileImage::LengthByte::Cut);
    image_.setText(l.authorEMail(), LeagueFileLayout::AuthorEMailCapacity, authorEMail_,
                   FileImage::LengthByte::Full);
    for (int team = 1; team <= teams_; ++team)
        image_.setText(l.stadium(team), LeagueFileLayout::NameCapacity, stadiums_[team - 1],
                       FileImage::LengthByte::Full);
    image_.writeBytes(l.calendar(), calendar_.data(), static_cast<qsizetype>(calendar_.size()));
    image_.writeBytes(l.dates(), dates_.data(), static_cast<qsizetype>(dates_.size()));
    // Only played days are written, and from storedResults_, so scores that withdrawals put into
    // results_ never reach the file.
    for (int day = 1; day <= lastDay_; ++day) {
        image_.writeBytes(l.result(day, 1), storedResults_.data() + gameIndex(day, 1) * 2,
                          2 * qsizetype{games_});
        // Records never copied out of the image are already in place there.
        if (recordsInImage(day))
            continue;
        // Each record comes from readRecord, which gives either the copy or zeros.
        for (int game = 1; game <= games_; ++game)
            image_.writeBytes(l.gameRecord(day, game), readRecord(day, game),
                              LeagueFileLayout::GameRecordSize);
    }
    image_.writeBytes(l.withdrawal(1), withdrawals_.data(),
                      static_cast<qsizetype>(withdrawals_.size()));
}

void TLeagueData::SetWeb(const std::string& name, const std::string& eMail) {
    authorName_ = name;
    authorEMail_ = eMail;
}

void TLeagueData::GetWeb(std::string& name, std::string& eMail) {
    name = authorName_;
    eMail = authorEMail_;
}

void TLeagueData::SetLastDay(std::int16_t day) {
    // No record can be kept beyond the league's matchdays.
    if (!hasImage_ || day < 0 || day > days_)
        return;
    // Records are copied out before the image is cut, so the copy serves later reads of those days
    // instead of the shrinking image.
    readRecords();
    lastDay_ = static_cast<std::uint8_t>(day);
    const LeagueFileLayout l = layout();
    // Lowering the day drops the later records from the image; raising it adds zeroed bytes.
    image_.resize(l.minimumSize() + day * l.dayRecordSize());
}

void TLeagueData::buildCaches() {
    const LeagueFileLayout l = layout();
    // Check kinds 2, 13, 14, 1 and 3 are raised on finding, in turn, a named team, a city, a
    // stadium, a complete first matchday and a named player.
    for (int team = 1; team <= teams_; ++team) {
        teamNames_[team - 1] = image_.text(l.teamName(team), header::TeamNameCapacity);
        if (!teamNames_[team - 1].empty())
            setCheck(2);
    }
    buildTeamOrder();
    for (int team = 1; team <= teams_; ++team) {
        cities_[team - 1] = image_.text(l.city(team), LeagueFileLayout::NameCapacity);
        if (!cities_[team - 1].empty())
            setCheck(13);
    }
    for (int team = 1; team <= teams_; ++team) {
        stadiums_[team - 1] = image_.text(l.stadium(team), LeagueFileLayout::NameCapacity);
        if (!stadiums_[team - 1].empty())
            setCheck(14);
    }
    calendar_.resize(std::size_t{days_} * teams_);
    image_.readBytes(l.calendar(), calendar_.data(), static_cast<qsizetype>(calendar_.size()));
    // With no games the loop never runs, and the first day counts as complete.
    bool firstDayComplete = true;
    for (int game = 1; game <= games_; ++game) {
        int home = 0;
        int away = 0;
        calendarTeams(1, game, home, away);
        firstDayComplete = firstDayComplete && isTeam(home) && isTeam(away);
    }
    if (firstDayComplete)
        setCheck(1);
    // A short file reads zeros for the missing part of each cache.
    withdrawals_.resize(std::size_t{teams_} * LeagueFileLayout::WithdrawalSize);
    image_.readBytes(l.withdrawal(1), withdrawals_.data(),
                     static_cast<qsizetype>(withdrawals_.size()));
    dates_.resize(std::size_t{days_} * games_ * 2);
    image_.readBytes(l.dates(), dates_.data(), static_cast<qsizetype>(dates_.size()));
    // Results restart as NoResult here; readResults fills them later, and only for a full opening.
    createGameCaches();
    usedReferees_.assign(LeagueFileLayout::MaximumReferees, false);
    if (hasNamedPlayer())
        setCheck(3);
}

} // namespace data
