/*
 * Shows one league's streaks of a chosen kind at a chosen venue as a bar table. The constructor
 * builds the popup and computes all streaks once. After that, PopupClick and the place filter
 * change only kind_, runningOnly_ and PlaceFilter, and each call to BuildTable reads the
 * precomputed streaks for those choices. Printing and all three export formats go through
 * BuildTable, so the screen and the files show the same rows.
 */
#include "FormStreak.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "menus/HMIPopupMenu.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/PrintTable.h"
#include "windows/table/LeagueDataExpanded.h"

namespace {
constexpr std::uint32_t helpTopic = 2057;
constexpr int titleTextBase = 22349;
constexpr int inProgressTitleText = 22360;
constexpr int noStreakText = 22399;
// Settings number read at print time for the largest value of the bars.
constexpr int barMaximumNumber = 20;
// The kinds in the popup's order, with a separator after each group.
constexpr int kindGroups[][3] = {{1, 2, 3}, {9, 10, 0}, {4, 0, 0}, {5, 6, 0}, {7, 8, 0}};
} // namespace

TFormStreak::TFormStreak(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    LoadLeagueInfo();
    LoadTeamBlazons(false);
    CreatePopupMenu();
    THMIPopupMenu* popup = PopupMenu();
    // Zero entries only pad the shorter groups and are skipped, and each group ends with a
    // separator. An item's id is KindItemBase + kind: kind 9, for example, gives item 109 with
    // text StreakKindText + 9.
    for (const auto& group : kindGroups) {
        for (int kind : group)
            if (kind)
                popup->AddItem(
                    0, KindItemBase + kind,
                    [this, kind](QAction*) { PopupClick(KindItemBase + kind); }, 0, 0,
                    TVyrStreak::StreakKindText + kind);
        popup->AddSeparator(0);
    }
    popup->AddItem(
        0, RunningOnlyItem, [this](QAction*) { PopupClick(RunningOnlyItem); }, 0, 0,
        TVyrStreak::InProgressText);
    AddPlaceFilterItems();
    // Streaks are computed once, after the popup is built, and are not recomputed when the popup
    // choices change.
    streaks_ = std::make_unique<TVyrStreak>(*League());
    streaks_->ComputeStreaks(0);
    FinishCreate();
}

TFormStreak::~TFormStreak() = default;

void TFormStreak::UpdatePopupChecks() {
    THMIPopupMenu* popup = PopupMenu();
    // Only the kind item equal to kind_ is checked.
    for (int kind = 1; kind <= TVyrStreak::KindCount; ++kind)
        popup->SetChecked(KindItemBase + kind, kind == kind_);
    popup->SetChecked(RunningOnlyItem, runningOnly_);
    // A place filter of 0 is first replaced by AllGames, so that a venue item can be checked.
    if (PlaceFilter == 0)
        SetPlaceFilter(AllGames);
    CheckPlaceFilterItem(true);
}

void TFormStreak::PopupClick(std::int32_t item) {
    // The running-only item toggles its flag; any other item is a kind item, so item 105, for
    // example, sets kind 5.
    if (item == RunningOnlyItem)
        runningOnly_ = !runningOnly_;
    else
        kind_ = item - KindItemBase;
    UpdatePopupChecks();
    RefreshCaption();
    Relayout();
}

QString TFormStreak::Titre_Fenetre() const {
    // The title text follows kind_: kind 1 reads text titleTextBase + 1.
    const QString kind = Language().GetString(titleTextBase + kind_);
    if (!runningOnly_)
        return kind + TitleSuffix();
    // In running-only mode the in-progress text goes in brackets between the kind and the suffix.
    return QStringLiteral("%1 (%2) - %3")
        .arg(kind, Language().GetString(inProgressTitleText), TitleSuffix());
}

std::unique_ptr<TPrintTable> TFormStreak::BuildTable() {
    auto table = std::make_unique<TPrintTable>(*this);
    table->Init(Kind, 1, true);
    const bool pictures = HasBlazons(false);
    // The count is taken from the engine for the current venue and kind.
    for (int index = 0; index < streaks_->GetStreakCount(PlaceFilter, kind_); ++index) {
        const TStreakRecord* streak = streaks_->GetStreak(PlaceFilter, kind_, index);
        const QString text = QStringLiteral("%1 (%2 - %3)")
                                 .arg(TeamName(streak->Team), MatchdayOrdinal(streak->FirstDay),
                                      MatchdayOrdinal(streak->LastDay));
        const bool favourite = streak->Team == FavoriteTeam;
        // Ended 0 marks a streak that is still going; SetFlaggedOnly below then receives the
        // running-only choice.
        const bool running = streak->Ended == 0;
        // A row gets no picture when blazons are off or the team has none.
        const QImage* blazon = pictures ? TeamBlazon(streak->Team, false) : nullptr;
        if (blazon)
            table->AddIntegerWithPicture(text, favourite, running, streak->Length, *blazon);
        else
            table->AddInteger(text, favourite, running, streak->Length);
    }
    table->SetFlaggedOnly(runningOnly_);
    return table;
}

void TFormStreak::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    // When the chosen kind and venue have no streak, the no-streak text is printed instead of a
    // table. x moves past that text and y down two lines, so ExtendContent covers it.
    if (streaks_->GetStreakCount(PlaceFilter, kind_) > 0) {
        std::unique_ptr<TPrintTable> table = BuildTable();
        table->SetDisplay(true, false, true, 0, Settings().GetNumber(barMaximumNumber));
        table->Paint(x, y, noStreakText, canvas);
    } else {
        const QString none = Language().GetString(noStreakText);
        CanvasTextOut(canvas, x, y, none);
        x += CanvasTextWidth(canvas, none);
        y += 2 * LineHeight();
    }
    ExtendContent(x, y);
    EndPage(canvas, x, y);
}

void TFormStreak::SaveAsText(const QString& fileName) {
    // The base class writes first, and then the table writes its rows to the same file.
    TFormMDITmpl::SaveAsText(fileName);
    BuildTable()->SaveAsText(Titre_Fenetre(), noStreakText, fileName);
}

// The table writes the whole file, its preparation included.
void TFormStreak::SaveAsHTML(const QString& fileName) {
    BuildTable()->SaveAsHTML(Titre_Fenetre(), noStreakText, fileName);
}

void TFormStreak::SaveAsXML(const QString& fileName, int pass) {
    // pass is handed to the table unchanged.
    BuildTable()->SaveAsXML(Titre_Fenetre(), noStreakText, fileName, pass);
}

TFormMDITmpl* CreateStreakWindow(const TWindowServices& services, const TParam&) {
    // Parameters are ignored; the result is null when no league can be opened.
    return services.openLeague && services.openLeague() ? new TFormStreak(services) : nullptr;
}
