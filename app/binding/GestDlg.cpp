/*
 * Wraps each dialog of the dialog library in a method that looks its export up by name, passes the
 * caller's values as 16-bit words, text buffers or addresses to fill, then shows the application
 * window again and turns the answers into a bool or into saved settings. The constructor binds the
 * library and calls Start, and the destructor calls Stop, so every dialog runs between the two.
 * Several dialogs take their starting values from the global settings and write the user's answers
 * back through keepOption, optionWord and number.
 */
#include "GestDlg.h"

#include "CallerText.h"
#include "PrmSoftware.h"

#include <QWidget>

namespace {

constexpr const char* libraryName = "brezoldlg.dll";
constexpr std::uint16_t interfaceNumber = 2;
constexpr std::uint16_t minimumMajor = 1;
constexpr std::uint16_t minimumMinor = 1;

// Indexes into the global settings: numeric settings go through GetNumber and SetNumber, options
// through GetOption and SetOption.
constexpr int lastMatchdaysNumber = 3;
constexpr int expertModeNumber = 21;
constexpr int editChoiceNumber = 22;
constexpr int tipAtStartOption = 14;
constexpr int statisticHintOption = 17;
// Bit n - 1 enables choice n.
constexpr std::uint16_t newLeagueChoices = 12;
constexpr std::uint16_t previousLeagueChoices = 3;
// The two texts of the rich-text box travel in long buffers.
constexpr std::size_t longText = 1025;

using Word = std::uint16_t;

// Sets an option from the dialog's answer and saves all settings.
void keepOption(int option, Word answer) {
    // Only an answer of exactly 1 sets the option on; 0 or any other word sets it off. Without
    // settings nothing is set or saved.
    if (TPrmSoftware* settings = globalSettings()) {
        settings->SetOption(option, answer == 1);
        settings->SaveSettings();
    }
}

Word optionWord(int option) {
    const TPrmSoftware* settings = globalSettings();
    return settings && settings->GetOption(option) ? 1 : 0;
}

int number(int n) {
    const TPrmSoftware* settings = globalSettings();
    return settings ? settings->GetNumber(n) : 0;
}

} // namespace

// When Bind fails the constructor returns before Start, and since Export answers null for an
// invalid binding, every dialog method then returns without calling the library. Start receives
// the window as an untyped pointer.
TGestDlg::TGestDlg(QWidget* window, bool setUp, const std::string& languageFile,
                   const std::string& helpFile)
    : window_(window) {
    if (!Bind(libraryName, TraceModule, interfaceNumber, minimumMajor, minimumMinor, false))
        return;
    if (const auto start = Export<void (*)(void*)>("Start"))
        start(window_);
    if (!setUp)
        return;
    if (const auto setLanguage = Export<void (*)(const char*)>("SetLanguage"))
        setLanguage(CallerName(languageFile).text());
    if (const auto setHelpFile = Export<void (*)(const char*)>("SetHelpFileName"))
        setHelpFile(CallerName(helpFile).text());
}

TGestDlg::~TGestDlg() {
    if (const auto stop = Export<void (*)()>("Stop"))
        stop();
}

void TGestDlg::ShowApplicationWindow() const {
    if (window_)
        window_->show();
}

// matchday goes by address, so the library finds the caller's value there and its answer replaces
// it; the window is shown again even on cancel, before the 0 check.
bool TGestDlg::SelectNumDay(Word captionText, Word matchdays, Word& matchday) const {
    const auto select = Export<void (*)(Word, Word, Word*)>("SelectNumDay");
    if (!select)
        return false;
    select(captionText, matchdays, &matchday);
    ShowApplicationWindow();
    return matchday != 0;
}

bool TGestDlg::SelectDataFolder(std::string& folder) const {
    const auto select = Export<void (*)(char**)>("SelectDataFolder");
    if (!select)
        return false;
    // The folder goes in through chosen; the library gets the address of its text pointer, and the
    // answer is read back from chosen after the dialog.
    CallerName chosen(folder);
    select(chosen.pointer());
    ShowApplicationWindow();
    const std::string answer = chosen.answer();
    if (answer.empty())
        return false;
    folder = answer;
    return true;
}

bool TGestDlg::SelectTable(std::int32_t matchdays, std::int32_t lastPlayed,
                           TableChoice& choice) const {
    const auto select = Export<void (*)(std::int32_t, std::int32_t, Word*, Word*, Word*, Word*,
                                        Word*, Word*, Word*)>("SelectTable");
    if (!select)
        return false;
    // The caller's count is replaced by numeric setting 3 before the call, and all six fields are
    // written through by the library, so a false return does not restore them.
    choice.count = static_cast<Word>(number(lastMatchdaysNumber));
    Word status = 0;
    select(matchdays, lastPlayed, &choice.table, &choice.venue, &choice.firstMatchday,
           &choice.lastMatchday, &choice.count, &choice.lastMatches, &status);
    ShowApplicationWindow();
    return status == 1;
}

void TGestDlg::StatisticWindow() const {
    const auto show = Export<void (*)(Word*)>("StatisticWindow");
    if (!show)
        return;
    // The dialog's box reads "Don't show this window next time": it starts
    // ticked when the hint is off, and a ticked box turns the hint off.
    Word dontShow = optionWord(statisticHintOption) == 1 ? 0 : 1;
    show(&dontShow);
    ShowApplicationWindow();
    keepOption(statisticHintOption, dontShow == 1 ? 0 : 1);
}

void TGestDlg::HintDay(const std::string& tipsFile) const {
    const auto show = Export<void (*)(const char*, Word*)>("HintDay");
    if (!show)
        return;
    // The starting state is option 14; whatever word the library leaves is saved, even when the
    // user changed nothing.
    Word atStart = optionWord(tipAtStartOption);
    show(CallerName(tipsFile).text(), &atStart);
    ShowApplicationWindow();
    keepOption(tipAtStartOption, atStart);
}

bool TGestDlg::EditLeague(bool catalogueHasLeagues, Word& choice) const {
    const auto edit = Export<void (*)(Word, Word*, Word*)>("EditLeague");
    if (!edit)
        return false;
    // By the bit rule above, 12 is binary 1100, choices 3 and 4, always offered; 3 is binary 0011,
    // choices 1 and 2, added only for a catalogue with leagues, giving 15.
    const Word offered = newLeagueChoices | (catalogueHasLeagues ? previousLeagueChoices : Word{0});
    // Expert mode starts from numeric setting 21, and the caller's choice is the proposed answer.
    // An answer of 0 returns false with choice and settings untouched; otherwise both numbers are
    // saved.
    Word expertMode = static_cast<Word>(number(expertModeNumber));
    Word answered = choice;
    edit(offered, &expertMode, &answered);
    ShowApplicationWindow();
    if (answered == 0)
        return false;
    choice = answered;
    if (TPrmSoftware* settings = globalSettings()) {
        settings->SetNumber(expertModeNumber, expertMode);
        settings->SetNumber(editChoiceNumber, choice);
        settings->SaveSettings();
    }
    return true;
}

bool TGestDlg::SelectDateIntervalGames(QDate& first, QDate& last, bool& allLeagues) const {
    const auto select = Export<void (*)(Word*, Word*, Word*, Word*, Word*, Word*, Word*, Word*)>(
        "SelectDateIntervalGames");
    if (!select)
        return false;
    // Each date is split into day, month and year words passed by address; the dates and the flag
    // are rebuilt from them only when status is 1, so a cancel leaves the caller's values as they
    // were.
    Word day1 = Word(first.day()), month1 = Word(first.month()), year1 = Word(first.year());
    Word day2 = Word(last.day()), month2 = Word(last.month()), year2 = Word(last.year());
    Word all = allLeagues ? 1 : 0;
    Word status = 0;
    select(&day1, &month1, &year1, &day2, &month2, &year2, &all, &status);
    ShowApplicationWindow();
    if (status != 1)
        return false;
    first = QDate(year1, month1, day1);
    last = QDate(year2, month2, day2);
    allLeagues = all == 1;
    return true;
}

bool TGestDlg::MessageBoxRichEdit(const std::string& text, const std::string& textFile) const {
    const auto show = Export<void (*)(const char*, const char*, Word*)>("MessageBoxRichEdit");
    if (!show)
        return false;
    // The message goes in a buffer of longText (1025) bytes and the file in a name buffer; only an
    // answer of 1 counts as acceptance.
    const CallerText<longText> message(text);
    const CallerName file(textFile);
    Word answer = 0;
    show(message.text(), file.text(), &answer);
    ShowApplicationWindow();
    return answer == 1;
}
