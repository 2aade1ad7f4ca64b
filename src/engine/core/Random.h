#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

// Gives the same numbers for a seed on every machine.
class Random {
public:
    explicit Random(std::int64_t seed = 1) { Seed(seed); }
    void Seed(std::int64_t seed);

    // Both ends included.
    float Range(float low, float high);
    // The upper end excluded; an empty range gives `low`.
    int Range(int low, int high);
    // From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t mState = 0;
};

// The one generator of the game's logic.
Random& SharedRandom();
// For particles and other pure decoration, which must not disturb the logic's sequence.
Random& DecorRandom();

}  // namespace Engine
