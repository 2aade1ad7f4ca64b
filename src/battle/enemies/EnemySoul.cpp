/*
 * Carries a kill's result from the field to the interface as a flying icon with a halo and trail.
 * Init stores the counts and both ends of the flight, OnFrame moves the icon, and on arrival the
 * stored counts go to StageUI and the object returns to the pool. Init must therefore set
 * everything that a flight changes.
 */
#include "battle/enemies/EnemySoul.h"

#include "data/TowerVisualManager.h"
#include "data/util/PoolManager.h"
#include "engine/draw/Particles.h"
#include "hud/stage/StageUI.h"
#include "theme/DrawOrder.h"

namespace VarnikTowerDefence {

namespace {

constexpr Vec2 SpawnOffset = {0, 0.2f};
constexpr float IconWidth = 0.42f, HaloWidth = 0.85f;
// It rises out of the field, and then over the interface.
constexpr float OverHudFrom = 0.15f;

}  // namespace

void EnemySoul::Build() {
    mTrail = Object().Add<Trail>("fx/trail", 0.3f, 0.22f);
    mHalo = Object().Add<SpriteRenderer>("fx/glow");
    mHalo->Size = {HaloWidth, HaloWidth};
    mIcon = Object().AddChild("Icon", {0, 0, -1})->Add<SpriteRenderer>();
}

void EnemySoul::Init(int enemyType, int killcount, bool completed, Vec3 spawnPos, int leftEnemyCount) {
    if (const ObjectiveSprite* look = TowerVisualManager::Instance->GetObjective(enemyType)) {
        const Vec2 pixels = look->EnemyIconSprite.Size();
        mIcon->Picture = look->EnemyIconSprite;
        // The width is fixed and the height keeps the picture's proportions: 100 by 150 pixels
        // become 0.42 by 0.63. The lower limit of 1 avoids dividing by zero.
        mIcon->Size = pixels * (IconWidth / std::max(pixels.X, 1.f));
        mHalo->Tint = mTrail->Tint = look->ColorCode.WithAlpha(0.7f);
    }
    mEnemyType = enemyType;
    mKilledCount = killcount;
    mLeftEnemyCount = leftEnemyCount;
    mIsCompleted = completed;
    mSpawnPosition = spawnPos.XY() + SpawnOffset;
    mEndPosition = StageUI::Instance->GetObjectiveItemIconPosition(enemyType);
    mTimer = 0;
    mIsFlying = true;
    Object().MoveTo(mSpawnPosition);
    SetDrawOrder(Object(), Theme::DrawOrder::FieldEffects);
}

void EnemySoul::OnFrame() {
    if (!mIsFlying) return;
    // The cubic ease starts slowly: halfway through the time it has covered only an eighth of the
    // way.
    Object().MoveTo(Lerp(mSpawnPosition, mEndPosition, Eased(Ease::InCubic, mTimer)));
    Object().SetScale(Eased(Ease::OutBack, mTimer / 0.3f));
    const float before = std::exchange(mTimer, mTimer + SoulSearchingSpeed * Time::Delta());
    // Comparing the time before and after the step makes this happen once a flight, even when a
    // long frame jumps far past the mark.
    if (before <= OverHudFrom && mTimer > OverHudFrom) SetDrawOrder(Object(), Theme::DrawOrder::Homing);
    if (mTimer < 1) return;
    mIsFlying = false;
    StageUI::Instance->UpdateObjectiveItem(mEnemyType, mKilledCount, mLeftEnemyCount, mIsCompleted);
    PoolManagerExtensions::Recycle(&Object());
}

}  // namespace VarnikTowerDefence
