#pragma once

#include "LeagueTable.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <QColor>
#include <QStringList>

// The league table window (kind 4): the league, attack or defence table of
// the open league for all, home or away games, over a span of matchdays or
// the last N, computed once when its last matchday is set and then only
// painted and exported.
class TMDIClass : public TFormMDITmpl {
public:
    static constexpr int Kind = 4;
    enum PopupItem : std::int32_t {
        GreyLinesItem = 100,
        ShortTableItem = 101,
        FullTableItem = 102
    };

    explicit TMDIClass(const TWindowServices& services);

    void SetTableKind(int kind) { tableKind_ = kind; }
    void SetLastN(bool lastN) { lastN_ = lastN; }
    void SetFirstMatchday(int matchday) { firstMatchday_ = matchday; }
    void SetFullTable(bool on);
    // The set-up: computes the rows and builds the popup.
    void SetMatchday(int matchday);

    const TLeagueTable& Table() const { return table_; }
    bool IsFinalTable() const { return finalTable_; }
    bool ShowsGreyLines() const { return greyLines_; }
    bool ShowsShortTable() const;
    // The full table with its home and away blocks is shown.
    bool ShowsFullTable() const;
    // Zone colours, by listing place, in the league table of all games from matchday 1.
    QColor RowColor(int place) const;
    // The notes under the table, one per line, and those of one position.
    QStringList Notes() const;
    QStringList NotesAt(int position) const;

    QString Titre_Fenetre() const override;
    void UpdatePopupChecks() override;
    bool CanSaveAsText() const override { return true; }
    bool CanSaveAsXML() const override { return table_.Kind() == TLeagueTable::LeagueKind; }
    bool IsTeamWithdrawn(int position) const override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void SaveAsXML(const QString& fileName, int pass) override;

private:
    void BuildPopup();
    void PopupClick(int item);
    // The page's table: the league table or a goals table.
    int PaintLeagueTable(TCanvas& canvas, int x, int y);
    int PaintGoalsTable(TCanvas& canvas, int x, int y);
    int PaintNotes(TCanvas& canvas, int x, int y);
    void PaintGreyLines(TCanvas& canvas, int headerY, int rows, int right);

public:
    // One column of the table: a header and one cell per row; a cell may
    // have a sign written in a sub-column before it.
    struct Cell {
        QString sign;
        QString text;
    };
    struct Column {
        int code = 0;
        QString header;
        std::vector<Cell> cells;
    };
    // The columns of a block of the league table in the language's order
    // (the extended order for the home and away pages 2 and 3), for the
    // listed positions; the page shows triangles and blazons where the text
    // export writes letters.
    std::vector<Column> LeagueColumns(int page, bool forText) const;
    std::vector<Column> GoalsColumns(bool forText) const;

private:
    void WriteHTMLLeagueTable();
    void WriteHTMLGoalsTable();
    void WriteHTMLNotes();
    std::string HTMLRank(int listing, bool shared) const;
    std::string LeagueCellClass(const char* column, int place, bool favourite) const;

    TLeagueTable table_;
    int tableKind_ = TLeagueTable::LeagueKind;
    bool lastN_ = false;
    int firstMatchday_ = 1;
    int lastMatchday_ = 0;
    bool finalTable_ = false;
    bool showBlazons_ = false;
    bool greyLines_ = false;
    bool shortTable_ = false;
    bool fullTable_ = false;
};

// The window kind's creator: P1 table kind (0 league, 1 attack, 2 defence),
// P2 venue, P3 last-N flag, P4 first matchday, P5 last matchday, P7 1 for the
// full table. Out-of-range values fall back to the whole season so far.
TFormMDITmpl* CreateLeagueTableWindow(const TWindowServices& services, const TParam& parameters);
