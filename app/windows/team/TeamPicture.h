#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

class TTeamStatistics;

// The pictures of the team's standing on the general page: the cup of a
// qualification place and two small animations chosen by the team's place
// after the last played matchday (set A the leader's star or the last
// place's picture, set B the arrow up of a promotion place or down of a
// relegation place). Loaded once; each timer tick advances the frames.
class TTeamPicture {
public:
    // Frames shown one after the other; at most MaxFrames are kept.
    struct FrameSet {
        static constexpr int MaxFrames = 11;
        std::vector<QImage> frames;
        int current = 1;
        int count = 0; // the frames shown in turn: the declared count less one
        bool Loaded() const { return !frames.empty(); }
        const QImage* Current() const;
        void Advance();
    };

    // Nothing is loaded before a matchday is played.
    void Load(const TTeamStatistics& statistics);

    // The animations apply to the general page in all games.
    bool Animated() const;
    bool DrawsSetA() const;
    bool DrawsSetB() const;
    // Frames until the two animations start again together.
    int FrameCycle() const;
    void Advance();
    void Rewind();

    bool HasCup = false;
    bool CupIsSecond = false;
    QImage Cup;
    bool ChampionFrames = false;
    bool LastPlaceFrames = false;
    bool MoveFrames = false;
    FrameSet SetA;
    FrameSet SetB;
    QPoint PositionA;
    QPoint PositionB;
    int Place = 0; // after the last played matchday, all games

private:
    static bool LoadFrames(int animation, FrameSet& set);
    bool InPromotionPlace() const;
    bool InRelegationPlace() const;

    bool firstLeague_ = false;
    int teams_ = 0;
    int activeTeams_ = 0;
    int topZone_ = 0;
    int bottomZone_ = 0;
};
