/*
 * Scatters a fixed number of motes over an area, where they drift, flutter, spin and pulse by the
 * clock.
 */
#include "world/lands/Weather.h"

namespace VarnikTowerDefence {

constexpr Vec2 Area = {8.4f, 17};
constexpr float Flutter = 0.25f;

void Weather::Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const {
    const double now = Time::RealNow();
    // The result lies within half a span of 0. With a span of 8.4, a place of 5 becomes -3.4, so a
    // mote that leaves on one side comes back on the other.
    const auto wrapped = [](double place, float span) { return static_cast<float>(std::remainder(place, span)); };
    // Made anew at each call, so that a mote draws the same numbers in every frame. This needs a
    // fixed default seed and the same order of draws, or the motes would jump about.
    Random random;
    for (int i = 0; i < mCount; ++i) {
        const float size = random.Range(0.6f, 1.2f);
        const double age = now * size + random.Range(0.f, 100.f);
        const double x = random.Value() * Area.X + mDrift.X * age + Flutter * std::sin(age);
        const double y = random.Value() * Area.Y + mDrift.Y * age;
        const float pulse = size * (1 + 0.2f * static_cast<float>(std::sin(age * 3)));
        const Matrix place =
            Matrix::Place({wrapped(x, Area.X), wrapped(y, Area.Y)}, wrapped(age * 90, 360), {pulse, pulse});
        SpriteRenderer::Draw(painter, toScreen * place, camera);
    }
}

}  // namespace VarnikTowerDefence
