/*
 * Moves the camera about its resting place, recorded at creation, by random offsets that shrink
 * with time. The two kinds of shake run in separate routines but write the same position, so while
 * both run the later write in a frame wins.
 */
#include "data/util/CameraShake.h"

namespace VarnikTowerDefence {

void CameraShake::OnCreated() {
    Instance = this;
    LocalDefaultPos = Object().LocalPosition;
}

void CameraShake::Displace(Vec3 offset) {
    Object().LocalPosition = LocalDefaultPos + offset;
    // The second camera takes this one's local position, not an offset from its own.
    if (OtherCam) OtherCam->LocalPosition = Object().LocalPosition;
}

void CameraShake::ShakeIt(float intensity, float decaySpeed, ShakeType shakeType, float delay) {
    if (shakeType != ShakeType::Random && shakeType != ShakeType::Vertical) return;
    RoutineHandle& running = shakeType == ShakeType::Random ? mRandomRoutine : mVerticalRoutine;
    // A routine stopped midway never reaches its own final reset.
    if (running) Displace({});
    running.Stop();
    running = StartRoutine(Shake(intensity, decaySpeed, shakeType, delay));
}

Routine CameraShake::Shake(float intensity, float decaySpeed, ShakeType shakeType, float delay) {
    if (delay > 0) co_await GameSeconds(delay);
    while (intensity > 0) {
        intensity -= decaySpeed * Time::Delta();
        Displace((shakeType == ShakeType::Random ? DecorRandom().InsideUnitSphere() : Vec3{0, DecorRandom().Value()}) *
                 intensity);
        co_await EndOfFrame();
    }
    Displace({});
}

}  // namespace VarnikTowerDefence
