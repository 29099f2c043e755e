#pragma once

#include "CommandsFixture.h"
#include "DataLibraryFixture.h"
#include "windows/leaguedialogs/TeamWithdrawals.h"

#include <QByteArray>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QListWidget;
class QWidget;

namespace leaguedialogstest {

// The sample league (Olympique Lyon, Málaga, Bayern, Ajax; Ajax withdrawn
// from matchday 5 giving 10 goals) for the dialogs that edit withdrawals.
class WithdrawalLeague : public appbinding::DataLibraryTest {
public:
    using Values = std::array<int, 4>;

protected:
    using TeamValues = std::pair<int, TTeamState>;
    // The sample league with those teams' four values replaced.
    std::string League(const std::vector<TeamValues>& teams = {});
    // Every team's four values as the file holds them, read by a league
    // object of its own (no other may be open on the file, or the library
    // answers from the one it holds).
    static std::vector<Values> Stored(const std::string& file);
    static QByteArray Bytes(const std::string& file);
    // The rows of a list, in order.
    static QStringList Rows(const QListWidget& list);
    static QListWidget& List(const QWidget& dialog, const char* name);

    commandstest::ProgramEnvironment environment_;
};

} // namespace leaguedialogstest
