/*
 * Runs one tower in battle: it finds an enemy, waits out the time between shots and fires, either
 * itself or through its heroes. OnFrame drives it all, attacking while TargetEnemy is valid and
 * otherwise starting a scan that looks for a new one. Init or FakeInit must come first; a preview
 * skips the whole loop. A shot marks its target as doomed before it leaves, so whoever cancels a
 * pending shot must lift that mark, as StopTower does.
 */
#include "towers/TowerUnit.h"
#include "battle/BonusManager.h"
#include "battle/CoolDownManager.h"
#include "battle/CoreGameController.h"
#include "battle/enemies/Enemy.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/TowerVisualManager.h"
#include "data/balance/metaManager.h"
#include "data/util/PoolManager.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "towers/TowerHero.h"
#include "towers/projectiles/Projectile.h"

namespace VarnikTowerDefence {
namespace {

constexpr float ScanPeriod = 0.1f;
// The search circle is a little smaller than the range.
constexpr float ScanMargin = 0.02f;

float BattleAttackSpeed() {
    const CoreGameController& battle = *CoreGameController::Instance;
    return battle.DoubleSpeedBoost() * battle.GetAttackSpeed();
}

// A rate of 0.5 shots a second at attack speed 2 gives 1 / 0.5 / 2 = 1 second. Both must be above
// zero for a usable wait.
float SecondsBetweenShots(TowerType type, float attackSpeed) {
    return 1 / static_cast<float>(metaManager::current->getTowerAttackRate(type)) / attackSpeed;
}

}  // namespace

// The card level comes from the caller, so damage can be asked for at a level the player does not
// have; the class level is always the current one.
double TowerUnit::GetTowerDamage(TowerType tType, int sessionLevel, int cardLevel) {
    const int classLevel = CardManager::Instance->GetTowerClassLevel(tType);
    return BonusManager::GetDamageBonus() *
           metaManager::current->getTowerDamage(tType, sessionLevel, cardLevel, classLevel);
}

// Damage 30 with 1.5 seconds between shots gives 20.
double TowerUnit::GetTowerDPS(TowerType tType, int sessionLevel, int cardLevel) {
    return GetTowerDamage(tType, sessionLevel, cardLevel) / SecondsBetweenShots(tType, BattleAttackSpeed());
}

void TowerUnit::Place(int id, TowerType tType, int sessionLevel, Vec3 buildPosition, const std::string& entityName) {
    Id = id;
    SessionLevel = sessionLevel;
    CurrentTowerType = tType;
    EntityName = entityName;
    mMaxLevel = metaManager::current->getMaxTowerLevel();
    // Needs CurrentTowerType, which each hero copies for its projectiles.
    InitializeTowerHeroes();
    Object().SetPosition(buildPosition);
    // EntityManager took CenterOffset off the spot's position; adding it back makes the spot the
    // middle of the range.
    towerCenter = buildPosition + CenterOffset;
}

void TowerUnit::Init(int id, TowerType tType, int sessionLevel, Vec3 buildPosition, const std::string& entityName) {
    Place(id, tType, sessionLevel, buildPosition, entityName);
    // Comes after Place, because the figures depend on the type and level set there.
    UpdateTowerMeta();
    CurrencyManager::Instance->OnGoldChanged.Subscribe(this, &TowerUnit::OnGoldAmountChanged);
    CardManager::Instance->OnCardStateChanged.Subscribe(this, &TowerUnit::OnCardStateChanged);
    SetUpgradeArrowParentStatus();

    Range = metaManager::current->getTowerRange();
    TowerRangeObject = TowerVisualManager::Instance->TowerRangeObject.Instantiate(&Object());
    TowerRangeObject->LocalPosition = CenterOffset;
    // The scale is a diameter, so a range of 1.5 gives 3.
    TowerRangeObject->SetScale(2 * Range);
    TowerRangeObject->Hide();
}

// A preview has no battle figures and no subscriptions, and mIsPreview keeps OnFrame from ever
// using them. Its collider is off so that taps pass it by.
void TowerUnit::FakeInit(int id, TowerType tType, int sessionLevel, Vec3 buildPosition, const std::string& entityName) {
    Place(id, tType, sessionLevel, buildPosition, entityName);
    mIsPreview = true;
    Object().Get<Collider>()->SetEnabled(false);
}

void TowerUnit::InitializeTowerHeroes() {
    if (!HasTowerHero) return;
    for (GameObject* anchor : TowerHeroParents) {
        auto* hero = TowerHeroTemplate.Instantiate(anchor)->Get<TowerHero>();
        hero->HeroTowerType = CurrentTowerType;
        TowerHeros.emplace_back(hero);
    }
}

void TowerUnit::UpdateTowerMeta() {
    const metaManager& meta = *metaManager::current;
    Cost = meta.getTowerCost(CurrentTowerType, SessionLevel);
    AttackSpeedBonus = BattleAttackSpeed();
    AttackBonus = BonusManager::GetDamageBonus();
    // Already includes the bonus kept in AttackBonus, so do not multiply by it again. SkillDamage
    // builds on this value and must be worked out after it.
    Damage = GetTowerDamage(CurrentTowerType, SessionLevel, CardManager::Instance->GetTowerCardLevel(CurrentTowerType));
    SkillDamage = meta.getTowerCardSkillDamageFactor(CurrentTowerType) * Damage;
    SkillTimer = static_cast<float>(meta.getTowerCardSkillDuration(CurrentTowerType));
    SkillEffectFactor = meta.getTowerCardSkillEffectFactor(CurrentTowerType);
    FireRate = SecondsBetweenShots(CurrentTowerType, AttackSpeedBonus);
}

void TowerUnit::StopTower() {
    IsStopped = true;
    // Checked before CancelCalls, which would erase the pending shot this test looks for. Without
    // it the enemy would stay marked and other towers would ignore it. Heroes do the same for
    // their own shots.
    if (TargetEnemy && HasCall("TowerAttack")) TargetEnemy->IsEnemyGoingToDie = false;
    for (TowerHero* hero : TowerHeros) hero->CancelShot();
    CancelCalls();
    StopAllRoutines();
}

void TowerUnit::OnFrame() {
    if (mIsPreview) return;
    // Comes before the activity check, so a bar that is filling carries on while towers are not
    // allowed to fire.
    CoolDownUpdate();
    if (!EntityManager::Instance->IsEntitiesActive || IsStopped) return;
    if (AttackSystemDelayWait > 0 || Time::Now() <= NextAttackTime) {
        AttackSystemDelayWait -= Time::Delta();
    } else if (CanTarget(TargetEnemy)) {
        Attack();
    } else {
        if (CurrentCoolDownManager) CurrentCoolDownManager->FillBar(1);
        // The flag prevents a second search from starting on the next frame while one is still
        // running.
        if (!mIsScanActive) StartRoutine(ScanRoutine());
    }
}

// Accepts null, so callers may pass an empty target. An enemy that is already marked to die is
// refused, which keeps towers from spending shots on it.
bool TowerUnit::CanTarget(const Enemy* enemy) const {
    return enemy && enemy->IsActive && !enemy->IsEnemyGoingToDie &&
           CheckEnemyInAttackRange(enemy->Object().Position().XY());
}

bool TowerUnit::CheckEnemyInAttackRange(Vec2 targetPosition) const {
    return Distance(towerCenter.XY(), targetPosition) <= Range;
}

bool TowerUnit::ScanEnemy() {
    // The circle finds colliders, while CanTarget measures to the enemy's own position, so an
    // enemy whose edge alone is inside can still be refused. The first one that qualifies is
    // taken, not the nearest.
    for (const Collider* collider : Overlap::Circle(towerCenter.XY(), Range - ScanMargin, LayerMask_)) {
        auto* enemy = collider->Object().GetInParents<Enemy>();
        if (!CanTarget(enemy)) continue;
        TargetEnemy = enemy;
        return true;
    }
    return false;
}

Routine TowerUnit::ScanRoutine() {
    mIsScanActive = true;
    // The old target may come back into reach meanwhile; a search must not then take the place of one being shot at.
    while (HasCall("TowerAttack") || !ScanEnemy()) co_await GameSeconds(ScanPeriod);
    mIsScanActive = false;
}

void TowerUnit::Attack() {
    // Restarts the cooldown bar on the next frame.
    mIsTimeCooldownFinished = false;
    if (CurrentAttackSource == AttackSource::Tower) AttackFromTower();
    if (CurrentAttackSource == AttackSource::Hero && !TowerHeros.empty()) AttackThroughHero();
    PlayTowerShootSfx();
}

void TowerUnit::AttackFromTower() {
    // Announced with the full damage at once, although the shot leaves later, so other towers can
    // already leave a doomed enemy alone.
    TargetEnemy->AmIGonnadDie(Damage);
    EnemyDetectPosition = TargetEnemy->Object().Position();
    // At an attack speed that outruns the launch delay, the next target would be chosen before this shot has left.
    CallLater("TowerAttack", std::min(SecondaryAnimatorDelay, FireRate), [this] { TowerAttack(); });
    NextAttackTime = Time::Now() + FireRate;
    if (hasTowerAttackAnim) CurrentAnimator->SetTrigger("attackT");
    if (hasSecondaryAttackAnim) SetSecondaryAnimatorTrigger();
}

// Heroes take turns. With two, damage 40 and one second between shots become 20 every half second,
// so the total stays at 40 a second.
void TowerUnit::AttackThroughHero() {
    const int heroes = static_cast<int>(TowerHeros.size());
    if (heroes >= 2) Dratio = 0.5f;
    TargetEnemy->AmIGonnadDie(Damage * Dratio);
    NextAttackTime = Time::Now() + FireRate * CalculateFireRateMultiplier();
    // The index goes 0, 1, 0 with two heroes and stays at 0 with one.
    HeroAttack(TowerHeros[NextHeroIndex]);
    NextHeroIndex = (NextHeroIndex + 1) % heroes;
}

void TowerUnit::HeroAttack(TowerHero* targetHero) {
    targetHero->Attack(TargetEnemy, EnemyDetectPosition, Damage * Dratio, SkillDamage, SkillTimer, SkillEffectFactor);
    if (hasSecondaryAttackAnim)
        CallLater("SetSecondaryAnimatorTrigger", SecondaryAnimatorDelay, [this] { SetSecondaryAnimatorTrigger(); });
}

void TowerUnit::SetSecondaryAnimatorTrigger() {
    SecondaryAnimator->SetTrigger("attackT");
}

// Runs from the delayed call and reads Damage and the skill values at that moment, so an upgrade
// during the delay counts for this shot.
void TowerUnit::TowerAttack() {
    PoolManager::Create(ProjectileTemplate)
        ->Get<Projectile>()
        ->SetProjectile(CurrentTowerType, CurrentAttackType, TargetEnemy, EnemyDetectPosition, Damage,
                        TowerProjectilePosition, SkillTimer, SkillDamage, SkillEffectFactor);
}

void TowerUnit::PlayTowerShootSfx() const {
    AudioManager& audio = *AudioManager::Instance;
    // Variants sound like their base type, and a type without a case stays silent.
    switch (BaseTowerType(CurrentTowerType)) {
        case TowerType::arrow: return audio.PlayShootArrowSfx(1);
        case TowerType::ice: return audio.PlayShootIceSfx(1);
        case TowerType::cannon: return audio.PlayCannonShootSfx(1);
        case TowerType::elf: return audio.PlayShootElfSfx(1);
        case TowerType::curse: return audio.PlayCurseFireSfx(1);
        case TowerType::poison: return audio.PlayPoisonFireSfx(1);
        case TowerType::musketeer: return audio.PlayShootMusketeerSfx(1);
        case TowerType::teleport: return audio.PlayTeleportFireSfx(1);
        case TowerType::rocket: return audio.PlayRocketFireSfx(1);
        default: return;
    }
}

// Only draws the wait; NextAttackTime decides when the tower may fire. With a total of 2 seconds
// and 1.5 left, the bar stands at 0.25.
void TowerUnit::CoolDownUpdate() {
    if (mIsTimeCooldownFinished) return;
    if (!mIsFilling) {
        if (CurrentAttackSource == AttackSource::Tower) mCoolDownTotal = FireRate;
        if (CurrentAttackSource == AttackSource::Hero) mCoolDownTotal = FireRate * CalculateFireRateMultiplier();
        // The total is fixed when filling starts, so a change of FireRate halfway does not make
        // the bar jump.
        mCoolDownLeft = mCoolDownTotal;
        mIsFilling = true;
    }
    if (CurrentCoolDownManager) CurrentCoolDownManager->FillBar(Clamp01(1 - mCoolDownLeft / mCoolDownTotal));
    mCoolDownLeft -= Time::Delta();
    if (mCoolDownLeft > 0) return;
    mIsFilling = false;
    mIsTimeCooldownFinished = true;
}

void TowerUnit::SetCurrentAnimatorTrigger(std::string_view trigger) {
    CurrentAnimator->SetTrigger(trigger);
}

void TowerUnit::ResetTrigger(std::string_view trigger) {
    CurrentAnimator->ResetTrigger(trigger);
}

void TowerUnit::ResetTriggers() {
    ResetTrigger("towerUpgradeTrigger");
    ResetTrigger("towerAttack");
}

bool TowerUnit::CheckAttackRespectToTeleportTowerConditon(const Enemy* enemy) const {
    return BaseTowerType(CurrentTowerType) != TowerType::teleport || !enemy->HitByTeleportTower;
}

// One hero gives 1 and two give 0.5. The empty case returns 1 to avoid dividing by zero.
float TowerUnit::CalculateFireRateMultiplier() const {
    return TowerHeros.empty() ? 1 : 1 / static_cast<float>(TowerHeros.size());
}

}  // namespace VarnikTowerDefence
