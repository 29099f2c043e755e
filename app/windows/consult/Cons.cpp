/*
 * Implements the consultation window. The constructor loads the league info and limits, the
 * display options from the settings, and the referee, event and position pictures, then builds one
 * view object per view. SetMatchday copies the league's counters into TConsData, gathers the
 * matchday and builds the popup menu around it. The title, printing, and text or HTML saving all
 * go through the view of the current page. CreateConsWindow checks the open league and the
 * parameters before it builds a window.
 */
#include "Cons.h"

#include "binding/Language.h"
#include "binding/PictureNames.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Resource.h"
#include "ConsEventLines.h"
#include "PictureFile.h"
#include "shell/TextFormat.h"
#include "utilities/PictureFit.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t consultHelpTopic = 2000;
constexpr int borderStatDay = 5;
constexpr int playerMarksStatDay = 6;
constexpr int refereePictureFile = 3;
constexpr int whistlePictureFile = 4;
constexpr int eventBitmap = 20;
constexpr int firstPositionBitmap = 50;
// View titles 10100 to 10110; view 1 is "Fixtures" (10101) before it is played.
constexpr int resultsTitle = 10100;
constexpr int fixturesTitle = 10101;
constexpr int onMatchdayText = 10111;
constexpr int onLastMatchdayText = 10112;
constexpr int matchdayWord = 4000;
constexpr int overturnedStatus = 11100;
constexpr int withdrawalStatus = 11101;
constexpr int expelledStatus = 11102;
constexpr int exemptStatus = 11103;
constexpr int postponedStatus = 11104;

// The title text of views 2 to 10.
constexpr int viewTitles[] = {0, 0, 10102, 10104, 10103, 10105, 10106, 10107, 10108, 10109, 10110};

} // namespace

// The global qualifier is needed here: inside the class, the plain name would find this member and
// call itself.
QImage TCons::TransparentOnCorner(const QImage& picture) {
    return ::TransparentOnCorner(picture);
}

const TConsData& TConsView::Data() const {
    return window_.Data();
}

// Splitting on the degree sign keeps it away from the encoder. "20°C" splits into "20" and "C" and
// is written as "20&deg;C", each part encoded.
std::string TCons::HTMLLine(const QString& line) const {
    // The degree sign is written as its entity; every other part is encoded.
    std::string encoded;
    const QStringList parts = line.split(TConsEventLines::Degree);
    for (qsizetype n = 0; n < parts.size(); ++n)
        encoded += (n == 0 ? std::string() : std::string("&deg;")) + EncodeHTML(parts[n]);
    return encoded;
}

std::string TCons::PictureTag(const QString& file, int width, int height,
                              const QString& altText) const {
    return ImageTag(file, width, height, HTMLLine(altText));
}

TCons::TCons(const TWindowServices& services) : TFormMDITmpl(services, Kind) {
    HelpTopic = consultHelpTopic;
    LoadLeagueInfo();
    data_.Limits = TConsLimits::FromDataLibrary();
    StyleKind = Kind;
    PlaceFilter = 1;
    const TPrmSoftwareBase& settings = Settings();
    ShowBorder = settings.GetStatDay(borderStatDay);
    ShowPlayerMarks = settings.GetStatDay(playerMarksStatDay);
    // A referee card image setting of 1 picks the referee picture file; any other value picks the
    // whistle.
    const QString refereeFile = GetPictureFileName(
        settings.GetRefereeCardImage() == 1 ? refereePictureFile : whistlePictureFile);
    RefereePicture =
        picture::loadPictureFile(refereeFile, picture::windowPictureLimit).value_or(QImage());
    // Without a resource service, the event and position pictures stay null.
    if (const CResource* resource = services.resource) {
        resource->LoadBitmap(eventBitmap, EventPicture);
        for (int position = 1; position <= 4; ++position) {
            // Index 0 is never loaded. Positions 1 to 4 take consecutive bitmaps starting at
            // firstPositionBitmap.
            QImage& image = PositionPictures[std::size_t(position)];
            resource->LoadBitmap(firstPositionBitmap + position - 1, image);
            image = TransparentOnCorner(image);
        }
    }
    // Slot 0 of views_ stays empty, so a page number indexes its view directly.
    for (int view = 1; view <= ViewCount; ++view)
        views_[std::size_t(view)] = MakeConsView(*this, view);
}

TCons::~TCons() = default;

QString TCons::Wide(const std::string& text) {
    return TLanguage::AnsiToWide(text);
}

QString TCons::Text(int id) const {
    return Language().GetString(id);
}

QString TCons::MarkText(double value) const {
    // The 1e-6 tolerance absorbs rounding error: 7.0000001 prints as 7, while 6.5 goes to the
    // language's format.
    if (std::abs(value - std::round(value)) < 1e-6)
        return QString::number(std::lround(value));
    return Language().FormatRealTrimmed(5, 2, value);
}

void TCons::SetMatchday(int matchday) {
    data_.Matchday = matchday;
    data_.TeamCount = TeamCount;
    // Games are capped at half the teams: 7 teams with a GameCount of 4 give 3 games.
    data_.GameCount = std::min(int(GameCount), TeamCount / 2);
    data_.CalendarDays = CalendarDays;
    data_.LastPlayedDay = LastPlayedDay;
    ShownDay = std::uint8_t(matchday);
    LoadTeamBlazons(false);
    BuildPopupMenu();
    // Without an open league, Gather is skipped and data_ keeps only the counters set above. The
    // match-sheet items and the empty-view checks run after this point either way.
    if (const TLeagueDataExpanded* league = League())
        data_.Gather(*league, TeamNames);
    AddMatchSheetItems();
    DisableEmptyViews();
}

TConsView* TCons::CurrentView() const {
    // A page outside 1 to ViewCount gives null, and each caller here checks for it.
    return Page >= 1 && Page <= ViewCount ? views_[Page].get() : nullptr;
}

bool TCons::CanSaveAsText() const {
    const TConsView* view = CurrentView();
    return view && view->CanSaveAsText();
}

QString TCons::Titre_Fenetre() const {
    const TLanguage& language = Language();
    QString title;
    if (Page == 1)
        title = language.GetString(Played() ? resultsTitle : fixturesTitle);
    else if (Page >= 2 && Page <= ViewCount)
        title = language.GetString(viewTitles[Page]);
    title += PlaceFilterSuffix();
    // The ordinal form is used only on the last played matchday when no games are postponed;
    // otherwise StringDay names the matchday. The ordinal takes the grammatical gender of the
    // matchday word.
    if (Matchday() != LastPlayedDay || HasPostponedGames) {
        title = formatWideText(language.GetString(onMatchdayText),
                               {title, language.StringDay(std::uint8_t(Matchday()))});
    } else {
        const bool feminine = language.IsFeminine(language.GetStringAnsi(matchdayWord));
        title = formatWideText(language.GetString(onLastMatchdayText),
                               {title, language.OrdinalNumber(Matchday(), feminine)});
    }
    return title + LeagueSuffix();
}

void TCons::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    // BeginPage sets the start position, the view advances x and y as it paints, and EndPage gets
    // the point where painting stopped.
    BeginPage(canvas, x, y);
    if (TConsView* view = CurrentView())
        view->Paint(canvas, x, y);
    EndPage(canvas, x, y);
}

void TCons::SaveAsText(const QString& fileName) {
    TFormMDITmpl::SaveAsText(fileName);
    TConsView* view = CurrentView();
    // A failed creation is reported by the program through OutputFailed.
    if (!view || !BeginTextFile(fileName, Titre_Fenetre()))
        return;
    view->WriteText();
    EndTextFile();
}

void TCons::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    TConsView* view = CurrentView();
    if (!view || !BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    view->WriteHTML(fileName);
    EndHTMLFile();
}

// The checks run in a fixed order, so an overturned game wins over a forfeit, and both win over
// exclusions. Overturned and forfeited marks count on the slot or on its partner; a partner of 0
// means there is none. If slot 3's partner is 4 and only team 4 is excluded, the result is the
// exempt status.
QString TCons::GameStatusText(int slot, const QString& defaultText) const {
    const TConsData& data = data_;
    const auto at = [](int index) { return std::size_t(index); };
    const int partner = data.PartnerSlot(slot);
    const auto either = [&](const std::vector<bool>& table) {
        return table[at(slot)] || (partner != 0 && table[at(partner)]);
    };
    if (either(data.GameOverturned))
        return Text(overturnedStatus);
    if (either(data.GameForfeited))
        return Text(withdrawalStatus);
    if (data.TeamExcluded[at(slot)])
        return Text(expelledStatus);
    if (partner != 0 && data.TeamExcluded[at(partner)])
        return Text(exemptStatus);
    if (data.Score[at(slot)] == TConsData::NoScore)
        return Text(postponedStatus);
    return defaultText;
}

TFormMDITmpl* CreateConsWindow(const TWindowServices& services, const TParam& parameters) {
    const TLeagueDataExpanded* league = services.openLeague ? services.openLeague() : nullptr;
    // Returns null before any window is built, so nothing is created.
    if (!league || league->GetTeamsCount() < 2 || league->GetCalendarDays() < 1)
        return nullptr;
    auto* window = new TCons(services);
    const int view = parameters.values[0];
    window->Page = std::uint8_t(view >= 1 && view <= TCons::ViewCount ? view : 1);
    int matchday = parameters.values[1];
    // An out-of-calendar matchday falls back to the last played one, or to 1 when that is also
    // outside. values[1] of 0 with 30 days and 12 played gives 12; with 0 played it gives 1.
    if (matchday < 1 || matchday > window->CalendarDays)
        matchday = window->LastPlayedDay >= 1 && window->LastPlayedDay <= window->CalendarDays
                       ? window->LastPlayedDay
                       : 1;
    window->SetMatchday(matchday);
    window->FinishCreate();
    return window;
}
