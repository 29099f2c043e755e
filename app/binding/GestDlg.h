#pragma once

#include "BaseDLL.h"

#include <cstdint>
#include <QDate>
#include <string>

class QWidget;

// The binding of the dialog library "brezoldlg.dll", created for one dialog
// and freed right after. It never shows an error box: a missing, foreign or
// too old library writes only its trace record. Every service looks its
// export up when it runs and answers false, showing nothing, when the binding
// is invalid or the export is missing. The dialog library borrows the
// application window while its dialog is up, so the window is shown again
// after every dialog.
class TGestDlg : public TBaseDLL {
public:
    static constexpr std::uint16_t TraceModule = 105;
    // Caption texts of SelectNumDay.
    static constexpr std::uint16_t OpenMatchdayCaption = 60000;
    static constexpr std::uint16_t EditMatchdayCaption = 60001;

    // With setUp, the library is also told the current language library and
    // help file; the program entry's probe passes false and no names.
    TGestDlg(QWidget* window, bool setUp, const std::string& languageFile = {},
             const std::string& helpFile = {});
    ~TGestDlg() override;

    // The chosen matchday, 0 when cancelled; true when it is not 0.
    bool SelectNumDay(std::uint16_t captionText, std::uint16_t matchdays,
                      std::uint16_t& matchday) const;
    // False, keeping the folder, when the library answers an empty text.
    bool SelectDataFolder(std::string& folder) const;
    // The league table's values: table, venue, span of matchdays, the count
    // (in: the last-N proposal, which is numeric setting 3) and the last-N flag.
    struct TableChoice {
        std::uint16_t table = 0;
        std::uint16_t venue = 0;
        std::uint16_t firstMatchday = 0;
        std::uint16_t lastMatchday = 0;
        std::uint16_t count = 0;
        std::uint16_t lastMatches = 0;
    };
    bool SelectTable(std::int32_t matchdays, std::int32_t lastPlayed, TableChoice& choice) const;
    // Option 17, the statistics-window hint, as the user leaves it; saved.
    void StatisticWindow() const;
    // Option 14, the tip of the day at start-up, as the user leaves it; saved.
    void HintDay(const std::string& tipsFile) const;
    // The choice 1 to 4 (edit, create from a league, create empty, create
    // from XML); choices 1 and 2 only when the catalogue holds a league.
    bool EditLeague(bool catalogueHasLeagues, std::uint16_t& choice) const;
    bool SelectDateIntervalGames(QDate& first, QDate& last, bool& allLeagues) const;
    // A text, or an empty text and a file whose lines are shown; true when
    // the user accepts.
    bool MessageBoxRichEdit(const std::string& text, const std::string& textFile) const;

private:
    template <typename Function> Function Export(const char* name) const {
        return IsValid() ? library().function<Function>(name) : nullptr;
    }
    void ShowApplicationWindow() const;

    QWidget* window_ = nullptr;
};
