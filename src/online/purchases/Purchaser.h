#pragma once

#include "data/Game.h"
#include "online/purchases/PlayfabPack.h"
#include "platform/AppStore.h"

namespace VarnikTowerDefence {

enum class ConsumableType { Gem, Pack };

// A product. The catalogue fills in what it holds, and the app store what it costs.
struct ConsumableItem {
    // One that the catalogue didn't fill is neither offered nor sold.
    bool IsFilled() const { return ConsType == ConsumableType::Gem ? Amount > 0 : Pack.has_value(); }

    std::string StoreId;
    ConsumableType ConsType = ConsumableType::Gem;
    GemTierType GemTier = GemTierType::None;
    PackType PackT = PackType::none;
    int Amount = 0;
    std::string PriceStr = {};
    float Price = 0;
    std::optional<PlayfabPack> Pack = {};
};

// The one way to the app store: it runs one purchase at a time, and grants what was paid for exactly once, whether the
// answer comes at once, late, or only at a later start. The buyer is told, for its flights. It lives across scene
// loads, and its products keep their addresses.
class Purchaser : public Component {
public:
    // With the product once it is granted, with the reason on failure, and with no reason for a purchase that may still
    // arrive.
    using BuyCallback = std::function<void(bool result, const ConsumableItem* item, const std::string& info)>;

    static inline Handle<Purchaser> Instance;
    // The preferences key of the purchases that are granted and not yet known to be confirmed.
    static constexpr const char* JournalKey = "GrantedPurchases";
    // The preferences key of the products whose purchase was asked for and may still arrive.
    static constexpr const char* AwaitedKey = "AwaitedPurchases";
    // The preferences key that is set while the packs of the account are to be looked for in a copy taken over, or in
    // a game kept over the account's copy.
    static constexpr const char* OwnedDueKey = "OwnedPacksDue";

    // At each start of the main scene.
    void Init();
    bool IsInitialized() const { return mProducts.has_value(); }
    bool IsReady() const { return IsInitialized(); }
    // The store is asked for a purchase in this run and hasn't answered: its gems join the wallet when it does.
    bool IsBuying() const { return mBuyActive; }
    // The callback is called once, unless the scene is reloaded first; the purchase is granted and saved before it.
    void BuyConsumable(const std::string& consumableId, BuyCallback buyCallback);

    const ConsumableItem* GetConsumableGemItem(GemTierType tierType) const;
    const ConsumableItem* GetConsumablePackItem(PackType packt) const;
    void UpdateConsumableGem(const std::string& storeId, int amount);
    void UpdateConsumablePack(const std::string& storeId, PlayfabPack pack);
    static PackType GetPackType(const std::string& storeId);
    static std::string CurrencySymbolFixer(std::string text);
    // The purchases that the save holds granted and the store may still offer; a cloud copy carries them.
    const std::vector<std::string>& GrantedIds() const { return mGranted; }
    // For a cloud copy that is taken over: what it holds granted is all that this save will, and the packs that the
    // account owns and it lacks are restored into it.
    void TakeOverGranted(std::vector<std::string> ids);
    // The game is the account's copy from here on, kept over the one there: the packs that the account owns and it
    // lacks are restored into it, as into a copy taken over.
    void LookForOwnedPacks();
    // The game is in another account now, whose balances it holds, or plays a copy taken over: that account's
    // purchases are looked at at once, and packs wait for that look, as at a start.
    void OnAccountChanged();
    // For an upload of the cloud copy as the save now stands: what to call once it has landed, if one is owed.
    std::function<void()> CopyUploading();
    // A purchase of it was asked for, in this run or an earlier one, and has been neither granted nor refused, nor
    // missed by a look at the store's list since; or another device of the account is to grant one; or it is a pack,
    // and no look at the store's list, and at the packs that the account owns in a copy taken over or kept, has settled
    // yet in this run, since the game last changed account or game.
    bool MayStillArrive(const std::string& storeId) const;
    bool AwaitsAny() const { return !mAwaited.empty(); }
    // After a purchase has ended, and after a look at the store's list: what may still arrive, and which packs are
    // bought, may have changed.
    static inline Event<> OnOutcomesChanged;

    void OnInitialized(const std::vector<Platform::StoreProduct>& products);
    static void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const Platform::StoreProduct& product, const Platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& storeId, const std::string& reason);

    void OnCreated() override;

private:
    void PreInit();
    Routine InitializePurchasing();
    ConsumableItem* FindItem(const std::string& storeId);
    void BuyProductID(const std::string& storeId);
    void BuyFailed(const std::string& errorInfo, const std::string& extraInfo = {});
    void CallBuyCallback(bool result, const ConsumableItem* item, const std::string& info);
    bool MayGrant() const;
    bool MayLook() const;
    static bool SaveTakesGrants();
    void Restore();
    bool OwnedDue() const;
    void RestoreOwned();
    enum class Delivery { Granted, GrantedBefore, Later };
    Delivery Deliver(const Platform::StorePurchase& purchase, bool restored);
    void StoreJournal() const;
    void ReadAwaited(const std::string& stored);
    void Await(const std::string& storeId);
    void Settle(std::span<const std::string> storeIds);

    std::optional<std::vector<Platform::StoreProduct>> mProducts;
    std::vector<ConsumableItem> mConsumableList;
    BuyCallback mCurrentBuyCallback;
    bool mBuyActive = false;
    // Purchases from the store's list are looked for at each start of the main scene, after one that was left in
    // doubt, and in an account that the game has just come to.
    bool mRestoreDue = false, mRestoring = false;
    // The packs that the account owns are looked for in a copy taken over or kept, once the store's list has settled
    // there.
    bool mOwnedDue = false;
    std::vector<std::string> mGranted;
    // A grant is in no cloud copy yet; the confirm waits for one. The count tells a copy made before a later grant.
    bool mUploadOwed = false;
    int mGrants = 0;
    // Store ids, kept on the disk from before the store is asked until the outcome is known.
    std::vector<std::string> mAwaited;
    // Products paid for on another device of the account and on their way there, as the last look at the list found, or
    // a refused purchase told.
    std::vector<std::string> mElsewhere;
    // A look at the store's list in this run, since the game was last in another account or game, left nothing in
    // doubt, and no pack of this device's in it ungranted. A look under way when that changed tells nothing of it.
    bool mListSettled = false;
    int mAccountChanges = 0;
    // The game has come to another account or game since a look found a purchase granted before and read the
    // balances after it: the credit of one may have moved there after the balances were read on the way in.
    bool mBalancesOwed = false;
    std::string mBuyingId;
};

}  // namespace VarnikTowerDefence
