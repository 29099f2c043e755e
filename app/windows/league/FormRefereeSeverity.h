#pragma once

#include "RefereeSeverity.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <vector>

// The referees window (kind 30): the referees of the open league with the
// cards they showed, yellow and red cards, penalties given and games
// refereed, in one of five tables (the full list or one count), as totals
// or per game, by name or by the table's count. Computed once when the
// table is set; the two popup options re-sort and repaint.
class TFormRefereeSeverity : public TFormMDITmpl {
public:
    static constexpr int Kind = 30;
    enum Item : std::int32_t { SortedItem = 100, AverageItem = 101 };

    explicit TFormRefereeSeverity(const TWindowServices& services);

    // Table 1 (list) to 5 (penalties); another value shows the list.
    void SetTable(int table, bool average, bool sorted);
    int Table() const { return table_; }
    bool Average() const { return average_; }
    bool Sorted() const { return sorted_; }
    const TRefereeSeverity& Referees() const { return referees_; }
    const std::vector<int>& RowOrder() const { return order_; }
    // The values the table shows, in column order.
    std::vector<int> Columns() const;
    QString ValueText(int referee, int value) const;

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override { return true; }
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupChecks() override;

    void MenuItemClick(std::int32_t item);

private:
    void SortReferees();

    TRefereeSeverity referees_;
    std::vector<int> order_;
    int table_ = 1;
    bool average_ = false;
    bool sorted_ = true;
};

// The window kind's creator: P1 the table (1 to 5, another value the
// list), P2 1 for averages, P3 1 for name order.
TFormMDITmpl* CreateRefereesWindow(const TWindowServices& services, const TParam& parameters);
