#include "online/backend/PlayfabManager.h"

#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "online/backend/TransactionManager.h"
#include "online/purchases/Purchaser.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

namespace {

// Queues what would lift the backend's balance to zero. Our server never lets a balance go below zero, as every device
// that read one would lift it again; this is for a backend that does.
void FixBalance(int balance, int queued, TransactionType addition, const char* line) {
    const int missing = SaturatingSubtract(0, SaturatingAdd(balance, queued));
    if (missing <= 0) return;
    SaveLoadManager::Instance->StoreTransaction(addition, missing);
    Log::Warning(line + std::to_string(missing));
}

TransactionType KindOf(CurrencyType currency, TransactionType ofGems, TransactionType ofCopper) {
    return currency == CurrencyType::Gem ? ofGems : currency == CurrencyType::Copper ? ofCopper : TransactionType::None;
}

}  // namespace

void PlayfabManager::CurrencyAdd(CurrencyType currencyType, int amount, Result result, bool useTransaction) {
    ChangeCurrency(KindOf(currencyType, TransactionType::AddGem, TransactionType::AddCopper), amount, std::move(result),
                   useTransaction);
}

void PlayfabManager::CurrencySubtract(CurrencyType currencyType, int amount, Result result, bool useTransaction) {
    ChangeCurrency(KindOf(currencyType, TransactionType::SubtractGem, TransactionType::SubtractCopper), amount,
                   std::move(result), useTransaction);
}

void PlayfabManager::ChangeCurrency(TransactionType tType, int amount, Result result, bool useTransaction) {
    // What a replaced battle still earns or spends is no part of the account.
    const bool counts = tType != TransactionType::None && !SaveLoadManager::Instance->IsTakingOverCloudSave();
    if (counts && MayWrite()) return TransactionManager::Send(tType, amount, !useTransaction, std::move(result));
    if (result) result(false);
    if (counts && useTransaction) TransactionManager::Add(tType, amount);
}

// A purchase that the store hasn't answered may be in the balances already, and the wallet would count it again when
// it does. One that was answered and may still arrive comes through the store's list, which leaves its gems and copper
// to a read after it: awaiting it keeps no read out, as it would for as long as a cloud copy waits for its answer.
bool PlayfabManager::ChangesInDoubt() {
    return TransactionManager::IsInDoubt(CurrencyType::Gem) || TransactionManager::IsInDoubt(CurrencyType::Copper) ||
           (Purchaser::Instance && Purchaser::Instance->IsBuying());
}

// On entering an account the wallet holds nothing of it yet, and takes even a balance below zero as none.
void PlayfabManager::TakeBalances(const Platform::Balances& balances, bool entering) {
    for (const CurrencyType currency : {CurrencyType::Gem, CurrencyType::Copper}) {
        const bool isGem = currency == CurrencyType::Gem;
        const auto entry = balances.find(isGem ? GemStr : CopperStr);
        if (entry == balances.end()) continue;
        if (entry->second < 0) {
            Log::Warning(fmt::format("{} amount is negative:{}", NameOf(currency), entry->second));
            isGem ? FixGem(entry->second) : FixCopper(entry->second);
            if (!entering) continue;
        }
        // Changes that were sent after the question aren't in its answer.
        const int balance = std::max(SaturatingAdd(entry->second, TransactionManager::UnderWay(currency)), 0);
        isGem ? CurrencyManager::Instance->SetGem(balance) : CurrencyManager::Instance->SetCopper(balance);
    }
}

void PlayfabManager::ReadBalances(std::function<void(Reading)> done) {
    Log::Info("Syncing currencies...");
    const std::string account = Platform::Get<Platform::Backend>().Ticket();
    Platform::Get<Platform::Backend>().GetBalances(
        [=](const Platform::Balances& balances) {
            if (TransactionManager::Account() != account || ChangesInDoubt()) {
                Log::Info("Currencies not taken: they may be another account's, or miss a change.");
                return done(Reading::NotTaken);
            }
            TakeBalances(balances, false);
            Log::Info("Currencies get.");
            done(Reading::Taken);
        },
        [=, this](const Platform::BackendError& error) {
            HandleError(error, "Get currencies.");
            done(Reading::Failed);
        });
}

void PlayfabManager::GetCurrencies(Result onSynchCompleted) {
    ReadBalances([onSynchCompleted](Reading reading) {
        if (onSynchCompleted) onSynchCompleted(reading == Reading::Taken);
    });
}

void PlayfabManager::GetCurrenciesUntilRead(std::function<void()> then) {
    StartRoutine(ReadCurrencies(std::move(then)));
}

// A change in doubt is sent again ahead of each read, which can tell then.
Routine PlayfabManager::ReadCurrencies(std::function<void()> then) {
    for (const auto reading = std::make_shared<std::optional<Reading>>();
         reading->value_or(Reading::Failed) != Reading::Taken;) {
        reading->reset();
        TransactionManager::ResendInDoubt();
        ReadBalances([reading](Reading done) { *reading = done; });
        while (!reading->has_value()) co_await NextFrame();
        if (**reading != Reading::Failed && then) std::exchange(then, {})();
        if (**reading != Reading::Taken) co_await RealSeconds(RereadSeconds);
    }
}

void PlayfabManager::EnterAccount(std::string playerId, std::function<void()> then) {
    StartRoutine(Enter(std::move(playerId), std::move(then)));
}

// What was made in the account left and is still unanswered or queued is owed to it, and goes nowhere else.
Routine PlayfabManager::Enter(std::string playerId, std::function<void()> then) {
    auto read = std::make_shared<std::optional<std::optional<Platform::Balances>>>();
    while (true) {
        read->reset();
        Log::Info("Syncing currencies...");
        Platform::Get<Platform::Backend>().GetBalances([read](const Platform::Balances& balances) { *read = balances; },
                                                       [this, read](const Platform::BackendError& error) {
                                                           HandleError(error, "Get currencies.");
                                                           *read = std::optional<Platform::Balances>();
                                                       });
        while (!read->has_value()) co_await NextFrame();
        if (read->value()) break;
        co_await RealSeconds(RereadSeconds);
    }
    TransactionManager::OweToAccountLeft();
    TransactionManager::ForgetPending();
    TransactionManager::KeepAccount({});
    SaveLoadManager::Instance->SetPlayfabId(std::move(playerId));
    TransactionManager::QueueIn(Platform::Get<Platform::Backend>().Ticket());
    TakeBalances(***read, true);
    Log::Info("Currencies get.");
    if (Purchaser::Instance) Purchaser::Instance->OnAccountChanged();
    SaveLoadManager::Instance->ForceSave();
    // Once that write holds it.
    TransactionManager::ResendInDoubt();
    if (then) then();
}

void PlayfabManager::FixGem(int gem) {
    FixBalance(gem, SaveLoadManager::Instance->SaveData()->OfflineCurrency.GemAmount, TransactionType::AddGem,
               "Fixed Gem Balance: ");
}

void PlayfabManager::FixCopper(int copper) {
    FixBalance(copper, SaveLoadManager::Instance->SaveData()->OfflineCurrency.CopperAmount, TransactionType::AddCopper,
               "Fixed Copper Balance: ");
}

void PlayfabManager::ResetCurrencies() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    if (wallet.Gem() > 0) wallet.DecreaseGem(wallet.Gem());
    if (wallet.Copper() > 0) wallet.DecreaseCopper(wallet.Copper());
}

}  // namespace VarnikTowerDefence
