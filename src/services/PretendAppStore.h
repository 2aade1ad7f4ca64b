#pragma once

#include "platform/AppStore.h"

namespace Services {

// Asks, charges nothing, and has the backend credit what was bought.
class PretendAppStore : public Platform::AppStore {
public:
    void Initialize(const std::vector<std::string>& productIds,
                    std::function<void(const std::vector<Platform::StoreProduct>&)> ready, Failed failed) override;
    void Purchase(const std::string& productId, std::function<void()> bought, Failed failed) override;
};

}  // namespace Services
