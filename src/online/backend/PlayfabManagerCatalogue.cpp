/*
 * Reads the backend's catalogue and hands its bundles to the Purchaser as gem amounts or packs.
 * One answer handler sorts the bundles by id and passes each to the matching update method. A
 * failed read starts a routine that waits and asks again, until an answer has been worked through
 * and the shared flag turns later calls into no-ops.
 */
#include "online/backend/PlayfabManager.h"

#include "online/backend/PlayfabConvertor.h"
#include "online/purchases/Purchaser.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

using Platform::CatalogItem;

void PlayfabManager::GetCatalogBundleItems() {
    if (mCatalogItemsFilled) return;
    Log::Info("Getting bundle items...");
    const auto fill = [this](const std::vector<CatalogItem>& items) {
        try {
            for (const CatalogItem& item : items) {
                if (!item.Bundle) continue;
                // The id's prefix alone decides: "starterpack_1" goes to the packs, while
                // "gems_100" is taken as a gem bundle.
                item.ItemId.starts_with("starterpack") || item.ItemId.starts_with("pack") ? UpdatePackItem(item)
                                                                                          : UpdateGemItem(item);
            }
            // Set after the loop, so an exception partway leaves it unset and a later call reads
            // the catalogue again.
            mCatalogItemsFilled = true;
            Log::Info("Bundle items done.");
        } catch (const std::exception& error) {
            Log::Error(std::string("GetCatalogItems: ") + error.what());
        }
    };
    // Without it the store can't open, so a read whose answer is lost is made again.
    Platform::Get<Platform::Backend>().GetCatalog(CatalogVersionStr, fill, [this](const Platform::BackendError& error) {
        HandleError(error, "Get Catalog items.");
        StartRoutine(ReadCatalogueLater());
    });
}

Routine PlayfabManager::ReadCatalogueLater() {
    co_await RealSeconds(RereadSeconds);
    // Returns at once if another read has filled the items during the wait.
    GetCatalogBundleItems();
}

void PlayfabManager::UpdateGemItem(const CatalogItem& catalogItem) {
    if (catalogItem.Bundle && catalogItem.Bundle->Currencies.contains(GemStr))
        Purchaser::Instance->UpdateConsumableGem(catalogItem.ItemId, catalogItem.Bundle->Currencies.at(GemStr));
}

void PlayfabManager::UpdatePackItem(const CatalogItem& catalogItem) {
    if (!catalogItem.Bundle || !catalogItem.Bundle->Items) return;
    PlayfabPack pack{catalogItem.DisplayName, Purchaser::GetPackType(catalogItem.ItemId)};
    const std::vector<std::string>& ids = *catalogItem.Bundle->Items;
    // A repeated id stands for a quantity: for a, b, a the first a yields one entry with count 2,
    // b one with count 1, and the second a is skipped.
    for (std::set<std::string> seen; const std::string& id : ids) {
        if (!seen.insert(id).second) continue;
        if (auto item = PlayfabConvertor::GetPlayfabItem(id, static_cast<int>(std::ranges::count(ids, id))))
            pack.Items.push_back(std::move(item));
    }
    for (const auto& [code, currency] : {std::pair{GemStr, CurrencyType::Gem}, {CopperStr, CurrencyType::Copper}})
        if (catalogItem.Bundle->Currencies.contains(code))
            pack.Items.push_back(
                PlayfabConvertor::GetPlayfabItemWithCurrency(currency, catalogItem.Bundle->Currencies.at(code)));
    Purchaser::Instance->UpdateConsumablePack(catalogItem.ItemId, std::move(pack));
}

}  // namespace VarnikTowerDefence
