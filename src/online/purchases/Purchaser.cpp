#include "online/purchases/Purchaser.h"

#include "data/CurrencyManager.h"
#include "data/save/CloudSaveConfirmationUI.h"
#include "data/save/SaveLoadManager.h"
#include "engine/data/Record.h"
#include "online/AnalyticsManager.h"
#include "online/backend/PlayfabFacebook.h"
#include "online/backend/PlayfabManager.h"
#include "online/purchases/PackApplier.h"
#include "online/purchases/PackOfferManager.h"
#include "platform/Backend.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "screens/store/TransactionPopup.h"

namespace VarnikTowerDefence {

using Platform::StoreProduct;
using Platform::StorePurchase;

namespace {

// From the first tier on. A pack's store id is its name.
constexpr const char* GemStoreIds[] = {"100gem", "650_gem", "1500gem", "2750gem", "7000gem", "15000gem"};
constexpr float RetrySeconds = 10, CheckSeconds = 1, ReadySeconds = 0.1f;
constexpr const char* BeingBoughtElsewhere =
    "This is being bought on another device of your account. You can buy it again once that purchase is through.";

struct GrantedJournal {
    std::vector<std::string> Ids;
    // No cloud copy that holds them all has been taken by the backend yet.
    bool UploadOwed = false;
};
BOOST_DESCRIBE_STRUCT(GrantedJournal, (), (Ids, UploadOwed))

// The backend has credited a restored purchase's gems and copper, which the balances read from it now hold.
std::optional<PlayfabPack> WithoutCurrencies(const std::optional<PlayfabPack>& pack) {
    if (!pack) return std::nullopt;
    PlayfabPack kept = *pack;
    std::erase_if(kept.Items, [](const auto& entry) { return entry->ItemType == PackItemType::Currency; });
    return kept;
}

}  // namespace

void Purchaser::OnCreated() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Scene::KeepAcrossLoads(Object());
}

void Purchaser::Init() {
    // It belongs to the scene before.
    mCurrentBuyCallback = {};
    mRestoreDue = true;
    if (mConsumableList.empty()) PreInit();
    if (IsInitialized() || !Platform::Has<Platform::AppStore>()) return;
    StopAllRoutines();
    StartRoutine(InitializePurchasing());
}

void Purchaser::PreInit() {
    for (int tier = 0; const char* id : GemStoreIds)
        mConsumableList.push_back({id, ConsumableType::Gem, static_cast<GemTierType>(++tier)});
    for (const PackType pack : MembersOf<PackType>())
        if (pack != PackType::none)
            mConsumableList.push_back({NameOf(pack), ConsumableType::Pack, GemTierType::None, pack});
    if (!Platform::Has<Platform::Preferences>()) return;
    const GrantedJournal journal =
        Record::Read<GrantedJournal>(Platform::Get<Platform::Preferences>().Get(JournalKey)).value_or(GrantedJournal{});
    mGranted = journal.Ids;
    mUploadOwed = journal.UploadOwed;
    mOwnedDue = !Platform::Get<Platform::Preferences>().Get(OwnedDueKey).empty();
    ReadAwaited(Platform::Get<Platform::Preferences>().Get(AwaitedKey));
}

Routine Purchaser::InitializePurchasing() {
    std::vector<std::string> ids;
    ids.reserve(mConsumableList.size());
    for (const ConsumableItem& item : mConsumableList) ids.push_back(item.StoreId);
    while (!IsInitialized()) {
        Log::Info("Initializing IAP...");
        Platform::Get<Platform::AppStore>().Initialize(
            ids, [this](const auto& products) { OnInitialized(products); }, OnInitializeFailed);
        for (float waited = 0; !IsInitialized() && waited < RetrySeconds; waited += ReadySeconds)
            co_await RealSeconds(ReadySeconds);
    }
    while (true) {
        // A granted purchase is looked for until the store has forgotten it, which its confirm tells. Packs aren't sold
        // before a look at the list has settled, so the first follows as soon as it may, even while the save takes no
        // grants: a pack that it finds for this device then waits, and holds the packs.
        if (((mRestoreDue || !mGranted.empty()) && MayGrant()) || (!mListSettled && MayLook())) {
            Restore();
            // The game may come to another account meanwhile, whose list is looked at at once.
            const int accountChanges = mAccountChanges;
            for (float waited = 0; waited < RetrySeconds && accountChanges == mAccountChanges; waited += ReadySeconds) {
                if (OwnedDue()) RestoreOwned();
                co_await RealSeconds(ReadySeconds);
            }
        }
        if (OwnedDue()) RestoreOwned();
        co_await RealSeconds(mListSettled && !mOwnedDue ? CheckSeconds : ReadySeconds);
    }
}

void Purchaser::OnInitialized(const std::vector<StoreProduct>& products) {
    mProducts = products;
    for (const StoreProduct& product : products) {
        ConsumableItem* item = FindItem(product.Id);
        if (!item) continue;
        item->PriceStr = CurrencySymbolFixer(product.PriceText);
        item->Price = static_cast<float>(product.Price);
    }
    Log::Info("IAP initialized.");
}

void Purchaser::OnInitializeFailed(const std::string& reason) {
    Log::Info("IAP initialize failed: " + reason);
}

// The fonts lack the lira's sign.
std::string Purchaser::CurrencySymbolFixer(std::string text) {
    constexpr std::string_view lira = "₺";
    for (std::size_t at = text.find(lira); at != std::string::npos; at = text.find(lira))
        text.replace(at, lira.size(), "TL");
    return text;
}

ConsumableItem* Purchaser::FindItem(const std::string& storeId) {
    const auto found = std::ranges::find(mConsumableList, storeId, &ConsumableItem::StoreId);
    return found == mConsumableList.end() ? nullptr : &*found;
}

const ConsumableItem* Purchaser::GetConsumableGemItem(GemTierType tierType) const {
    const auto found = std::ranges::find(mConsumableList, tierType, &ConsumableItem::GemTier);
    return found == mConsumableList.end() || tierType == GemTierType::None ? nullptr : &*found;
}

const ConsumableItem* Purchaser::GetConsumablePackItem(PackType packt) const {
    const auto found = std::ranges::find(mConsumableList, packt, &ConsumableItem::PackT);
    return found == mConsumableList.end() || packt == PackType::none ? nullptr : &*found;
}

void Purchaser::UpdateConsumableGem(const std::string& storeId, int amount) {
    if (ConsumableItem* item = FindItem(storeId)) item->Amount = amount;
}

void Purchaser::UpdateConsumablePack(const std::string& storeId, PlayfabPack pack) {
    if (ConsumableItem* item = FindItem(storeId)) item->Pack = std::move(pack);
}

PackType Purchaser::GetPackType(const std::string& storeId) {
    const PackType pack = EnumNamed<PackType>(storeId).value_or(PackType::none);
    if (pack == PackType::none) Log::Error("Can't find Pack Tier: " + storeId);
    return pack;
}

void Purchaser::BuyConsumable(const std::string& consumableId, BuyCallback buyCallback) {
    if (mBuyActive) {
        constexpr const char* refusal = "There is already a purchase process!";
        if (buyCallback) buyCallback(false, nullptr, refusal);
        return Log::Error(refusal);
    }
    TransactionPopup::Instance->Open();
    mBuyActive = true;
    mBuyingId = consumableId;
    mCurrentBuyCallback = std::move(buyCallback);
    BuyProductID(consumableId);
}

void Purchaser::BuyProductID(const std::string& storeId) {
    if (!mProducts) return BuyFailed("Purchaser is not initialized!");
    const auto product = std::ranges::find(*mProducts, storeId, &StoreProduct::Id);
    const ConsumableItem* item = FindItem(storeId);
    if (product == mProducts->end() || !product->Available || !item || !item->IsFilled())
        return BuyFailed("Item not found or not available for purchase.", storeId);
    Log::Info(fmt::format("Purchasing...: '{}'", storeId));
    Await(storeId);
    Platform::Get<Platform::AppStore>().Purchase(
        storeId, [this, bought = *product](const StorePurchase& purchase) { ProcessPurchase(bought, purchase); },
        [this, storeId](const std::string& reason) { OnPurchaseFailed(storeId, reason); });
}

void Purchaser::ProcessPurchase(const StoreProduct& product, const StorePurchase& purchase) {
    const ConsumableItem* item = FindItem(product.Id);
    if (!item) return BuyFailed("Product not found.", product.Id);
    if (Deliver(purchase, false) == Delivery::Later) return OnPurchaseFailed(product.Id, Platform::AppStore::Pending);
    Settle(std::span(&product.Id, 1));
    CallBuyCallback(true, item, "");
    AnalyticsManager::Current->onIAPPurchased(item->StoreId);
    AnalyticsManager::Current->onIAPEvent(item->StoreId, static_cast<float>(product.Price), product.CurrencyCode);
}

void Purchaser::OnPurchaseFailed(const std::string& storeId, const std::string& reason) {
    if (reason == Platform::AppStore::Pending) {
        Log::Info(fmt::format("Purchase pending: '{}'", storeId));
        mRestoreDue = true;
        return CallBuyCallback(false, nullptr, "");
    }
    // An earlier one is on its way, here or to another device of the account, and this one stays unpaid.
    if (reason == Platform::AppStore::PendingBefore) {
        Log::Info(fmt::format("Purchase pending before: '{}'", storeId));
        mRestoreDue = true;
        return CallBuyCallback(false, nullptr, "");
    }
    // Nothing of this one arrives: the product reads as on its way to the other device until a look at the store's list
    // finds that purchase confirmed, and may be bought again then.
    if (reason == Platform::AppStore::PendingElsewhere) {
        Log::Info(fmt::format("Purchase pending on another device: '{}'", storeId));
        Settle(std::span(&storeId, 1));
        if (std::ranges::find(mElsewhere, storeId) == mElsewhere.end()) mElsewhere.push_back(storeId);
        mRestoreDue = true;
        return CallBuyCallback(false, nullptr, BeingBoughtElsewhere);
    }
    Settle(std::span(&storeId, 1));
    BuyFailed("Purchase failed: " + reason,
              fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", storeId, reason));
}

void Purchaser::BuyFailed(const std::string& errorInfo, const std::string& extraInfo) {
    CallBuyCallback(false, nullptr, errorInfo);
    Log::Error(extraInfo.empty() ? errorInfo : errorInfo + ": " + extraInfo);
}

void Purchaser::CallBuyCallback(bool result, const ConsumableItem* item, const std::string& info) {
    if (const auto callback = std::exchange(mCurrentBuyCallback, {})) callback(result, item, info);
    mBuyActive = false;
    TransactionPopup::Instance->Close();
    OnOutcomesChanged.Raise();
}

bool Purchaser::MayGrant() const {
    return !mBuyActive && !mRestoring && PlayfabManager::Instance && PlayfabManager::Instance->IsReady() &&
           SaveTakesGrants();
}

// Surely in the account that the game is in: a join under way may move the backend's ticket to one that it then leaves.
bool Purchaser::MayLook() const {
    const PlayfabFacebook& social = PlayfabFacebook::Instance();
    return !mBuyActive && !mRestoring && PlayfabManager::Instance && PlayfabManager::Instance->IsReady() &&
           !social.IsUnderWay() && !social.OwesLinkBack();
}

// Not while the save can't take what is granted, nor while a cloud copy may still replace it: one that is offered, or
// one that uploads are held for until it has been looked at.
bool Purchaser::SaveTakesGrants() {
    const SaveLoadManager& saves = *SaveLoadManager::Instance;
    const bool asksForCloudCopy =
        CloudSaveConfirmationUI::Instance && CloudSaveConfirmationUI::Instance->CanvasParent->IsShown();
    return !saves.IsSavingLocked() && !saves.IsTakingOverCloudSave() && !asksForCloudCopy &&
           !saves.IsHoldingCloudUpload();
}

// A granted purchase that the store no longer offers was confirmed, though the answer may have been lost.
void Purchaser::Restore() {
    mRestoreDue = false;
    mRestoring = true;
    const auto offered = std::make_shared<std::vector<std::string>>();
    const auto granted = std::make_shared<bool>(false);
    // Awaited products that the list doesn't hold were not paid for, once nothing of this run is in doubt.
    const auto unlisted = std::make_shared<std::vector<std::string>>(mAwaited);
    const auto elsewhere = std::make_shared<std::vector<std::string>>();
    // A pack of this device's that the list holds and that couldn't be granted yet.
    const auto deferred = std::make_shared<bool>(false);
    const int accountChanges = mAccountChanges;
    Platform::Get<Platform::AppStore>().Restore(
        [this, offered, granted, unlisted, elsewhere, deferred](const StorePurchase& purchase) {
            offered->push_back(purchase.Id);
            std::erase(*unlisted, purchase.ProductId);
            // It goes into the game of the device that paid, and is looked for until then; one that this save holds
            // granted, from that device's cloud copy, is only confirmed.
            const ConsumableItem* item = FindItem(purchase.ProductId);
            const bool isPack = item && item->ConsType == ConsumableType::Pack;
            if (purchase.Elsewhere && std::ranges::find(mGranted, purchase.Id) == mGranted.end()) {
                elsewhere->push_back(purchase.ProductId);
                mRestoreDue = true;
                // Nothing of it arrives here: a purchase of it that this device asked for was refused.
                return Settle(std::span(&purchase.ProductId, 1));
            }
            const Delivery delivery = Deliver(purchase, true);
            // One granted before may have been credited since in an account that the game has come to, after its
            // balances were read.
            *granted |= delivery == Delivery::Granted || (delivery == Delivery::GrantedBefore && mBalancesOwed);
            *deferred |= isPack && delivery == Delivery::Later;
            if (delivery != Delivery::Later) Settle(std::span(&purchase.ProductId, 1));
        },
        [this, offered, granted, unlisted, elsewhere, deferred, accountChanges](bool settled) {
            mRestoring = false;
            mRestoreDue |= !settled;
            mListSettled |= settled && !*deferred && accountChanges == mAccountChanges;
            if (settled || !elsewhere->empty()) mElsewhere = std::move(*elsewhere);
            const auto confirmed = [&offered](const std::string& id) {
                return std::ranges::find(*offered, id) == offered->end();
            };
            if (settled && std::erase_if(mGranted, confirmed) > 0) StoreJournal();
            if (mBuyActive) std::erase(*unlisted, mBuyingId);
            if (settled) Settle(*unlisted);
            // Their gems and copper are only on the backend until a read of the balances gets through.
            if (*granted) {
                if (accountChanges == mAccountChanges) mBalancesOwed = false;
                PlayfabManager::Instance->GetCurrenciesUntilRead({});
            }
            OnOutcomesChanged.Raise();
        });
}

// A pack is sold once to an account, and belongs in every game of it, whichever device paid: one that a copy taken over
// lacks, as another device's upload left it without, or that a game kept over the account's copy lacks, is restored as
// a store restores what was bought. Its gems and
// copper are in the account's balances already. An older backend keeps no such record.
bool Purchaser::OwnedDue() const {
    return mOwnedDue && mListSettled && MayGrant() && MayLook();
}

void Purchaser::RestoreOwned() {
    mOwnedDue = false;
    mRestoring = true;
    const int accountChanges = mAccountChanges;
    Platform::Get<Platform::Backend>().GetOwnedPacks(
        [this, accountChanges](const std::vector<Platform::CreditedPurchase>& owned) {
            mRestoring = false;
            if (accountChanges != mAccountChanges || !SaveTakesGrants()) {
                mOwnedDue = true;
                return;
            }
            SaveLoadManager& saves = *SaveLoadManager::Instance;
            saves.StoreWithNextSave(OwnedDueKey, std::nullopt);
            bool restored = false;
            for (const Platform::CreditedPurchase& purchase : owned) {
                const ConsumableItem* item = FindItem(purchase.ItemId);
                if (!item || item->ConsType != ConsumableType::Pack || !item->IsFilled() ||
                    PackOfferManager::IsAlreadyPurchased(item->PackT))
                    continue;
                PackApplier::ApplyPlayfabPack(WithoutCurrencies(item->Pack));
                saves.SetPackPurchased(item->PackT);
                restored = true;
                Log::Info(fmt::format("Pack restored from the account: '{}'", item->StoreId));
            }
            saves.ForceSave();
            if (restored) {
                saves.SendSaveDataToPlayfab();
                // A game kept over the copy may have read the balances before another device's purchase was credited.
                PlayfabManager::Instance->GetCurrenciesUntilRead({});
            }
            OnOutcomesChanged.Raise();
        },
        [this](const Platform::BackendError& error) {
            mRestoring = false;
            mOwnedDue = error.Unanswered || error.Code == Platform::BackendError::ServiceUnavailable;
            if (!mOwnedDue) SaveLoadManager::Instance->StoreWithNextSave(OwnedDueKey, std::nullopt);
            OnOutcomesChanged.Raise();
        });
}

// Its id stays in the journal, which is written with the save that holds what it granted, until the store has
// forgotten the purchase: a store that offers it again is only told to forget it. The store is told so only once that
// save is stored; until then the purchase is offered again. A restored purchase's gems and copper are left to the
// balances read afterwards, as the backend may have credited them before they were last read.
Purchaser::Delivery Purchaser::Deliver(const StorePurchase& purchase, bool restored) {
    const ConsumableItem* item = FindItem(purchase.ProductId);
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    if (!item || !item->IsFilled() || !SaveTakesGrants()) {
        mRestoreDue = true;
        return Delivery::Later;
    }
    const bool isNew = std::ranges::find(mGranted, purchase.Id) == mGranted.end();
    if (isNew) {
        ++mGrants;
        mUploadOwed = true;
        if (item->ConsType == ConsumableType::Gem) {
            if (!restored) CurrencyManager::Instance->IncreaseGem(item->Amount, false);
        } else {
            PackApplier::ApplyPlayfabPack(restored ? WithoutCurrencies(item->Pack) : item->Pack);
            saves.SetPackPurchased(item->PackT);
        }
        mGranted.push_back(purchase.Id);
        StoreJournal();
        Log::Info(fmt::format("Purchase granted: '{}'", item->StoreId));
    }
    saves.ForceSave();
    if (!saves.IsStored()) {
        Log::Warning(fmt::format("Purchase not confirmed, as its save isn't stored: '{}'", item->StoreId));
        mRestoreDue = true;
        return isNew ? Delivery::Granted : Delivery::GrantedBefore;
    }
    const auto confirm = [this, id = purchase.Id] {
        Platform::Get<Platform::AppStore>().Confirm(id, [this, id] {
            std::erase(mGranted, id);
            StoreJournal();
            SaveLoadManager::Instance->RequestSave();
        });
    };
    // A device that takes over a cloud copy without it would never get it, as the store forgets it once confirmed. The
    // copy tells that the purchase is granted, so such a device only confirms it. Until one has landed, the upload is
    // owed and made again with each try.
    if (mUploadOwed)
        saves.SendSaveDataToPlayfab(confirm);
    else
        confirm();
    return isNew ? Delivery::Granted : Delivery::GrantedBefore;
}

std::function<void()> Purchaser::CopyUploading() {
    if (!mUploadOwed) return {};
    return [this, grants = mGrants] {
        if (!mUploadOwed || grants != mGrants) return;
        mUploadOwed = false;
        StoreJournal();
        SaveLoadManager::Instance->RequestSave();
    };
}

// The copy is the account's already.
void Purchaser::TakeOverGranted(std::vector<std::string> ids) {
    mGranted = std::move(ids);
    mUploadOwed = false;
    StoreJournal();
    LookForOwnedPacks();
    OnAccountChanged();
}

// Even after a kill.
void Purchaser::LookForOwnedPacks() {
    mOwnedDue = true;
    SaveLoadManager::Instance->StoreWithNextSave(OwnedDueKey, "true");
    OnOutcomesChanged.Raise();
}

void Purchaser::OnAccountChanged() {
    ++mAccountChanges;
    mBalancesOwed = true;
    mListSettled = false;
    mRestoreDue = true;
    OnOutcomesChanged.Raise();
}

void Purchaser::StoreJournal() const {
    const bool empty = mGranted.empty() && !mUploadOwed;
    SaveLoadManager::Instance->StoreWithNextSave(
        JournalKey, empty ? std::nullopt : std::optional(Record::Write(GrantedJournal{mGranted, mUploadOwed})));
}

}  // namespace VarnikTowerDefence
