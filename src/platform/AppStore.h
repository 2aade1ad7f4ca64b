#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

struct StoreProduct {
    std::string Id, PriceText, CurrencyCode;
    double Price = 0;
    bool Available = false;
};

// A purchase that has been paid for. The store offers it again, at every start, until the game confirms it.
struct StorePurchase {
    std::string Id, ProductId;
    // Paid for on another device of the account, and on its way there.
    bool Elsewhere = false;
};

// Sells consumable products. Answers come in a later frame.
class AppStore {
public:
    // Gets the name of the reason, such as "UserCancelled".
    using Failed = std::function<void(const std::string& reason)>;
    using Paid = std::function<void(const StorePurchase&)>;
    // The reason of a purchase whose outcome isn't known yet. If it was paid for, Restore offers it later.
    static constexpr const char* Pending = "PaymentPending";
    // The reason of a refusal to sell a product while an earlier purchase of it is not yet confirmed.
    static constexpr const char* PendingBefore = "ExistingPurchasePending";
    // The reason of a refusal to sell a product while another device of the account is buying it: nothing of this
    // purchase arrives, and the product may be bought again once that one is confirmed.
    static constexpr const char* PendingElsewhere = "PurchasePendingElsewhere";

    virtual ~AppStore() = default;
    virtual void Initialize(const std::vector<std::string>& productIds,
                            std::function<void(const std::vector<StoreProduct>&)> ready, Failed failed) = 0;
    // Ends in exactly one of the two calls. By then the backend has credited the product's gems and copper.
    virtual void Purchase(const std::string& productId, Paid bought, Failed failed) = 0;
    // Offers each purchase that is paid for and not confirmed, also those on their way to another device, then tells
    // whether none is left in doubt.
    virtual void Restore(Paid pending, std::function<void(bool settled)> finished) = 0;
    // Once the purchase is granted and saved; `done` once the store has forgotten it. Until then it is offered again.
    virtual void Confirm(const std::string& purchaseId, std::function<void()> done) = 0;
};

}  // namespace Platform
