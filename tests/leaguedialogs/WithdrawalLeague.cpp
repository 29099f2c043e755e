/*
 * Helpers for the withdrawal dialog tests. League writes the sample league, sets each listed
 * team's four withdrawal values through one league object and saves it. Stored reads those values
 * back through a league object of its own. Bytes, Rows and List give the raw file and the text of
 * a dialog's named list.
 */
#include "WithdrawalLeague.h"

#include "binding/LeagueData.h"
#include "FileName.h"

#include <QFile>
#include <QListWidget>

namespace leaguedialogstest {

std::string WithdrawalLeague::League(const std::vector<TeamValues>& teams) {
    const std::string file = WriteSampleLeague();
    TLeagueData league;
    league.SetDataFile(file);
    EXPECT_NE(league.GetLeagueHandle(), 0u);
    // The team index is narrowed to a byte for SetWithdrawal, so it must fit in 0–255.
    for (const auto& [team, values] : teams)
        league.SetWithdrawal(static_cast<std::uint8_t>(team), values.state, values.ownGoals,
                             values.withdrawalDay, values.fromDay);
    // Saved before returning so that Stored and Bytes read the new values from disk.
    league.SaveFile();
    return file;
}

std::vector<WithdrawalLeague::Values> WithdrawalLeague::Stored(const std::string& file) {
    TLeagueData league;
    league.SetDataFile(file);
    std::vector<Values> stored;
    for (const TTeamState& team : ReadTeamWithdrawals(league))
        stored.push_back({team.state, team.ownGoals, team.withdrawalDay, team.fromDay});
    return stored;
}

QByteArray WithdrawalLeague::Bytes(const std::string& file) {
    QFile read(platform::fromFileName(file));
    // A file that cannot be opened gives an empty array rather than a failure.
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

QStringList WithdrawalLeague::Rows(const QListWidget& list) {
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << list.item(row)->text();
    return rows;
}

QListWidget& WithdrawalLeague::List(const QWidget& dialog, const char* name) {
    auto* list = dialog.findChild<QListWidget*>(QLatin1String(name));
    // Streams the list's name into the failure message.
    EXPECT_NE(list, nullptr) << name;
    return *list;
}

} // namespace leaguedialogstest
