#pragma once

#include <filesystem>

#include "platform/AppStore.h"

namespace Services {

// Asks, charges nothing, and has the backend credit what was bought. A purchase counts as paid once it is credited, and
// the backend keeps it pending until the game confirms it, as a real store does. A purchase belongs to the store, not
// to the game's account: one whose credit was never answered, or that the game hasn't confirmed, is kept in the file,
// and credited again to whichever account the game is in when it next looks, in this run or a later one.
class PretendAppStore : public Platform::AppStore {
public:
    // Without a file, they are kept for the run only.
    explicit PretendAppStore(std::filesystem::path unansweredFile = {});

    void Initialize(const std::vector<std::string>& productIds,
                    std::function<void(const std::vector<Platform::StoreProduct>&)> ready, Failed failed) override;
    void Purchase(const std::string& productId, Paid bought, Failed failed) override;
    void Restore(Paid pending, std::function<void(bool settled)> finished) override;
    void Confirm(const std::string& purchaseId, std::function<void()> done) override;

private:
    void Sell(const std::string& productId, const Paid& bought, const Failed& failed);
    void Credit(const Platform::StorePurchase& purchase, int tries, const Paid& bought, const Failed& failed);
    // Until the backend has answered its credit.
    void Remember(const Platform::StorePurchase& purchase);
    void Forget(const std::string& purchaseId);
    // Its credit was answered, or the list holds it: it is kept until the game confirms it.
    void Credited(const Platform::StorePurchase& purchase);
    void StoreUnanswered() const;

    // Whose credit got no answer: the backend may or may not have them.
    std::vector<Platform::StorePurchase> mInDoubt;
    // Those and the ones being credited now, as the file holds them.
    std::vector<Platform::StorePurchase> mUnanswered;
    // Credited to the account the game was in, and not yet confirmed by the game; kept in the file as well.
    std::vector<Platform::StorePurchase> mUnconfirmed;
    std::filesystem::path mFile;
};

}  // namespace Services
