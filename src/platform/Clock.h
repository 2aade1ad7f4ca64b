#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// A date-time in steps of 100 ns since 0001-01-01 00:00.
using Ticks = std::int64_t;
inline constexpr Ticks TicksPerSecond = 10'000'000;
inline constexpr Ticks UnixEpochTicks = 621'355'968'000'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    // Never goes back, and runs on while the game is minimised.
    virtual double Seconds() const = 0;
    virtual Ticks UtcNow() const = 0;
    virtual int UtcOffsetSeconds() const = 0;
    // The machine's clock since it was switched on, which doesn't jump when the wall clock is set and goes on while the
    // game is closed, and which switching-on it counts from: empty if the machine doesn't say.
    virtual double SecondsSinceBoot() const = 0;
    virtual std::string BootId() const = 0;
};

}  // namespace Platform
