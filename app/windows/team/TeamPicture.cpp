/*
 * Chooses and loads the pictures shown for the team's league place: a cup for the champion or for
 * a first-league place near the top, and up to two frame animations, SetA for first or last place
 * and SetB for a promotion or relegation place. Load reads the standings once and keeps the few
 * values that the later place tests need. Drawing then asks DrawsSetA and DrawsSetB what to show,
 * Advance steps each set's 1-based current frame, and Rewind restarts both.
 */
#include "TeamPicture.h"

#include "binding/PictureNames.h"
#include "PictureFile.h"
#include "TeamStatistics.h"
#include "TransparentColour.h"
#include "windows/team/AnimationSpeed.h"

namespace {
constexpr int championsCup = 1;
constexpr int secondCup = 2;
constexpr int championAnimation = 100;
constexpr int promotionAnimation = 101;
constexpr int relegationAnimation = 102;
constexpr int lastPlaceAnimation = 103;

// The pictures are bitmaps whose top-left colour is their background.
bool LoadBitmap(const QString& fileName, QImage& image) {
    const std::optional<QImage> loaded =
        picture::loadPictureFile(fileName, picture::windowPictureLimit);
    if (!loaded)
        return false;
    image = loaded->convertToFormat(QImage::Format_ARGB32);
    // Converting to ARGB32 gives the image an alpha channel, so the background colour taken from
    // the top-left pixel can become transparent.
    MakeColourTransparent(image, image.pixel(0, 0));
    return true;
}

bool LoadPicture(int picture, QImage& image) {
    return LoadBitmap(GetPictureFileName(picture), image);
}
} // namespace

const QImage* TTeamPicture::FrameSet::Current() const {
    // current is 1-based; the result is null when it points past the frames actually loaded, e.g.
    // after some frame files failed to load.
    return current >= 1 && current <= int(frames.size()) ? &frames[std::size_t(current - 1)]
                                                         : nullptr;
}

void TTeamPicture::FrameSet::Advance() {
    ++current;
    // After count, current wraps back to the first frame.
    if (current > count)
        current = 1;
}

void TTeamPicture::Load(const TTeamStatistics& s) {
    // With no league or no team, every member keeps its value.
    if (s.L == 0 || s.Team == 0)
        return;
    firstLeague_ = s.FirstLeague;
    teams_ = s.T;
    activeTeams_ = s.ActiveTeamCount;
    topZone_ = s.TopZone;
    bottomZone_ = s.BottomZone;
    Place = s.LeaguePosition(1, s.L);
    // Outside the first league zone1 is 0, so in this chain only the first place and the last
    // active place can get a picture.
    const int zone1 = s.FirstLeague ? s.TopZone : 0;
    if (Place == 1) {
        // A champion gets a cup only in the first league with a top zone, but the champion
        // animation is tried in SetA either way.
        HasCup = s.FirstLeague && zone1 >= 1 && LoadPicture(championsCup, Cup);
        ChampionFrames = LoadFrames(championAnimation, SetA);
    } else if (s.FirstLeague && Place <= zone1) {
        HasCup = LoadPicture(championsCup, Cup);
    } else if (s.FirstLeague && Place <= zone1 + s.Zone2) {
        HasCup = LoadPicture(secondCup, Cup);
        CupIsSecond = HasCup;
    } else if (bottomZone_ > 0 && Place == activeTeams_) {
        LastPlaceFrames = LoadFrames(lastPlaceAnimation, SetA);
    }
    if (!HasCup)
        Cup = QImage();
    // SetB is chosen apart from the cup chain, so a place can have both a SetA and a SetB
    // animation.
    if (InPromotionPlace())
        MoveFrames = LoadFrames(promotionAnimation, SetB);
    else if (InRelegationPlace())
        MoveFrames = LoadFrames(relegationAnimation, SetB);
}

bool TTeamPicture::LoadFrames(int animation, FrameSet& set) {
    QString baseName;
    std::uint8_t declared = 0;
    GetAnimationFile(animation, baseName, declared);
    set.frames.clear();
    // The frame table holds eleven frames: a longer animation shows its first ones.
    const int count = std::min<int>(declared, FrameSet::MaxFrames);
    for (int i = 1; i <= count; ++i) {
        QImage frame;
        const QString fileName = baseName + QString::number(i) + QStringLiteral(".bmp");
        if (LoadBitmap(fileName, frame))
            set.frames.push_back(frame);
    }
    set.current = 1;
    // count is one less than the frames asked for: 11 declared gives count 10, and Advance then
    // cycles current through 1 to 10.
    set.count = count - 1;
    return set.Loaded();
}

bool TTeamPicture::InPromotionPlace() const {
    return !firstLeague_ && Place >= 1 && Place <= topZone_;
}

bool TTeamPicture::InRelegationPlace() const {
    // E.g. 20 teams, a bottom zone of 3 and 19 active teams make places 18 and 19 the relegation
    // places.
    return Place > teams_ - bottomZone_ && Place <= activeTeams_;
}

bool TTeamPicture::Animated() const {
    return SetA.Loaded() || SetB.Loaded();
}

// The last place's picture changes every third frame of the arrow beside it.
bool TTeamPicture::DrawsSetA() const {
    if (!SetA.Loaded())
        return false;
    // With SetB on frame 1, 4, 7 or 10, (current - 1) % 3 is 0.
    const bool everyThird = (SetB.current - 1) % 3 == 0;
    return (ChampionFrames && Place == 1) || (!firstLeague_ && Place == 1 && everyThird) ||
           (Place == activeTeams_ && everyThird);
}

bool TTeamPicture::DrawsSetB() const {
    return SetB.Loaded() && (InPromotionPlace() || InRelegationPlace());
}

int TTeamPicture::FrameCycle() const {
    const bool a = SetA.Loaded() && (Place == 1 || Place == activeTeams_);
    // A set that is not shown is passed as a single frame when the cycle is computed.
    return TAnimationSpeed::FrameCycle(a ? SetA.count : 1, DrawsSetB() ? SetB.count : 1);
}

void TTeamPicture::Advance() {
    // SetA is tested before SetB steps, so the every-third check reads SetB's frame from before
    // this step.
    if (DrawsSetA())
        SetA.Advance();
    if (DrawsSetB())
        SetB.Advance();
}

void TTeamPicture::Rewind() {
    SetA.current = 1;
    SetB.current = 1;
}
