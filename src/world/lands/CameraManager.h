#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The rig that carries the cameras up and down the chain of lands.
class CameraManager : public Component {
public:
    static inline Handle<CameraManager> Instance;

    // Glides to the height of `pos`, in place of a glide under way.
    void MoveCameraToPos(Vec3 pos);
    Vec2 Position() const { return Object().Position().XY(); }
    void SetCameraMeasurements(float orthographicSize);

    void OnCreated() override { Instance = this; }

    // Raised with the target as a glide starts.
    Event<Vec3> OnCameraMoved;
};

}  // namespace VarnikTowerDefence
