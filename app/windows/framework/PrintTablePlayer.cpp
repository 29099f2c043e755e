/*
 * Builds a player ranking. Entries that share a key built from team and player merge into one row,
 * which counts entries or sums values, and records the matchdays and team names it saw. Sort and
 * ComputeAverages reorder or drop rows and then rebuild the key index. Rows are read back through
 * Items, ValueText and NameText. WriteLines walks the sorted rows and sends tied rows to the
 * LineWriter as one line.
 */
#include "PrintTablePlayer.h"

#include "binding/Language.h"
#include "FenetreMDI.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>
#include <cmath>

namespace {
// Language text 4000 "matchday": its gender gives the ordinals'.
constexpr std::int32_t matchdayText = 4000;
} // namespace

TPrintTablePlayer::TPrintTablePlayer(TFenetreMDI* window) : window_(window) {}

// The first value entry turns countMode_ off, and only the next Init turns it back on. After that,
// Sort, Same and ValueText read the summed value instead of the count.
void TPrintTablePlayer::Init(int kind, int page) {
    kind_ = kind;
    page_ = page;
    rows_.clear();
    index_.clear();
    countMode_ = true;
    shareRanks_ = true;
    showValues_ = true;
    showGain_ = true;
    showMatchdays_ = false;
    decimals_ = 2;
    // Without a window or a league, league_ and lastPlayedDay_ keep the values they had before
    // this Init.
    if (TLeagueDataExpanded* league = window_ ? window_->League() : nullptr)
        SetLeague(*league);
}

void TPrintTablePlayer::SetLeague(TLeagueDataExpanded& league) {
    league_ = &league;
    favouriteTeam_ = league.GetLovedTeam();
    // A negative last day becomes 0, and then no matchday is counted per day.
    lastPlayedDay_ = std::max(league.GetLastDay(), 0);
}

const TPrintTableRecord* TPrintTablePlayer::Items(int index) const {
    return index >= 0 && index < Count() ? &rows_[std::size_t(index)] : nullptr;
}

void TPrintTablePlayer::AddPlayerCount(int player, int team, int matchday) {
    AddPlayerEntry(player, team, matchday, 0.0);
}

void TPrintTablePlayer::AddPlayerValue(int player, int team, int matchday, double value) {
    countMode_ = false;
    AddPlayerEntry(player, team, matchday, value);
}

// The league's names are read only for a player new to the ranking.
void TPrintTablePlayer::AddPlayerEntry(int player, int team, int matchday, double value) {
    if (const auto found = index_.find(Key(std::uint32_t(team), std::uint32_t(player)));
        found != index_.end()) {
        const TPrintTableRecord& row = rows_[found->second];
        // A known row reuses its stored name and its first team name, alphabetically. value(0)
        // gives an empty string when the row has no team name.
        AddEntry(player, row.name, team, row.teamNames.value(0), matchday, value);
        return;
    }
    std::string name;
    std::string teamName;
    if (league_) {
        // The position filled by GetPlayerName is not used.
        std::uint8_t position = 0;
        league_->GetPlayerName(std::uint8_t(team), std::uint8_t(player), position, name);
        league_->GetTeamName(std::uint8_t(team), teamName);
    }
    // Without a league, both names stay empty.
    AddEntry(player, TLanguage::AnsiToWide(name), team, TLanguage::AnsiToWide(teamName), matchday,
             value);
}

void TPrintTablePlayer::AddCount(int player, const QString& name, int team, const QString& teamName,
                                 int matchday) {
    AddEntry(player, name, team, teamName, matchday, 0.0);
}

void TPrintTablePlayer::AddValue(int player, const QString& name, int team, const QString& teamName,
                                 int matchday, double value) {
    countMode_ = false;
    AddEntry(player, name, team, teamName, matchday, value);
}

void TPrintTablePlayer::AddEntry(int player, const QString& name, int team, const QString& teamName,
                                 int matchday, double value) {
    const std::uint64_t key = Key(std::uint32_t(team), std::uint32_t(player));
    auto found = index_.find(key);
    if (found == index_.end()) {
        TPrintTableRecord row;
        row.player = std::uint32_t(player);
        row.team = std::uint32_t(team);
        row.name = name;
        found = index_.emplace(key, rows_.size()).first;
        rows_.push_back(std::move(row));
    }
    TPrintTableRecord& row = rows_[found->second];
    // Each team name is stored once and the list is kept sorted, so the team suffix lists names
    // alphabetically.
    if (!row.teamNames.contains(teamName)) {
        row.teamNames.append(teamName);
        row.teamNames.sort();
    }
    if (countMode_)
        ++row.count;
    else
        row.value += value;
    // A matchday outside 1 to the last played one is not counted per matchday.
    if (matchday >= 1 && matchday <= lastPlayedDay_) {
        if (row.dayCounts.empty())
            row.dayCounts.assign(std::size_t(lastPlayedDay_), 0);
        ++row.dayCounts[std::size_t(matchday - 1)];
        ++row.countedGames;
    }
}

// The index maps each key to its position in the list. It has to be rebuilt after any reorder or
// erase, or later entries would update the wrong rows.
void TPrintTablePlayer::RebuildIndex() {
    index_.clear();
    for (std::size_t n = 0; n < rows_.size(); ++n)
        index_.emplace(Key(rows_[n].team, rows_[n].player), n);
}

void TPrintTablePlayer::Sort(bool ascending) {
    const bool counts = countMode_;
    std::stable_sort(rows_.begin(), rows_.end(),
                     [counts, ascending](const TPrintTableRecord& a, const TPrintTableRecord& b) {
                         // Equal values are ordered by team number, ascending.
                         const double left = counts ? a.count : a.value;
                         const double right = counts ? b.count : b.value;
                         if (left != right)
                             return ascending ? left < right : left > right;
                         return a.team < b.team;
                     });
    RebuildIndex();
}

void TPrintTablePlayer::ComputeAverages(int minimumGames) {
    // The loop runs backwards, so erasing a row does not shift rows still to be visited. A minimum
    // of 0 drops only rows with no counted game.
    for (std::size_t n = rows_.size(); n-- > 0;) {
        TPrintTableRecord& row = rows_[n];
        if (row.countedGames == 0 || (minimumGames != 0 && row.countedGames < minimumGames)) {
            rows_.erase(rows_.begin() + std::ptrdiff_t(n));
            continue;
        }
        // Hundredths, a half rounded down; the margin keeps 1.235 (held as
        // 1.23499... or 1.23500...1) a half.
        const double hundredths = row.value * 100.0 / row.countedGames;
        // A value of 7 over 3 games gives 233.33 hundredths, so the average is 2.33. A value of
        // 2.47 over 2 gives 123.5, and ceil(123.0 - 1e-9) makes it 1.23.
        row.value = std::ceil(hundredths - 0.5 - 1e-9) / 100.0;
    }
    RebuildIndex();
}

bool TPrintTablePlayer::Same(std::size_t index) const {
    if (index == 0)
        return false;
    const TPrintTableRecord& row = rows_[index];
    const TPrintTableRecord& before = rows_[index - 1];
    return countMode_ ? row.count == before.count : row.value == before.value;
}

QString TPrintTablePlayer::ValueText(const TPrintTableRecord& row) const {
    if (countMode_)
        return QStringLiteral(" %1").arg(row.count);
    return QLatin1Char(' ') + window_->Language().FormatRealTrimmed(5, decimals_, row.value);
}

QString TPrintTablePlayer::TeamSuffix(const TPrintTableRecord& row) const {
    return QStringLiteral(" (%1)").arg(row.teamNames.join(QStringLiteral(", ")));
}

QString TPrintTablePlayer::MatchdayList(const TPrintTableRecord& row) const {
    const TLanguage& language = window_->Language();
    // The grammatical gender of the language's matchday text chooses the form of the ordinals.
    const bool feminine = language.IsFeminine(language.GetStringAnsi(matchdayText));
    QStringList ordinals;
    // Only matchdays with entries are listed. Counts {1, 0, 2} list the 1st and 3rd, and the team
    // names follow inside the same parentheses.
    for (std::size_t day = 0; day < row.dayCounts.size(); ++day)
        if (row.dayCounts[day] != 0)
            ordinals << language.OrdinalNumber(std::int32_t(day + 1), feminine);
    return QStringLiteral(" (%1 %2)")
        .arg(ordinals.join(QStringLiteral(", ")), row.teamNames.join(QStringLiteral(", ")));
}

QString TPrintTablePlayer::NameText(const TPrintTableRecord& row) const {
    QString text = row.name;
    if (showMatchdays_)
        text += MatchdayList(row); // the list opens with its blank
    // The gain is the count of the last played matchday and is shown when it is not zero, as in
    // "Name (+2)".
    if (showGain_ && countMode_ && lastPlayedDay_ > 0 &&
        row.dayCounts.size() == std::size_t(lastPlayedDay_) && row.dayCounts.back() != 0)
        text = QStringLiteral("%1 (+%2)").arg(text, QString::number(row.dayCounts.back()));
    return text;
}

// Rows equal to the row before them join its line. Each line opens with LineStart and the list
// position of its first row, and each tied row adds Comma then Name. Counts 5, 3, 3 give "1 A" and
// "2 B, C". The team suffix is written before a line ends, or before a tied row of another team,
// but only when matchdays are hidden, because the matchday list already holds the teams. LineEnd
// gets true only for the final line.
void TPrintTablePlayer::WriteLines(LineWriter& writer) const {
    for (std::size_t n = 0; n < rows_.size(); ++n) {
        const TPrintTableRecord& row = rows_[n];
        const bool same = Same(n);
        if (n > 0 && !same) {
            const TPrintTableRecord& before = rows_[n - 1];
            if (!showMatchdays_)
                writer.Suffix(before);
            writer.LineEnd(before, false);
        }
        if (!same)
            writer.LineStart(row, int(n) + 1);
        if (same) {
            const TPrintTableRecord& before = rows_[n - 1];
            if (before.team != row.team && !showMatchdays_)
                writer.Suffix(before);
            writer.Comma(row);
        }
        writer.Name(row);
    }
    if (rows_.empty())
        return;
    if (!showMatchdays_)
        writer.Suffix(rows_.back());
    writer.LineEnd(rows_.back(), true);
}
