/*
 * A window that lists the games scheduled between two dates, taken from the open league or from
 * every catalogue league of the matching seasons. CreateRencontresPeriode builds it from
 * parameters and then calls SetPeriod, which fills a TPeriodGames before finishing creation.
 * Painting, text saving and HTML saving all walk the same Rows() listing. The popup's two toggles
 * change what that listing holds and redo the layout.
 */
#include "RencontresPeriode.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "CodePage.h"
#include "menus/HMIPopupMenu.h"
#include "shell/Application.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

constexpr std::uint32_t helpTopic = 2071;
constexpr int matchesText = 40000;
constexpr int leaguesText = 40001;
constexpr int titleText = 40100; // "Matches played between the %s and the %s"
constexpr int noMatchText = 40200;
// The number of days the period runs past its first day when the parameters give no valid last
// day.
constexpr int daysAhead = 7;

const char* const htmlClasses[] = {"clsDateTitle", "clsCountry", "clsLeague",
                                   "clsDay",       "clsGame",    "clsSeparator"};
// League cells take CountryClass plus the part index as their class. This order must match
// LeagueParts: country, league, matchday ordinal, then teams.
enum HtmlClass { DateTitleClass, CountryClass, LeagueClass, DayClass, GameClass, SeparatorClass };

QString Wide(const std::string& text) {
    return TLanguage::AnsiToWide(text);
}

} // namespace

TRencontresPeriode::TRencontresPeriode(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    StyleKind = Kind;
    HelpTopic = helpTopic;
    LoadLeagueInfo();
    countries_.LoadFromFile(
        QString::fromStdString(CApplication::CountryDictionaryFileName(Settings(), Language())),
        Language().IsUnicode());
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    popup->BeginBuild();
    popup->AddItem(
        0, LeaguesItem, [this](QAction*) { LeaguesClick(); }, 0, 0, leaguesText);
    popup->AddItem(
        0, MatchesItem, [this](QAction*) { MatchesClick(); }, 0, 0, matchesText);
    popup->EndBuild();
}

TRencontresPeriode::~TRencontresPeriode() = default;

void TRencontresPeriode::SetPeriod(bool allLeagues, const QDate& first, const QDate& last) {
    allLeagues_ = allLeagues;
    first_ = first;
    last_ = last;
    // A new period replaces any earlier game list before collecting, and FinishCreate runs only
    // once the games are known.
    games_ = std::make_unique<TPeriodGames>(first, last);
    CollectGames();
    FinishCreate();
}

// Each catalogue league of the matching seasons is read once; a progress
// window keeps the program painting while they open.
void TRencontresPeriode::CollectGames() {
    TLeagueDataExpanded* open = League();
    const TGestLeague* catalogue = Services().catalogue;
    // Without the all-leagues choice or without a catalogue, only the open league is searched, and
    // nothing is searched when no league is open.
    if (!allLeagues_ || !catalogue) {
        if (open)
            games_->AddLeague(*open);
        return;
    }
    std::string openFile;
    if (open)
        open->GetDataFileName(openFile);
    std::vector<std::string> files;
    for (int entry = 1; entry <= catalogue->GetLeagueCount(); ++entry) {
        // Only entries whose season begins in the last day's year or the year before are read.
        if (!games_->SearchesSeason(catalogue->GetEntryYear(entry, true)))
            continue;
        files.push_back(catalogue->GetEntryPath(entry));
    }
    QProgressDialog progress(Titre_Fenetre(), QString(), 0, int(files.size()));
    progress.setWindowModality(Qt::ApplicationModal);
    // The dialog appears only when reading takes more than half a second. It has no cancel button
    // because its cancel text is a null string.
    progress.setMinimumDuration(500);
    for (std::size_t n = 0; n < files.size(); ++n) {
        progress.setValue(int(n));
        // Paint events still run while user input is held back, so nothing can be done to the
        // window in the middle of a read.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The open league is reused in place rather than opened again from its file.
        if (open && files[n] == openFile) {
            games_->AddLeague(*open);
            continue;
        }
        // Each other league is opened for this step alone and released at the end of the
        // iteration.
        const TLeagueDataExpanded league(files[n]);
        games_->AddLeague(league);
    }
    progress.setValue(int(files.size()));
    // The leagues read here published their calendar: the open one's again.
    if (open)
        open->ReloadTeamStates();
}

QString TRencontresPeriode::Titre_Fenetre() const {
    const TLanguage& language = Language();
    const auto date = [&language](const QDate& day) {
        return language.StringDate(std::uint8_t(day.day()), std::uint8_t(day.month()), day.year(),
                                   false, true);
    };
    return formatWideText(language.GetString(titleText), {date(first_), date(last_)});
}

void TRencontresPeriode::UpdatePopupChecks() {
    THMIPopupMenu* popup = PopupMenu();
    if (!popup)
        return;
    popup->SetChecked(LeaguesItem, ShowLeagues);
    popup->SetChecked(MatchesItem, ShowMatches);
    // Matches is enabled only while Leagues is checked, because Rows adds no league lines, and so
    // no matches, when leagues are hidden.
    popup->SetEnabled(MatchesItem, popup->ItemChecked(LeaguesItem));
}

void TRencontresPeriode::LeaguesClick() {
    ShowLeagues = !ShowLeagues;
    UpdatePopupChecks();
    Relayout();
}

void TRencontresPeriode::MatchesClick() {
    ShowMatches = !ShowMatches;
    UpdatePopupChecks();
    Relayout();
}

std::vector<TPeriodGames::Row> TRencontresPeriode::Rows() const {
    // Before SetPeriod there is no game list and the listing is empty. Countries are translated
    // through the dictionary the constructor loaded.
    return games_ ? games_->Rows(ShowLeagues, ShowMatches,
                                 [this](const std::string& country) {
                                     QString translated;
                                     countries_.Translate(Wide(country), translated);
                                     return translated;
                                 })
                  : std::vector<TPeriodGames::Row>{};
}

QString TRencontresPeriode::DayText(const QDate& date) const {
    return Language().StringDate(std::uint8_t(date.day()), std::uint8_t(date.month()), date.year(),
                                 true, false);
}

QStringList TRencontresPeriode::LeagueParts(const TPeriodGames::Row& row) const {
    // There are always three parts; with matches shown, a fourth one reads "Home - Away".
    QStringList parts = {row.country, Wide(row.game->league), MatchdayOrdinal(row.game->matchday)};
    if (ShowMatches)
        parts << Wide(row.game->home) + QStringLiteral(" - ") + Wide(row.game->away);
    return parts;
}

void TRencontresPeriode::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    int widest = 0;
    const auto line = [&](const QString& text) {
        CanvasTextOut(canvas, x, y, text);
        UpdateMaxWidth(canvas, widest, text);
        y += LineHeight();
    };
    for (const TPeriodGames::Row& row : Rows()) {
        switch (row.kind) {
        case TPeriodGames::Row::Separator:
            // A separator is a blank line between two days.
            y += LineHeight();
            break;
        case TPeriodGames::Row::Day:
            canvas.SetFontStyle(true, false, false, false);
            line(DayText(row.date));
            canvas.SetFontStyle(false, false, false, false);
            break;
        case TPeriodGames::Row::League: {
            const QStringList parts = LeagueParts(row);
            // The page shows "Country - League: ordinal", followed by the teams after a space when
            // matches are shown.
            QString text =
                parts[0] + QStringLiteral(" - ") + parts[1] + QStringLiteral(": ") + parts[2];
            if (parts.size() > 3)
                text += QLatin1Char(' ') + parts[3];
            line(text);
            break;
        }
        case TPeriodGames::Row::NoMatch:
            line(Language().GetString(noMatchText));
            break;
        }
    }
    y += LineHeight();
    ExtendContent(x + widest, y);
    EndPage(canvas, x, y);
}

void TRencontresPeriode::SaveAsText(const QString& fileName) {
    // The base class runs first, and nothing is written if the text file cannot be started.
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    for (const TPeriodGames::Row& row : Rows()) {
        switch (row.kind) {
        case TPeriodGames::Row::Separator:
            WriteTextLine(QString());
            break;
        case TPeriodGames::Row::Day:
            WriteTextLine(DayText(row.date));
            break;
        case TPeriodGames::Row::League:
            // The text file joins every part with " - ", unlike the colon form used on the page.
            WriteTextLine(LeagueParts(row).join(QStringLiteral(" - ")));
            break;
        case TPeriodGames::Row::NoMatch:
            WriteTextLine(Language().GetString(noMatchText));
            break;
        }
    }
    EndTextFile();
}

void TRencontresPeriode::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    for (const char* name : htmlClasses)
        AddHTMLClass(name);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    const auto cls = [this](int index) { return HTMLClass(std::size_t(index)); };
    // The colspan of the full-width rows: 4 with leagues and matches, 3 with leagues alone, and 1
    // without leagues or matches.
    const std::string columns = std::to_string(4 - (ShowMatches ? 0 : 1) - (ShowLeagues ? 0 : 2));
    std::string html;
    for (const TPeriodGames::Row& row : Rows()) {
        switch (row.kind) {
        case TPeriodGames::Row::Separator:
            html +=
                "<tr><td " + cls(SeparatorClass) + " colspan=\"" + columns + "\">&nbsp;</td></tr>";
            break;
        case TPeriodGames::Row::Day:
            // The table opens at the first day row, so the no-match text is written bare, outside
            // any table.
            if (html.empty())
                html = TableTag();
            html += "<tr><td " + cls(DateTitleClass) + " colspan=\"" + columns + "\">" +
                    EncodeHTML(DayText(row.date)) + "</td></tr>";
            break;
        case TPeriodGames::Row::League: {
            const QStringList parts = LeagueParts(row);
            html += "<tr>";
            for (qsizetype n = 0; n < parts.size(); ++n)
                html += "<td nowrap=\"nowrap\" " + cls(CountryClass + int(n)) + ">&nbsp;" +
                        EncodeHTML(parts[n]) + "&nbsp;</td>";
            html += "</tr>";
            break;
        }
        case TPeriodGames::Row::NoMatch:
            html += EncodeHTML(Language().GetString(noMatchText));
            break;
        }
    }
    // The table is closed only when there were games. Those games lie in the period, so a day row
    // has opened it.
    if (!Games().Games().empty())
        html += "</table>";
    WriteOutput(html);
    EndHTMLFile();
}

TFormMDITmpl* CreateRencontresPeriode(const TWindowServices& services, const TParam& parameters) {
    const auto& p = parameters.values;
    // Parameters 0 to 2 are the day, month and year of the first day, and 3 to 5 those of the
    // last. An invalid first day becomes today, and an invalid last day becomes the first day plus
    // seven.
    QDate first(p[2], p[1], p[0]);
    if (!first.isValid())
        first = QDate::currentDate();
    QDate last(p[5], p[4], p[3]);
    if (!last.isValid())
        last = first.addDays(daysAhead);
    auto* window = new TRencontresPeriode(services);
    // Parameter 6 equal to 1 searches all catalogue leagues; any other value searches only the
    // open league.
    window->SetPeriod(p[6] == 1, first, last);
    return window;
}
