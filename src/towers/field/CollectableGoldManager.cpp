/*
 * Launches the drops on the field and turns touches into pickups and cuts. Coins come from a fixed
 * ring that is reused in turn, while orbs and chests are made anew. Init pays the debt left in the
 * save, fills the ring and brings back saved chests; after that OnFrame reads the touches while
 * the battle plays. The debt under OwedCoinsPayer grows here and shrinks when CollectableGold pays
 * an owed coin, so both sides must use the same key.
 */
#include "towers/field/CollectableGoldManager.h"
#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "battle/enemies/Enemy.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "engine/draw/Particles.h"
#include "engine/scene/Input.h"
#include "hud/InGameUI.h"
#include "progression/balloon/FlyingReward.h"
#include "towers/FieldLayer.h"
#include "towers/field/CollectableGold.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

// Pixels that the pointer must move between two tests to cut.
constexpr float SwipeStep = 10;
// Saved chests beyond these drop all at once.
constexpr std::size_t ChestsDroppedInTurn = 10;

bool BattleIsPlaying() {
    return CoreGameController::Instance->IsGamePlaying();
}

bool GoldDropsYet() {
    return GamePhaseManager::Instance->CurrentPhase() >= GamePhase::FirstGold;
}

CollectableGold* Make(const Template& kind, GameObject* pool, CollectableType type, GameObject* flyTarget) {
    auto* thing = kind.Instantiate(pool)->Get<CollectableGold>();
    thing->Init(type, flyTarget);
    return thing;
}

}  // namespace

void CollectableGoldManager::OnStarted() {
    CoreGameController::Instance->OnGameStateChanged.Subscribe(this, &CollectableGoldManager::OnGameStateChanged);
}

void CollectableGoldManager::Init(const std::vector<Handle<GameObject>>& dropAreas) {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    // Coins that were owed when the last session ended are paid straight into the wallet, and the
    // debt is then cleared so that it isn't paid twice.
    if (const OwedRewardData* owed = saves.OwedReward(OwedCoinsPayer)) {
        CurrencyManager::Instance->IncreaseGold(owed->Amount);
        saves.ClearOwedReward(OwedCoinsPayer);
    }
    mCamera = Camera::Main();
    if (!GoldUITransform) GoldUITransform = InGameUI::Instance->GoldBackground;
    for (auto& coin : mGolds) coin = Make(GoldTemplate, GoldPool, CollectableType::Gold, GoldUITransform);
    for (const GameObject* area : dropAreas) mDropLocations.push_back(area->Get<SpriteRenderer>()->Bounds());
    const auto& chests = SaveLoadManager::Instance->SaveData()->Chests;
    if (!chests.empty()) StartRoutine(DropSavedChestsRoutine(chests));
    // Set last, since OnFrame uses mCamera as soon as this is true.
    mInited = true;
}

Vec2 CollectableGoldManager::FindDropLocation(Vec3 deadEnemyPos) {
    // Reorders the member itself, nearest centre first, so the low indexes drawn below stand for
    // the areas closest to the enemy. Enough areas must have been given to Init for that draw.
    std::ranges::stable_sort(mDropLocations, {},
                             [=](const Rect& area) { return Distance(area.Centre(), deadEnemyPos.XY()); });
    Random& random = SharedRandom();
    const Rect& area = mDropLocations[random.Range(0, 2)];
    return {random.Range(area.Min.X, area.Max.X), random.Range(area.Min.Y, area.Max.Y)};
}

void CollectableGoldManager::DropGold(double profitValue, Vec2 deadEnemyPos) {
    if (!GoldDropsYet()) return;
    // With a ring of three the indexes run 0, 1, 2, 0. The coin that has waited longest is taken,
    // even if it is still on its way, and StartDropGold pays what it carries.
    CollectableGold* coin = mGolds[mCurrentGoldIndex];
    mCurrentGoldIndex = (mCurrentGoldIndex + 1) % MaxGoldCount;
    coin->StartDropGold(profitValue, deadEnemyPos, FindDropLocation(deadEnemyPos));
}

void CollectableGoldManager::DropOwedGold(double profitValue, Vec2 position) {
    if (!GoldDropsYet()) return;
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const OwedRewardData* owed = saves.OwedReward(OwedCoinsPayer);
    // The new sum replaces the old one, so the debt so far is added in: 30 owed and a coin of 20
    // make 50.
    saves.SetOwedReward(OwedCoinsPayer, CurrencyType::Gold, (owed ? owed->Amount : 0) + profitValue);
    // The coin that is taken over pays first, and so settles its own share.
    CollectableGold* coin = mGolds[mCurrentGoldIndex];
    mCurrentGoldIndex = (mCurrentGoldIndex + 1) % MaxGoldCount;
    coin->StartDropGold(profitValue, position, FindDropLocation(position), true);
}

void CollectableGoldManager::OweTheCoinsOnTheField() {
    if (CoreGameController::Instance && CoreGameController::Instance->OnPrestige()) return;
    // Counts just the coins that weren't owed yet. With 30 already in the debt and two other coins
    // of 10 and 5, this comes to 15 and the debt to 45; a second call finds 0 and writes nothing.
    double newlyOwed = 0;
    for (CollectableGold* coin : mGolds)
        if (coin) newlyOwed += coin->BecomeOwed();
    if (!(newlyOwed > 0)) return;
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const OwedRewardData* owed = saves.OwedReward(OwedCoinsPayer);
    saves.SetOwedReward(OwedCoinsPayer, CurrencyType::Gold, (owed ? owed->Amount : 0) + newlyOwed);
}

void CollectableGoldManager::DropOrb(Vec2 deadEnemyPos, GameObject* flyTarget) {
    if (GoldDropsYet())
        Make(OrbTemplate, OrbPool, CollectableType::Orb, flyTarget)
            ->StartDropOrb(deadEnemyPos, FindDropLocation(deadEnemyPos));
}

// Until MaxStage reaches the global upgrade stage nothing drops, and this holds for saved chests
// too.
void CollectableGoldManager::DropChest(ChestType chestType, Vec2 deadEnemyPos, bool fromSave, int chestLevel) {
    if (SaveLoadManager::Instance->SaveData()->StageDat.MaxStage < GamePhaseManager::Instance->GlobalUpgradeStage())
        return;
    Make(ChestTemplate, ChestPool, CollectableType::Chest, nullptr)
        ->StartDropChest(deadEnemyPos, FindDropLocation(deadEnemyPos), chestType, fromSave, chestLevel);
}

// Takes its own copy of the list, because the routine sleeps between drops and OpenChest may
// remove chests from the save meanwhile.
Routine CollectableGoldManager::DropSavedChestsRoutine(std::vector<ChestData> chests) {
    const Vec2 spawn = MapManager::Instance->GetStartWayPoint(RowPosition::Center)->WayPointPosition;
    co_await RealSeconds(2);
    while (!BattleIsPlaying()) co_await RealSeconds(0.1f);
    co_await RealSeconds(0.5f);
    for (std::size_t index = 0; index < chests.size(); ++index) {
        DropChest(ChestType::Boss, spawn, true, chests[index].Wave);
        // The first ten chests follow each other at a tenth of a second; from the eleventh on
        // there is no wait.
        if (index < ChestsDroppedInTurn) co_await RealSeconds(0.1f);
    }
}

void CollectableGoldManager::OnGameStateChanged(GameState state) {
    // Only coins in flight change layer; those still dropping or lying keep the one they have.
    // This also catches up a coin whose StartCollect came while the battle wasn't playing.
    for (CollectableGold* coin : mGolds)
        if (coin && coin->IsCollecting)
            coin->Object().Layer = state == GameState::Playing ? FieldLayer::FlyingCoin : FieldLayer::LandedDrop;
}

void CollectableGoldManager::SetActiveTrailObject(bool active) {
    TrailObject->Object().SetActive(active);
}

void CollectableGoldManager::OnFrame() {
    if (mInited && BattleIsPlaying()) TouchRaycastUpdate();
}

void CollectableGoldManager::TouchRaycastUpdate() {
    const auto touches = Input::Touches();
    if (touches.empty()) {
        IsSwiped = false;
        InGameUI::Instance->SetSlasherDeactive();
        return;
    }
    // Just the first finger's fresh touch can open a chest, so a sweep that passes over one leaves
    // it closed.
    if (touches.front().Phase == TouchPhase::Began)
        RaycastCollectChest(mCamera->ScreenToWorld(touches.front().Position));
    for (const Touch& touch : touches) {
        if (touch.Phase != TouchPhase::Began && touch.Phase != TouchPhase::Moved) continue;
        const Vec2 point = mCamera->ScreenToWorld(touch.Position);
        RaycastCollectGold(point);
        // The blade has a single trail, so it follows the first finger, though other fingers
        // gather coins too.
        if (&touch == &touches.front()) MoveTrail(point, touch.Phase == TouchPhase::Began);
    }
}

void CollectableGoldManager::MoveTrail(Vec2 point, bool newStroke) {
    TrailObject->Object().SetPosition(point);
    // The blade has already been moved, so clearing now keeps a line from joining the end of the
    // last stroke to this one.
    if (newStroke) {
        for (Trail* trail : TrailObject->Object().GetAllInChildren<Trail>()) trail->Clear();
    } else if (IsSwiped) {
        TrailSparks->Tint = TrailObject->Tint;
        TrailSparks->Emit(1);
    }
}

void CollectableGoldManager::RaycastCollectChest(Vec2 point) {
    if (Input::IsOverInterface() || CoreGameController::Instance->OnPrestige()) return;
    const auto hits = Overlap::Point(point, FieldLayer::SweepMask);
    auto* thing = hits.empty() ? nullptr : hits.front()->Object().Get<CollectableGold>();
    if (thing && thing->CollectableT() == CollectableType::Chest) thing->OpenChest();
}

void CollectableGoldManager::RaycastCollectGold(Vec2 point) {
    // Reads the pointer's move since the last test and stores the new place in one step. The axes
    // are tested apart: a move of (6, 8) is no swipe, though it is 10 long, while (11, 0) is one.
    const Vec2 moved = Input::PointerPosition() - std::exchange(mLastMousePosition, Input::PointerPosition());
    IsSwiped = std::abs(moved.X) > SwipeStep || std::abs(moved.Y) > SwipeStep;
    if (IsSwiped)
        InGameUI::Instance->SetSlasherActive();
    else
        InGameUI::Instance->SetSlasherDeactive();

    for (const Collider* hit : Overlap::Point(point, FieldLayer::SweepMask)) {
        if (!hit) continue;
        const GameObject& body = hit->Object();
        if (auto* thing = body.Get<CollectableGold>()) {
            // A coin needs no swipe, and StartCollect ignores one that is already flying. Orbs and
            // chests under the finger are passed over.
            if (thing->CollectableT() == CollectableType::Gold) thing->StartCollect();
        } else if (IsSwiped) {
            // The collider may sit on a part of the enemy or balloon, so the owner is looked for
            // among its parents.
            if (auto* enemy = body.GetInParents<Enemy>())
                enemy->TakeSwipeDamage();
            else if (auto* balloon = body.GetInParents<FlyingReward>())
                balloon->TakeHit();
        }
    }
}

}  // namespace VarnikTowerDefence
