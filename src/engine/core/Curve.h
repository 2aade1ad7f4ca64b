#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

// t is clamped, and the ends give exactly 0 and 1.
float Eased(Ease ease, float t);

// A smooth line through (time, value) keys that never overshoots them and is flat beyond both ends. Two keys give a
// straight line, and a curve made from an Ease follows that.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : mEase(ease) {}
    Curve(std::initializer_list<Vec2> keys) : mKeys(keys) {}
    explicit Curve(std::vector<Vec2> keys) : mKeys(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    Ease mEase = Ease::Linear;
    std::vector<Vec2> mKeys;
};

}  // namespace Engine
