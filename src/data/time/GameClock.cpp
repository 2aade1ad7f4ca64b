#include "data/time/GameClock.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "data/save/SaveLoadManager.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {
namespace {

// A stored time is its ticks in the low 62 bits; the next bit says UTC.
constexpr std::int64_t UtcMark = std::int64_t{1} << 62;
// The end of the year 9999.
constexpr Time::Ticks LastTicks = 3'155'378'975'999'999'999;
// More than the two clocks' samples of one frame can drift apart.
constexpr Time::Ticks JumpTicks = 2 * Time::TicksPerSecond;

Platform::Preferences& Store() {
    return Platform::Get<Platform::Preferences>();
}

std::string Text(Time::Ticks ticks) {
    return std::to_string(ticks | UtcMark);
}

}  // namespace

std::optional<Time::Ticks> GameClock::Read(const std::string& text) {
    std::int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    const Time::Ticks ticks = stored & (UtcMark - 1);
    if (error != std::errc() || end != text.data() + text.size() || ticks > LastTicks) return std::nullopt;
    return ticks;
}

// How long the machine's clock since switching on has run since the latest time seen was stored, if it is still the
// same switching-on and the reading belongs to that time (a build that knew nothing of it may have stored a newer one).
std::optional<Time::Ticks> GameClock::SinceLeavingOnThisBoot(const std::string& seen) {
    std::istringstream stored(Store().Get(BootKey));
    std::string seenThen, id;
    Time::Ticks bootThen = 0;
    if (!(stored >> seenThen >> bootThen >> id) || seenThen != seen || id != Time::BootId()) return std::nullopt;
    const Time::Ticks since = std::llround(Time::BootNow() * Time::TicksPerSecond) - bootThen;
    return since >= 0 ? std::optional(since) : std::nullopt;
}

// A closed game goes on from the latest time seen by as long as the machine's clock since switching on has run, or
// the wall clock, if that is further on: a clock set ahead is time that has passed. On another switching-on it has
// only the wall clock to go by: how far it moved on since the latest time seen, if it is still behind that time, or
// where it stands, if it is past it. A latest time stored without the wall clock beside it was the wall clock's own,
// which a clock once set ahead may have left far ahead: the game's time begins at the wall clock.
Time::Ticks GameClock::AtStartOfRun() {
    const Time::Ticks wall = Time::UtcNow();
    const std::string seenText = Store().Get(SeenKey);
    const std::optional<Time::Ticks> seen = Read(seenText), wallThen = Read(Store().Get(WallKey));
    if (!seen || !wallThen) return wall;
    if (const std::optional<Time::Ticks> since = SinceLeavingOnThisBoot(seenText))
        return std::max(wall, *seen + *since);
    if (wall >= *seen) return wall;
    return *seen + std::max<Time::Ticks>(0, wall - *wallThen);
}

Time::Ticks GameClock::Now() {
    const Time::Ticks wall = Time::UtcNow();
    if (!mRun || mRun.Get() != SaveLoadManager::Instance.Get()) {
        mFollowed = AtStartOfRun();
        mFollowedSeconds = mWallAskedSeconds = Time::RealNow();
        mWallAsked = wall;
        mJumpedAhead = false;
        mRun = SaveLoadManager::Instance;
    }
    KeepStoredWallClockInStep(wall, Time::RealNow());
    const double since = Time::RealNow() - mFollowedSeconds;
    const Time::Ticks goneOn = mFollowed + std::llround(since * Time::TicksPerSecond);
    if (wall < goneOn) return goneOn;
    mJumpedAhead = mJumpedAhead || wall - goneOn >= JumpTicks;
    mFollowed = wall;
    mFollowedSeconds = Time::RealNow();
    return wall;
}

// The wall clock stored beside the time of leaving is what it read then. Once it is moved, a game that dies before the
// next save would count the next absence from that reading, and lose or gain as much of it as the clock moved: the
// stored reading moves with it, so that it is what the clock as it is now set read then.
void GameClock::KeepStoredWallClockInStep(Time::Ticks wall, double seconds) {
    const Time::Ticks jump = wall - mWallAsked - std::llround((seconds - mWallAskedSeconds) * Time::TicksPerSecond);
    mWallAsked = wall;
    mWallAskedSeconds = seconds;
    if (std::abs(jump) < JumpTicks) return;
    const std::optional<Time::Ticks> wallThen = Read(Store().Get(WallKey));
    if (!wallThen) return;
    Store().Set(WallKey, Text(std::max<Time::Ticks>(0, *wallThen + jump)));
    Store().Flush();
}

void GameClock::MoveOn(double seconds) {
    if (!(seconds > 0)) return;
    mFollowed = Now() + std::llround(seconds * Time::TicksPerSecond);
    mFollowedSeconds = Time::RealNow();
    Note();
}

void GameClock::Note() {
    const Time::Ticks now = Now();
    const std::optional<Time::Ticks> seen = Read(Store().Get(SeenKey));
    const std::string seenText = Text(seen && Store().Has(WallKey) ? std::max(now, *seen) : now);
    Store().Set(SeenKey, seenText);
    Store().Set(WallKey, Text(Time::UtcNow()));
    const std::string boot = Time::BootId();
    if (boot.empty() || boot.find_first_of(" \t\n") != std::string::npos) return Store().Delete(BootKey);
    Store().Set(BootKey,
                seenText + ' ' + std::to_string(std::llround(Time::BootNow() * Time::TicksPerSecond)) + ' ' + boot);
}

}  // namespace VarnikTowerDefence
