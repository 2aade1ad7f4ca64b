/*
 * Supplies the small value types for geometry and colour, with interpolation and int arithmetic
 * that saturates. Matrix builds on Vec2 and maps points, directions and Rects; the Lerp overloads
 * pass a clamped t to Blend. Everything works on values and shares no state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

inline constexpr float Pi = 3.14159265f;

struct Vec2 {
    float X = 0, Y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float Length() const { return std::sqrt(X * X + Y * Y); }
    // Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
    // Degrees, counter-clockwise from the x axis.
    float Angle() const { return std::atan2(Y, X) * 180 / Pi; }
    static Vec2 FromAngle(float degrees) { return {std::cos(degrees * Pi / 180), std::sin(degrees * Pi / 180)}; }
};

struct Vec3 {
    float X = 0, Y = 0, Z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
    // Not explicit, so a Vec2 can stand wherever a Vec3 is wanted, at z = 0.
    constexpr Vec3(Vec2 xy, float z = 0) : X(xy.X), Y(xy.Y), Z(z) {}
    constexpr Vec2 XY() const { return {X, Y}; }
    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vec3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    Vec3& operator-=(Vec3 other) { return *this = *this - other; }
};

struct Rect {
    Vec2 Min, Max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Centre() const { return (Min + Max) / 2; }
    // Edges count as inside here, whereas Overlaps below is strict: rects that only share an edge
    // don't overlap.
    bool Contains(Vec2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }
    bool Overlaps(const Rect& o) const {
        return Min.X < o.Max.X && o.Min.X < Max.X && Min.Y < o.Max.Y && o.Min.Y < Max.Y;
    }
    // Rects that lie apart give a Min beyond Max, and so a negative Size; Overlaps tells the cases
    // apart.
    Rect Intersection(const Rect& o) const {
        return {{std::max(Min.X, o.Min.X), std::max(Min.Y, o.Min.Y)},
                {std::min(Max.X, o.Max.X), std::min(Max.Y, o.Max.Y)}};
    }
    // The smallest rect around both, including any gap between them.
    Rect Union(const Rect& o) const {
        return {{std::min(Min.X, o.Min.X), std::min(Min.Y, o.Min.Y)},
                {std::max(Max.X, o.Max.X), std::max(Max.Y, o.Max.Y)}};
    }
};

struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Red is the highest of the three bytes: 0xFF8000 gives 1, about 0.502 and 0. Bits above
        // the lowest 24 are ignored.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    bool operator==(const Color&) const = default;
};

// A 2-D affine map: a point goes to AxisX * x + AxisY * y + Origin.
struct Matrix {
    Vec2 AxisX = {1, 0}, AxisY = {0, 1}, Origin = {};

    static Matrix Place(Vec2 position, float degrees, Vec2 scale) {
        // No turn takes exact axes, free of the rounding in the sine and cosine. The scale applies
        // along the turned axes, so a point is scaled first, then turned, then moved.
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {turn * scale.X, Vec2{-turn.Y, turn.X} * scale.Y, position};
    }
    // Leaves Origin out, for offsets and sizes that must not move with the position.
    Vec2 Direction(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + Origin; }
    // The right-hand map applies first: (a * b)(p) is a(b(p)), so a parent goes on the left of its
    // child.
    Matrix operator*(const Matrix& in) const { return {Direction(in.AxisX), Direction(in.AxisY), (*this)(in.Origin)}; }
    Matrix Inverse() const;
    Rect Bounds(const Rect& rect) const;
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Clamp01(float value) {
    // NaN fails the comparison and gives 0.
    return value > 0 ? std::min(value, 1.f) : 0;
}

// Lerp clamps t to 0..1; Blend doesn't.
template <class T>
T Blend(T from, T to, float t) {
    // A t outside 0..1 extrapolates: from 10 to 20 at 1.5 gives 25.
    return from + (to - from) * t;
}
inline float Lerp(float from, float to, float t) {
    return Blend(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return Blend(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return Blend(from, to, Clamp01(t));
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

// A step that never passes its target.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    // From (0, 0) to (3, 4) the distance is 5, so a step of 2 gives (1.2, 1.6). The test for 0
    // avoids a division by zero when the step is negative.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// Truncates; what is out of range gives the nearest int, and NaN gives 0.
constexpr int SaturatingInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    // The limits are tested before the cast, since casting a double that is out of range to int is
    // undefined.
    return value >= Limits::max() ? Limits::max() : value <= Limits::min() ? Limits::min() : static_cast<int>(value);
}
constexpr int SaturatingAdd(int a, int b) {
    // A double holds any sum of two ints exactly, so nothing overflows before the clamp:
    // 2147483647 + 1 stays 2147483647.
    return SaturatingInt(static_cast<double>(a) + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return SaturatingInt(static_cast<double>(a) - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    // A product too large for a double to hold exactly is far outside int, so its rounding can't
    // change the result.
    return SaturatingInt(static_cast<double>(a) * b);
}

}  // namespace Engine
