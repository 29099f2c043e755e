#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class TFenetreMDI;
namespace platform {
class TCanvas;
}

// One row of a team ranking table.
struct TTableRecord {
    std::int32_t integerValue = 0;
    double realValue = 0.0;
    QString name;
    bool highlighted = false; // the favourite team: bold, "Loved" HTML classes
    bool marked = false;      // of the marked subset: italic, kept in marked-only mode
    QImage picture;           // null when the row has none
};

// A ranking of named rows (usually the teams), each with one integer or real
// value: filled by a window when it computes, sorted once, then drawn with
// ranks shared by ties, optional pictures and optional gradient bars, or
// written as text, HTML or XML (root "table"). The window that owns the
// engine gives the page frame and the export frames.
class TPrintTable {
public:
    explicit TPrintTable(TFenetreMDI& window);

    // Empties the table; kind and page name the HTML page's style sheet.
    void Init(int kind, int page, bool integerValues);
    // Bar lengths are screen pixels given to the smallest and largest value.
    void SetDisplay(bool bars, bool ranks, bool barValues, int barMinimum, int barMaximum);
    // Replaces the settings' curve colour of the bars.
    void SetBarColor(const QColor& colour);
    // Shows only the marked rows.
    void SetFlaggedOnly(bool flaggedOnly);

    void AddInteger(const QString& name, bool highlighted, bool marked, std::int32_t value);
    void AddIntegerWithPicture(const QString& name, bool highlighted, bool marked,
                               std::int32_t value, const QImage& picture);
    void AddReal(const QString& name, bool highlighted, bool marked, double value);
    void AddRealWithPicture(const QString& name, bool highlighted, bool marked, double value,
                            const QImage& picture);
    // By value; rows of equal value keep the order they were added in.
    void Sort(bool ascending);

    // The sum of the integer values added.
    std::int32_t Total() const { return integerTotal_; }
    int Count() const { return static_cast<int>(rows_.size()); }
    const TTableRecord& Row(int index) const { return rows_[std::size_t(index)]; }

    // The list positions of the rows shown: all, or the marked ones.
    std::vector<int> VisibleRows() const;
    // The rank of each visible row, 0 where it ties with the row before it
    // in the list (a blank rank): 10, 8, 8, 5 rank 1, 2, 0, 4.
    std::vector<int> VisibleRanks() const;
    QString ValueText(const TTableRecord& row) const;
    // The bar of a row in screen pixels (0 or less: none).
    int BarLength(const TTableRecord& row) const;

    // Draws the table at (x, y); x returns as its right edge, y one empty
    // line below it. The empty text is drawn when no row is shown.
    void Paint(int& x, int& y, std::int32_t emptyTextId, platform::TCanvas& canvas);
    // The exports of a table without a row hold the empty text, none for 0.
    void SaveAsText(const QString& title, std::int32_t emptyTextId, const QString& fileName);
    void SaveAsHTML(const QString& title, std::int32_t emptyTextId, const QString& fileName);
    // Pass 0 collects the entities, then runs pass 1, which writes.
    void SaveAsXML(const QString& title, std::int32_t emptyTextId, const QString& fileName,
                   int pass);

    // The picture fitted, centred, into a square on white; transparent: the
    // colour of its top-left pixel (the blazons' background) made transparent.
    static QImage FitPicture(const QImage& picture, int side, bool transparent);

private:
    void Append(TTableRecord row);
    QColor BarColor() const;
    int PaintValues(platform::TCanvas& canvas, int x, int y, int lineHeight,
                    const std::vector<int>& visible);

    TFenetreMDI& window_;
    int kind_ = 0;
    int page_ = 0;
    bool flaggedOnly_ = false;
    bool integerValues_ = true;
    std::vector<TTableRecord> rows_;
    bool bars_ = false;
    bool ranks_ = true;
    bool barValues_ = false;
    int barMinimum_ = 0;
    int barMaximum_ = 0;
    std::int32_t largestInteger_ = 0;
    std::int32_t smallestInteger_ = 0;
    double largestReal_ = 0.0;
    double smallestReal_ = 0.0;
    bool hasPictures_ = false;
    bool ownBarColor_ = false;
    QColor barColor_;
    std::int32_t integerTotal_ = 0;
};
