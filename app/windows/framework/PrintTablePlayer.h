#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

class TFenetreMDI;
class TLeagueDataExpanded;
namespace platform {
class TCanvas;
}

// One player of a player ranking.
struct TPrintTableRecord {
    std::uint32_t player = 0; // his number in his team
    std::uint32_t team = 0;
    QString name;
    QStringList teamNames;  // sorted, each once
    std::int32_t count = 0; // entries counted (count mode)
    double value = 0.0;     // sum of the values added, or their average
    // One counter per matchday 1 to the last played one (index 0 is matchday
    // 1); empty until an entry names a matchday.
    std::vector<std::int32_t> dayCounts;
    std::int32_t countedGames = 0; // entries that named a matchday
};

// A ranking of players: each entry counts an event of a player (a goal, a
// pass, a card) or adds a value for him. Rows are keyed by team and player
// number, so two players of one name in different teams stay apart. Sorted,
// the ranking is drawn as flowing text where the players of one count share
// a line and a rank number, or written as text, HTML or XML (root
// "tableplayer"). Adding and sorting need only the league; drawing and the
// exports go through the window that owns the engine.
class TPrintTablePlayer {
public:
    // The window may be null for a computation made without one; it is
    // needed to paint and export.
    explicit TPrintTablePlayer(TFenetreMDI* window);

    // Empties the ranking; kind and page name the HTML page's style sheet.
    // Takes the window's league when it has one.
    void Init(int kind, int page);
    // The favourite team and the last played matchday of the league.
    void SetLeague(TLeagueDataExpanded& league);

    void SetShareRanks(bool share) { shareRanks_ = share; }
    void SetShowValues(bool show) { showValues_ = show; }
    void SetDecimals(std::uint8_t decimals) { decimals_ = decimals; }
    // The player's count on the last played matchday after his name.
    void SetShowGain(bool show) { showGain_ = show; }
    // The player's matchdays after his name instead of his team.
    void SetShowMatchdays(bool show) { showMatchdays_ = show; }

    int Count() const { return static_cast<int>(rows_.size()); }
    // Null outside the list.
    const TPrintTableRecord* Items(int index) const;
    bool CountMode() const { return countMode_; }

    // With the names of the league; matchday 0 when the entry has none.
    void AddPlayerCount(int player, int team, int matchday);
    // Switches to value mode for good.
    void AddPlayerValue(int player, int team, int matchday, double value);
    void AddCount(int player, const QString& name, int team, const QString& teamName, int matchday);
    void AddValue(int player, const QString& name, int team, const QString& teamName, int matchday,
                  double value);

    // By count (or value); equal ones by team number, ascending.
    void Sort(bool ascending);
    // Rows with fewer counted games than a non-zero minimum, or none at all,
    // leave; the others' values become their average per counted game to
    // two decimals, a half rounded down.
    void ComputeAverages(int minimumGames);

    // The texts of a row as every output shows them.
    QString ValueText(const TPrintTableRecord& row) const;
    QString TeamSuffix(const TPrintTableRecord& row) const;
    QString MatchdayList(const TPrintTableRecord& row) const;
    QString NameText(const TPrintTableRecord& row) const;
    bool IsFavourite(const TPrintTableRecord& row) const { return row.team == favouriteTeam_; }

    // Draws the ranking at (x, y), wrapping lines at the page's width; x
    // returns as the rightmost point drawn, y one empty line below.
    // Empty text id 0: nothing is drawn for an empty ranking.
    void Paint(int& x, int& y, std::int32_t emptyTextId, platform::TCanvas& canvas);
    void SaveAsText(const QString& title, std::int32_t emptyTextId, const QString& fileName);
    // Without frame the table is appended to a page the window began, so a
    // window can put several rankings on one page.
    void SaveAsHTML(bool withFrame, const QString& title, std::int32_t emptyTextId,
                    const QString& fileName);
    // Pass 0 collects the entities, then runs pass 1, which writes.
    void SaveAsXML(const QString& title, std::int32_t emptyTextId, const QString& fileName,
                   int pass);

    // The shared lines of the ranking in order, as painting, text and HTML
    // write them: a line starts (with the row's rank or its count), the
    // names of one count follow with commas and, after each run of one
    // team, the team suffix; the line ends with the last row of the count.
    class LineWriter {
    public:
        virtual ~LineWriter() = default;
        virtual void LineStart(const TPrintTableRecord& row, int position) = 0;
        virtual void Suffix(const TPrintTableRecord& row) = 0;
        virtual void LineEnd(const TPrintTableRecord& row, bool last) = 0;
        virtual void Comma(const TPrintTableRecord& next) = 0;
        virtual void Name(const TPrintTableRecord& row) = 0;
    };
    void WriteLines(LineWriter& writer) const;
    bool ShareRanks() const { return shareRanks_; }
    bool ShowValues() const { return showValues_; }

private:
    void AddPlayerEntry(int player, int team, int matchday, double value);
    void AddEntry(int player, const QString& name, int team, const QString& teamName, int matchday,
                  double value);
    bool Same(std::size_t index) const;
    void RebuildIndex();
    static std::uint64_t Key(std::uint32_t team, std::uint32_t player) {
        return (std::uint64_t(team) << 32) | player;
    }

    TFenetreMDI* window_;
    int kind_ = 0;
    int page_ = 0;
    std::vector<TPrintTableRecord> rows_;
    std::unordered_map<std::uint64_t, std::size_t> index_;
    TLeagueDataExpanded* league_ = nullptr;
    bool shareRanks_ = true;
    bool showValues_ = true;
    bool showGain_ = true;
    bool showMatchdays_ = false;
    bool countMode_ = true;
    std::uint8_t decimals_ = 2;
    std::uint32_t favouriteTeam_ = 0;
    int lastPlayedDay_ = 0;
};
