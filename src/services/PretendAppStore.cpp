#include "services/PretendAppStore.h"

#include "platform/Device.h"
#include "platform/Files.h"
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
std::string PriceText(double price) {
    return fmt::format("${:.2f}", price);
}

// The purchase's id makes it safe to ask again when an answer was lost.
void Credit(const std::string& purchaseId, const std::string& productId, int tries, const std::function<void()>& bought,
            const AppStore::Failed& failed) {
    Get<Backend>().CreditPurchase(purchaseId, productId, bought, [=](const BackendError& error) {
        error.Unanswered&& tries > 1 ? Credit(purchaseId, productId, tries - 1, bought, failed)
                                     : failed("PurchasingUnavailable");
    });
}

}  // namespace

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

void PretendAppStore::Purchase(const std::string& productId, std::function<void()> bought, Failed failed) {
    const auto* entry = Catalogue::Shipped().Find(productId);
    if (!entry || IsOffline())
        return Replies::Post([=] { failed(entry ? "PurchasingUnavailable" : "ProductUnavailable"); });
    StandInSheet::Ask({"Pretend Store", "icons/store", entry->Item.DisplayName + "\n" + PriceText(entry->Price),
                       "This stands in for an app store. No money is charged.", "Confirm"},
                      [=](bool confirmed) {
                          confirmed ? Credit(Files::NewSecret(), productId, CreditTries, bought, failed)
                                    : failed("UserCancelled");
                      });
}

}  // namespace Services
