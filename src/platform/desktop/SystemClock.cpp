#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace Platform {
namespace {

constexpr int NanosecondsPerTick = 100;

Ticks Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * TicksPerSecond + time.tv_nsec / NanosecondsPerTick;
}

}  // namespace

double SystemClock::Seconds() const {
    return static_cast<double>(Read(CLOCK_BOOTTIME)) / TicksPerSecond;
}
Ticks SystemClock::UtcNow() const {
    return UnixEpochTicks + Read(CLOCK_REALTIME);
}
double SystemClock::SecondsAsleep() {
    return static_cast<double>(Read(CLOCK_BOOTTIME) - Read(CLOCK_MONOTONIC)) / TicksPerSecond;
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace Platform
