/*
 * Carries a drop from its launch to its reward. The StartDrop methods reset it through
 * MakeDropPhysicCalculations, OnFrame steps the arc while the battle plays, and OnEndDrop makes it
 * touchable. Coins and orbs then fly off through StartCollect and end in OnEndCollect, while a
 * chest lies there until OpenChest. Both moves share mTimer, a share of the way that starts again
 * from 0 for each, and a coin is unpaid for as long as mProfitValue is above 0.
 */
#include "towers/field/CollectableGold.h"
#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/CameraShake.h"
#include "data/util/Extensions.h"
#include "engine/draw/Particles.h"
#include "online/AnalyticsManager.h"
#include "progression/chests/Chest.h"
#include "screens/chests/ChestOpenUI.h"
#include "theme/DrawOrder.h"
#include "towers/FieldLayer.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/popups/WorldSpacePopUpManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr float OrbCollectTime = 2;
constexpr float DepthStep = 0.1f, FrontDepth = -1;

bool BattleIsPlaying() {
    return CoreGameController::Instance->IsGamePlaying();
}

}  // namespace

void CollectableGold::OnCreated() {
    mCollider = Object().Get<Collider>();
    mCollider->SetEnabled(false);
    mAnimator = Object().Get<Animator>();
    mTrailRenderer = Object().GetInChildren<Trail>();
}

void CollectableGold::Init(CollectableType ct, GameObject* collectTrans) {
    mCollectableT = ct;
    mCollectToTrans = collectTrans;
}

void CollectableGold::StartDropGold(double profitValue, Vec2 startPos, Vec2 dropPos, bool owed) {
    // A coin that is taken over before it reached the counter pays first.
    if (mProfitValue > 0) OnEndCollect();
    // Has to come after the payment above, because OnEndCollect hides the object and this shows it
    // again. The new value is likewise set later, or the old payment would take it.
    MakeDropPhysicCalculations(startPos, dropPos);
    mProfitValue = profitValue;
    mIsOwed = owed;
    AudioManager::Instance->PlayDropGoldSfx(1);
}

void CollectableGold::StartDropOrb(Vec2 startPos, Vec2 dropPos) {
    AutoCollectTime = OrbCollectTime;
    MakeDropPhysicCalculations(startPos, dropPos);
}

void CollectableGold::StartDropChest(Vec2 startPos, Vec2 dropPos, ChestType chestType, bool fromSave, int chestLevel) {
    MakeDropPhysicCalculations(startPos, dropPos);
    mChestT = chestType;
    mChestLevel = chestLevel;
    ChestSpriteSwap();
    // A chest that comes from the save is recorded there already, so it isn't recorded a second
    // time.
    if (chestType == ChestType::Boss && !fromSave) SaveLoadManager::Instance->SetChest(chestLevel);
    CameraShake::Instance->ShakeIt(0.1f, 0.15f, ShakeType::Vertical, 0.6f);
    AudioManager::Instance->PlayDropChestSfx(1);
}

void CollectableGold::ChestSpriteSwap() {
    switch (mChestT) {
        case ChestType::Wood:
        case ChestType::InGame: return SetChestSprite(WoodenChestSprite);
        case ChestType::Iron: return SetChestSprite(IronChestSprite);
        case ChestType::Gold: return SetChestSprite(GoldenChestSprite);
        case ChestType::Boss: return SetChestSprite(BossChestSprite);
        case ChestType::Free: return;
    }
}

void CollectableGold::SetChestSprite(Sprite sprite) {
    for (SpriteRenderer* renderer : ChestSpriteRenderers) renderer->Picture = sprite;
}

void CollectableGold::ClearTrails() {
    if (mTrailRenderer) mTrailRenderer->Clear();
}

void CollectableGold::MakeDropPhysicCalculations(Vec2 startPos, Vec2 dropPos) {
    // A reused coin may still have a StartCollect waiting from its last landing, which would cut
    // short its next stay on the ground.
    CancelCalls();
    mCollider->SetEnabled(false);
    Object().Layer = FieldLayer::LandedDrop;
    Object().SetPosition(startPos);
    Object().Show();
    SetDrawOrder(Object(), Theme::DrawOrder::Field);
    Shadow->Hide();
    // Cleared after the jump to startPos, so no streak is left from the old place.
    ClearTrails();
    mStartPos = startPos;
    mDropPos = dropPos;
    // The arc bends towards this point but doesn't reach it. From (0, 0) to (2, 0) the point is
    // (1, 2.5), and the arc peaks at a height of 1.25.
    mMidPoint = (startPos + dropPos) / 2 + DropPeak;
    mTimer = 0;
    IsCollecting = false;
    mIsDropping = true;
}

void CollectableGold::OnFrame() {
    if (!BattleIsPlaying()) return;
    if (mIsDropping)
        StepDrop();
    else if (IsCollecting)
        StepFlight();
}

// Coins aren't saved, so they pay now; but not into the run that a prestige has already begun.
void CollectableGold::OnQuitting() {
    if (mProfitValue > 0 && !CoreGameController::Instance->OnPrestige()) OnEndCollect();
}

double CollectableGold::BecomeOwed() {
    // The exchange marks the coin as owed and tells whether it was before. A coin worth 50 returns
    // 50 on the first call and 0 on the next, so its gold can't enter the debt twice.
    if (mProfitValue <= 0 || std::exchange(mIsOwed, true)) return 0;
    return mProfitValue;
}

void CollectableGold::StepDrop() {
    Object().SetPosition(Blend(Blend(mStartPos, mMidPoint, mTimer), Blend(mMidPoint, mDropPos, mTimer), mTimer));
    // At two shares a second the drop takes half a second. The step comes after the move, so no
    // place beyond the end is drawn.
    mTimer += DropSpeed * Time::Delta();
    if (mTimer > 1) OnEndDrop();
}

void CollectableGold::OnEndDrop() {
    mIsDropping = false;
    Object().SetPosition({mDropPos, Zorder});
    // Shared by all drops: those landing in turn lie at 0, -0.1, -0.2 and so on to about -1, then
    // start at 0 again.
    Zorder -= DepthStep;
    if (Zorder < FrontDepth) Zorder = 0;
    mCollider->SetEnabled(true);
    Shadow->Show();
    mAnimator->SetTrigger("landT");
    if (mCollectableT != CollectableType::Chest) CallLater("StartCollect", AutoCollectTime, [this] { StartCollect(); });
}

void CollectableGold::StartCollect() {
    // A sweep and the timer can both ask for the same coin; the first one wins and cancels the
    // waiting call.
    if (IsCollecting || mIsDropping) return;
    CancelCalls();
    mTimer = 0;
    IsCollecting = true;
    mCollider->SetEnabled(false);
    Shadow->Hide();
    // If the battle isn't playing, the layer stays as it was, and the manager's OnGameStateChanged
    // sets it for a coin when play resumes.
    if (BattleIsPlaying()) Object().Layer = FieldLayer::FlyingCoin;
    if (mCollectableT != CollectableType::Gold) return;
    WorldSpacePopUpManager::Instance->CreateGoldUnitPopup(1, Extensions::ToStringNotation(mProfitValue), mDropPos,
                                                          false);
    AudioManager::Instance->PlayCollectGoldSfx(1);
}

void CollectableGold::StepFlight() {
    if (mTimer == 0) SetDrawOrder(Object(), Theme::DrawOrder::Homing);
    // The target's place is read anew in each frame, so a moving one is followed. Without a target
    // the thing stays put, but the timer still runs and ends the flight.
    if (mCollectToTrans)
        Object().MoveTo(Lerp(mDropPos, mCollectToTrans->Position().XY(), CollectCurve.Evaluate(mTimer)));
    mTimer += CollectSpeed * Time::Delta();
    if (mTimer > 1) OnEndCollect();
}

void CollectableGold::OnEndCollect() {
    IsCollecting = false;
    Object().Hide();
    // Emptying the value first means a second call pays nothing; orbs carry 0 from the start. An
    // owed coin must also settle its debt in the save, or the next Init would pay it again.
    const double gold = std::exchange(mProfitValue, 0);
    CurrencyManager::Instance->IncreaseGold(gold);
    if (std::exchange(mIsOwed, false))
        SaveLoadManager::Instance->PayOwedReward(CollectableGoldManager::OwedCoinsPayer, gold);
}

void CollectableGold::OpenChest() {
    SaveLoadManager& save = *SaveLoadManager::Instance;
    const int level = mChestT == ChestType::Boss ? mChestLevel : 0;
    // A boss chest leaves the save as it is opened, so it isn't among the saved chests to be
    // dropped again.
    if (mChestT == ChestType::Boss) save.RemoveChest(level);
    ChestOpenUI::Instance->Open(
        {mChestT, metaManager::current->getChestContents(mChestT, save.SaveData()->OpenedChestCount, level,
                                                         BonusManager::GetGoldBonus())},
        true);
    if (AnalyticsManager::Current) AnalyticsManager::Current->onIngameChestOpened(mChestT);
    Object().Hide();
}

}  // namespace VarnikTowerDefence
