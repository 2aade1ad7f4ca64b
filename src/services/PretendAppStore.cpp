#include "services/PretendAppStore.h"

#include "engine/data/Json.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Replies.h"
#include "services/Catalogue.h"
#include "services/StandInSheet.h"

namespace Services {
namespace {

using namespace Platform;

constexpr int CreditTries = 3;

bool IsOffline() {
    return Get<Device>().Network() == Reachability::None;
}
// The backend's own word that it hasn't credited the purchase, rather than a line or a ticket that failed.
bool Refuses(const BackendError& error) {
    return !error.Unanswered &&
           (error.Code == BackendError::InvalidParams || error.Code == BackendError::PurchasePending);
}
std::string PriceText(double price) {
    return fmt::format("${:.2f}", price);
}
// Names this device to the backend, which keeps a purchase pending for the device that paid for it.
std::string ThisDevice() {
    return Get<Backend>().HashOfDevice(DeviceKind::Custom, Get<Device>().Id());
}
// The backend keeps an earlier purchase of the product pending: this device's, or one that another device of the
// account is buying, as the account's purchases tell.
void TellWhosePending(const std::string& productId, const AppStore::Failed& failed) {
    Get<Backend>().GetPendingPurchases(
        [productId, failed](const std::vector<CreditedPurchase>& purchases) {
            const std::string device = ThisDevice();
            const bool elsewhere = std::ranges::any_of(purchases, [&](const CreditedPurchase& purchase) {
                return purchase.ItemId == productId && !purchase.Device.empty() && purchase.Device != device;
            });
            failed(elsewhere ? AppStore::PendingElsewhere : AppStore::PendingBefore);
        },
        [failed](const BackendError&) { failed(AppStore::PendingBefore); });
}

}  // namespace

PretendAppStore::PretendAppStore(std::filesystem::path unansweredFile) : mFile(std::move(unansweredFile)) {
    if (mFile.empty()) return;
    const Engine::Json stored = Engine::Json::Parse(Files::Read(mFile).value_or("")).value_or(Engine::Json());
    for (const Engine::Json& entry : stored.Items())
        if (!entry["id"].Text().empty() && !entry["productId"].Text().empty())
            (entry["credited"].AsBool().value_or(false) ? mUnconfirmed : mUnanswered)
                .push_back({entry["id"].Text(), entry["productId"].Text()});
    mInDoubt = mUnanswered;
}

void PretendAppStore::Remember(const StorePurchase& purchase) {
    mUnanswered.push_back(purchase);
    StoreUnanswered();
}

void PretendAppStore::Forget(const std::string& purchaseId) {
    const auto isIt = [&purchaseId](const StorePurchase& kept) { return kept.Id == purchaseId; };
    std::erase_if(mInDoubt, isIt);
    if (std::erase_if(mUnanswered, isIt) > 0) StoreUnanswered();
}

// Only a purchase of this store's, whose credit this device asked for.
void PretendAppStore::Credited(const StorePurchase& purchase) {
    if (std::ranges::find(mUnanswered, purchase.Id, &StorePurchase::Id) == mUnanswered.end()) return;
    if (std::ranges::find(mUnconfirmed, purchase.Id, &StorePurchase::Id) == mUnconfirmed.end())
        mUnconfirmed.push_back({purchase.Id, purchase.ProductId});
    Forget(purchase.Id);
    StoreUnanswered();
}

// Older files have no "credited": such a purchase reads as one in doubt, and is only credited again.
void PretendAppStore::StoreUnanswered() const {
    if (mFile.empty()) return;
    Engine::Json list = Engine::Json::Array();
    for (const StorePurchase& purchase : mUnanswered)
        list.Push(Engine::Json::Object().Set("id", purchase.Id).Set("productId", purchase.ProductId));
    for (const StorePurchase& purchase : mUnconfirmed)
        list.Push(
            Engine::Json::Object().Set("id", purchase.Id).Set("productId", purchase.ProductId).Set("credited", true));
    if (!Files::WritePrivate(mFile, list.Dump())) Log::Warning("The store's unanswered purchases can't be stored.");
}

// The purchase's id makes it safe to ask again when an answer was lost. Once one was, the purchase stays in doubt until
// the backend has said: a retry that finds no network tells nothing.
void PretendAppStore::Credit(const StorePurchase& purchase, int tries, const Paid& bought, const Failed& failed) {
    Get<Backend>().CreditPurchase(
        purchase.Id, purchase.ProductId, ThisDevice(), [=] { bought(purchase); },
        [=, this](const BackendError& error) {
            const bool answerLost = tries < CreditTries;
            if (!error.Unanswered && error.Code == BackendError::PurchasePending)
                return TellWhosePending(purchase.ProductId, failed);
            if (!error.Unanswered && (!answerLost || Refuses(error))) return failed("PurchasingUnavailable");
            if (error.Unanswered && tries > 1) return Credit(purchase, tries - 1, bought, failed);
            mInDoubt.push_back(purchase);
            failed(Pending);
        });
}

void PretendAppStore::Initialize(const std::vector<std::string>& productIds,
                                 std::function<void(const std::vector<StoreProduct>&)> ready, Failed failed) {
    if (IsOffline()) return Replies::Post([failed] { failed("PurchasingUnavailable"); });
    std::vector<StoreProduct> products;
    for (const std::string& id : productIds) {
        const auto* entry = Catalogue::Shipped().Find(id);
        products.push_back(entry ? StoreProduct{id, PriceText(entry->Price), "USD", entry->Price, true}
                                 : StoreProduct{id});
    }
    Replies::Post([ready, products] { ready(products); });
}

void PretendAppStore::Purchase(const std::string& productId, Paid bought, Failed failed) {
    const auto* entry = Catalogue::Shipped().Find(productId);
    if (!entry || IsOffline())
        return Replies::Post([=] { failed(entry ? "PurchasingUnavailable" : "ProductUnavailable"); });
    if (std::ranges::find(mInDoubt, productId, &StorePurchase::ProductId) != mInDoubt.end())
        return Replies::Post([=] { failed(PendingBefore); });
    StandInSheet::Ask(
        {"Pretend Store", "icons/store", entry->Item.DisplayName + "\n" + PriceText(entry->Price),
         "This stands in for an app store. No money is charged.", "Confirm"},
        [=, this](bool confirmed) { confirmed ? Sell(productId, bought, failed) : failed("UserCancelled"); });
}

// It is kept until the backend has answered its credit.
void PretendAppStore::Sell(const std::string& productId, const Paid& bought, const Failed& failed) {
    const StorePurchase purchase{Files::NewSecret(), productId};
    Remember(purchase);
    const auto paid = [this, bought](const StorePurchase& credited) {
        Credited(credited);
        bought(credited);
    };
    Credit(purchase, CreditTries, paid, [this, failed, id = purchase.Id](const std::string& reason) {
        if (reason != Pending) Forget(id);
        failed(reason);
    });
}

// Those in doubt are credited first, so that the list has them if they were paid for. One that the backend refuses
// was never paid for. Those credited and not confirmed are credited again, which the account that has them ignores: a
// join since leaves them in the account that the game left, and the game grants only what its account lists.
void PretendAppStore::Restore(Paid pending, std::function<void(bool settled)> finished) {
    for (const StorePurchase& purchase : mInDoubt)
        Get<Backend>().CreditPurchase(
            purchase.Id, purchase.ProductId, ThisDevice(), [this, purchase] { Credited(purchase); },
            [this, id = purchase.Id](const BackendError& error) {
                if (Refuses(error)) Forget(id);
            });
    for (const StorePurchase& purchase : mUnconfirmed)
        Get<Backend>().CreditPurchase(
            purchase.Id, purchase.ProductId, ThisDevice(), [] {}, [](const BackendError&) {});
    Get<Backend>().GetPendingPurchases(
        [this, pending, finished](const std::vector<CreditedPurchase>& purchases) {
            const std::string device = ThisDevice();
            for (const CreditedPurchase& purchase : purchases) {
                // It is credited, whatever became of the answer.
                Credited({purchase.Id, purchase.ItemId});
                pending({purchase.Id, purchase.ItemId, !purchase.Device.empty() && purchase.Device != device});
            }
            finished(mInDoubt.empty());
        },
        [finished](const BackendError&) { finished(false); });
}

// The game has stored what it granted: a join after this leaves the purchase behind, whatever became of the answer.
void PretendAppStore::Confirm(const std::string& purchaseId, std::function<void()> done) {
    if (std::erase_if(mUnconfirmed, [&purchaseId](const StorePurchase& kept) { return kept.Id == purchaseId; }) > 0)
        StoreUnanswered();
    Get<Backend>().ConfirmPurchase(purchaseId, std::move(done), [](const BackendError&) {});
}

}  // namespace Services
