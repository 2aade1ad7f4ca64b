/*
 * Runs a mine as a repeating cycle around one timed job: RestartTime starts a run, the job's ticks
 * move the bar, and its completion switches the building to a ready look until a tap collects. The
 * tick and completion handlers keep remainingTime up to date, and the price of ending a run early
 * is worked out from it. The currency given at construction picks icon, yield and upgrade price,
 * while the building type picks the job and the length of a run.
 */
#include "world/buildings/MineMapObject.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveData.h"
#include "data/time/TimeManager.h"
#include "data/util/Extensions.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Animator.h"
#include "hud/flights/FlyingManager.h"
#include "online/AnalyticsManager.h"
#include "theme/Theme.h"
#include "world/buildings/MapObjectUIManager.h"
#include "world/buildings/MapObjectVisualManager.h"
#include "world/buildings/TimerBarController.h"
#include "world/lands/Map.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// With this many seconds left the building already takes its finished pose; collecting still waits
// for IsReady.
constexpr int LooksReadySeconds = 10;
}

void MineMapObject::Build() {
    MapObject::Build();
    const Sprite yield = MineCurrentCurrencyType == CurrencyType::Gem ? "icons/gem" : "icons/copper";
    // The type needs its namespace here because the member of the same name hides it. No collect
    // node is passed, so CollectParent stays unset and a finished run shows the "Ready!" bubble
    // instead.
    TimerBarController = VarnikTowerDefence::TimerBarController::AddOver(
        Stand(), Icon(yield, 52), Bobs(Bubble(Row(Icon(yield, 46), PaperText("Ready!", 24)).Gap(8)), {0, 6}));
    StartFlyTransform = &TimerBarController->Object();
}

void MineMapObject::Init(int mapId, const MapObjectData& mapObjectData) {
    MapObject::Init(mapId, mapObjectData);
    UpgradeCurrency = CurrencyType::Copper;
    LoadLevel(mapObjectData.Level);
    // Worked out from CurrentLevel, so the level has to be loaded first.
    payment = PaymentForLevel(CurrentLevel);
    if (CreatedMapObjectVisual) SecondaryAnimator = CreatedMapObjectVisual->IconRenderer->Motion();
    // The job is fetched and subscribed to once; a repeated Init must not add the handlers a
    // second time, or each tick would be handled twice.
    if (!mTimedJob) {
        mTimedJob = TimeManager::Instance->GetTimedJob(GetTimedJobType());
        mTimedJob->OnClockTick.Subscribe(this, &MineMapObject::TimedJobOnClockTick);
        mTimedJob->OnCompleted.Subscribe(this, &MineMapObject::TimedJobOnCompleted);
    }
    TimerBarController->SetActive(!IsLocked);
    // A run that ended earlier goes straight to the ready state, with no wait for an event from
    // the job.
    if (IsReady()) return TimedJobOnCompleted();

    // The job's first tick has gone by already.
    const int left = mTimedJob->GetRemainingSeconds();
    TimedJobOnClockTick(left, TimedJob::ClockText(left));
    // The tick handler leaves the bar alone while the building is out of view, so the bar gets its
    // first fill here in any case.
    TimerBarController->LoadingBarUpdate(left, mTimedJob->TimerSeconds(), remainingTimeString);
}

void MineMapObject::Unlock(bool hardUnlock) {
    MapObject::Unlock(hardUnlock);
    // Only a hard unlock starts a fresh run. Otherwise the job keeps the time that it already has.
    if (!hardUnlock) return;
    TimerBarController->SetActive(true);
    RestartTime();
}

TimedJobType MineMapObject::GetTimedJobType() const {
    if (CurrentMapObjectType == MapObjectType::CopperMine) return TimedJobType::MineCoppper1;
    return CurrentMapObjectType == MapObjectType::GemMine ? TimedJobType::MineGem1 : TimedJobType::None;
}

bool MineMapObject::IsReady() const {
    return mTimedJob->IsCompleted();
}

void MineMapObject::RestartTime() {
    const metaManager& meta = *metaManager::current;
    // The gem mine's run length depends on its level, the copper mine's does not. Upgrade leaves
    // the running job as it is, so a new length counts from the next restart.
    const int minutes = CurrentMapObjectType == MapObjectType::GemMine ? meta.getGemMineTimerMinutes(CurrentLevel)
                                                                       : meta.getCopperMineTimerMinutes();
    // The job counts in seconds: 30 minutes become 1800. The saturating product keeps a huge
    // balance value from overflowing.
    mTimedJob->Restart(SaturatingMultiply(minutes, 60));
}

void MineMapObject::ShowWork(bool ready) {
    if (!SecondaryAnimator) return;
    SecondaryAnimator->SetBool("minningB", !ready);
    SecondaryAnimator->SetBool("completedB", ready);
}

void MineMapObject::TimedJobOnClockTick(int seconds, const std::string& timeStr) {
    TimerBarController->SetActiveLoadingBar(true);
    remainingTime = seconds;
    remainingTimeString = timeStr;
    // With 11 seconds left the building still digs, with 10 it looks finished.
    ShowWork(seconds <= LooksReadySeconds);
    if (IsPopupActive) MapObjectUIManager::Instance->UpdateTimeForCollectMine();
    // The time is stored above even when the building is out of view; only the drawing of the bar
    // is skipped.
    if (IsInView()) TimerBarController->LoadingBarUpdate(remainingTime, mTimedJob->TimerSeconds(), timeStr);
}

void MineMapObject::TimedJobOnCompleted() {
    remainingTime = 0;
    ShowWork(true);
    TimerBarController->SetActiveLoadingBar(false);
    if (Land().MapMode() == MapModeType::Village) ShowNotificationOnVillageButton();
    // Both mines share the popup.
    if (!IsPopupActive) return;
    MapObjectUIManager::Instance->MineUpgradeButtonUpdate(this);
    MapObjectUIManager::Instance->MineTimerFinished();
}

void MineMapObject::ClickObject() {
    if (!TapReachesOpenBuilding()) return;
    // A finished run is collected by the tap itself, without opening the popup.
    if (IsReady()) return GiveReward();
    IsPopupActive = true;
    MapObjectUIManager::Instance->MineUIOpen(this);
    ShowPayment();
}

void MineMapObject::ShowPayment() const {
    MapObjectUIManager::Instance->SetMinePayment(Extensions::ToStringNotation(payment), CurrentLevel);
}

void MineMapObject::GiveReward() {
    // This check keeps a locked or still running mine from paying out, whoever calls.
    if (IsLocked || !IsReady()) return;
    if (MineCurrentCurrencyType == CurrencyType::Gem) CurrencyManager::Instance->IncreaseGem(payment, true);
    if (MineCurrentCurrencyType == CurrencyType::Copper) CurrencyManager::Instance->IncreaseCopper(payment, true);
    FlyCoins();
    // Restarting follows the payout, since it ends the completed state that the check above relies
    // on. Saving comes last, after both balance and timer have changed.
    RestartTime();
    Save();
}

void MineMapObject::FlyCoins() const {
    if (StartFlyTransform)
        FlyingManager::Instance->FlyCoinToGlobalCurrency(FlyAnimType::Scatter, MineCurrentCurrencyType, payment,
                                                         StartFlyTransform);
}

bool MineMapObject::CollectInstant() {
    if (IsReady() || !CanAffordInstantCollect()) return false;
    // The price comes from remainingTime, which TimedJobOnCompleted sets to zero, so it is charged
    // before the job is finished.
    CurrencyManager::Instance->DecreaseGem(GetNeededTimePrice());
    mTimedJob->InstantFinish();
    return true;
}

void MineMapObject::Upgrade() {
    if (CanUpgrade() && CanSpendGem()) {
        // GetCost reads CurrentLevel, so the gems go before the level rises. Going from level 3 to
        // 4 costs the price listed for level 3.
        CurrencyManager::Instance->DecreaseGem(GetCost());
        AudioManager::Instance->PlayUpgradeTowerClassSfx(1);
        // The level is raised inside this argument; dropping the analytics call would drop the
        // upgrade with it.
        AnalyticsManager::Current->onCopperMineUpgrade(++CurrentLevel);
        // GiveReward pays this stored amount, so a run already under way pays at the new level.
        payment = PaymentForLevel(CurrentLevel);
        ShowPayment();
    }
    Save();
}

int MineMapObject::GetNeededTimePrice() const {
    return metaManager::current->getTimePrice(remainingTime, PaymentForLevel(CurrentLevel));
}

int MineMapObject::PaymentForLevel(int level) const {
    if (MineCurrentCurrencyType == CurrencyType::Copper) return metaManager::current->getCopperMinePayment(level);
    return MineCurrentCurrencyType == CurrencyType::Gem ? metaManager::current->getGemMinePayment(level) : 0;
}

int MineMapObject::PriceForLevel(int level) const {
    if (MineCurrentCurrencyType == CurrencyType::Copper) return metaManager::current->getCopperMineCost(level);
    return MineCurrentCurrencyType == CurrencyType::Gem ? metaManager::current->getGemMinePrice(level) : 0;
}

bool MineMapObject::CanAffordInstantCollect() const {
    return CurrencyManager::Instance->CanSpendGem(GetNeededTimePrice());
}

bool MineMapObject::CanSpendGem() const {
    return CurrencyManager::Instance->CanSpendGem(GetCost());
}

bool MineMapObject::CanSpendCopper() const {
    return CurrencyManager::Instance->CanSpendCopper(GetCost());
}

}  // namespace VarnikTowerDefence
