#pragma once

#include <optional>
#include <utility>

#include "data/Game.h"

namespace VarnikTowerDefence {

class SaveLoadManager;

// The game's own time, in which every start and end that the game stores is counted. It never goes back: while the
// wall clock is behind the latest time that the game has seen, the game's time goes on from that time at the pace of
// the clock that never jumps (across a closed game, at the pace of the machine's clock since switching on, or on
// another switching-on at the wall clock's, which is then all there is), and once the wall clock is again at or past
// it, the game follows the wall clock. So a clock set back, or set ahead and put right, stretches no timer and neither
// creates nor hides an absence; a clock set ahead is time that has passed.
class GameClock {
public:
    // Preferences keys: the latest time seen, which is also the time of leaving, and the wall clock then. A store
    // without the second is read as if the wall clock had been right.
    static constexpr const char* SeenKey = "DateSaveStr";
    static constexpr const char* WallKey = "DateSaveWallClock";
    // The machine's clock since switching on then, which switching-on, and the latest time seen that they belong to.
    // A store without it, or from another switching-on, goes by the wall clock.
    static constexpr const char* BootKey = "DateSaveBootClock";

    static Time::Ticks Now();
    // Stores the game's time now as the latest seen, with the wall clock beside it. Doesn't flush.
    static void Note();
    // Moves the game's time on by that much, as time seen elsewhere, and notes it: no absence.
    static void MoveOn(double seconds);
    // A stored time, if the text is one.
    static std::optional<Time::Ticks> Read(const std::string& text);
    // Whether the game's time has jumped ahead with the wall clock since this was last asked.
    static bool TakeJumpAhead() { return std::exchange(mJumpedAhead, false); }

private:
    static Time::Ticks AtStartOfRun();
    static std::optional<Time::Ticks> SinceLeavingOnThisBoot(const std::string& seen);
    static void KeepStoredWallClockInStep(Time::Ticks wall, double seconds);

    // The run that the times below belong to: the save manager lives exactly as long as it, across scene loads.
    static inline Handle<SaveLoadManager> mRun;
    // The game's time when it last followed the wall clock, and the never-jumping clock's seconds then.
    static inline Time::Ticks mFollowed = 0;
    static inline double mFollowedSeconds = 0;
    // The wall clock when last asked, and the never-jumping clock's seconds then.
    static inline Time::Ticks mWallAsked = 0;
    static inline double mWallAskedSeconds = 0;
    static inline bool mJumpedAhead = false;
};

}  // namespace VarnikTowerDefence
