#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"
#include "windows/framework/VyrStreak.h"

#include <memory>

class TPrintTable;

// The streak window (kind 35): the runs of one kind of result at one venue,
// longest first, each with its team, first and last matchday and its length
// as a bar; the popup picks the kind, the venue and the runs still going.
class TFormStreak : public TFormMDITmpl {
public:
    static constexpr int Kind = 35;
    static constexpr std::int32_t KindItemBase = 100;
    static constexpr std::int32_t RunningOnlyItem = 200;

    explicit TFormStreak(const TWindowServices& services);
    ~TFormStreak() override;

    int StreakKind() const { return kind_; }
    bool RunningOnly() const { return runningOnly_; }
    const TVyrStreak& Streaks() const { return *streaks_; }
    // The table of the kind and venue shown, in the engine's order.
    std::unique_ptr<TPrintTable> BuildTable();

    QString Titre_Fenetre() const override;
    bool CanSaveAsText() const override { return true; }
    bool CanSaveAsXML() const override { return true; }
    void UpdatePopupChecks() override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void SaveAsXML(const QString& fileName, int pass) override;

private:
    void PopupClick(std::int32_t item);

    std::unique_ptr<TVyrStreak> streaks_;
    int kind_ = 1;
    bool runningOnly_ = false;
};

// The window kind's creator; kind 35 takes no parameters.
TFormMDITmpl* CreateStreakWindow(const TWindowServices& services, const TParam& parameters);
