#pragma once

#include "platform/Clock.h"

namespace Platform {

class SystemClock : public Clock {
public:
    double Seconds() const override;
    Ticks UtcNow() const override;
    int UtcOffsetSeconds() const override;
    double SecondsSinceBoot() const override;
    std::string BootId() const override;
    // How long the machine has slept since it was switched on.
    static double SecondsAsleep();
};

}  // namespace Platform
