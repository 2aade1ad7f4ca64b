/*
 * Moves the manual clock, flushes in memory, and installs the headless platform, whose returned
 * references last only while the registry keeps those objects.
 */
#include "platform/Headless.h"

#include <cmath>

#include "platform/Registry.h"

namespace Platform {

void ManualClock::Advance(double seconds) {
    Elapsed += seconds;
    // Rounds to whole ticks at each step, while Elapsed keeps fractions.
    Date += std::llround(seconds * TicksPerSecond);
}

bool MemoryPreferences::Flush() {
    if (IsFull) return false;
    Flushed = Values;
    return true;
}

Headless InstallHeadless() {
    Install<Audio>(std::make_unique<SilentAudio>());
    return {Install<Clock>(std::make_unique<ManualClock>()),
            Install<Preferences>(std::make_unique<MemoryPreferences>()),
            Install<Device>(std::make_unique<HeadlessDevice>())};
}

}  // namespace Platform
