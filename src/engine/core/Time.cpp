/*
 * Keeps one sample of the platform's clock in a shared state, so that code running within a frame
 * reads the same moment however often it asks. BeginFrame takes the sample and derives the frame's
 * steps from the difference to the previous one, whereas Sample alone refreshes the readings
 * without moving game time. The calendar and boot readers take a first sample themselves if there
 * is none yet. The conversions between ticks and dates use no state.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "platform/Registry.h"

namespace Engine::Time {
namespace {

struct State {
    bool Sampled = false;
    double Origin = 0, Real = 0, Game = 0, Boot = 0;
    float Delta = 0, RealDelta = 0, Scale = 1;
    Ticks Utc = 0;
    int UtcOffset = 0;
    std::uint64_t Frame = 0;
};
State gState;

const State& Sampled() {
    if (!gState.Sampled) Sample();
    return gState;
}

constexpr Ticks SecondsPerDay = 86'400;
constexpr Ticks UnixEpochDay = Platform::UnixEpochTicks / TicksPerSecond / SecondsPerDay;

}  // namespace

float Delta() {
    return gState.Delta;
}
double Now() {
    return gState.Game;
}
float RealDelta() {
    return gState.RealDelta;
}
double RealNow() {
    return gState.Real;
}
float Scale() {
    return gState.Scale;
}
void SetScale(float scale) {
    // A negative scale or NaN fails the comparison and becomes 0, so game time never runs
    // backwards.
    gState.Scale = scale > 0 ? scale : 0;
}
std::uint64_t Frame() {
    return gState.Frame;
}
Ticks UtcNow() {
    return Sampled().Utc;
}
Ticks LocalNow() {
    return UtcNow() + gState.UtcOffset * TicksPerSecond;
}
double BootNow() {
    return Sampled().Boot;
}
std::string BootId() {
    return Platform::Get<Platform::Clock>().BootId();
}

Date ToDate(Ticks ticks) {
    const Ticks seconds = ticks / TicksPerSecond;
    const std::chrono::year_month_day day{
        std::chrono::sys_days{std::chrono::days{seconds / SecondsPerDay - UnixEpochDay}}};
    // For example, 45296 seconds into the day give 12:34:56.
    const int inDay = static_cast<int>(seconds % SecondsPerDay);
    return {static_cast<int>(day.year()),
            static_cast<int>(unsigned{day.month()}),
            static_cast<int>(unsigned{day.day()}),
            inDay / 3600,
            inDay / 60 % 60,
            inDay % 60};
}

Ticks ToTicks(const Date& date) {
    const std::chrono::sys_days day{std::chrono::year{date.Year} / date.Month / date.Day};
    const int inDay = date.Hour * 3600 + date.Minute * 60 + date.Second;
    return ((day.time_since_epoch().count() + UnixEpochDay) * SecondsPerDay + inDay) * TicksPerSecond;
}

void Sample() {
    const auto& clock = Platform::Get<Platform::Clock>();
    const double seconds = clock.Seconds();
    // Only the first sample sets the origin, so Real starts at 0.
    if (!gState.Sampled) gState.Origin = seconds;
    gState.Sampled = true;
    gState.Real = seconds - gState.Origin;
    gState.Utc = clock.UtcNow();
    gState.Boot = clock.SecondsSinceBoot();
    gState.UtcOffset = clock.UtcOffsetSeconds();
}

void BeginFrame() {
    // Read before Sample overwrites it.
    const double before = gState.Real;
    Sample();
    // A stall of 0.25 s counts as 0.1, which moves game time by 0.05 at scale 0.5; a clock that
    // went back counts as 0.
    gState.RealDelta = std::clamp(static_cast<float>(gState.Real - before), 0.f, MaxStep);
    gState.Delta = gState.RealDelta * gState.Scale;
    gState.Game += gState.Delta;
    ++gState.Frame;
}

void Reset() {
    gState = {};
    if (Platform::Has<Platform::Clock>()) Sample();
}

}  // namespace Engine::Time
