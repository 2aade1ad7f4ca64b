/*
 * Changes the four balances and spreads the news of each change. Every increase and decrease goes
 * through a Store method, which updates the member and the save together and then raises the
 * event; gems and copper may go on to the backend after that. SetGem and SetCopper are the way in
 * for balances that come from the backend, so they send nothing back. SaveLoadManager must exist
 * before a balance changes, whereas the game runs without a PlayfabManager and the change then
 * stays local.
 */
#include "data/CurrencyManager.h"

#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Registry.h"
#include "progression/cards/CardManager.h"

namespace VarnikTowerDefence {
namespace {

void AddOnBackend(CurrencyType currency, int amount) {
    // Amounts go out unsigned in meaning, as the direction lies in the call, so 0 and below are
    // logged and not sent.
    if (amount <= 0) return Log::Error(fmt::format("Error in Increase {}: {}", NameOf(currency), amount));
    if (PlayfabManager::Instance) PlayfabManager::Instance->CurrencyAdd(currency, amount, {}, true);
}

void SubtractOnBackend(CurrencyType currency, int amount) {
    if (amount <= 0) return Log::Error(fmt::format("Error in Decrease {}: {}", NameOf(currency), amount));
    if (PlayfabManager::Instance) PlayfabManager::Instance->CurrencySubtract(currency, amount, {}, true);
}

template <class Amount>
void Announce(const CurrencyManager::Changed<Amount>& event, Amount change, Amount balance) {
    event.Raise(change, balance, Extensions::ToStringNotation(balance));
}

}  // namespace

void CurrencyManager::Init(double gold, double orb, int copper, int gem) {
    mGold = gold;
    mOrb = orb;
    mCopper = copper;
    mGem = gem;
}

// A save has no account's id until the device has first got into one, whose balances it then reads.
bool CurrencyManager::AwaitsAccount() {
    // False without a platform backend, as there is no account to wait for, and false while no
    // save is loaded.
    const SaveData* save = SaveLoadManager::Instance ? SaveLoadManager::Instance->SaveData() : nullptr;
    return Platform::Has<Platform::Backend>() && save && save->Player.PlayfabId.empty();
}

// JSON can't hold infinity or NaN, so such a balance would be lost with the next write.
void CurrencyManager::StoreGold(double change, double balance) {
    if (!std::isfinite(balance)) return;
    // Member and save both hold the new balance before the event is raised, so a listener may read
    // either.
    SaveLoadManager::Instance->SetGold(mGold = balance);
    Announce(OnGoldChanged, change, balance);
}

void CurrencyManager::StoreOrb(double change, double balance) {
    if (!std::isfinite(balance)) return;
    SaveLoadManager::Instance->SetOrb(mOrb = balance);
    Announce(OnOrbChanged, change, balance);
}

void CurrencyManager::StoreGem(int change, int balance) {
    SaveLoadManager::Instance->SetGem(mGem = balance);
    Announce(OnGemChanged, change, balance);
}

void CurrencyManager::StoreCopper(int change, int balance) {
    SaveLoadManager::Instance->SetCopper(mCopper = balance);
    Announce(OnCopperChanged, change, balance);
}

void CurrencyManager::IncreaseGold(double gold) {
    StoreGold(gold, mGold + gold);
}

void CurrencyManager::DecreaseGold(double gold) {
    const double left = mGold - gold;
    // The tolerance lets a price exceed the balance a little. With 100 held, 100.005 passes
    // CanSpendGold and leaves -0.005, which is stored as 0.
    StoreGold(-gold, left < 0 ? 0 : left);
}

bool CurrencyManager::CanSpendGold(double gold) const {
    return Extensions::IsAlmostEqualOrSmaller(gold, mGold);
}

void CurrencyManager::IncreaseOrb(double orb) {
    StoreOrb(orb, mOrb + orb);
}

void CurrencyManager::DecreaseOrb(double orb) {
    const double left = mOrb - orb;
    // A shortfall within the price tolerance is logged here too.
    if (left < 0) Log::Warning(fmt::format("Orb overflow!:{}, {}", orb, left));
    StoreOrb(-orb, left < 0 ? 0 : left);
}

bool CurrencyManager::CanSpendOrb(double orb) const {
    return Extensions::IsAlmostEqualOrSmaller(orb, mOrb);
}

void CurrencyManager::IncreaseGem(int gem, bool synch) {
    // Signed overflow is undefined, so the sum stops at the limit: 2147483000 and 1000 make
    // 2147483647.
    StoreGem(gem, SaturatingAdd(mGem, gem));
    if (synch) AddOnBackend(CurrencyType::Gem, gem);
}

void CurrencyManager::DecreaseGem(int gem) {
    // Keeps its sign so that the shortfall can be logged: 30 less 50 gives -20, and 0 is stored.
    const int left = SaturatingSubtract(mGem, gem);
    if (left < 0) Log::Warning(fmt::format("Gem overflow!:{} {}", gem, left));
    // A plain minus would overflow for the lowest int, whose opposite doesn't fit the type.
    StoreGem(SaturatingSubtract(0, gem), std::max(left, 0));
    SubtractOnBackend(CurrencyType::Gem, gem);
}

void CurrencyManager::IncreaseCopper(int copper, bool synch) {
    StoreCopper(copper, SaturatingAdd(mCopper, copper));
    if (synch) AddOnBackend(CurrencyType::Copper, copper);
}

void CurrencyManager::DecreaseCopper(int copper) {
    const int left = SaturatingSubtract(mCopper, copper);
    if (left < 0) Log::Warning(fmt::format("Copper overflow!:{}, {}", copper, left));
    StoreCopper(SaturatingSubtract(0, copper), std::max(left, 0));
    SubtractOnBackend(CurrencyType::Copper, copper);
}

void CurrencyManager::SetGem(int gem) {
    // The exchange stores the new balance and yields the old one, so 120 reported over 100 held
    // gives a change of 20.
    const int change = SaturatingSubtract(gem, std::exchange(mGem, gem));
    SaveLoadManager::Instance->SetFetchedBalance(CurrencyType::Gem, gem);
    Announce(OnGemChanged, change, gem);
}

void CurrencyManager::SetCopper(int copper) {
    const int change = SaturatingSubtract(copper, std::exchange(mCopper, copper));
    SaveLoadManager::Instance->SetFetchedBalance(CurrencyType::Copper, copper);
    Announce(OnCopperChanged, change, copper);
}

bool CurrencyManager::PositiveInfinityCheck(double initial, double amount) {
    // Doubles become infinite instead of wrapping: 1e308 and 1e308 make infinity though neither
    // is. NaN and negative infinity give false.
    return initial + amount == std::numeric_limits<double>::infinity();
}

double CurrencyManager::GetOfferedGoldAmount() {
    return WaveManager::Instance->GetWaveGoldBagValue() * metaManager::current->getGoldBagFactor();
}

double CurrencyManager::GetPrestigeOfferOrbAmount(bool forMaxStage) {
    const metaManager& balance = *metaManager::current;
    // A card must be selected, and its base must be a dragon's.
    const CardInfo* card = CardManager::Instance->GetSelectedDragonCard();
    const DragonType dragon = card->BaseCard->AsDragon()->DragonType;
    const int wave = forMaxStage ? StageController::MaxWave() : StageController::Instance->TotalLevel();
    // Rounded up once, after all factors: 10 orbs at 1.25 and 1.1 make 13.75, so 14. Rounding
    // after each factor would give 15.
    return std::ceil(balance.calculatePrestigeAmount(wave) * balance.getDragonPrestigeCoeff(dragon, card->Level) *
                     CardManager::Instance->GetDragonClassOrbBonus());
}

}  // namespace VarnikTowerDefence
