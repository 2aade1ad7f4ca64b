#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class ShakeType { Random, Vertical };

// Shakes the camera that it stands on, and a second one with it.
class CameraShake : public Component {
public:
    static inline Handle<CameraShake> Instance;

    // Lasts about intensity / decaySpeed seconds, in place of a running shake of that kind.
    void ShakeIt(float intensity, float decaySpeed, ShakeType shakeType, float delay);
    void OnCreated() override;

    Handle<GameObject> OtherCam;
    Vec3 LocalDefaultPos;

private:
    Routine Shake(float intensity, float decaySpeed, ShakeType shakeType, float delay);
    void Displace(Vec3 offset);

    RoutineHandle mRandomRoutine, mVerticalRoutine;
};

}  // namespace VarnikTowerDefence
