/*
 * Declares what a built tower keeps between frames and the calls that drive it. Fighting and
 * selling meet in shared fields such as SessionLevel, Damage and the attack wait. A click on the
 * popup enters at OnPopUpClicked, which takes the gold, raises SessionLevel through
 * UpgradeSessionLevel and then saves it; UpgradeSessionLevel in turn calls UpdateTowerMeta before
 * it fills the popup again. Gold and card events redraw what the player sees without touching the
 * level.
 */
#pragma once

#include "towers/ICurrencyProvider.h"
#include "towers/Unit.h"
#include "towers/field/IRaycastHit.h"
#include "towers/popups/IPopUpProvider.h"

namespace VarnikTowerDefence {

class CardInfo;
class CoolDownManager;
class Enemy;
class TowerHero;
class TowerLevelIndicator;

enum class AttackSource { Tower, Hero, Both };

// One built tower. It finds an enemy in range and fires at it, itself or through its heroes, and it sells its own
// upgrades through a popup.
class TowerUnit : public Unit, public IPopUpProvider, public IRaycastHit, public ICurrencyProvider {
public:
    // A tower stands this far below its build spot, from which its range is measured.
    static constexpr Vec3 CenterOffset{0, 0.32f};

    static double GetTowerDamage(TowerType tType, int sessionLevel, int cardLevel);
    static double GetTowerDPS(TowerType tType, int sessionLevel, int cardLevel);

    void Init(int id, TowerType tType, int sessionLevel, Vec3 buildPosition, const std::string& entityName);
    // A preview only stands there.
    void FakeInit(int id, TowerType tType, int sessionLevel, Vec3 buildPosition, const std::string& entityName);
    void InitializeTowerHeroes();
    void UpdateTowerMeta();
    void StopTower();

    virtual void Attack();
    void TowerAttack();
    void HeroAttack(TowerHero* targetHero);
    void SetSecondaryAnimatorTrigger();
    void PlayTowerShootSfx() const;
    bool CheckEnemyInAttackRange(Vec2 targetPosition) const;
    bool ScanEnemy();
    Routine ScanRoutine();
    void CoolDownUpdate();

    // For the tower's animations.
    void DelayAttack() { AttackSystemDelayWait = AttackSystemDelayTime; }
    void SetCurrentAnimatorTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void ResetTriggers();
    bool CheckAttackRespectToTeleportTowerConditon(const Enemy* enemy) const;
    float CalculateFireRateMultiplier() const;

    // Selection and upgrades: TowerUnitUpgrade.cpp.
    void UpgradeSessionLevel(int levelIncrease) override;
    PopUpGroup ProviderGroup() const override { return PopUpGroup::Tower; }
    bool SelfDeactive() const override { return false; }
    Vec3 ProviderPosition() const override { return Object().Position(); }
    void OnPopUpClicked(int popUpId) override;
    void OnGroupElementActivated() override;
    void OnGroupElementDeactivated() override;
    void OnHit() override;
    // The three arguments go unread: the popup and the arrow are worked out again from the wallet
    // and Cost.
    void OnGoldAmountChanged(double changeAmount, double balance, const std::string& abbreviatedStr) override;
    void OnCardStateChanged(CardEventType cardEventType, CardInfo* cardInfo);
    // The flag travels on to the popup in its info. Gold and card events pass true, a tap or an
    // upgrade false.
    void UpdatePopInfo(bool goldChangeUpdate);
    bool IsCurrentIPopUpProvider() const;
    bool CanTowerCardBeUpgared() const;
    void SetUpgradeArrowParentStatus();
    double CalculateMultipleLevelTowerUpgradeGoldCost() const;
    void ShowLevelIndicator();
    void HideLevelIndicator();

    void OnFrame() override;

    bool IsStopped = false;
    // Of the next level.
    double Cost = 0;
    TowerType CurrentTowerType = TowerType::arrow;
    std::string EntityName;
    Vec3 towerCenter;

    double AttackBonus = 1;
    float AttackSpeedBonus = 1;
    // The popup multiplies this by Dratio, so a Damage of 200 with a share of 0.5 is shown as 100.
    double Damage = 0;
    float SkillTimer = 0;
    double SkillDamage = 0;
    float SkillEffectFactor = 0;
    float Range = 0;
    // Seconds between two shots.
    float FireRate = 0;
    // The share of Damage in one hero's shot.
    float Dratio = 1;

    // DelayAttack sets the wait back to the full time and doesn't add to it, so three quick
    // upgrades leave half a second, not one and a half.
    float AttackSystemDelayWait = 0, AttackSystemDelayTime = 0.5f;
    double NextAttackTime = 0;
    Handle<Enemy> TargetEnemy;
    Vec3 EnemyDetectPosition;
    std::vector<Handle<TowerHero>> TowerHeros;
    int NextHeroIndex = 0;
    // May be empty; selecting and deselecting both test it first.
    Handle<GameObject> TowerRangeObject;
    Handle<CoolDownManager> CurrentCoolDownManager;

    // Set by the tower's template.
    Handle<GameObject> UpdateArrowParent;
    // An upgrade uses the indicator, the particles and CurrentAnimator without a test, so they
    // must be set before UpgradeSessionLevel runs. UpdateArrowParent may stay empty.
    Handle<TowerLevelIndicator> LevelIndicator;
    Handle<Particles> UpgradeParticle;
    Handle<Animator> CurrentAnimator, SecondaryAnimator;
    std::uint32_t LayerMask_ = 0;
    AttackType CurrentAttackType = AttackType::Single;
    AttackSource CurrentAttackSource = AttackSource::Tower;
    bool hasTowerAttackAnim = false, hasSecondaryAttackAnim = false;
    // From the decision to fire to the launch.
    float SecondaryAnimatorDelay = 0;
    Template ProjectileTemplate;
    Handle<GameObject> TowerProjectilePosition;
    bool HasTowerHero = false;
    Template TowerHeroTemplate;
    std::vector<Handle<GameObject>> TowerHeroParents;

private:
    void Place(int id, TowerType tType, int sessionLevel, Vec3 buildPosition, const std::string& entityName);
    bool CanTarget(const Enemy* enemy) const;
    void AttackFromTower();
    void AttackThroughHero();
    // Takes the gold and returns 1 or 10, but leaves SessionLevel to the caller, which must first
    // have checked Cost and mMaxLevel.
    int BuyLevels();
    void EndUpgradeLessons() const;

    // No level is sold once SessionLevel reaches this. At the starting 0 nothing can be bought,
    // since 0 >= 0 already holds.
    int mMaxLevel = 0;
    bool mIsPreview = false, mIsScanActive = false;
    bool mIsFilling = false, mIsTimeCooldownFinished = false;
    float mCoolDownLeft = 0, mCoolDownTotal = 0;
};

}  // namespace VarnikTowerDefence
