#pragma once

#include "platform/AppStore.h"

namespace Services {

// Asks, charges nothing, and has the backend credit what was bought. A purchase counts as paid once it is credited, and
// the backend keeps it pending until the game confirms it, as a real store does.
class PretendAppStore : public Platform::AppStore {
public:
    void Initialize(const std::vector<std::string>& productIds,
                    std::function<void(const std::vector<Platform::StoreProduct>&)> ready, Failed failed) override;
    void Purchase(const std::string& productId, Paid bought, Failed failed) override;
    void Restore(Paid pending, std::function<void(bool settled)> finished) override;
    void Confirm(const std::string& purchaseId, std::function<void()> done) override;

private:
    void Credit(const Platform::StorePurchase& purchase, int tries, const Paid& bought, const Failed& failed);

    // Of this run, whose credit got no answer: the backend may or may not have them.
    std::vector<Platform::StorePurchase> mInDoubt;
};

}  // namespace Services
