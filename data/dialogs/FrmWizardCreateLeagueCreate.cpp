// Terminate: the creation wizard's league file, with what the template and
// the other leagues give it.
#include "FrmWizardCreateLeague.h"

#include "BuildCalendar.h"
#include "CodePage.h"
#include "DataLibrary.h"
#include "EditorFileDialogs.h"
#include "FileName.h"
#include "GestBlazons.h"
#include "LangMgr.h"
#include "LeagueNames.h"
#include "MessageForm.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Text id of the error shown when the new league file cannot be saved; its "%s" is replaced by the
// file's path in native separators.
constexpr int notSavedText = 9902;
// Zone numbers passed to Set/GetNumberTeamsQualification: C1 is 1 and the rest follow, so C3 is 2,
// Intertoto 3, MovingUp 4 and MovingDown 5.
enum Zone : std::int16_t { C1 = 1, C3, Intertoto, MovingUp, MovingDown };
// Barrage numbers for Set/GetNumberTeamsBarrage: BarrageUp is 1 and BarrageDown is 2.
enum Barrage : std::int16_t { BarrageUp = 1, BarrageDown };

} // namespace

// Builds the league in a fixed order: create, default zones, points, team names, template data,
// calendar, save. Template data comes after the names because CopyTemplateData matches teams by
// name. Each failure path ends in the base TDlgForm::reject, not this class's override, and leaves
// created_ at 0.
void TFormWizardCreateLeague::ButtonTerminateClick() {
    data::TLeagueDataList& leagues = *TDataLibrary::instance().leagues();
    const std::string country = StoredCountry();
    const std::string name = platform::toAnsi(leagueName_->currentText());
    const int teams = TeamCount();
    // With home and away, an even count plays 2*(teams-1) days and an odd count plays 2*teams,
    // because one team rests each round: 18 teams give 34 days and 17 teams also give 34. Without
    // home and away, the combo index is the day count minus one.
    const int days = HomeAndAway() ? (teams % 2 == 0 ? 2 * (teams - 1) : 2 * teams)
                                   : daysNumber_->currentIndex() + 1;
    QString fileName;
    data::TLeagueDataList::Handle handle = 0;
    // CreateLeague fills fileName and handle. When it fails, the wizard closes as cancelled with
    // nothing opened.
    if (!leagues.CreateLeague(
            country, name, static_cast<std::uint16_t>(yearBegin_->currentText().toInt()),
            static_cast<std::uint16_t>(yearEnd_->currentText().toInt()),
            static_cast<std::int16_t>(teams), static_cast<std::int16_t>(days), fileName, handle)) {
        TDlgForm::reject();
        return;
    }
    data::TLeagueData& league = *leagues.ValidateHandle(handle);
    // Default zones for the chosen kind of league. CopyTemplateData replaces them only when the
    // template is of the same kind.
    if (firstLeagueYes_->isChecked()) {
        league.SetFirstLeague(1);
        league.SetNumberTeamsQualification(C1, 3);
        league.SetNumberTeamsQualification(C3, 1);
        league.SetNumberTeamsQualification(Intertoto, 2);
    } else {
        league.SetFirstLeague(0);
        league.SetNumberTeamsBarrage(BarrageUp, 0);
        league.SetNumberTeamsQualification(MovingUp, 3);
    }
    league.SetNumberTeamsBarrage(BarrageDown, 0);
    league.SetNumberTeamsQualification(MovingDown, 3);
    // The six mark combos map to result n/2+1 and venue n%2+2: n=0 gives (1,2), n=1 gives (1,3),
    // n=5 gives (3,3). The combo index is the points. The same values go to forfeit points, which
    // a template later overwrites.
    for (std::size_t n = 0; n < marks_.size(); ++n) {
        const auto result = static_cast<std::int16_t>(n / 2 + 1);
        const auto venue = static_cast<std::int16_t>(n % 2 + 2);
        const auto points = static_cast<std::int16_t>(marks_[n]->currentIndex());
        league.SetPoints(result, venue, points);
        league.SetPointsForfait(result, venue, points);
    }
    // Names are taken in list order, up to the smaller of the team count and the list length.
    // Teams past the end of the list keep what CreateLeague gave them.
    for (int team = 1; team <= teams && team <= teamList_->count(); ++team)
        league.SetTeamName(static_cast<std::int16_t>(team),
                           platform::toAnsi(teamList_->item(team - 1)->text()));
    if (template_)
        CopyTemplateData(league);
    // The calendar is built last, after the names and template data, and starts from today's date.
    if (calendarYes_->isChecked())
        BuildCalendar(league, QDate::currentDate());
    // On a failed save, the handle is released so the league does not stay open. The dialog is
    // then rejected.
    if (!league.SaveFile()) {
        ShowMessageForm(
            langMgr(),
            text(notSavedText)
                .replace(QLatin1String("%s"), QDir::toNativeSeparators(league.GetLeagueFileName())),
            mtError, MessageButton::OK, 0);
        leagues.ReleaseLeague(handle);
        TDlgForm::reject();
        return;
    }
    // Set only after a successful save, so a non-zero CreatedLeague always means a saved league
    // left open.
    created_ = handle;
    accept();
}

void TFormWizardCreateLeague::CopyTemplateData(data::TLeagueData& league) {
    data::TLeagueData& from = *template_;
    // Zone counts are copied only when both leagues are first leagues or both are not. Otherwise
    // the defaults set by ButtonTerminateClick stay.
    if (league.IsFirstLeague() == from.IsFirstLeague()) {
        if (league.IsFirstLeague() == 1) {
            for (std::int16_t zone : {C1, C3, Intertoto})
                league.SetNumberTeamsQualification(zone, from.GetNumberTeamsQualification(zone));
        } else {
            league.SetNumberTeamsBarrage(BarrageUp, from.GetNumberTeamsBarrage(BarrageUp));
            league.SetNumberTeamsQualification(MovingUp,
                                               from.GetNumberTeamsQualification(MovingUp));
        }
        league.SetNumberTeamsBarrage(BarrageDown, from.GetNumberTeamsBarrage(BarrageDown));
        league.SetNumberTeamsQualification(MovingDown,
                                           from.GetNumberTeamsQualification(MovingDown));
    }
    // Only forfeit points are copied, for the same six result/venue pairs as the marks step.
    // Regular points keep the user's marks.
    for (std::int16_t result = 1; result <= 3; ++result)
        for (std::int16_t venue = 2; venue <= 3; ++venue)
            league.SetPointsForfait(result, venue, from.GetPointsForfait(result, venue));
    league.SetExpandedTime(from.GetExpandedTime());
    // The loved team is matched by name, so it carries over only if a team of that name is in the
    // new league. A value of 0 means the template has none.
    const std::int16_t loved = from.GetLovedTeam();
    const int teams = league.GetNumberTeams();
    for (int team = 1; team <= teams; ++team) {
        const auto number = static_cast<std::int16_t>(team);
        const std::string name = league.GetTeamName(number);
        if (loved > 0 && from.GetTeamName(loved) == name)
            league.SetLovedTeam(number);
        data::TLeagueData* source = nullptr;
        std::int16_t sourceTeam = 0;
        // A team found neither in the template nor among the tree's sources gets no stadium, city
        // or players.
        if (!FindTeamSource(name, source, sourceTeam))
            continue;
        league.SetStadiumName(number, source->GetStadiumName(sourceTeam));
        league.SetCitieName(number, source->GetCitieName(sourceTeam));
        // The players checked in the players step, in the order shown there.
        const auto checks = playerChecks_.find(team);
        // Checks are keyed by the 1-based list row, which equals the team number here because
        // names were set from the rows in order. SourcePlayers gives the same sorted order the
        // players step showed, so index k matches. Unchecked players are skipped and numbering
        // stays compact: checks {true,false,true} make players 0 and 2 become players 1 and 2.
        if (!playerChoices_ || checks == playerChecks_.end())
            continue;
        const std::vector<leaguenames::PlayerEntry> players = SourcePlayers(team);
        std::int16_t next = 1;
        for (std::size_t k = 0; k < players.size() && k < checks->second.size(); ++k)
            if (checks->second[k])
                league.SetPlayerName(number, next++, players[k].position, players[k].name);
    }
    // Checked referees are numbered from 1 in the sorted order FillRefereesStep listed them. When
    // the template has none, no referee is set.
    if (templateHasReferees_) {
        std::int16_t next = 1;
        for (int row = 0; row < referees_->count(); ++row)
            if (referees_->item(row)->checkState() == Qt::Checked)
                league.SetRefereeName(next++, platform::toAnsi(referees_->item(row)->text()));
    }
    CopyBlazons(league);
    league.SetMarkGame(2, from.GetMarkGame(2));
    league.SetMarkGame(1, from.GetMarkGame(1));
    league.SetDefaultMarkGame(from.GetDefaultMarkGame());
    league.SetMarkPlayer(2, from.GetMarkPlayer(2));
    league.SetMarkPlayer(1, from.GetMarkPlayer(1));
    league.SetDefaultMarkPlayer(from.GetDefaultMarkPlayer());
    league.SetAverageMarkPlayer(1, from.GetAverageMarkPlayer(1));
    league.SetAverageMarkPlayer(2, from.GetAverageMarkPlayer(2));
}

// Each new team takes the blazon of the template's team of its name.
void TFormWizardCreateLeague::CopyBlazons(data::TLeagueData& league) {
    // Blazons are silently skipped if the store is invalid, the template's blazon file is missing
    // on disk, or the new league cannot be attached.
    const TGestBlazons blazons;
    TGestBlazons::Handle from = 0;
    TGestBlazons::Handle to = 0;
    if (!blazons.IsValid() || !blazons.SetLeagueFile(*template_, from) ||
        !QFile::exists(platform::fromFileName(blazons.GetFileName(from))) ||
        !blazons.SetLeagueFile(league, to))
        return;
    for (int team = 1; team <= league.GetNumberTeams(); ++team) {
        const std::string name = league.GetTeamName(static_cast<std::int16_t>(team));
        // The first template team with exactly the same name wins. The file GetBlazon returns is
        // removed once SetBlazon has been given it.
        for (int old = 1; old <= template_->GetNumberTeams(); ++old) {
            bool transparent = false;
            std::string file;
            if (template_->GetTeamName(static_cast<std::int16_t>(old)) != name ||
                !blazons.GetBlazon(from, static_cast<std::uint16_t>(old), transparent, file))
                continue;
            blazons.SetBlazon(to, static_cast<std::uint16_t>(team), file, transparent);
            QFile::remove(platform::fromFileName(file));
            break;
        }
    }
    // A failed blazon save is only reported; the league file itself is already complete.
    if (!blazons.SaveFile(to))
        editorfiledialogs::ShowNotWritten(langMgr(),
                                          platform::fromFileName(blazons.GetFileName(to)));
}
