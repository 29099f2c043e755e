/*
 * Shows the leagues listed in an automatic update report. SetUpdateLeaguesFileName reads the
 * report's numbered INI sections into TUpdatedLeague records, takes each country's flag and sorts
 * the list. PrintCanvas sorts again after a language change, then lays the list out in columns of
 * season, flag, country, league name and outcome, leaving a season or country blank when it
 * repeats the row above. Translated reads the country dictionary file on every call, both when
 * sorting and when drawing.
 */
#include "LeaguesUpdated.h"

#include "binding/GestFlag.h"
#include "binding/Language.h"
#include "CodePage.h"
#include "DicCountry.h"
#include "IniFile.h"
#include "RefusalNames.h"
#include "shell/Application.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"

#include <Canvas.h>

#include <QCollator>

#include <algorithm>

namespace {
constexpr std::uint32_t helpTopic = 2070;
constexpr int titleText = 3006;
constexpr int invalidLeagueText = 63550;
constexpr int otherLeagueKeptText = 63570;
} // namespace

TFormLeaguesUpdated::TFormLeaguesUpdated(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    LoadLeagueInfo();
    FinishCreate();
}

void TFormLeaguesUpdated::SetUpdateLeaguesFileName(const QString& fileName) {
    leagues_.clear();
    const platform::IniFile report(fileName);
    // Sections are read as "1", "2" and so on, stopping at the first one whose YearBegin is
    // missing or 0; a gap in the numbering therefore ends the list.
    for (int n = 1;; ++n) {
        const QString section = QString::number(n);
        const int firstYear = report.readInteger(section, QStringLiteral("YearBegin"), 0);
        if (firstYear == 0)
            break;
        TUpdatedLeague league;
        league.firstYear = std::uint16_t(firstYear);
        league.lastYear = std::uint16_t(report.readInteger(section, QStringLiteral("YearEnd"), 0));
        league.country = platform::toAnsi(report.readString(section, QStringLiteral("Country")));
        // Without a flags service the flag stays null; with one, a failed GetAnimation call also
        // leaves it null.
        if (const TGestFlag* flags = Services().flags)
            if (!flags->GetAnimation(league.country, 1, league.flagTransparent, league.flag))
                league.flag = QImage();
        league.league = platform::toAnsi(report.readString(section, QStringLiteral("League")));
        const QDate date(report.readInteger(section, QStringLiteral("UpdateYear"), 0),
                         report.readInteger(section, QStringLiteral("UpdateMonth"), 0),
                         report.readInteger(section, QStringLiteral("UpdateDay"), 0));
        const QTime time(report.readInteger(section, QStringLiteral("UpdateHour"), 0),
                         report.readInteger(section, QStringLiteral("UpdateMin"), 0),
                         report.readInteger(section, QStringLiteral("UpdateSec"), 0));
        // An invalid date falls back to the current date and time, and a valid date with an
        // invalid time uses midnight. If all the update keys are missing, for example, they read
        // as 0 and QDate(0, 0, 0) is invalid.
        league.updated = date.isValid() ? QDateTime(date, time.isValid() ? time : QTime(0, 0))
                                        : QDateTime::currentDateTime();
        // Only the value 1 marks a league as invalid.
        league.invalid = report.readInteger(section, QStringLiteral("Invalid"), 0) == 1;
        league.notUpdated = leaguereplacement::RefusalOfName(
            report.readString(section, QStringLiteral("NotUpdated")));
        league.file = report.readFileName(section, QStringLiteral("File"));
        league.otherLeagueKept = report.readFileName(section, QStringLiteral("OtherLeagueKeptAs"));
        leagues_.push_back(std::move(league));
    }
    // The list is sorted once on reading; PrintCanvas sorts it again after a language change.
    Sort();
}

QString TFormLeaguesUpdated::Translated(const std::string& country) const {
    // The dictionary file is chosen from the settings and the language, and is loaded on every
    // call.
    TDicCountry dictionary;
    dictionary.LoadFromFile(
        QString::fromStdString(CApplication::CountryDictionaryFileName(Settings(), Language())),
        Language().IsUnicode());
    QString translated;
    // The stored country is widened from ANSI before the lookup.
    dictionary.Translate(TLanguage::AnsiToWide(country), translated);
    return translated;
}

// By first year, then translated country, then league name, as a sorted
// list of names orders them (letter case ignored, the user's locale).
void TFormLeaguesUpdated::Sort() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps the report's order for leagues that are equal on all three keys.
    std::stable_sort(
        leagues_.begin(), leagues_.end(), [&](const TUpdatedLeague& a, const TUpdatedLeague& b) {
            if (a.firstYear != b.firstYear)
                return a.firstYear < b.firstYear;
            // Translations are compared only when the stored countries differ; leagues with the
            // same stored country are ordered by league name.
            if (a.country != b.country)
                return collator.compare(Translated(a.country), Translated(b.country)) < 0;
            return collator.compare(TLanguage::AnsiToWide(a.league),
                                    TLanguage::AnsiToWide(b.league)) < 0;
        });
}

QString TFormLeaguesUpdated::Titre_Fenetre() const {
    return Language().GetString(titleText);
}

QString TFormLeaguesUpdated::Outcome(const TUpdatedLeague& league) const {
    if (league.invalid)
        return Language().GetString(invalidLeagueText);
    if (const int reason = leaguereplacement::RefusalText(league.notUpdated))
        return formatWideText(Language().GetString(reason), {league.file});
    const QDate date = league.updated.date();
    const QTime time = league.updated.time();
    QString outcome = QStringLiteral("%1 %2").arg(
        Language().StringDate(std::uint8_t(date.day()), std::uint8_t(date.month()), date.year(),
                              false, false),
        TLanguage::FormatTime(time.hour(), time.minute(), time.second()));
    if (!league.otherLeagueKept.isEmpty())
        outcome += QStringLiteral(" - ") + formatWideText(Language().GetString(otherLeagueKeptText),
                                                          {league.otherLeagueKept});
    return outcome;
}

void TFormLeaguesUpdated::PrintCanvas(TCanvas& canvas) {
    // Translated country names change with the language, so the order is rebuilt once and the flag
    // is cleared.
    if (LanguageApplied && !leagues_.empty()) {
        Sort();
        LanguageApplied = false;
    }
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    const int line = LineHeight();
    const std::size_t rows = leagues_.size();
    // Draws one column: each non-empty cell on its own row, all starting at the same x. x then
    // moves past the widest cell, so a column with no text takes no width.
    const auto column = [&](const std::vector<QString>& cells) {
        int widest = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            if (cells[i].isEmpty())
                continue;
            CanvasTextOut(canvas, x, y + int(i) * line, cells[i]);
            widest = std::max(widest, CanvasTextWidth(canvas, cells[i]));
        }
        x += widest;
    };
    std::vector<QString> seasons(rows);
    std::vector<QString> countries(rows);
    std::vector<QString> names(rows);
    std::vector<QString> dates(rows);
    QString lastSeason;
    bool flags = false;
    for (std::size_t i = 0; i < rows; ++i) {
        const TUpdatedLeague& league = leagues_[i];
        const QString season = QStringLiteral("%1/%2").arg(league.firstYear).arg(league.lastYear);
        // A season is shown only when it differs from the row above; three rows of the same
        // season, for example, show it on the first row only.
        if (season != lastSeason)
            seasons[i] = season;
        lastSeason = season;
        // A country is left blank only when both the first year and the stored country match the
        // row above.
        const bool sameAsAbove = i > 0 && league.firstYear == leagues_[i - 1].firstYear &&
                                 league.country == leagues_[i - 1].country;
        if (!sameAsAbove)
            countries[i] = Translated(league.country);
        names[i] = QStringLiteral(" - ") + TLanguage::AnsiToWide(league.league);
        dates[i] = QStringLiteral(" - ") + Outcome(league);
        // The flag column is drawn only when at least one league has a flag.
        flags = flags || !league.flag.isNull();
    }
    column(seasons);
    // Two blanks after the seasons also without flags, so that a country
    // does not run into its season.
    x += 2 * SpaceWidth;
    if (flags) {
        // Flags are scaled to the line height less 2, with a minimum of 1, and drawn 1 pixel below
        // the top of their row.
        const int side = std::max(1, line - 2);
        int widest = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            const TUpdatedLeague& league = leagues_[i];
            // A row whose country is blank gets no flag, so flags appear only beside the countries
            // shown.
            if (league.flag.isNull() || countries[i].isEmpty())
                continue;
            const QImage picture = league.flag.scaledToHeight(side, Qt::SmoothTransformation);
            DrawGraphic(canvas, x, y + int(i) * line + 1, picture);
            widest = std::max(widest, picture.width());
        }
        // The flag column is as wide as its widest scaled picture, plus two blanks.
        x += widest + 2 * SpaceWidth;
    }
    column(countries);
    column(names);
    column(dates);
    // Moves y past every row and one blank line below the last.
    y += int(rows + 1) * line;
    ExtendContent(x, y);
    EndPage(canvas, x, y);
}

TFormMDITmpl* CreateLeaguesUpdatedWindow(const TWindowServices& services,
                                         const TParam& parameters) {
    // No league has to be open for this window.
    auto* window = new TFormLeaguesUpdated(services);
    // The text parameter names the report file, which is read at once.
    window->SetUpdateLeaguesFileName(QString::fromStdString(parameters.text));
    return window;
}
