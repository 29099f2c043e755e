#pragma once

#include "CommandsFixture.h"
#include "DataLibraryFixture.h"
#include "windows/leaguedialogs/LeagueDialogContext.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

class QDialog;

// Failing comparisons of texts print them readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace leaguedialogstest {

// The sample league (4 teams: 1 Olympique Lyon, 2 Malaga, 3 Bayern, 4 Ajax;
// matchday 1 played) with a whole double round of games, each game on its
// own date: the game g of matchday d is played on (2d + g) September 2004.
//   1: 1-2 3-4   2: 4-1 2-3   3: 1-3 2-4   4: 4-3 2-1   5: 1-4 3-2   6: 4-2 3-1
// The given (matchday, game) places are left empty. The league is then open
// in league_, with context_ over it.
class TeamPairLeague : public appbinding::DataLibraryTest {
protected:
    void OpenLeague(const std::vector<std::pair<int, int>>& emptyPlaces = {});
    // The fixture of a place as a fresh league object reads it from the file.
    std::pair<int, int> GameInFile(int matchday, int game) const;
    static QString Shown(const QDialog& dialog, const char* label);
    // Chooses the team in that box as the user does.
    static void Choose(const QDialog& dialog, const char* box, const QString& team);
    static QString Chosen(const QDialog& dialog, const char* box);

    commandstest::ProgramEnvironment environment_;
    std::string file_;
    std::unique_ptr<TLeagueDataExpanded> league_;
    std::optional<TLeagueDialogContext> context_;
};

// Answers every message box with OK as it appears, while it lives, and
// keeps their texts.
class MessageRecorder {
public:
    MessageRecorder();
    QStringList messages;

private:
    QTimer timer_;
};

} // namespace leaguedialogstest
