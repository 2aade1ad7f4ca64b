/*
 * Draws repeatable pseudo-random numbers: each kind of draw goes through Next, which advances
 * mState, so the order and number of calls decide what follows.
 */
#include "engine/core/Random.h"

namespace Engine {

void Random::Seed(std::int64_t seed) {
    mState = static_cast<std::uint64_t>(seed) * 0xd1342543de82ef95;
}

// SplitMix64: neighbouring seeds, such as wave numbers, give unrelated sequences.
std::uint32_t Random::Next() {
    std::uint64_t mixed = mState += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float Random::Value() {
    constexpr float largest = (1 << 24) - 1;
    // 24 bits fit a float exactly, and both 0 and 1 can come up.
    return static_cast<float>(Next() >> 8) / largest;
}

float Random::Range(float low, float high) {
    const float value = Blend(low, high, Value());
    // Rounding in Blend could step just past an end; the bounds may also come in reverse order.
    return std::min(std::max(value, std::min(low, high)), std::max(low, high));
}

int Random::Range(int low, int high) {
    // Drawn before the check, so an empty range also advances the sequence.
    const std::uint64_t draw = Next();
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // `high` is never returned: for 3 to 7 a draw of 2^31 gives 3 + 2 = 5.
    return static_cast<int>(low + static_cast<std::int64_t>(draw * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area.
    const float radius = std::sqrt(Value());
    return Vec2::FromAngle(Range(0.f, 360.f)) * radius;
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Points in the cube's corners are drawn again, so the number of draws varies.
        if (point.X * point.X + point.Y * point.Y + point.Z * point.Z <= 1) return point;
    }
}

Random& SharedRandom() {
    static Random random;
    return random;
}

Random& DecorRandom() {
    static Random random(7);
    return random;
}

}  // namespace Engine
