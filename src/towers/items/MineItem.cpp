/*
 * Plants a mine that looks for enemies at intervals and explodes once. Either the watching routine
 * or the timer set in StartAction may call Detonate, and mIsAlive lets only the first call
 * through. The routine then sees the flag cleared and destroys the object.
 */
#include "towers/items/MineItem.h"
#include "battle/enemies/Enemy.h"
#include "data/AudioManager.h"
#include "data/util/CameraShake.h"
#include "engine/draw/Renderer.h"
#include "theme/DrawOrder.h"
#include "towers/FieldLayer.h"

namespace VarnikTowerDefence {
namespace {

constexpr float ArmingSeconds = 0.35f, WatchPeriod = 0.1f, ExplosionSeconds = 1;
constexpr float LeastShare = 0.5f;

}  // namespace

void MineItem::Build() {
    InGameItem::Build();
    // The blast is an object of its own with its own timer, so it can go on showing after the mine
    // is gone.
    MineExplosionTemplate = Template("MineExplosion", [](GameObject& object) {
        auto* blast = object.Add<Figure>("fx/explosion");
        blast->Order = Theme::DrawOrder::FieldEffects;
        blast->CallLater("Destroy", ExplosionSeconds, [&object] { object.Destroy(); });
    });
}

void MineItem::StartAction() {
    mIsAlive = true;
    // Trigger and explosion both use the position taken here.
    mCenter = Object().Position().XY();
    StartRoutine(UpdateRoutine());
    CallLater("Detonate", MaxDuration, [this] { Detonate(); });
    AudioManager::Instance->PlayMinePlantedSfx(1);
}

Routine MineItem::UpdateRoutine() {
    // Nothing sets the mine off by touch during this delay, even an enemy already standing on it.
    co_await GameSeconds(ArmingSeconds);
    while (mIsAlive) {
        if (CheckTrigger()) Detonate();
        co_await GameSeconds(WatchPeriod);
    }
    Object().Destroy();
}

bool MineItem::CheckTrigger() const {
    return !Overlap::Circle(mCenter, TriggerRadius, FieldLayer::EnemyMask).empty();
}

void MineItem::Detonate() {
    // Without this, the timer could explode a mine that had already gone off and was waiting for
    // its last watch period.
    if (!std::exchange(mIsAlive, false)) return;
    GameObject* explosion = MineExplosionTemplate.Instantiate();
    explosion->SetPosition(mCenter);
    explosion->SetScale(2);
    AudioManager::Instance->PlayMineExplodeSfx(1);
    CameraShake::Instance->ShakeIt(0.05f, 0.25f, ShakeType::Vertical, 0);
    for (const Collider* collider : Overlap::Circle(mCenter, ExplosionRadius, FieldLayer::EnemyMask)) {
        Enemy* enemy = collider ? collider->Object().GetInParents<Enemy>() : nullptr;
        if (!enemy) continue;
        const float distance = Distance(enemy->Object().Position().XY(), mCenter);
        // Damage falls in a straight line from 200 at the centre to the floor of one half. At 0.33
        // the share is 0.7, which gives 140; from 0.55 outwards it stays at 100. The floor also
        // covers an enemy whose collider reaches into the circle while its position lies outside,
        // where the share would be negative.
        enemy->TakeDamage(std::max(LeastShare, (ExplosionRadius - distance) / ExplosionRadius) * MaxDamage,
                          DamageType::Detonate);
    }
}

}  // namespace VarnikTowerDefence
