#include "engine/core/Math.h"

namespace Engine {

Matrix Matrix::Inverse() const {
    const float determinant = AxisX.X * AxisY.Y - AxisY.X * AxisX.Y;
    // A map that flattens the plane has no inverse; the result sends every point to the origin.
    if (determinant == 0) return {{}, {}, {}};
    Matrix inverse{Vec2{AxisY.Y, -AxisX.Y} / determinant, Vec2{-AxisY.X, AxisX.X} / determinant};
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

Rect Matrix::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep the size positive under turns and mirroring: a unit square turned by 45
    // degrees gives about 1.41 each way.
    return Rect::Around((*this)(rect.Centre()), {std::abs(AxisX.X * size.X) + std::abs(AxisY.X * size.Y),
                                                 std::abs(AxisX.Y * size.X) + std::abs(AxisY.Y * size.Y)});
}

}  // namespace Engine
