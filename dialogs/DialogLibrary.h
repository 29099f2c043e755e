#pragma once

#include "LangMgr.h"
#include "TableSelection.h"

#include <cstdint>
#include <memory>
#include <QPointer>
#include <QWidget>
#include <span>
#include <string>

// The dialog library: its state between exports (language manager, host
// window, help file name) and one operation per dialog export. Before Start
// (no language manager) each dialog shows nothing and leaves its outputs as
// the export's contract says. Values are passed in and out as the exports pass
// them; 8-bit texts are Windows-1252.
class TDialogLibrary {
public:
    static TDialogLibrary& instance();

    // Creates the language manager when there is none; a second Start only
    // replaces the host window.
    void Start(QWidget* hostWindow);
    void Stop();
    bool started() const { return langMgr_ != nullptr; }
    void SetHelpFileName(const std::string& fileName) { helpFileName_ = fileName; }
    void SetLanguage(const std::string& languageLibraryFileName);

    void SelectNumDay(int32_t titleTextId, uint16_t count, uint16_t& day);
    void SelectNumDayInterval(int32_t titleTextId, std::span<const uint16_t> days,
                              uint16_t& position);
    void SelectDataFolder(std::string& folder);
    void StatisticWindow(uint16_t& dontShowAgain);
    void HintDay(const std::string& tipsFileName, uint16_t& showAtStart);
    void SelectTable(int32_t numberOfMatchdays, int32_t lastPlayedMatchday, TTableValues& values,
                     uint16_t& ok);
    void EditLeague(uint16_t enabledModes, uint16_t& expertMode, uint16_t& choice);
    void SelectDateIntervalGames(uint16_t& beginDay, uint16_t& beginMonth, uint16_t& beginYear,
                                 uint16_t& endDay, uint16_t& endMonth, uint16_t& endYear,
                                 uint16_t& allLeagues, uint16_t& ok);
    void MessageBoxRichEdit(const std::string& text, const std::string& fileName, uint16_t& yes);

private:
    // The picker of SelectNumDay and SelectNumDayInterval over its lines.
    uint16_t pickLine(int32_t titleTextId, const QStringList& lines, uint16_t selected);

    std::unique_ptr<TLangMgr> langMgr_;
    QPointer<QWidget> hostWindow_;
    std::string helpFileName_;
};
