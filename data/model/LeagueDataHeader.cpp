/*
 * Reads and writes the league's header fields straight in the file image `image_`, so most getters
 * reflect the image at the moment of the call. Setters keep only the low byte of their argument.
 * The team and matchday counts can be written only once, and the country, league name and years
 * are also cached in members. Points tables, qualification and barrage zones, rule slots and mark
 * scales map each argument onto a fixed header offset, and out-of-range arguments fall back to a
 * default slot. The default marks are stored as a real value on the mark scale and are converted
 * to and from a step using the current top and step count.
 */
#include "LeagueData.h"

#include <cmath>

namespace data {
namespace {

// Two flag bits share the byte at `header::Flags`, and each setter changes only its own bit.
constexpr std::uint8_t FirstLeagueBit = 0x01;
constexpr std::uint8_t ExpandedTimeBit = 0x02;
// The rule table holds up to nine codes, at positions 0 to 8 (`LastRulePosition`).
constexpr std::int16_t MaximumRules = 9;
constexpr std::int16_t LastRulePosition = 8;
// Seasons up to 1998 used the older player-mark rule.
constexpr std::uint16_t LastOldRuleYear = 1998;

// Keeps only the low 8 bits; for example 300 becomes 44 and -1 becomes 255.
std::uint8_t lowByte(std::int16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Points of an outcome (1 win, 2 draw, 3 defeat) at a venue (2 home, 3 away)
// lie home win, draw, defeat, then away win, draw, defeat.
qsizetype pointsIndex(std::int16_t outcome, std::int16_t venue) {
    // Any outcome other than 2 or 3 counts as a win, and any venue other than 3 counts as home;
    // for example outcome 3 at venue 3 gives 3 + 2 = 5.
    return (venue == 3 ? 3 : 0) + (outcome == 2 ? 1 : outcome == 3 ? 2 : 0);
}

qsizetype qualificationOffset(std::int16_t zone) {
    // Zone 1 and every zone outside 2 to 5 read and write the first qualification byte.
    switch (zone) {
    case 2:
        return header::Qualification2;
    case 3:
        return header::Qualification3;
    case 4:
        return header::Qualification4;
    case 5:
        return header::Qualification5;
    default:
        return header::Qualification1;
    }
}

qsizetype barrageOffset(std::int16_t zone) {
    // Any zone but 2 reads and writes the first barrage byte.
    return zone == 2 ? header::Barrage2 : header::Barrage1;
}

} // namespace

std::int16_t TLeagueData::GetFileVersion() {
    return image_.byte(header::Version);
}

void TLeagueData::SetFileVersion(std::int16_t version) {
    // The version takes one byte, so 258 is stored as 2.
    image_.setByte(header::Version, lowByte(version));
}

std::string TLeagueData::GetCountryName() {
    // Refreshes the cached `country_` from the image on every read.
    country_ = image_.text(header::Country, header::CountryCapacity);
    return country_;
}

void TLeagueData::SetCountryName(const std::string& name) {
    country_ = name;
    image_.setText(header::Country, header::CountryCapacity, name, FileImage::LengthByte::Full);
}

std::string TLeagueData::GetLeagueName() {
    // Refreshes the cached `league_` from the image on every read.
    league_ = image_.text(header::LeagueName, header::CountryCapacity);
    return league_;
}

void TLeagueData::SetLeagueName(const std::string& name) {
    league_ = name;
    image_.setText(header::LeagueName, header::CountryCapacity, name, FileImage::LengthByte::Full);
}

void TLeagueData::GetYear(std::uint16_t& firstYear, std::uint16_t& secondYear) {
    // Only the first year is stored in the image; the second is always the first plus one, so 1997
    // gives 1998 and 65535 wraps to 0.
    firstYear = image_.word(header::FirstYear);
    secondYear = static_cast<std::uint16_t>(firstYear + 1);
}

void TLeagueData::SetYear(std::uint16_t firstYear, std::uint16_t secondYear) {
    firstYear_ = firstYear;
    secondYear_ = secondYear;
    // `secondYear_` caches the argument as given, but only the first year reaches the image, so
    // `GetYear` still answers first plus one.
    image_.setWord(header::FirstYear, firstYear);
}

bool TLeagueData::CheckData(std::int16_t kind) {
    readRecords();
    // `readRecords` is called before `checks_` is consulted; a kind outside 1 to `CheckKinds`
    // answers false.
    return kind >= 1 && kind <= CheckKinds && checks_[kind];
}

std::int16_t TLeagueData::GetNumberTeams() {
    return image_.byte(header::Teams);
}

// The counts are set once, while a league is created.
void TLeagueData::SetNumberTeams(std::int16_t count) {
    // Refuses when no image is loaded, when a count is already set, or when the low byte is 0 (as
    // for 256).
    if (!hasImage_ || teams_ != 0 || lowByte(count) == 0)
        return;
    teams_ = lowByte(count);
    // Two teams per game, so 18 teams give 9 games per matchday and 19 teams also give 9.
    games_ = static_cast<std::uint8_t>(teams_ / 2);
    image_.setByte(header::Teams, teams_);
}

std::int16_t TLeagueData::GetNumberDays() {
    return image_.byte(header::Days);
}

void TLeagueData::SetNumberDays(std::int16_t count) {
    // Guarded like the team count: written once, only with an image and a non-zero low byte.
    if (!hasImage_ || days_ != 0 || lowByte(count) == 0)
        return;
    days_ = lowByte(count);
    image_.setByte(header::Days, days_);
}

std::int16_t TLeagueData::GetPoints(std::int16_t outcome, std::int16_t venue) {
    // For example a home win (1, 2) reads `Points` + 0 and an away draw (2, 3) reads `Points` + 4.
    return image_.byte(header::Points + pointsIndex(outcome, venue));
}

void TLeagueData::SetPoints(std::int16_t outcome, std::int16_t venue, std::int16_t points) {
    image_.setByte(header::Points + pointsIndex(outcome, venue), lowByte(points));
}

std::int16_t TLeagueData::GetPointsForfait(std::int16_t outcome, std::int16_t venue) {
    // Same six-byte layout as the normal points table.
    return image_.byte(header::PointsForfait + pointsIndex(outcome, venue));
}

void TLeagueData::SetPointsForfait(std::int16_t outcome, std::int16_t venue, std::int16_t points) {
    image_.setByte(header::PointsForfait + pointsIndex(outcome, venue), lowByte(points));
}

std::int16_t TLeagueData::GetNumberTeamsQualification(std::int16_t zone) {
    return image_.byte(qualificationOffset(zone));
}

void TLeagueData::SetNumberTeamsQualification(std::int16_t zone, std::int16_t count) {
    image_.setByte(qualificationOffset(zone), lowByte(count));
}

std::int16_t TLeagueData::GetNumberTeamsBarrage(std::int16_t zone) {
    return image_.byte(barrageOffset(zone));
}

void TLeagueData::SetNumberTeamsBarrage(std::int16_t zone, std::int16_t count) {
    image_.setByte(barrageOffset(zone), lowByte(count));
}

std::int16_t TLeagueData::IsFirstLeague() {
    return (image_.byte(header::Flags) & FirstLeagueBit) ? 1 : 0;
}

void TLeagueData::SetFirstLeague(std::int16_t flag) {
    const std::uint8_t flags = image_.byte(header::Flags);
    // Only a low byte of 1 sets the bit; 257 sets it, while 0, 2 or 256 clear it.
    image_.setByte(header::Flags,
                   lowByte(flag) == 1 ? flags | FirstLeagueBit : flags & ~FirstLeagueBit);
}

std::int16_t TLeagueData::GetExpandedTime() {
    return (image_.byte(header::Flags) & ExpandedTimeBit) ? 1 : 0;
}

void TLeagueData::SetExpandedTime(std::int16_t flag) {
    const std::uint8_t flags = image_.byte(header::Flags);
    image_.setByte(header::Flags,
                   lowByte(flag) == 1 ? flags | ExpandedTimeBit : flags & ~ExpandedTimeBit);
}

std::int16_t TLeagueData::GetNumberRulesTable() {
    return image_.byte(header::RuleCount);
}

void TLeagueData::SetNumberRulesTable(std::int16_t count) {
    // Counts outside 0 to 9 are ignored and the stored count stays.
    if (count >= 0 && count <= MaximumRules)
        image_.setByte(header::RuleCount, lowByte(count));
}

std::int16_t TLeagueData::GetRuleTable(std::int16_t position) {
    // Positions outside 0 to 8 answer 0 instead of reading beyond the nine rule bytes.
    return position >= 0 && position <= LastRulePosition ? image_.byte(header::Rules + position)
                                                         : 0;
}

void TLeagueData::SetRuleTable(std::int16_t position, std::int16_t code) {
    if (position >= 0 && position <= LastRulePosition)
        image_.setByte(header::Rules + position, lowByte(code));
}

std::int16_t TLeagueData::GetRuleMarkPlayer(std::int16_t item) {
    // The pair is derived from the first year, not stored: 3 and 4 up to 1998, 2 and 3 afterwards;
    // any other item answers 0.
    const bool oldRule = image_.word(header::FirstYear) <= LastOldRuleYear;
    if (item == 1)
        return oldRule ? 3 : 2;
    if (item == 2)
        return oldRule ? 4 : 3;
    return 0;
}

std::int16_t TLeagueData::GetMarkGame(std::int16_t item) {
    // Item 2 selects the step count and any other item selects the top, both here and for the
    // player scale.
    return image_.byte(item == 2 ? header::GameMarkSteps : header::GameMarkTop);
}

void TLeagueData::SetMarkGame(std::int16_t item, std::int16_t value) {
    image_.setByte(item == 2 ? header::GameMarkSteps : header::GameMarkTop, lowByte(value));
}

std::int16_t TLeagueData::GetMarkPlayer(std::int16_t item) {
    return image_.byte(item == 2 ? header::PlayerMarkSteps : header::PlayerMarkTop);
}

void TLeagueData::SetMarkPlayer(std::int16_t item, std::int16_t value) {
    image_.setByte(item == 2 ? header::PlayerMarkSteps : header::PlayerMarkTop, lowByte(value));
}

// The default mark is stored as a value of the mark scale and answered as a
// step of it.
std::int16_t TLeagueData::defaultMark(qsizetype realOffset, std::int16_t top, std::int16_t steps) {
    // A negative value, or one above `steps`, answers -1.
    const double value = image_.real(realOffset);
    if (value < 0 || value > steps)
        return -1;
    if (steps <= 1)
        return static_cast<std::int16_t>(std::trunc(value));
    // A top of 0 answers -1 instead of dividing by zero.
    if (top == 0)
        return -1;
    // Scales the value back to a step: with top 10 and 21 steps, a stored 5.0 gives 20 * 5 / 10 =
    // 10.
    return static_cast<std::int16_t>(std::trunc((steps - 1) * value / top));
}

void TLeagueData::setDefaultMark(qsizetype realOffset, std::int16_t top, std::int16_t steps,
                                 std::int16_t step) {
    // With a single step the step itself is stored; otherwise, with top 10 and 21 steps, step 10
    // becomes 10 * 10 / 20 = 5.0.
    image_.setReal(realOffset, steps <= 1 ? double(step) : double(top) * step / (steps - 1));
}

std::int16_t TLeagueData::GetDefaultMarkGame() {
    // The scale is read again on every call, so changing the top or step count afterwards changes
    // the step answered for the same stored value.
    return defaultMark(header::DefaultGameMark, GetMarkGame(1), GetMarkGame(2));
}

void TLeagueData::SetDefaultMarkGame(std::int16_t step) {
    setDefaultMark(header::DefaultGameMark, GetMarkGame(1), GetMarkGame(2), step);
}

std::int16_t TLeagueData::GetDefaultMarkPlayer() {
    return defaultMark(header::DefaultPlayerMark, GetMarkPlayer(1), GetMarkPlayer(2));
}

void TLeagueData::SetDefaultMarkPlayer(std::int16_t step) {
    setDefaultMark(header::DefaultPlayerMark, GetMarkPlayer(1), GetMarkPlayer(2), step);
}

std::int16_t TLeagueData::GetAverageMarkPlayer(std::int16_t item) {
    const std::uint8_t first = image_.byte(header::AverageMark1);
    // The first average byte sits at a fixed header offset, and the second is placed by
    // `layout()`.
    const std::uint8_t second = image_.byte(layout().averageMark2());
    // Files that only hold the first byte answer the season's usual pair.
    if (first != 0 && second == 0)
        return GetRuleMarkPlayer(item == 1 ? 1 : 2);
    // Otherwise the raw bytes are answered, so a file with both bytes 0 answers 0.
    return item == 1 ? first : second;
}

void TLeagueData::SetAverageMarkPlayer(std::int16_t item, std::int16_t value) {
    image_.setByte(item == 1 ? header::AverageMark1 : layout().averageMark2(), lowByte(value));
}

std::int16_t TLeagueData::GetLovedTeam() {
    // Stored in a single byte, so a team number above 255 keeps only its low byte.
    return image_.byte(header::LovedTeam);
}

void TLeagueData::SetLovedTeam(std::int16_t team) {
    image_.setByte(header::LovedTeam, lowByte(team));
}

} // namespace data
