/*
 * Gives the base league model its non-virtual helpers. These are the limits table, a lazily
 * created XML writer, the reference index filled during XML import, and bulk edits built only from
 * the virtual getters and setters, so a derived data-type library decides what each edit stores.
 * XML writes go through a writer made on first use by the factory LeagueXmlOutput has installed;
 * with no factory they answer false. Clearing games and matchdays, marking players or referees
 * deleted and swapping venues only read counts and limits and then call setters.
 */
#include "LeagueDataTemplate.h"

namespace data {
namespace {

// Written over the name of each entry that MarkAllPlayersDeleted or MarkAllRefereesDeleted visits;
// the entry is overwritten, not removed.
const std::string PlayerDeleted = "PLAYERDELETED";
const std::string RefereeDeleted = "REFEREEDELETED";
// A value of -1 given to a byte field stores 255: no mark.
constexpr std::int16_t NoMark = -1;

} // namespace

// InitLimits is virtual, but a call from the base constructor runs the base version, so limits_
// stays all zero until a derived class fills it.
TLeagueDataTemplate::TLeagueDataTemplate(QObject* ownerWindow) : ownerWindow_(ownerWindow) {
    InitLimits();
}

TLeagueDataTemplate::~TLeagueDataTemplate() = default;

// While no factory is installed the writer stays null and the next call tries again;
// XmlRefusedCopies reads xmlOutput_ directly, so it never creates the writer.
LeagueXmlOutput* TLeagueDataTemplate::xmlOutput() {
    if (!xmlOutput_) {
        if (const LeagueXmlOutput::Factory factory = LeagueXmlOutput::factory())
            xmlOutput_ = factory(*this);
    }
    return xmlOutput_.get();
}

bool TLeagueDataTemplate::WriteLeagueXML(std::uint16_t kind, std::int32_t first,
                                         std::int32_t second, const QString& fileName) {
    LeagueXmlOutput* output = xmlOutput();
    return output && output->WriteLeagueXML(kind, first, second, fileName);
}

bool TLeagueDataTemplate::WritePlayersXML(std::int16_t team, const QString& fileName) {
    LeagueXmlOutput* output = xmlOutput();
    return output && output->WritePlayersXML(team, fileName);
}

std::vector<LeagueXmlOutput::RefusedCopy> TLeagueDataTemplate::XmlRefusedCopies() const {
    return xmlOutput_ ? xmlOutput_->RefusedCopies() : std::vector<LeagueXmlOutput::RefusedCopy>();
}

// Entries are 1-based, so GetLimit(CardsPerSide) reads limits_[1]; 0 or anything above 18 answers
// 0, and numbers the enum leaves out (13, 16, 18) are still read from the table.
std::uint32_t TLeagueDataTemplate::GetLimit(int entry) const {
    return entry >= 1 && entry <= LimitCount ? limits_[entry - 1] : 0;
}

void TLeagueDataTemplate::AddReference(const std::string& text, const Reference& reference) {
    references_.try_emplace(text, reference);
}

// On a miss, reference is left as the caller passed it.
bool TLeagueDataTemplate::FindReference(const std::string& text, Reference& reference) const {
    const auto found = references_.find(text);
    if (found == references_.end())
        return false;
    reference = found->second;
    return true;
}

// Scorer slots run to twice GoalsPerSide, so a GoalsPerSide of 10 clears 20 slots per side. Player
// marks are indexed with the line-up first and then the substitutes.
void TLeagueDataTemplate::ClearGameThroughSetters(std::int16_t day, std::int16_t game) {
    SetFixtures(day, game, -1, -1);
    SetCrowds(day, game, 0);
    SetMarkMatch(day, game, NoMark);
    SetRefereeMatch(day, game, 0);
    SetAdditionnalTime(day, game, 1, 0);
    SetAdditionnalTime(day, game, 2, 0);
    const auto limit = [this](Limit entry) { return static_cast<std::int16_t>(GetLimit(entry)); };
    for (std::int16_t side = 1; side <= 2; ++side) {
        for (std::int16_t i = 1; i <= 2 * limit(GoalsPerSide); ++i) {
            SetScorerName(day, game, side, i, 0);
            SetScorerMinute(day, game, side, i, 0);
            SetScorerType(day, game, side, i, 0);
        }
        for (std::int16_t i = 1; i <= limit(CardsPerSide); ++i) {
            SetCardName(day, game, side, i, 0);
            SetCardMinute(day, game, side, i, 0);
            SetCardType(day, game, side, i, 0);
        }
        for (std::int16_t i = 1; i <= limit(PassesPerSide); ++i)
            SetPasseName(day, game, side, i, 0);
        for (std::int16_t i = 1; i <= limit(MissedPenaltiesPerSide); ++i) {
            SetMissedPenaltyName(day, game, side, i, 0);
            SetMissedPenaltyMinute(day, game, side, i, 0);
        }
        for (std::int16_t i = 1; i <= limit(LineUpPerSide); ++i) {
            SetFullPlayer(day, game, side, i, 0);
            SetMarkPlayerMatch(day, game, side, i, NoMark);
        }
        for (std::int16_t i = 1; i <= limit(SubstitutionsPerSide); ++i) {
            SetSubstitute(day, game, side, i, 0, 0, 0);
            // Substitute marks follow the line-up marks: with LineUpPerSide 11, substitute 2
            // clears mark index 13.
            SetMarkPlayerMatch(day, game, side, limit(LineUpPerSide) + i, NoMark);
        }
        for (std::int16_t i = 1; i <= limit(AbsentPerSide); ++i)
            SetPlayerNoPlay(day, game, side, i, 0);
    }
}

// Clearing day 7 when GetLastDay is 7 leaves 6, clearing day 1 leaves 0, and clearing an earlier
// day leaves the last day unchanged.
void TLeagueDataTemplate::ClearMatchday(std::int16_t day) {
    for (std::int16_t game = 1; game <= GetNumberGames(); ++game)
        ClearGameThroughSetters(day, game);
    if (day == GetLastDay())
        SetLastDay(static_cast<std::int16_t>(day - 1));
}

// Bounded by the RefereesPerLeague limit rather than by the referees in use, so every slot up to
// that limit is renamed.
void TLeagueDataTemplate::MarkAllRefereesDeleted() {
    for (std::int16_t referee = 1;
         referee <= static_cast<std::int16_t>(GetLimit(RefereesPerLeague)); ++referee)
        SetRefereeName(referee, RefereeDeleted);
}

// Position 0 is written with each name.
void TLeagueDataTemplate::MarkAllPlayersDeleted(std::int16_t team) {
    const std::int16_t players = GetPlayerNumber(team);
    for (std::int16_t player = 1; player <= players; ++player)
        SetPlayerName(team, player, 0, PlayerDeleted);
}

// The search runs through days, then through games within a day, so each lookup takes the earliest
// match. Day 0 in Place means not found, because days start at 1. When a-b is on day 3 and b-a on
// day 9, day 3 becomes b-a and day 9 becomes a-b.
void TLeagueDataTemplate::SwapGame(std::int16_t teamA, std::int16_t teamB) {
    struct Place {
        std::int16_t day = 0;
        std::int16_t game = 0;
    };
    const auto find = [this](std::int16_t home, std::int16_t away) {
        for (std::int16_t day = 1; day <= GetNumberDays(); ++day) {
            for (std::int16_t game = 1; game <= GetNumberGames(); ++game) {
                std::int16_t h = 0;
                std::int16_t a = 0;
                GetCalendarMatch(day, game, h, a);
                if (h == home && a == away)
                    return Place{day, game};
            }
        }
        return Place{};
    };
    const Place first = find(teamA, teamB);
    const Place second = find(teamB, teamA);
    if (first.day == 0 || second.day == 0)
        return;
    SetCalendarMatch(first.day, first.game, teamB, teamA);
    SetCalendarMatch(second.day, second.game, teamA, teamB);
}

} // namespace data
