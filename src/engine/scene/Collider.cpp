/*
 * Finds the colliders near a circle, a path or a point by testing every enabled one in turn.
 * OnEnabled and OnDisabled keep the list, whose order is that of the results until Point sorts
 * them. All queries measure with DistanceTo, in world units.
 */
#include "engine/scene/Collider.h"

namespace Engine {
namespace {

std::vector<Collider*> gEnabled;

// The layer is tested first, which spares the distance for colliders that weren't asked for.
// Layers must lie from 0 to 31, the bits of the mask.
template <class Touches>
std::vector<Handle<Collider>> Query(std::uint32_t mask, Touches touches) {
    std::vector<Handle<Collider>> found;
    for (Collider* collider : gEnabled)
        if ((mask & Overlap::Mask(collider->Layer())) != 0 && touches(*collider)) found.emplace_back(collider);
    return found;
}

}  // namespace

Rect Collider::Bounds() const {
    const Matrix toWorld = Object().LocalToWorld();
    // The lengths of the axes carry the scale without the rotation, so a box stays upright when
    // its object turns.
    const Vec2 scale{toWorld.AxisX.Length(), toWorld.AxisY.Length()};
    // A circle stays round under uneven scale by taking the larger one: radius 0.5 at scale 2 by 1
    // is 2 wide.
    const float diameter = 2 * Radius * std::max(scale.X, scale.Y);
    return Rect::Around(toWorld(Offset),
                        Radius > 0 ? Vec2{diameter, diameter} : Vec2{BoxSize.X * scale.X, BoxSize.Y * scale.Y});
}

float Collider::DistanceTo(Vec2 point) const {
    const Rect bounds = Bounds();
    if (Radius > 0) return std::max(0.f, Distance(point, bounds.Centre()) - bounds.Size().X / 2);
    // The clamped point is the box's nearest; inside the box it is the point itself, which gives
    // 0.
    return Distance(point,
                    {std::clamp(point.X, bounds.Min.X, bounds.Max.X), std::clamp(point.Y, bounds.Min.Y, bounds.Max.Y)});
}

void Collider::OnEnabled() {
    gEnabled.push_back(this);
}
void Collider::OnDisabled() {
    std::erase(gEnabled, this);
}

namespace Overlap {

std::vector<Handle<Collider>> Circle(Vec2 centre, float radius, std::uint32_t mask) {
    return Query(mask, [=](const Collider& collider) { return collider.DistanceTo(centre) <= radius; });
}

// Exact for circles; a box is tested where the way comes nearest to its centre.
std::vector<Handle<Collider>> Sweep(Vec2 from, Vec2 to, float radius, std::uint32_t mask) {
    const Vec2 direction = (to - from).Normalized();
    const float length = Distance(from, to);
    return Query(mask, [=](const Collider& collider) {
        const Vec2 offset = collider.Bounds().Centre() - from;
        // How far along the way the centre lies, held between its ends: on a way from (0, 0) to
        // (4, 0), a centre at (6, 1) gives 4.
        const float along = std::clamp(offset.X * direction.X + offset.Y * direction.Y, 0.f, length);
        return collider.DistanceTo(from + direction * along) <= radius;
    });
}

std::vector<Handle<Collider>> Point(Vec2 point, std::uint32_t mask) {
    auto found = Circle(point, 0, mask);
    // The sort is stable, so colliders at the same depth stay in the order of enabling.
    std::ranges::stable_sort(found, {},
                             [](const Handle<Collider>& collider) { return collider->Object().Position().Z; });
    return found;
}

}  // namespace Overlap
}  // namespace Engine
