#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

// A circle or an upright box for overlap queries. It follows its object's position and scale, and is found while it
// is enabled on an active object.
class Collider : public Component {
public:
    Collider(float radius, Vec2 offset = {}) : Radius(radius), Offset(offset) {}
    Collider(Vec2 boxSize, Vec2 offset) : BoxSize(boxSize), Offset(offset) {}

    // The layer that queries see: its own if it has one, else its object's.
    int Layer() const { return OwnLayer >= 0 ? OwnLayer : Object().Layer; }
    Rect Bounds() const;
    // 0 inside.
    float DistanceTo(Vec2 point) const;

    void OnEnabled() override;
    void OnDisabled() override;

    float Radius = 0;
    Vec2 BoxSize, Offset;
    int OwnLayer = -1;
};

// A mask has bit n set for layer n. Results come in the order in which the colliders were enabled.
namespace Overlap {

inline constexpr std::uint32_t AllLayers = ~0U;
constexpr std::uint32_t Mask(int layer) {
    return 1U << layer;
}

std::vector<Handle<Collider>> Circle(Vec2 centre, float radius, std::uint32_t mask = AllLayers);
// What a circle touches on its way from one point to another.
std::vector<Handle<Collider>> Sweep(Vec2 from, Vec2 to, float radius, std::uint32_t mask = AllLayers);
// A ray from a camera: what covers the point, the one in front first.
std::vector<Handle<Collider>> Point(Vec2 point, std::uint32_t mask = AllLayers);

}  // namespace Overlap
}  // namespace Engine
