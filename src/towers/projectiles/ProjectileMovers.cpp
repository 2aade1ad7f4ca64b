/*
 * Flies the shots as routines that move the object a little, wait, and go on until the aim is
 * reached. The straight mover goes by speed and frame time, while the curved ones count steps
 * along a curve from the start to the aim. Most of them call FollowTarget at each step, so the aim
 * moves with a living enemy and stays at its last place once the enemy is lost. All but the
 * straight mover end in Land.
 */
#include "battle/CoreGameController.h"
#include "battle/enemies/Enemy.h"
#include "towers/projectiles/Projectile.h"

namespace VarnikTowerDefence {
namespace {

constexpr float HitDistance = 0.3f;
constexpr float StepSeconds = 0.02f;
// In fast forward a curve skips steps instead of waiting less.
constexpr int FastForwardStride = 3;
// A rocket climbs for so many steps, and then takes a few to turn to its aim.
constexpr int RocketClimbSteps = 20, RocketTurnSteps = 5;
constexpr int FixedPathPoints = 28;

}  // namespace

// An enemy that comes back from the pool is another one, so a target once lost stays lost.
void Projectile::FollowTarget() {
    mFollowing = mFollowing && TargetEnemy && TargetEnemy->IsActive;
    // The mark is dropped with the target. Otherwise OnDisabled could unmark an enemy that has
    // been reused and is marked for another shot.
    if (mFollowing)
        LastKnownTargetPosition = TargetEnemy->Object().Position().XY();
    else
        mTargetIsMarked = false;
}

float Projectile::AngleToAim() const {
    return (LastKnownTargetPosition - Position()).Angle();
}

// The picture is a child of the shot, so the shot's own angle is taken off to get the angle asked
// for.
void Projectile::TurnSprite(float degrees) {
    ProjectileSprite->LocalAngle = degrees - Object().LocalAngle;
}

Routine Projectile::LinearMove() {
    // The lower bound keeps the division by the way below from being one by zero. A shot that
    // starts within the hit distance skips the loop and hits at once.
    const float way = std::max(Distance(Position(), LastKnownTargetPosition), HitDistance);
    for (float left = way; left > HitDistance;) {
        FollowTarget();
        const Vec2 from = Position();
        if (ManipulateProjectileSprite)
            TurnSprite((LastKnownTargetPosition + BodyHeight - ProjectileSprite->Position().XY()).Angle());
        Object().MoveTo(MoveTowards(from, LastKnownTargetPosition, ProjectileSpeed * Time::Delta()));
        // A step that reaches the aim ends the flight, however far the enemy walks in a long frame.
        left = Position() == LastKnownTargetPosition ? 0 : Distance(from, LastKnownTargetPosition);
        // The picture rises from the shot's own path to body height as the way shrinks: with 0.9
        // of 3 units left, it is 0.7 * 0.3 = 0.21 up. The clamp holds it down when the enemy walks
        // away and more is left than at the start.
        if (ProjectileSprite) ProjectileSprite->MoveTo(Position() + BodyHeight * Clamp01(1 - left / way));
        co_await NextFrame();
    }
    // The enemy may have been lost during the last wait.
    FollowTarget();
    if (mFollowing)
        Attack();
    else
        DestroyProjectile();
}

// A quadratic Bezier curve. The shot peaks at half the control point's height: from (0, 0) to (4,
// 0) with a height of 2, step 10 of 20 blends (1, 1) and (3, 1) into (2, 1).
Vec2 Projectile::GetTrajectoryPoint(Vec2 p0, Vec2 p2, int currentPointIndex) const {
    const Vec2 control = (p0 + p2) / 2 + Vec2{0, MidPointDeltaY};
    const float t = static_cast<float>(currentPointIndex) / static_cast<float>(PointCount);
    return Blend(Blend(p0, control, t), Blend(control, p2, t), t);
}

std::vector<Vec2> Projectile::CalculateTrajectoryPath(Vec2 p0, Vec2 p2) {
    // Set before the loop, as GetTrajectoryPoint divides by it.
    PointCount = FixedPathPoints;
    std::vector<Vec2> path(PointCount);
    for (int index = 0; index < PointCount; ++index) path[index] = GetTrajectoryPoint(p0, p2, index);
    return path;
}

// The start is fixed but the end is the current aim, so the curve bends after a walking enemy and
// still ends on it at the last step.
void Projectile::StepAlongCurve(Vec2 start, int step) {
    FollowTarget();
    const Vec2 from = Position();
    Object().MoveTo(GetTrajectoryPoint(start, LastKnownTargetPosition, step));
    mPictureLags = ProjectileSprite != nullptr;
    if (mPictureLags) ProjectileSprite->MoveTo((from + Position()) / 2);
}

// Puts the picture back onto the shot, which splits one step into two smaller moves on screen.
void Projectile::OnFrame() {
    if (std::exchange(mPictureLags, false)) ProjectileSprite->LocalPosition = {};
}

// Nothing when the shot is to land at once.
std::optional<int> Projectile::NextStep(int step) const {
    // With 20 steps, fast forward visits 0, 3, 6 and so on to 18, then 20, and then gives nothing.
    // At normal speed step 21 ends the mover's loop instead, after one more wait.
    if (!CoreGameController::Instance->IsFastForwardActive()) return step + 1;
    if (step == PointCount) return std::nullopt;
    return std::min(step + FastForwardStride, PointCount);
}

void Projectile::Land() {
    Attack();
    DestroyProjectile();
}

Routine Projectile::TrajectoryLockTargetMove() {
    const Vec2 start = Position();
    // Drawn once for each flight, in degrees a step, so shots don't tumble in unison.
    const float spin = SharedRandom().Range(5.f, 10.f);
    for (std::optional step = 0; step && *step <= PointCount;) {
        Object().LocalAngle = std::fmod(Object().LocalAngle - spin, 360.f);
        StepAlongCurve(start, *step);
        step = NextStep(*step);
        if (step) co_await GameSeconds(StepSeconds);
    }
    Land();
}

Routine Projectile::TrajectoryQuickLookTargetMove() {
    const Vec2 start = Position();
    const float firstAngle = Object().LocalAngle;
    // The picture points straight up for the climb.
    TurnSprite(90);
    // Counts the turns made, not the steps, so the rocket takes five updates to come round in fast
    // forward too. From 90 to an aim of 0 it passes 72, 54, 36 and 18.
    float turned = 0;
    for (std::optional step = 0; step && *step <= PointCount;) {
        StepAlongCurve(start, *step);
        // On its last step the rocket is at its aim, and has no direction to it.
        if (*step > RocketClimbSteps && *step < PointCount)
            TurnSprite(Lerp(firstAngle, AngleToAim(), ++turned / RocketTurnSteps));
        step = NextStep(*step);
        if (step) co_await GameSeconds(StepSeconds);
    }
    Land();
}

// The path is worked out once, so this shot lands where the target was at launch.
Routine Projectile::TrajectoryMove() {
    for (const Vec2 point : CalculateTrajectoryPath(Position(), LastKnownTargetPosition)) {
        Object().MoveTo(point);
        co_await GameSeconds(StepSeconds);
    }
    Land();
}

Routine Projectile::TrajectoryLockAndLookTargetMove() {
    // The turn begins ahead of the flight: with 20 points, step 0 is already a fifth of the way
    // round, and the aim is met at step 16.
    constexpr float headStart = 4;
    const Vec2 start = Position();
    const bool pastHalfTurn = Object().LocalAngle > 180;
    const float firstAngle = Object().LocalAngle - (pastHalfTurn ? 180.f : 0.f);
    for (int step = 0; step <= PointCount; ++step) {
        StepAlongCurve(start, step);
        const float aim = AngleToAim() + (pastHalfTurn && AngleToAim() < 0 ? 360.f : 0.f);
        TurnSprite(Lerp(firstAngle, aim, (static_cast<float>(step) + headStart) / static_cast<float>(PointCount)));
        co_await GameSeconds(StepSeconds);
    }
    Land();
}

}  // namespace VarnikTowerDefence
