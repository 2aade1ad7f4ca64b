/*
 * Picks packs by the stage that the player has reached, keeps two of them in the save's slots and
 * shows one after a passed wave. Two timed jobs take turns: when the offer job completes, the
 * slots expire and the sleep job starts, and while that runs no offer is given. The first request
 * after the sleep starts the offer job again. The slots, the purchases and the timers are read
 * anew at each step, as they may change between waves.
 */
#include "online/purchases/PackOfferManager.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "engine/data/Content.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/MiniOfferUI.h"
#include "screens/store/PackOfferPopup.h"
#include "screens/store/StoreUI.h"

namespace VarnikTowerDefence {

namespace {

constexpr int SecondsPerHour = 3600;

const PackData& SavedPacks() {
    return SaveLoadManager::Instance->SaveData()->PackDat;
}
TimedJob& SleepJob() {
    return *TimeManager::Instance->GetTimedJob(TimedJobType::PackSleep);
}
PackType PackOf(const ConsumableItem* product) {
    return product ? product->PackT : PackType::none;
}

// Null for PackType::none too, so the result of a search that found nothing can be passed straight
// in.
const ConsumableItem* FilledProduct(PackType pack) {
    const ConsumableItem* product = Purchaser::Instance->GetConsumablePackItem(pack);
    return product && product->IsFilled() ? product : nullptr;
}

}  // namespace

void PackOfferManager::Build() {
    for (const Content& row : Content::Load("content/offers.json").List())
        POffers.OfferList.push_back({row["PType"].Enum<PackType>(), row["MinStage"].Int()});
    // Highest stage first, as FindBestPack returns the first match. The sort is stable, so packs
    // of the same stage keep the order of the content file.
    std::ranges::stable_sort(POffers.OfferList, std::greater{}, &PackOfferData::MinStage);
}

void PackOfferManager::OnCreated() {
    Instance = this;
    CoreGameController::Instance->OnCoreGameAfterLoadLateInit.Subscribe(this, &PackOfferManager::AutoInit);
}

void PackOfferManager::AutoInit() {
    StageController::Instance->OnWavePassed.Subscribe(this, &PackOfferManager::OnWavePassed);
    InitTimedJobs();
}

void PackOfferManager::InitTimedJobs() {
    // The handle doubles as a mark that the subscription is made, so a second call doesn't
    // subscribe twice.
    if (!mPackOfferTimedJob) {
        mPackOfferTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::PackOffer);
        mPackOfferTimedJob->OnCompleted.Subscribe(this, OnPackTimerCompleted);
    }
    // A job that is already complete at this point is handled here instead of waiting for its
    // event.
    if (mPackOfferTimedJob->IsCompleted()) OnPackTimerCompleted();
}

bool PackOfferManager::IsAlreadyPurchased(PackType packT) {
    return std::ranges::count(SavedPacks().PurchasedPacks, packT) > 0;
}

PackState PackOfferManager::StateOf(PackType pack) {
    // The save's record comes first: a pack that is granted reads as bought even if the store
    // still has a purchase of it open.
    if (IsAlreadyPurchased(pack)) return PackState::Bought;
    const ConsumableItem* product = Purchaser::Instance->GetConsumablePackItem(pack);
    return product && Purchaser::Instance->MayStillArrive(product->StoreId) ? PackState::MayArrive : PackState::OnSale;
}

bool PackOfferManager::IsNoOfferTimePeriod() {
    return !SleepJob().IsCompleted();
}

PackType PackOfferManager::FindBestPack(PackType excludeType, bool includePurchased) const {
    // With minimum stages 10, 5 and 1 and a player who has reached 7, the pack of 10 is passed
    // over and that of 5 is returned, if its product is filled.
    for (const auto& [pack, minStage] : POffers.OfferList)
        if (pack != excludeType && minStage <= StageController::Instance->MaxStage() && FilledProduct(pack) &&
            (includePurchased || !IsAlreadyPurchased(pack)))
            return pack;
    return PackType::none;
}

const ConsumableItem* PackOfferManager::TryToGetNewOffer(PackType excludeType) const {
    const ConsumableItem* fresh = FilledProduct(FindBestPack(excludeType, false));
    // Bought packs fill a slot only when no other is left, so a caller that sells must still check
    // StateOf.
    return fresh ? fresh : FilledProduct(FindBestPack(excludeType, true));
}

bool PackOfferManager::RequestOffer(const ConsumableItem*& packItem1, const ConsumableItem*& packItem2) {
    // Cleared before the first return, so the caller never reads an old product during the sleep.
    packItem1 = packItem2 = nullptr;
    if (IsNoOfferTimePeriod()) return false;
    if (!SavedPacks().IsPackActive) {
        SaveLoadManager::Instance->SetPackExpired();
        TimeManager::Instance->GetTimedJob(TimedJobType::PackOffer)->Restart(false);
    }
    packItem1 = FilledProduct(SavedPacks().CurrentPack1);
    packItem2 = FilledProduct(SavedPacks().CurrentPack2);
    // Each search leaves out the pack in the other slot, so the two differ. A slot whose saved
    // product is still filled keeps it.
    if (!packItem1) packItem1 = TryToGetNewOffer(PackOf(packItem2));
    if (!packItem2) packItem2 = TryToGetNewOffer(PackOf(packItem1));
    SaveLoadManager::Instance->SetCurrentPacks(PackOf(packItem1), PackOf(packItem2));
    return packItem1 || packItem2;
}

void PackOfferManager::TryShowOffer() {
    // Hidden first, so that each way out below without an offer leaves none on screen.
    TryShowMiniOfferUI(nullptr, false);
    const ConsumableItem *first = nullptr, *second = nullptr;
    if (!BottomMenuUI::Instance->Store->CanOpenStore() || !RequestOffer(first, second)) return;
    for (const ConsumableItem* offer : {first, second}) {
        if (!offer || StateOf(offer->PackT) != PackState::OnSale) continue;
        TryShowOfferPopup(offer);
        return TryShowMiniOfferUI(offer, true);
    }
}

void PackOfferManager::TryShowOfferPopup(const ConsumableItem* packOffer) {
    // This may run later, so it captures the pack's type and looks the product and its state up
    // again.
    TutorialManager::OpenWhenNoLessonWaits(*PackOfferPopup::Instance, [this, pack = packOffer->PackT] {
        // The store shows the pack itself, and would go on selling one that was bought in the popup.
        if (BottomMenuUI::Instance->Store->IsOpened()) return;
        const ConsumableItem* offer = FilledProduct(pack);
        // The exchange comes last, so a pack is remembered only when its popup opens. The same
        // pack isn't opened twice in a row.
        if (offer && StateOf(pack) == PackState::OnSale && std::exchange(mLastPackOfferType, pack) != pack)
            PackOfferPopup::Instance->Open(offer);
    });
}

void PackOfferManager::TryShowMiniOfferUI(const ConsumableItem* packOffer, bool isVisible) {
    MiniOfferUI::Instance->SetVisible(packOffer, isVisible);
}

void PackOfferManager::OnWavePassed(int, int) {
    const int wave = StageController::Instance->WaveIndex();
    if (BottomMenuUI::Instance->IsStoreUnlocked() && wave > 1 && wave != metaManager::current->getWaveCount())
        TryShowOffer();
}

void PackOfferManager::OnPackTimerCompleted() {
    // A completed offer job may be met again while the sleep runs, as at a start of the game.
    // Without this check the sleep would begin anew.
    if (IsNoOfferTimePeriod()) return;
    SaveLoadManager::Instance->SetPackExpired();
    RestartPackSleepTimer();
}

void PackOfferManager::RestartPackSleepTimer() {
    // 8 hours give 28800 seconds; a huge setting stops at the limit instead of overflowing.
    SleepJob().Restart(
        SaturatingMultiply(metaManager::current->getIntMeta("global:packOfferSleepHour"), SecondsPerHour));
}

}  // namespace VarnikTowerDefence
