/*
 * Finds the terrain tiles near a press, sorts them by distance and starts a routine that bobs
 * them. Each press starts its own routine, and mMoving is shared between them so that tiles caught
 * by several presses still return to where they began.
 */
#include "world/lands/EarthShaker.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Input.h"

namespace VarnikTowerDefence {

constexpr float Reach = 0.5f;
constexpr float LiftPerRank = 0.001f;
constexpr float RadiansPerSecond = 20;

void EarthShaker::OnFrame() {
    if (!Input::PointerPressed()) return;
    const Vec2 point = Camera::In(CameraSlot::Bottom)->ScreenToWorld(Input::PointerPosition());
    std::vector<Handle<GameObject>> tiles;
    for (const Collider* collider : Overlap::Circle(point, Reach))
        if (collider->Object().Tag == TileTag) tiles.push_back(&collider->Object());
    if (tiles.empty()) return;
    std::ranges::sort(tiles, {}, [point](const GameObject* tile) { return Distance(tile->Position().XY(), point); });
    StartRoutine(Wobble(std::move(tiles)));
}

Routine EarthShaker::Wobble(std::vector<Handle<GameObject>> nearestFirst) {
    for (GameObject* tile : nearestFirst) {
        // Rest is taken only for a tile that isn't moving yet, as a later press would record a
        // displaced position.
        if (FindMoving(tile) == mMoving.end()) mMoving.push_back({tile, tile->LocalPosition});
        ++FindMoving(tile)->Wobbles;
    }
    // One full turn at 20 radians a second takes about 0.31 seconds.
    for (float phase = 0; phase < 2 * Pi; phase += RadiansPerSecond * Time::Delta()) {
        co_await EndOfFrame();
        // Starts afresh each frame. With three tiles the nearest is shifted by 0.003 times the
        // cosine, the next by 0.002 and the last by 0.001.
        auto rank = static_cast<float>(nearestFirst.size());
        for (GameObject* tile : nearestFirst) tile->LocalPosition.Y += rank-- * LiftPerRank * std::cos(phase);
    }
    for (GameObject* tile : nearestFirst) {
        const auto moving = FindMoving(tile);
        if (--moving->Wobbles > 0) continue;
        // The added shifts need not sum to zero over uneven frames, so the last wobble puts the
        // exact position back.
        tile->LocalPosition = moving->Rest;
        mMoving.erase(moving);
    }
}

std::vector<EarthShaker::MovingTile>::iterator EarthShaker::FindMoving(const GameObject* tile) {
    return std::ranges::find_if(mMoving, [tile](const MovingTile& moving) { return moving.Tile == tile; });
}

}  // namespace VarnikTowerDefence
