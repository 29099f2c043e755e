/*
 * Holds the state behind the dialog exports in one singleton: a language manager created by Start
 * and dropped by Stop, a host window, and a help file name. Each operation first checks that a
 * language manager exists, builds its modal form parented on the host window with that manager,
 * runs it, and writes the outcome into the caller's references. The two day pickers share
 * pickLine. File names cross between the caller's 8-bit strings and QString through fromFileName
 * and toFileName.
 */
#include "DialogLibrary.h"

#include "FileName.h"
#include "FormatText.h"
#include "FormEditLeague.h"
#include "FormHintDay.h"
#include "FormHintStatisticWindow.h"
#include "FormMessageRichEdit.h"
#include "FormNumDay.h"
#include "FormSelectDateIntervalGames.h"
#include "FormSelectFolder.h"
#include "FormSelectTable.h"
#include "MessageForm.h"
#include "PathLimits.h"
#include "RichEditFile.h"

namespace {
constexpr int folderTooLongText = 63890;
} // namespace

// A function-local static, built on first use; every export reaches this same object.
TDialogLibrary& TDialogLibrary::instance() {
    static TDialogLibrary library;
    return library;
}

// A later Start keeps the existing manager and whatever language it has loaded.
void TDialogLibrary::Start(QWidget* hostWindow) {
    if (!langMgr_)
        langMgr_ = std::make_unique<TLangMgr>();
    hostWindow_ = hostWindow;
}

// After Stop, every dialog returns early until Start runs again.
void TDialogLibrary::Stop() {
    langMgr_.reset();
}

void TDialogLibrary::SetLanguage(const std::string& languageLibraryFileName) {
    if (langMgr_)
        langMgr_->LoadLanguageLibrary(languageLibraryFileName);
}

uint16_t TDialogLibrary::pickLine(int32_t titleTextId, const QStringList& lines,
                                  uint16_t selected) {
    TFormNumDay form(hostWindow_, *langMgr_, titleTextId, lines, selected);
    // Returns 0 on cancel, otherwise the form's selected position narrowed to uint16_t.
    return form.runModal() == QDialog::Accepted ? uint16_t(form.selectedPosition()) : 0;
}

void TDialogLibrary::SelectNumDay(int32_t titleTextId, uint16_t count, uint16_t& day) {
    // Refuses with day 0 when there is nothing to pick or the day passed lies beyond count. With
    // count 3 and day 2, the lines are "1", "2", "3" and 2 is passed as the selection.
    if (!langMgr_ || count == 0 || count < day) {
        day = 0;
        return;
    }
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QString::number(n);
    day = pickLine(titleTextId, lines, day);
}

void TDialogLibrary::SelectNumDayInterval(int32_t titleTextId, std::span<const uint16_t> days,
                                          uint16_t& position) {
    // A position beyond the list gives 0. The lines are the day numbers themselves, so days {3, 7,
    // 12} show "3", "7", "12".
    if (!langMgr_ || days.empty() || days.size() < position) {
        position = 0;
        return;
    }
    QStringList lines;
    for (uint16_t day : days)
        lines << QString::number(day);
    position = pickLine(titleTextId, lines, position);
}

void TDialogLibrary::SelectDataFolder(std::string& folder) {
    if (!langMgr_) {
        folder.clear();
        return;
    }
    TFormSelectFolder form(hostWindow_, *langMgr_, platform::fromFileName(folder));
    // Cancel leaves an empty string, which the length check below lets through as it is.
    folder = form.exec() == QDialog::Accepted ? platform::toFileName(form.chosenFolder())
                                              : std::string();
    // The league files' names, with the folder of replaced leagues, must still
    // fit the system's path limit whole after the folder's own bytes.
    constexpr std::size_t leagueNameRoom = 32;
    constexpr std::size_t nameBufferSize = platform::nameBufferSize;
    // With a buffer of N bytes, a folder passes only if its byte length is at most N − 33; the
    // message states that maximum, N − 1 − 32.
    if (folder.size() + leagueNameRoom >= nameBufferSize) {
        ShowMessageForm(*langMgr_,
                        FormatText(langMgr_->GetString(folderTooLongText),
                                   {platform::fromFileName(folder),
                                    QString::number(nameBufferSize - 1 - leagueNameRoom)}),
                        mtError, MessageButton::OK, 0);
        folder.clear();
    }
}

void TDialogLibrary::StatisticWindow(uint16_t& dontShowAgain) {
    if (!langMgr_)
        return;
    // Only a value of exactly 1 seeds the box as checked, and the value is written back only on
    // accept.
    TFormHintStatisticWindow form(hostWindow_, *langMgr_, dontShowAgain == 1);
    if (form.runModal() == QDialog::Accepted)
        dontShowAgain = form.showChecked() ? 1 : 0;
}

void TDialogLibrary::HintDay(const std::string& tipsFileName, uint16_t& showAtStart) {
    if (!langMgr_)
        return;
    TFormHintDay form(hostWindow_, *langMgr_, platform::fromFileName(tipsFileName),
                      showAtStart == 1);
    if (form.runModal() == QDialog::Accepted)
        showAtStart = form.showChecked() ? 1 : 0;
}

void TDialogLibrary::SelectTable(int32_t numberOfMatchdays, int32_t lastPlayedMatchday,
                                 TTableValues& values, uint16_t& ok) {
    if (!langMgr_)
        return;
    TFormSelectTable form(hostWindow_, *langMgr_, helpFileName_, numberOfMatchdays,
                          lastPlayedMatchday, values.matchdayCount);
    ok = form.runModal() == QDialog::Accepted ? 1 : 0;
    if (ok)
        values = form.values();
}

void TDialogLibrary::EditLeague(uint16_t enabledModes, uint16_t& expertMode, uint16_t& choice) {
    if (!langMgr_)
        return;
    TFormEditLeague form(hostWindow_, *langMgr_, helpFileName_, enabledModes, expertMode == 1,
                         choice);
    // Cancel sets choice to 0 and leaves expertMode as passed.
    if (form.runModal() != QDialog::Accepted) {
        choice = 0;
        return;
    }
    choice = form.choice();
    expertMode = form.expertMode() ? 1 : 0;
}

void TDialogLibrary::SelectDateIntervalGames(uint16_t& beginDay, uint16_t& beginMonth,
                                             uint16_t& beginYear, uint16_t& endDay,
                                             uint16_t& endMonth, uint16_t& endYear,
                                             uint16_t& allLeagues, uint16_t& ok) {
    if (!langMgr_)
        return;
    // The dates are built from the caller's numbers, and a triple that is no calendar date gives
    // an invalid QDate. Only on accept are all seven outputs rewritten, each narrowed to uint16_t.
    TFormSelectDateIntervalGames form(hostWindow_, *langMgr_, helpFileName_,
                                      QDate(beginYear, beginMonth, beginDay),
                                      QDate(endYear, endMonth, endDay), allLeagues == 1);
    ok = form.runModal() == QDialog::Accepted ? 1 : 0;
    if (!ok)
        return;
    const auto split = [](QDate date, uint16_t& day, uint16_t& month, uint16_t& year) {
        day = uint16_t(date.day());
        month = uint16_t(date.month());
        year = uint16_t(date.year());
    };
    split(form.begin(), beginDay, beginMonth, beginYear);
    split(form.end(), endDay, endMonth, endYear);
    allLeagues = form.allLeagues() ? 1 : 0;
}

void TDialogLibrary::MessageBoxRichEdit(const std::string& text, const std::string& fileName,
                                        uint16_t& yes) {
    if (!langMgr_)
        return;
    QStringList paragraphs;
    // A non-empty text takes precedence; the file is read only when the text is empty.
    if (!text.empty()) {
        paragraphs << langMgr_->LibraryTextToWide(text);
    } else {
        paragraphs = readRichEditFile(*langMgr_, platform::fromFileName(fileName));
    }
    TFormMessageRichEdit form(hostWindow_, *langMgr_, paragraphs);
    yes = form.runModal() == QDialog::Accepted ? 1 : 0;
}
