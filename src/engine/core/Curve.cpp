/*
 * Computes easing values and evaluates keyed curves. Evaluate hands a curve without keys to Eased;
 * otherwise it finds the segment around the time and joins its two keys by a cubic whose end
 * slopes come from SlopeAt.
 */
#include "engine/core/Curve.h"

namespace Engine {
namespace {

// Dips below 0 until t is about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875. OutBack
// mirrors this into an overshoot above 1.
float Back(float t) {
    constexpr float overshoot = 1.7f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three ever smaller bounces, each a parabola that touches 1 at its ends.
float Bounce(float t) {
    constexpr float beats = 2.75f;
    const float beat = t * beats;
    const auto arc = [beat](float centre, float halfWidth) {
        return 1 - halfWidth * halfWidth + (beat - centre) * (beat - centre);
    };
    return beat < 1 ? arc(0, 1) : beat < 2 ? arc(1.5f, 0.5f) : beat < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

// Flat at a peak, and at the ends of a curve that returns to where it began, so that it loops smoothly.
float Curve::SlopeAt(std::size_t index) const {
    const auto secant = [this](std::size_t from) {
        const Vec2 step = mKeys[from + 1] - mKeys[from];
        // Keys that share a time count as flat, which avoids a division by zero.
        return step.X > 0 ? step.Y / step.X : 0;
    };
    if (index == 0 || index + 1 == mKeys.size())
        return mKeys.front().Y == mKeys.back().Y ? 0 : secant(index == 0 ? 0 : index - 1);
    const float before = secant(index - 1), after = secant(index);
    // The harmonic mean leans to the gentler side, which prevents overshoot: slopes 1 and 3 give
    // 1.5. Opposite signs mark a peak or a dip.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) return Eased(mEase, time);
    if (!(time > mKeys.front().X)) return mKeys.front().Y;
    if (time >= mKeys.back().X) return mKeys.back().Y;
    std::size_t index = 0;
    while (mKeys[index + 1].X <= time) ++index;
    // The search has passed all keys at or before the time, so step.X is above 0 even where keys
    // share a time.
    const Vec2 from = mKeys[index], step = mKeys[index + 1] - from;
    const float t = (time - from.X) / step.X, rest = 1 - t;
    return from.Y + step.Y * t * t * (3 - 2 * t) + step.X * t * rest * (SlopeAt(index) * rest - SlopeAt(index + 1) * t);
}

}  // namespace Engine
