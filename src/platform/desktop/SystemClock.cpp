/*
 * Reads the system's clocks in ticks of 100 nanoseconds. Elapsed time comes from a clock that also
 * runs during sleep, and UtcNow from the wall clock, which can be set back.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>
#include <fstream>

namespace Platform {
namespace {

constexpr int NanosecondsPerTick = 100;

Ticks Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // Rounds down: 2 s and 550 ns give two seconds' ticks plus 5.
    return time.tv_sec * TicksPerSecond + time.tv_nsec / NanosecondsPerTick;
}

}  // namespace

double SystemClock::Seconds() const {
    return static_cast<double>(Read(CLOCK_BOOTTIME)) / TicksPerSecond;
}
Ticks SystemClock::UtcNow() const {
    return UnixEpochTicks + Read(CLOCK_REALTIME);
}
double SystemClock::SecondsSinceBoot() const {
    return Seconds();
}
std::string SystemClock::BootId() const {
    // Read once per process, as the id changes only with a boot.
    static const std::string id = [] {
        std::string line;
        std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), line);
        return line;
    }();
    return id;
}
double SystemClock::SecondsAsleep() {
    // Only the first of these clocks runs on during sleep, so the difference is the sleep.
    return static_cast<double>(Read(CLOCK_BOOTTIME) - Read(CLOCK_MONOTONIC)) / TicksPerSecond;
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace Platform
