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

// Sells consumable products. Answers come in a later frame.
class AppStore {
public:
    // Gets the name of the reason, such as "UserCancelled".
    using Failed = std::function<void(const std::string& reason)>;

    virtual ~AppStore() = default;
    virtual void Initialize(const std::vector<std::string>& productIds,
                            std::function<void(const std::vector<StoreProduct>&)> ready, Failed failed) = 0;
    // Ends in exactly one of the two calls. By then the backend has credited the product's gems and copper.
    virtual void Purchase(const std::string& productId, std::function<void()> bought, Failed failed) = 0;
};

}  // namespace Platform
