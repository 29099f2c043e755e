#include "StatusBarMgr.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "shell/commands/LeagueState.h"
#include "shell/leaguemenus/MenuContext.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int noLeagueText = 9010;
constexpr int noMatchdayText = 9009;
constexpr int nonePlayedText = 9004;
constexpr int seasonFinishedText = 9006;
constexpr std::int16_t hasLateGames = 16;

QLabel* panel(QWidget& area, const char* name) {
    return area.findChild<QLabel*>(QLatin1String(name));
}

} // namespace

TStatusBarMgr::TStatusBarMgr(TMenuContext& context, QWidget& statusArea)
    : context_(context), season_(panel(statusArea, "PanelSaison")),
      country_(panel(statusArea, "PanelPays")), league_(panel(statusArea, "PanelChampionnat")),
      lastMatchday_(panel(statusArea, "PanelDerniereJournee")) {}

void TStatusBarMgr::SetPanel(QLabel* panel, const QString& text) const {
    if (!panel)
        return;
    panel->setText(text);
    // The panel is as wide as its text and its frame.
    panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(text) + 2 * panel->frameWidth() +
                         panel->margin() * 2);
    panel->show();
}

QString TStatusBarMgr::LastMatchdayText() const {
    const TLeagueState s = TLeagueState::Read(context_.catalogue);
    const TLanguage& language = context_.language;
    if (s.days == 0)
        return language.GetString(noMatchdayText);
    const int shown = std::min(s.days, s.calendarDays);
    const int played = s.lastDay;
    if (played == 0)
        return language.GetString(nonePlayedText);
    if (played == shown && s.calendarDays == s.days && played != 1 && !s.Has(hasLateGames))
        return language.GetString(seasonFinishedText);
    return language.StringDay(static_cast<std::uint8_t>(played));
}

void TStatusBarMgr::UpdateStatusBar() {
    const TGestLeague* catalogue = context_.catalogue;
    if (!catalogue || catalogue->GetLeagueCount() == 0) {
        for (QLabel* hidden : {country_, league_, lastMatchday_})
            if (hidden)
                hidden->hide();
        SetPanel(season_, context_.language.GetString(noLeagueText));
        return;
    }
    const QString blank = QStringLiteral(" ");
    SetPanel(season_, blank +
                          TGestLeague::FormatSeason(catalogue->GetCurrentYear(true),
                                                    catalogue->GetCurrentYear(false), true) +
                          blank);
    QString country;
    catalogue->GetCurrentCountry(true, country);
    SetPanel(country_, blank + country + blank);
    std::string name;
    catalogue->GetCurrentLeagueName(name);
    SetPanel(league_, blank + TLanguage::AnsiToWide(name) + blank);
    if (league_) {
        std::string author;
        std::string eMail;
        const int current = catalogue->GetCurrentIndex();
        catalogue->GetEntryAuthorName(current, author);
        catalogue->GetEntryAuthorEMail(current, eMail);
        QString hint;
        if (!author.empty()) {
            hint = TLanguage::AnsiToWide(author);
            if (!eMail.empty())
                hint += QStringLiteral(" (") + TLanguage::AnsiToWide(eMail) + QLatin1Char(')');
        }
        league_->setToolTip(hint);
    }
    SetPanel(lastMatchday_, blank + LastMatchdayText() + blank);
}
