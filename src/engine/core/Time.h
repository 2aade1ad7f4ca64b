#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"

// The platform's clock as it was sampled for this frame.
namespace Engine::Time {

using Platform::Ticks;
using Platform::TicksPerSecond;

// The longest step of a frame, in seconds.
inline constexpr float MaxStep = 0.1f;

// Game time runs at Scale times real time. Its step is capped, and it stands still while the game is minimised.
float Delta();
double Now();
// The frame's step whatever the scale, capped too.
float RealDelta();
// Seconds since the program began, uncapped.
double RealNow();
float Scale();
void SetScale(float scale);
std::uint64_t Frame();

Ticks UtcNow();
Ticks LocalNow();
// The machine's clock since it was switched on, and which switching-on that is: empty if the machine doesn't say.
double BootNow();
std::string BootId();

struct Date {
    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};
Date ToDate(Ticks ticks);
Ticks ToTicks(const Date& date);

// For the scene layer: read the clock without a frame passing, begin a frame, and begin the program.
void Sample();
void BeginFrame();
void Reset();

}  // namespace Engine::Time
