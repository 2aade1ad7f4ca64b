// What may still arrive: a product whose purchase was asked for stays awaited, across starts too, until it is granted,
// refused, or missing from the store's list once nothing of this run is left in doubt.
#include "data/save/SaveLoadManager.h"
#include "engine/data/Record.h"
#include "online/purchases/Purchaser.h"

namespace VarnikTowerDefence {
namespace {

struct AwaitedJournal {
    std::vector<std::string> StoreIds;
};
BOOST_DESCRIBE_STRUCT(AwaitedJournal, (), (StoreIds))

}  // namespace

void Purchaser::ReadAwaited(const std::string& stored) {
    mAwaited = Record::Read<AwaitedJournal>(stored).value_or(AwaitedJournal{}).StoreIds;
}

bool Purchaser::MayStillArrive(const std::string& storeId) const {
    // A pack bought in a run whose "Pending" never reached the disk is known only to the store's list.
    const auto product = std::ranges::find(mConsumableList, storeId, &ConsumableItem::StoreId);
    if ((!mListSettled || mOwnedDue) && product != mConsumableList.end() && product->ConsType == ConsumableType::Pack)
        return true;
    return std::ranges::find(mAwaited, storeId) != mAwaited.end() ||
           std::ranges::find(mElsewhere, storeId) != mElsewhere.end();
}

// On the disk before the store is asked, so that a game that dies meanwhile doesn't sell it again at its next start.
void Purchaser::Await(const std::string& storeId) {
    if (std::ranges::find(mAwaited, storeId) != mAwaited.end()) return;
    mAwaited.push_back(storeId);
    SaveLoadManager::Instance->StoreWithNextSave(AwaitedKey, Record::Write(AwaitedJournal{mAwaited}));
    SaveLoadManager::Instance->ForceSave();
}

void Purchaser::Settle(std::span<const std::string> storeIds) {
    const auto settled = [&storeIds](const std::string& id) {
        return std::ranges::find(storeIds, id) != storeIds.end();
    };
    if (std::erase_if(mAwaited, settled) == 0) return;
    SaveLoadManager::Instance->StoreWithNextSave(
        AwaitedKey, mAwaited.empty() ? std::nullopt : std::optional(Record::Write(AwaitedJournal{mAwaited})));
    SaveLoadManager::Instance->RequestSave();
}

}  // namespace VarnikTowerDefence
